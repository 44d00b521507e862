// The session on a desktop: `win PROGRAM` under a virtual X display, used with xdotool's mouse
// and keyboard, shows what a scripted session of the same steps shows; its window's title and
// scale, a screen larger than the monitor; double clicks by the desktop's times; closing the
// window; no display; the desktop entries. (Under a window manager: window_manager_test.cpp.)
#include "desktop_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace win16::test {
namespace {

using namespace std::chrono_literals;

TEST_F(DesktopTest, GeneralByMouseAndKeyShowsWhatItsScriptShowsAndClosingEndsTheSession) {
    Snapshot box = *headless("general", "click right 100 100\nclick 100 100\n", "box.png");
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
    EXPECT_TRUE(shows(r, box));  // the session has read the click (see rest_mouse)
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

// With several programs in the session, the title names the active one, and closing the window
// asks each of them.
TEST_F(DesktopTest, ClosingTheWindowAsksEveryProgramOfTheSession) {
    DesktopRun r = start({"--trace", "-"}, "general + sulvo", false, 640, "sulvo");
    ASSERT_NE(r.window, 0u);
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    TraceView t(r.win->out());
    std::size_t closed = t.find("# the session's window was closed");
    ASSERT_NE(closed, npos) << r.win->out().substr(0, 2000);
    EXPECT_EQ(t.count(LineMatch::regex("^WNDPROC\\(0x[0-9A-F]{4}, WM_QUERYENDSESSION, "), closed), 2u);
    EXPECT_EQ(t.count(LineMatch::regex("^WNDPROC\\(0x[0-9A-F]{4}, WM_ENDSESSION, 0x0001, "), closed), 2u);
}

// A program that asks in a box when the session ends: closing the window opens the box, which
// waits for the person; Enter (Yes) lets the session end.
TEST_F(DesktopTest, ABoxOpenedAtTheEndOfTheSessionWaitsForThePerson) {
    DesktopRun r = start({"--trace", "trace.txt"}, "life_probe query-box");
    ASSERT_NE(r.window, 0u);
    display_->request_close(r.window);
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(r.win->running()) << "the session ended without waiting for the box";
    keys({"Return"});
    EXPECT_EQ(ended(r), 0) << r.win->err();
    TraceView t(stage_.read("trace.txt").value_or(""));
    std::size_t box = t.find("MessageBox(0x0F34, \"Save changes?\", \"life_probe\", MB_YESNO) {");
    ASSERT_NE(box, npos);
    EXPECT_EQ(t.result_line(box).value(), "IDYES");
    EXPECT_TRUE(t.in_order({"# the session's window was closed", "WM_QUERYENDSESSION", "MessageBox(", "} = 1",
                            "WM_ENDSESSION, 0x0001", "# exit status 0"}));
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
        rest_mouse(r);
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
    Snapshot empty = *headless("brelo", "menu File Open\n", "empty.png");

    DesktopRun r = start({"--trace", "-"}, "brelo");
    ASSERT_NE(r.window, 0u);
    click(r, file);
    click(r, item);
    ASSERT_TRUE(shows(r, empty));  // the session has read the click (see rest_mouse)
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

// A window made larger than the screen needs shows it enlarged by the largest whole factor that
// fits, centred on black, and the mouse still lands on the pixel under it.
TEST_F(DesktopTest, AResizedWindowShowsTheScreenCentredAtAWholeFactor) {
    Snapshot expected = *headless("general", "", "start.png", {"--screen", "320x200"});
    DesktopRun r = start({"--trace", "-", "--screen", "320x200"}, "general", false, 320);
    ASSERT_NE(r.window, 0u);
    ASSERT_EQ(r.scale, 4);
    // 700x500 holds the screen twice over (640x400), with 30 and 50 pixels to spare on each side.
    display_->xdotool({"windowsize", std::to_string(r.window), "700", "500"});
    WindowPlace picture{};
    for (auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(50ms)) {
        auto place = display_->place(r.window);
        if (place && place->width == 700 && place->height == 500) {
            picture = {place->x + 30, place->y + 50, 640, 400};
            break;
        }
    }
    ASSERT_EQ(picture.width, 640) << "the window was not resized";
    std::string why;
    bool same = false;
    for (auto deadline = std::chrono::steady_clock::now() + 10s; !same && std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(50ms))
        same = test::shows(display_->capture(), picture, 2, expected, why);
    EXPECT_TRUE(same) << why;
    const ScreenImage screen = display_->capture();
    EXPECT_EQ(screen.at(picture.x - 30, picture.y - 50) & 0xFFFFFF, 0u);  // the border is black
    EXPECT_EQ(screen.at(picture.x + 640 + 29, picture.y + 400 + 49) & 0xFFFFFF, 0u);
    DesktopRun shown;
    shown.place = picture;
    shown.scale = 2;
    click(shown, {100, 60}, 3);
    std::this_thread::sleep_for(500ms);
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    headless_trace_ = TraceView(r.win->out());
    Point got = point_of("WM_RBUTTONDOWN");
    EXPECT_EQ(got.x, 100);
    EXPECT_EQ(got.y, 60);
}

// A screen larger than the monitor is shown smaller, whole, and the mouse still lands where the
// person points; standard error says why the picture is not sharp.
TEST_F(DesktopTest, AScreenLargerThanTheMonitorIsShownSmallerToFit) {
    start_display(1024, 768);
    if (!display_) return;
    DesktopRun r = start({"--trace", "-", "--screen", "1600x1200"}, "general", false, 1600);
    ASSERT_NE(r.window, 0u);
    EXPECT_LE(r.place.width, 1024);
    EXPECT_LE(r.place.height, 768);
    EXPECT_NEAR(double(r.place.width) / r.place.height, 1600.0 / 1200.0, 0.01);
    const Point target{800, 600};
    display_->xdotool({"mousemove", std::to_string(r.place.x + target.x * r.place.width / 1600),
                       std::to_string(r.place.y + target.y * r.place.height / 1200), "click", "3"});
    std::this_thread::sleep_for(500ms);
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
    EXPECT_NE(r.win->err().find("win: the 1600x1200 screen is larger than the monitor (1024x768): shown at "),
              std::string::npos) << r.win->err();
    headless_trace_ = TraceView(r.win->out());
    Point got = point_of("WM_RBUTTONDOWN");
    // One desktop pixel covers more than one of the screen's.
    EXPECT_NEAR(got.x, target.x, 2);
    EXPECT_NEAR(got.y, target.y, 2);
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
