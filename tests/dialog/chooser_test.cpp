// The chooser (chooser/CHOOSER.C): a dialog whose drop-down combo box opens over the controls
// below it and past the dialog's bottom edge, a button that disables the combo box and itself,
// one that makes the dialog taller, and what the trace shows of SendDlgItemMessage's messages.
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using namespace win16;
using namespace win16::test;

const std::string kHandle = "0x[0-9A-F]{4}";

// The dialog is at (35,59)-(323,266); its combo box's list drops to (126,149)-(249,318), rows of
// 16 from 150 inside its border: Red, Green, Blue, Yellow ... Grey (row 8, wholly below the
// dialog) ... The label that shows the choice lies under the list's first two rows.
class Chooser : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built_with_wincc(std::string(DIALOG_PROGRAMS_DIR) + "/chooser", {"CHOOSER.C", "CHOOSER.DEF", "CHOOSER.RC"});
        result_ = new SessionResult(run_session(
            {.program = "./chooser",
             .script = "menu Box Choose...\nkey Alt+C\nkey F4\nkey Down\nsnapshot down.png\nclick 180 286\nkey F4\nkey Escape\n"
                       "key Tab\nkey Space\nkey Alt+C\nkey Alt+L\ntype x\nbutton More >>\nsnapshot more.png\nbutton OK\nclose\n",
             .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static const SessionResult& r() { return *result_; }
    static LineMatch command(const std::string& id, const std::string& code) {
        return LineMatch::regex("^ChooseDlgProc\\(" + kHandle + ", WM_COMMAND, 0x00" + id + ", 0x" + code + "[0-9A-F]{4}\\)");
    }
    static SessionResult* result_;
};
SessionResult* Chooser::result_ = nullptr;

TEST_F(Chooser, TheDroppedListShowsWholeAboveTheControlsAfterItAndPastTheDialog) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    // Down chose Yellow while open, and the label under the list was given the name: the list
    // stays on top of it, and its rows below the dialog's edge show too.
    EXPECT_TRUE(t.in_order({"# key Down", LineMatch::regex("^SetDlgItemText\\(" + kHandle + ", 210, \"Yellow\"\\)"), "# snapshot down.png"}));
    Snapshot down = r().snapshot("down.png");
    EXPECT_TRUE(down.text_at(129, 150, "Red", vga::black, std::nullopt));
    EXPECT_TRUE(down.text_at(129, 166, "Green", vga::black, std::nullopt));
    EXPECT_TRUE(down.text_at(129, 198, "Yellow", vga::white, std::nullopt));
    EXPECT_EQ(down.count({127, 150, 232, 317}, vga::light_gray), 0) << down.dump({127, 150, 232, 200});
    EXPECT_TRUE(down.text_at(129, 278, "Grey", vga::black, std::nullopt)) << down.dump({120, 260, 250, 320});
    EXPECT_EQ(down.at(180, 317), vga::black);  // the list's bottom border
    // A click on that row, below the dialog, chooses it.
    EXPECT_TRUE(t.in_order({"# click 180 286", command("CA", "0009"), command("CA", "0001"),
                            LineMatch::regex("^GetDlgItemText\\(" + kHandle + ", 202, &buffer, 32\\) = 4, \"Grey\"$"),
                            command("CA", "0008")}));
}

TEST_F(Chooser, EscapeClosesTheOpenListNotTheDialogAndTabKeepsTheTemplatesOrder) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    const std::size_t escape = t.command("key Escape");
    ASSERT_NE(escape, npos);
    // CBN_SELENDCANCEL and CBN_CLOSEUP, and no IDCANCEL.
    EXPECT_TRUE(t.in_order({command("CA", "000A"), command("CA", "0008"), "# key Tab"}, escape));
    EXPECT_EQ(t.find(LineMatch::regex("^ChooseDlgProc\\(" + kHandle + ", WM_COMMAND, 0x0002, "), escape, t.command("key Tab")), npos);
    // Tab from the combo box goes on to the check box after it in the template (Space toggles it),
    // as before the list was opened.
    EXPECT_TRUE(t.in_order({"# key Tab", command("CA", "0004"), "# key Space", command("CC", "0000"), "# key Alt+C"}, escape));
}

