// The session on a desktop: `win PROGRAM` under a virtual X display, used with xdotool's mouse
// and keyboard, shows what a scripted session of the same steps shows; its window's title and
// scale; double clicks by the desktop's times; closing the window; no display; the desktop entries.
#include "x_display.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace win16::test {
namespace {

using namespace std::chrono_literals;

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
    void SetUp() override {
        stage_.write("session.script", "");
        start_display(1280, 1024);
    }

    void start_display(int width, int height) {
        std::string why;
        display_.reset();
        display_ = VirtualDisplay::start(width, height, why);
        if (!display_) GTEST_SKIP() << "no virtual X display to run the session on: " << why;
    }

    // Starts `win ARGS...` (or, with direct, the program's own executable) and waits for its window.
    DesktopRun start(const std::vector<std::string>& args, const std::string& program, bool direct = false,
                     int screen_width = 640) {
        DesktopRun r;
        std::vector<std::string> argv{direct ? program_path(program) : program_path("win")};
        if (!direct) argv.insert(argv.end(), args.begin(), args.end());
        // "general + sulvo": several programs in one session, which takes its title from the first.
        std::istringstream words(program);
        std::string first;
        words >> first;
        if (!direct)
            for (std::string w = first; !w.empty(); w.clear(), words >> w) argv.push_back(w);
        r.win = std::make_unique<Process>(argv, display_->env(), folder_, stage_.path());
        auto window = display_->find_window("Windows 3.1 session - " + first, 20s);
        EXPECT_TRUE(window) << "no window titled for " << program << "; stderr: " << r.win->err();
        if (!window) return r;
        r.window = *window;
        r.place = display_->place(*window).value_or(WindowPlace{});
        r.screen_width = screen_width;
        r.scale = r.place.width / screen_width;
        return r;
    }

    // The person's mouse at a point of the session's screen: the middle of its pixel on the desktop.
    std::vector<std::string> at(const DesktopRun& r, Point p) {
        return {"mousemove", std::to_string(r.place.x + p.x * r.scale + r.scale / 2),
                std::to_string(r.place.y + p.y * r.scale + r.scale / 2)};
    }
    void click(const DesktopRun& r, Point p, int button = 1) {
        auto args = at(r, p);
        args.insert(args.end(), {"click", std::to_string(button)});
        display_->xdotool(args);
    }
    void keys(const std::vector<std::string>& names) {
        std::vector<std::string> args{"key", "--delay", "30"};
        args.insert(args.end(), names.begin(), names.end());
        display_->xdotool(args);
    }

    // The session's window shows the snapshot, within a few seconds.
    ::testing::AssertionResult shows(const DesktopRun& r, const Snapshot& expected) {
        std::string why;
        auto deadline = std::chrono::steady_clock::now() + 10s;
        do {
            auto place = display_->place(r.window);
            if (place && test::shows(display_->capture(), *place, r.scale, expected, why))
                return ::testing::AssertionSuccess();
            std::this_thread::sleep_for(50ms);
        } while (std::chrono::steady_clock::now() < deadline);
        return ::testing::AssertionFailure() << "the desktop window does not show the scripted session's screen: " << why;
    }

