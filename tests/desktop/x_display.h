// Test support for sessions on a desktop: a virtual X display (Xvfb) of the test's own, child
// processes started on it, the person's hands through xdotool, and the X screen read back.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "drivers/display/geometry.h"
#include "session_runner.h"

namespace win16::test {

// A child process with its output in files of a scratch folder; killed when let go.
class Process {
public:
    // Starts argv[0] (looked up in PATH) with the environment changed by `env` (an empty value
    // removes the variable). Throws std::runtime_error when it cannot be started.
    // It runs in `cwd` (the folder when empty).
    Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
            std::shared_ptr<ScratchFolder> folder, const std::string& cwd = "");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The exit status once it ended (128 + signal when killed), or nullopt at the timeout.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    bool running();
    void kill();
    pid_t pid() const { return pid_; }
    std::string out() const;
    std::string err() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::shared_ptr<ScratchFolder> folder_;
    std::string out_name_, err_name_;
};

// A command run to its end: exit status and standard output.
struct Ran {
    int status = -1;
    std::string out, err;
};
Ran run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
        std::chrono::milliseconds timeout = std::chrono::seconds(20));

// The X screen as pixels 0x00RRGGBB.
struct ScreenImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// A window's place on the X screen, its inside only (without a window manager an X window has no
// frame; with one, the frame is around this).
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;
};

// Xvfb on a display number it picks itself, for the life of the object; with a window manager
// (openbox, with its stock key bindings: Alt+F4 closes, Alt+Space opens its window menu) when asked.
class VirtualDisplay {
public:
    // Null, with the reason in `why`, when Xvfb (or the window manager) cannot start.
    static std::unique_ptr<VirtualDisplay> start(int width, int height, std::string& why, bool window_manager = false);
    ~VirtualDisplay();

    const std::string& name() const { return name_; }  // ":N"
    // The environment for a child on this display (DISPLAY set, WAYLAND_DISPLAY removed).
    std::map<std::string, std::string> env() const;

    // The first window whose title is exactly `title`, waiting for it up to `timeout`.
    std::optional<unsigned long> find_window(const std::string& title, std::chrono::milliseconds timeout);
    std::string window_title(unsigned long window);
    std::optional<WindowPlace> place(unsigned long window);
    bool exists(unsigned long window);
    // Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
    void request_close(unsigned long window);
    ScreenImage capture();
    // Whether the window has the keyboard focus, waiting for it up to `timeout`.
    bool has_focus(unsigned long window, std::chrono::milliseconds timeout);
    // Whether a client holds the keyboard (an active grab) now. To learn it the test grabs the
    // keyboard itself for a moment, which makes another client's grab at that moment fail.
    bool keyboard_grabbed();
    // Holds the keyboard for the test itself (as a window manager does while it switches windows),
    // until release_keyboard: another client's grab meanwhile fails.
    void hold_keyboard();
    void release_keyboard();
    // xdotool with these arguments on this display; fails the test when it fails.
    void xdotool(const std::vector<std::string>& args);

private:
    VirtualDisplay() = default;
    void* x_ = nullptr;  // Display*
    std::string name_;
    bool window_manager_running();
    std::unique_ptr<Process> server_;
    std::unique_ptr<Process> window_manager_;
};

// Whether the box of the X screen at `place` shows the snapshot's pixels, each as a scale x scale
// block. On a difference says where in `why`.
bool shows(const ScreenImage& screen, const WindowPlace& place, int scale, const Snapshot& snapshot, std::string& why);

}  // namespace win16::test