TEST_F(Chooser, DisablingTheControlsThatHoldTheFocusLeavesNoFocus) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    const std::size_t lock = t.command("key Alt+L");
    ASSERT_NE(lock, npos);
    // The combo box's field had the focus (CBN_KILLFOCUS as it is disabled); then the button.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^EnableWindow\\(" + kHandle + ", 0\\) \\{$"), command("CA", "0004"),
                            LineMatch::regex("^EnableWindow\\(" + kHandle + ", 0\\) = 0$"), "GetFocus() = NULL", "# type x"},
                           lock));
    // What is typed then reaches no control: the dialog hears it as a key without a focus.
    const std::size_t typed = t.command("type x", lock);
    EXPECT_TRUE(t.in_order({LineMatch::regex("^ChooseDlgProc\\(" + kHandle + ", WM_SYSKEYDOWN, 0x0058, ")}, typed));
    EXPECT_EQ(t.find(LineMatch::regex("^ChooseDlgProc\\(" + kHandle + ", WM_COMMAND, "), typed, t.command("button More >>", typed)), npos);
}

TEST_F(Chooser, ADialogMadeTallerShowsNoStalePixelsOfWhatWasUnderIt) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    EXPECT_TRUE(t.in_order({"# button More >>", LineMatch::regex("^GetWindowRect\\(" + kHandle + ", &RECT\\) = \\{left=35, top=59, right=323, bottom=266\\}$"),
                            LineMatch::regex("^MoveWindow\\(" + kHandle + ", 35, 59, 288, 247, 1\\)")}));
    // The main window's dark green is nowhere inside the dialog, old part or new; the note below
    // the buttons shows.
    Snapshot more = r().snapshot("more.png");
    EXPECT_EQ(more.count({35, 59, 323, 306}, vga::dark_green), 0) << more.dump({35, 59, 323, 306});
    EXPECT_TRUE(more.find_text("More colours to come", vga::black, std::nullopt, {35, 266, 323, 306}));
    EXPECT_EQ(more.at(200, 307), vga::dark_green);
}

TEST_F(Chooser, SendDlgItemMessageNamesEachControlsOwnMessagesAndHandlesShowAsHandles) {
    ASSERT_EQ(r().status, 0) << r().err;
    const TraceView& t = r().trace;
    auto item = [](const std::string& rest) { return LineMatch::regex("^SendDlgItemMessage\\(" + kHandle + ", " + rest + "$"); };
    EXPECT_TRUE(t.in_order({item("202, CB_ADDSTRING, 0x0000, \"Red\"\\) = 0"), item("202, CB_SETCURSEL, 0x0002, 0x00000000\\) = 2"),
                            item("202, CB_GETLBTEXTLEN, 0x0002, 0x00000000\\) = 4"), item("203, EM_LIMITTEXT, 0x0014, 0x00000000\\) = 0"),
                            item("204, BM_SETCHECK, 0x0001, 0x00000000\\) = 0"),
                            // An icon static answers the icon its text names.
                            item("205, STM_GETICON, 0x0000, 0x00000000\\) = " + kHandle)}));
    EXPECT_NE(t.find(item("202, CB_GETDROPPEDCONTROLRECT, 0x0000, &RECT\\) = 0, \\{left=126, top=149, right=249, bottom=318\\}")), npos);
    // The brush a dialog procedure answers WM_CTLCOLOR with is a handle, GetStockObject's.
    std::size_t colour = t.find(LineMatch::regex("^ChooseDlgProc\\(" + kHandle + ", WM_CTLCOLOR, " + kHandle + ", 0x0006[0-9A-F]{4}\\) \\{$"));
    ASSERT_NE(colour, npos);
    const std::size_t stock = t.find(LineMatch::regex("^GetStockObject\\(LTGRAY_BRUSH\\) = "), colour);
    ASSERT_NE(stock, npos);
    EXPECT_EQ(t.result_line(colour).value(), t[stock].value());
    EXPECT_EQ(t[stock].value().substr(0, 2), "0x");
}

}  // namespace
