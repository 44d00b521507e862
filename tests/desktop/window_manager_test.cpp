// The session on a desktop with a window manager (openbox, whose stock bindings take Alt+F4 and
// Alt+Space): while the session's window has the focus, those keys are the program's; and the
// session's own keys (Ctrl+Alt+G, +S, +B) reach no program, pressed or released.
#include "desktop_session.h"

#include <thread>

namespace win16::test {
namespace {

using namespace std::chrono_literals;

// A key the session and its programs have no use for, which reaches the session's window: the
// display's F13 key (its keymap names it XF86Tools). A key the keymap lacks, F13 by name, would be
// typed on a spare key code that SDL does not read, and would never reach the session.
const char* const kUnusedKey = "XF86Tools";

class UnderWindowManager : public DesktopTest {
protected:
    void SetUp() override {
        stage_.write("session.script", "");
        // 640x480 at a whole factor of 1, with room for openbox's frame.
        start_display(1024, 768, true);
    }

    // The window manager gave the session's window the focus, and the session holds the keyboard:
    // keys typed now are its own.
    void wait_for_the_keyboard(const DesktopRun& r) {
        ASSERT_TRUE(display_->has_focus(r.window, 10s)) << "the session's window does not get the focus";
        rest_mouse(r);
        // The session takes the keyboard when it gets the focus, and again at each key; an unused
        // key makes it try again should the test's look (a grab of its own) have got in the way.
        auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!display_->keyboard_grabbed()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the session's window does not hold the keyboard";
            keys({kUnusedKey});
            std::this_thread::sleep_for(50ms);
        }
    }
};

const LineMatch kKeyMessages = LineMatch::regex("WM_(SYS)?(KEYDOWN|KEYUP|CHAR)");

// Alt+Space opens the program's system menu (not the window manager's window menu), and a lone
// Alt its keyboard menu mode; Alt+F4 closes the program's window, and the session ends because
// its last program did, not because its window was closed.
TEST_F(UnderWindowManager, AltSpaceAndAltF4ReachTheProgram) {
    Snapshot system_menu = *headless("general", "key Alt+Space\n", "system-menu.png");
    {
        DesktopRun r = start({"--trace", "-"}, "general");
        ASSERT_NE(r.window, 0u);
        wait_for_the_keyboard(r);
        keys({"alt+space"});
        EXPECT_TRUE(shows(r, system_menu));
        keys({"c"});  // Close, by its mnemonic
        EXPECT_EQ(ended(r), 0) << r.win->err();
        EXPECT_TRUE(TraceView(r.win->out()).in_order({"WM_SYSCOMMAND, 0xF100, 0x00000020", "WM_SYSCOMMAND, 0xF060",
                                                      "WM_DESTROY", "# exit status 0"}))
            << r.win->out().substr(0, 3000);
    }
    {
        DesktopRun r = start({"--trace", "-"}, "general");
        ASSERT_NE(r.window, 0u);
        wait_for_the_keyboard(r);
        keys({"alt"});  // into menu mode, and out again
        keys({"alt"});
        keys({"alt+F4"});
        EXPECT_EQ(ended(r), 0) << r.win->err();
        TraceView t(r.win->out());
        EXPECT_TRUE(t.in_order({"WM_SYSKEYUP, 0x0012", "WM_SYSCOMMAND, 0xF100, 0x00000000", "WM_SYSKEYDOWN, 0x0073",
                                "WM_SYSCOMMAND, 0xF060", "WM_DESTROY", "# exit status 0"}))
            << r.win->out().substr(0, 3000);
        EXPECT_EQ(t.find("# the session's window was closed"), npos);
    }
}

// Another client holds the keyboard when the session's window gets the focus (a window manager
// switching windows does), so the session cannot take it then; the next key it sees makes it
// take the keyboard.
TEST_F(UnderWindowManager, TheNextKeyTakesTheKeyboardRefusedAtTheFocus) {
    display_->hold_keyboard();
    DesktopRun r = start({}, "general");
    ASSERT_NE(r.window, 0u);
    ASSERT_TRUE(display_->has_focus(r.window, 10s));
    // The mouse moving over the window makes the session read the desktop, and see the focus.
    for (int i = 0; i < 10; ++i) {
        display_->xdotool(at(r, {300 + i, 300}));
        std::this_thread::sleep_for(100ms);
    }
    display_->release_keyboard();
    // (Each look is a grab of the test's own, which may meet the session's: a key again then.)
    bool held = false;
    for (auto deadline = std::chrono::steady_clock::now() + 10s; !held && std::chrono::steady_clock::now() < deadline;) {
        keys({kUnusedKey});
        std::this_thread::sleep_for(50ms);
        held = display_->keyboard_grabbed();
    }
    EXPECT_TRUE(held) << "the session's window does not hold the keyboard after a key";
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();
}

// Ctrl+Alt+S starts sulvo beside general; no program sees a key of it, so general does not go
// into its keyboard menu mode, and the next click is sulvo's: its File menu opens. The window's
// title follows the active program.
TEST_F(UnderWindowManager, CtrlAltLetterStartsAFurtherProgramAndReachesNoProgram) {
    Snapshot menu = *headless("general", "start sulvo\nmenu File\n", "menu.png");
    Point file = point_of("WM_NCLBUTTONDOWN");
    headless("general", "start sulvo\nmenu File Exit\n", "");
    Point exit = point_of("WM_COMMAND");

    DesktopRun r = start({"--trace", "-"}, "general");
    ASSERT_NE(r.window, 0u);
    wait_for_the_keyboard(r);
    keys({"ctrl+alt+s"});
    EXPECT_EQ(display_->find_window("Windows 3.1 session - sulvo", 10s), r.window) << r.win->out().substr(r.win->out().size() - 3000);
    click(r, file);
    EXPECT_TRUE(shows(r, menu));
    click(r, exit);
    EXPECT_EQ(display_->find_window("Windows 3.1 session - general", 10s), r.window);
    display_->request_close(r.window);
    EXPECT_EQ(ended(r), 0) << r.win->err();

    TraceView t(r.win->out());
    EXPECT_TRUE(t.in_order({"# Ctrl+Alt+S: start sulvo", "starts, hPrevInstance NULL", "lpszClassName=\"sulvo\"",
                            "message=WM_NCLBUTTONDOWN", "sulvo (instance", "ended: exit status 0",
                            "# the session's window was closed"}))
        << r.win->out().substr(0, 3000);
    EXPECT_EQ(t.count(kKeyMessages), 0u) << t[t.find(kKeyMessages)].text;
    EXPECT_EQ(t.count("0xF100"), 0u);
}

}  // namespace
}  // namespace win16::test
