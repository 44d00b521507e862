// The fixture of the desktop tests: `win` on a virtual X display of the test's own, the person's
// mouse and keyboard at points of the session's screen, and scripted sessions of the same steps
// to compare with.
#pragma once

#include "x_display.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win16::test {

struct Point {
    int x, y;
};

// A session of `win` on the virtual display, with its window found.
struct DesktopRun {
    std::unique_ptr<Process> win;
    unsigned long window = 0;
    WindowPlace place;
    int scale = 1;
    int screen_width = 640;
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A display of that size, with a window manager when asked; the test is skipped without one.
    void start_display(int width, int height, bool window_manager = false);

    // Starts `win ARGS...` (or, with direct, the program's own executable) and waits for its
    // window, titled for `active` (by default the first program, which the session is titled
    // for until another is active).
    DesktopRun start(const std::vector<std::string>& args, const std::string& program, bool direct = false,
                     int screen_width = 640, const std::string& active = "");

    // The person's mouse at a point of the session's screen: the middle of its pixel on the desktop.
    std::vector<std::string> at(const DesktopRun& r, Point p);
    void click(const DesktopRun& r, Point p, int button = 1);
    // The mouse comes to rest in the window (where the script's rests), a while before any key:
    // see desktop_session.cpp.
    void rest_mouse(const DesktopRun& r);
    void keys(const std::vector<std::string>& names);

    // The session's window shows the snapshot, within a few seconds.
    ::testing::AssertionResult shows(const DesktopRun& r, const Snapshot& expected);

    // A scripted session of the same steps, run where the desktop session runs (the Open dialog
    // lists that folder and names it), ending with a snapshot of that name unless it is empty.
    // Its trace is kept for point_of.
    std::optional<Snapshot> headless(const std::string& program, const std::string& steps, const std::string& shot,
                                     std::vector<std::string> options = {});

    // Where the scripted session's click of a message happened: pt of the first message of that name.
    Point point_of(const std::string& message);

    int ended(DesktopRun& r);

    std::shared_ptr<ScratchFolder> folder_ = std::make_shared<ScratchFolder>();
    // Where the desktop session runs: what the Open dialog lists must be what the scripted
    // session's folder held, its script alone.
    ScratchFolder stage_;
    std::unique_ptr<VirtualDisplay> display_;
    TraceView headless_trace_;
};

}  // namespace win16::test