    // A scripted session of the same steps, run where the desktop session runs (the Open dialog
    // lists that folder and names it), ending with a snapshot of that name unless it is empty.
    // Its trace is kept for point_of.
    std::optional<Snapshot> headless(const std::string& program, const std::string& steps, const std::string& shot,
                                     std::vector<std::string> options = {}) {
        std::string script = steps + (shot.empty() ? "" : "snapshot " + *folder_ / shot + "\n");
        stage_.write("session.script", script);
        std::vector<std::string> argv{program_path("win"), "--script", "session.script"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back(program);
        Process p(argv, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, folder_, stage_.path());
        auto status = p.wait(60s);
        EXPECT_TRUE(status == 0 || status == 3) << p.err();
        headless_trace_ = TraceView(p.out());
        if (shot.empty()) return std::nullopt;
        return Snapshot::load(*folder_ / shot);
    }

    // Where the scripted session's click of a message happened: pt of the first message of that name.
    Point point_of(const std::string& message) {
        std::size_t i = headless_trace_.find("message=" + message + ",");
        EXPECT_NE(i, npos) << "no " << message << " in the scripted session";
        if (i == npos) return {0, 0};
        const TraceLine& line = headless_trace_.result_line(i);
        std::string record = headless_trace_[i].kind == TraceLine::Kind::Call && headless_trace_[i].has_result
                                 ? headless_trace_[i].filled()
                                 : line.filled();
        auto pt = record_fields(record_fields(record)["pt"]);
        return {std::stoi(pt["x"]), std::stoi(pt["y"])};
    }

    int ended(DesktopRun& r) {
        auto status = r.win->wait(15s);
        EXPECT_TRUE(status) << "the session did not end";
        return status.value_or(-1);
    }

    std::shared_ptr<ScratchFolder> folder_ = std::make_shared<ScratchFolder>();
    // Where the desktop session runs: what the Open dialog lists must be what the scripted
    // session's folder held, its script alone.
    ScratchFolder stage_;
    std::unique_ptr<VirtualDisplay> display_;
    TraceView headless_trace_;
};

TEST_F(DesktopTest, GeneralByMouseAndKeyShowsWhatItsScriptShowsAndClosingEndsTheSession) {
    Snapshot expected = *headless("general", "click right 100 100\nclick 100 100\nkey Enter\n", "shot.png");
    DesktopRun r = start({"--trace", "trace.txt"}, "general");
    ASSERT_NE(r.window, 0u);
    EXPECT_EQ(display_->window_title(r.window), "Windows 3.1 session - general");
    // 640x480 twice over fits 1280x1024 with room for a frame; three times does not.
    EXPECT_EQ(r.scale, 2);
    EXPECT_EQ(r.place.width, 1280);
    EXPECT_EQ(r.place.height, 960);

    click(r, {100, 100}, 3);
    click(r, {100, 100}, 1);
    keys({"Return"});
    EXPECT_TRUE(shows(r, expected));

    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    EXPECT_FALSE(display_->exists(r.window));
    TraceView trace(stage_.read("trace.txt").value_or(""));
    auto boxes = trace.calls("MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(trace.result_line(boxes[0]).value(), "IDOK");  // by Enter
    EXPECT_TRUE(trace.in_order({"message=WM_RBUTTONDOWN", "message=WM_LBUTTONDOWN", "MessageBox(",
                                "# the session's window was closed: ending the session",
                                "WNDPROC(0x0F34, WM_QUERYENDSESSION", "WNDPROC(0x0F34, WM_ENDSESSION, 0x0001", "# exit status 0"}));
    EXPECT_EQ(trace.size() ? trace[trace.size() - 1].text : "", "# exit status 0");
}

// With several programs in the session, closing the window asks each of them.
TEST_F(DesktopTest, ClosingTheWindowAsksEveryProgramOfTheSession) {
    DesktopRun r = start({"--trace", "-"}, "general + sulvo");
    ASSERT_NE(r.window, 0u);
    std::this_thread::sleep_for(500ms);  // sulvo starts after general's window shows
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    TraceView t(r.win->out());
    std::size_t closed = t.find("# the session's window was closed");
    ASSERT_NE(closed, npos) << r.win->out().substr(0, 2000);
    EXPECT_EQ(t.count(LineMatch::regex("^WNDPROC\\(0x[0-9A-F]{4}, WM_QUERYENDSESSION, "), closed), 2u);
    EXPECT_EQ(t.count(LineMatch::regex("^WNDPROC\\(0x[0-9A-F]{4}, WM_ENDSESSION, 0x0001, "), closed), 2u);
}

// Ctrl+Alt+S on the desktop starts a further program, sulvo, beside general; the keys never
// reach general.
TEST_F(DesktopTest, CtrlAltLetterStartsAFurtherProgram) {
    DesktopRun r = start({"--trace", "-"}, "general");
    ASSERT_NE(r.window, 0u);
    keys({"ctrl+alt+s"});
    std::this_thread::sleep_for(1000ms);
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    TraceView t(r.win->out());
    EXPECT_TRUE(t.in_order({"# Ctrl+Alt+S: start sulvo", "starts, hPrevInstance NULL", "lpszClassName=\"sulvo\"",
                            "# the session's window was closed"}))
        << r.win->out().substr(0, 3000);
    EXPECT_EQ(t.count(LineMatch::regex("WM_KEYDOWN, 0x0053")), 0u);
}

// Two clicks on the system-menu box make a double click, which closes the window, only when the
// desktop's times put them within the double-click time.
TEST_F(DesktopTest, ClicksOnTheSystemMenuBoxCloseOnlyWhenTheyAreQuick) {
    struct Case {
        int delay_ms;
        bool closes;
    } cases[] = {{80, true}, {900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("clicks " + std::to_string(c.delay_ms) + " ms apart");
        DesktopRun r = start({"--trace", "-"}, "general");
        ASSERT_NE(r.window, 0u);
        auto args = at(r, {14, 14});
        args.insert(args.end(), {"click", "--repeat", "2", "--delay", std::to_string(c.delay_ms), "1"});
        display_->xdotool(args);
        if (c.closes) {
            EXPECT_EQ(ended(r), 0);
            EXPECT_TRUE(TraceView(r.win->out()).in_order({"WNDPROC(0x0F34, WM_SYSCOMMAND, 0xF060", "WM_CLOSE", "WM_DESTROY", "# exit status 0"}));
        } else {
            std::this_thread::sleep_for(1500ms);
            EXPECT_TRUE(r.win->running()) << r.win->out().substr(0, 2000);
            display_->request_close(r.window);
            EXPECT_EQ(ended(r), 0);
            TraceView t(r.win->out());
            EXPECT_EQ(t.count("WM_CLOSE", 0, t.find("# the session's window was closed")), 0u);
        }
    }
}

// sulvo's File menu, opened by a click on the bar and by Alt+F; Exit by a click and by its
// mnemonic ends the program with its own exit status.
TEST_F(DesktopTest, SulvoFileMenuThenExit) {
    Snapshot by_mouse = *headless("sulvo", "menu File\n", "menu.png");
    Point file = point_of("WM_NCLBUTTONDOWN");
    headless("sulvo", "menu File Exit\n", "");
    Point exit = point_of("WM_COMMAND");
    {
        DesktopRun r = start({}, "sulvo");
        ASSERT_NE(r.window, 0u);
        click(r, file);
        EXPECT_TRUE(shows(r, by_mouse));
        click(r, exit);
        EXPECT_EQ(ended(r), 0) << r.win->err();
    }
    Snapshot by_keys = *headless("sulvo", "key Alt+F\n", "keys.png");
    {
        DesktopRun r = start({}, "sulvo");
        ASSERT_NE(r.window, 0u);
        display_->xdotool(at(r, {320, 300}));  // the mouse rests in the window, as the script's does
        keys({"alt+f"});
        EXPECT_TRUE(shows(r, by_keys));
        keys({"e"});
        EXPECT_EQ(ended(r), 0) << r.win->err();
    }
}

// brelo's Open dialog from the File menu, a name typed into it (letters, capitals, digits,
// punctuation), Escape; then the window closed.
TEST_F(DesktopTest, BreloOpenDialogTypingAndEscape) {
    Snapshot open = *headless("brelo", "menu File Open\ntype My_File-2.TXT\n", "open.png");
    Point file = point_of("WM_NCLBUTTONDOWN");
    Point item = point_of("WM_COMMAND");
    Snapshot after = *headless("brelo", "menu File Open\nkey Escape\n", "after.png");

    DesktopRun r = start({"--trace", "-"}, "brelo");
    ASSERT_NE(r.window, 0u);
    click(r, file);
    click(r, item);
    display_->xdotool({"type", "--delay", "30", "My_File-2.TXT"});
    EXPECT_TRUE(shows(r, open));
    keys({"Escape"});
    EXPECT_TRUE(shows(r, after));
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    EXPECT_TRUE(TraceView(r.win->out()).in_order({"GetOpenFileName(", "# the session's window was closed", "# exit status 0"}));
}

// The largest whole factor that leaves room for a frame on the monitor; every session pixel a
// square block of desktop pixels.
TEST_F(DesktopTest, TheScreenIsScaledByAWholeFactorThatFits) {
    struct Case {
        int monitor_width, monitor_height;
        int screen_width, screen_height;
        int scale;
    } cases[] = {{1024, 768, 640, 480, 1}, {1280, 1024, 320, 200, 4}, {1280, 1024, 640, 480, 2}};
    for (const Case& c : cases) {
        std::string size = std::to_string(c.screen_width) + "x" + std::to_string(c.screen_height);
        SCOPED_TRACE("a " + size + " screen on a " + std::to_string(c.monitor_width) + "x" +
                     std::to_string(c.monitor_height) + " monitor");
        start_display(c.monitor_width, c.monitor_height);
        if (!display_) return;
        Snapshot expected = *headless("general", "", "start.png", {"--screen", size});
        DesktopRun r = start({"--screen", size}, "general", false, c.screen_width);
        ASSERT_NE(r.window, 0u);
        EXPECT_EQ(r.scale, c.scale);
        EXPECT_EQ(r.place.height, c.screen_height * c.scale);
        EXPECT_TRUE(shows(r, expected));
        display_->request_close(r.window);
        EXPECT_EQ(ended(r), 0);
    }
}

// Started directly on a desktop, a program runs in a session of its own there.
TEST_F(DesktopTest, AProgramStartedDirectlyOnADesktopRunsInItsWindow) {
    DesktopRun r = start({}, "general", true);
    ASSERT_NE(r.window, 0u);
    Snapshot expected = *headless("general", "", "start.png");
    EXPECT_TRUE(shows(r, expected));
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0);
}

// No display to be had: win says so in one line with exit status 2; a program started directly
// runs its MS-DOS stub.
TEST(NoDesktop, WinSaysSoAndTheProgramRunsItsStub) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
    } cases[] = {
        {"no display named", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
        {"an X display that is not there", {{"DISPLAY", ":4093"}, {"WAYLAND_DISPLAY", ""}}},
        {"a Wayland display without its runtime folder", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ran win = run({program_path("win"), "general"}, c.env);
        EXPECT_EQ(win.status, 2);
        EXPECT_TRUE(win.err.starts_with("win: no desktop display could be opened (")) << win.err;
        EXPECT_EQ(std::count(win.err.begin(), win.err.end(), '\n'), 1) << win.err;
        EXPECT_EQ(win.out, "");
        Ran direct = run({program_path("general")}, c.env);
        EXPECT_EQ(direct.status, 1);
        EXPECT_EQ(direct.out, "This program requires Microsoft Windows.\r\n");
        EXPECT_EQ(direct.err, "");
    }
}

// make install's step: the programs and win in bin/, a valid desktop entry for each Windows
// program naming the installed win; and the installed win finds the programs beside itself.
TEST(Install, PutsTheProgramsInBinAndAValidDesktopEntryForEach) {
    ScratchFolder prefix;
    Ran install = run({"cmake", "--install", WIN16_BUILD_DIR, "--prefix", prefix.path()}, {}, 60s);
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    for (const char* program : {"win", "makeclone", "general", "sulvo", "brelo"})
        EXPECT_EQ(access((prefix / "bin/" + program).c_str(), X_OK), 0) << program;
    for (const std::string program : {"general", "sulvo", "brelo"}) {
        SCOPED_TRACE(program);
        std::string entry = prefix / "share/applications/" + program + ".desktop";
        Ran validate = run({"desktop-file-validate", entry}, {});
        if (validate.status == 127 || validate.err.find("cannot start") != std::string::npos)
            GTEST_SKIP() << "desktop-file-validate is not installed";
        EXPECT_EQ(validate.status, 0) << validate.out << validate.err;
        EXPECT_EQ(validate.out, "");
        std::string text = prefix.read("share/applications/" + program + ".desktop").value_or("");
        EXPECT_NE(text.find("\nExec=" + prefix.path() + "/bin/win " + program + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    }
    prefix.write("close.script", "close\n");
    Ran session = run({prefix / "bin/win", "--script", prefix / "close.script", "general"}, {});
    EXPECT_EQ(session.status, 0) << session.err;
}

}  // namespace
}  // namespace win16::test
