// MessageBox as a dialog of the dialog manager, run by a program of the period: what its keys
// answer, and the colours its owner gives it through WM_CTLCOLOR.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace win16;
using namespace win16::test;

std::shared_ptr<ScratchFolder> boxes() {
    static std::shared_ptr<ScratchFolder> folder =
        built_with_wincc(std::string(DIALOG_PROGRAMS_DIR) + "/boxes", {"BOXES.C", "BOXES.DEF"});
    return folder;
}

struct KeyCase {
    const char* name;
    const char* style;  // wParam of WM_USER: the box's style
    const char* keys;   // script lines while the box is up
    const char* answer;
};

class MessageBoxKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(MessageBoxKeys, TheDialogManagersKeysChooseTheButton) {
    const KeyCase& c = GetParam();
    SessionResult r = run_session({.program = "./boxes", .script = std::string("post WM_USER ") + c.style + " 0\n" + c.keys + "close\n",
                                   .folder = boxes()});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t box = t.calls("MessageBox").at(0);
    EXPECT_EQ(t.result_line(box).value(), c.answer) << t.excerpt(box, t.end_of(box) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxKeys,
    ::testing::Values(
        // Escape is Cancel where there is one, the one button of a box with one, else nothing.
        KeyCase{"EscapeOnOk", "0x0000", "key Escape\n", "IDOK"},
        KeyCase{"EscapeOnOkCancel", "0x0001", "key Escape\n", "IDCANCEL"},
        KeyCase{"EscapeOnYesNoDoesNothing", "0x0004", "key Escape\nkey Enter\n", "IDYES"},
        // The focus starts on the default button; Tab goes on in the buttons' order.
        KeyCase{"EnterOnDefaultButton2", "0x0103", "key Enter\n", "IDNO"},
        KeyCase{"TabFromDefaultButton2", "0x0103", "key Tab\nkey Enter\n", "IDCANCEL"},
        // Arrows move within the row of buttons, wrapping; mnemonics press a button.
        KeyCase{"ArrowsWrap", "0x0002", "key Left\nkey Enter\n", "IDIGNORE"},
        KeyCase{"Mnemonic", "0x0002", "type r\n", "IDRETRY"},
        KeyCase{"AltMnemonic", "0x0003", "key Alt+N\n", "IDNO"},
        KeyCase{"CloseOnRetryCancel", "0x0005", "key Alt+F4\n", "IDCANCEL"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MessageBoxColours, TheOwnerColoursTheBoxAndItsTextThroughWmCtlColor) {
    // Yes, No and Cancel with the question mark; the program answers CTLCOLOR_MSGBOX and
    // CTLCOLOR_STATIC with a cyan brush and dark red text.
    SessionResult r = run_session({.program = "./boxes", .args = {"colours"},
                                   .script = "post WM_USER 0x0023 0\nsnapshot box.png\nbutton No\nclose\n", .folder = boxes()});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t box = t.calls("MessageBox").at(0);
    const std::size_t end = t.end_of(box);
    EXPECT_EQ(t.result_line(box).value(), "IDNO");
    // The box's background asks with the box's handle and CTLCOLOR_MSGBOX (0), its text and icon
    // with their own handles and CTLCOLOR_STATIC; each answer is the program's brush.
    const std::string owner = t[box].args.at(0);
    std::size_t msgbox = npos, statics = 0;
    for (std::size_t i : t.calls("WndProc", box, end)) {
        if (t[i].args.at(1) != "WM_CTLCOLOR") continue;
        EXPECT_EQ(t[i].args.at(0), owner);
        EXPECT_NE(t.result_line(i).value(), "0");
        const std::string type = t[i].args.at(3).substr(2, 4);
        if (type == "0000" && msgbox == npos) msgbox = i;
        if (type == "0006") ++statics;
        EXPECT_TRUE(type == "0000" || type == "0006") << t[i].text;
    }
    ASSERT_NE(msgbox, npos) << t.excerpt(box, end);
    EXPECT_GE(statics, 2u);
    // The box's handle is WM_ENTERIDLE's lParam too.
    std::size_t idle = t.find(LineMatch::regex("^WndProc\\(" + owner + ", WM_ENTERIDLE, 0x0000, "), box, end);
    ASSERT_NE(idle, npos);
    EXPECT_EQ(t[msgbox].args.at(3).substr(6), t[idle].args.at(3).substr(6));

    Snapshot s = r.snapshot("box.png");
    const Box screen{0, 0, s.width(), s.height()};
    auto text = s.find_text("Shall the box be coloured?", vga::dark_red, vga::cyan, screen);
    ASSERT_TRUE(text.has_value()) << "the text in the owner's colours";
    const auto [tx, ty] = *text;
    // Cyan round the icon left of the text and under the buttons; the buttons' faces stay grey.
    const Box icon{tx - 16 - 32, ty + system_text_height() / 2 - 16, tx - 16, ty + system_text_height() / 2 + 16};
    EXPECT_GT(s.count(icon, vga::cyan), 0L) << s.dump(icon);
    EXPECT_GT(s.count(icon, vga::blue), 20L) << "the question mark's own colour";
    EXPECT_GT(s.count({tx, ty - 12, tx + 40, ty - 4}, vga::cyan), 300L) << "the box's background above the text";
}

TEST(MessageBoxColours, AnOwnerThatLeavesWmCtlColorToDefWindowProcKeepsTheWindowColours) {
    SessionResult r = run_session({.program = "./boxes", .script = "post WM_USER 0x0030 0\nsnapshot box.png\nkey Enter\nclose\n",
                                   .folder = boxes()});
    ASSERT_EQ(r.status, 0) << r.err;
    Snapshot s = r.snapshot("box.png");
    EXPECT_TRUE(s.find_text("Shall the box be coloured?", scheme::window_text, scheme::window, {0, 0, s.width(), s.height()}));
    EXPECT_EQ(r.trace.result_line(r.trace.calls("MessageBox").at(0)).value(), "IDOK");
}

}  // namespace
