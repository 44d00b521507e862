// Edit fields, list boxes and combo boxes coloured by their parent, a multi-line field's own
// scroll bar, and the keys of a combo box's edit field (tinted/TINTED.C).
#include "session_runner.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace win16;
using namespace win16::test;

const char* kScript =
    "snapshot tinted.png\n"
    "click 155 85\nclick right 250 200\nsnapshot scrolled.png\n"
    "click 60 131\nkey F4\nkey Down\nkey F4\nclick 60 50\nclose\n";

class Tinted : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built_with_wincc(TINTED_DIR, {"TINTED.C"});
        result_ = new SessionResult(run_session({.program = "./tinted", .script = kScript, .folder = folder}));
    }
    static void TearDownTestSuite() { delete result_; }
    static SessionResult* result_;
};
SessionResult* Tinted::result_ = nullptr;

const std::string kHandle = "0x[0-9A-F]{4}";

LineMatch ctlcolor(int type) {
    return LineMatch::regex("^WNDPROC\\(0x0F34, WM_CTLCOLOR, " + kHandle + ", 0x000" + std::to_string(type) + kHandle.substr(2) + "\\)");
}

LineMatch combo_notice(int code) {
    return LineMatch::regex("^WNDPROC\\(0x0F34, WM_COMMAND, 0x0067, 0x000" + std::to_string(code) + "[0-9A-F]{4}\\)");
}

TEST_F(Tinted, EditFieldsAndListsAskTheirParentForTheirColours) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    enum { kEdit = 1, kList = 2 };
    // The notes and the combo box's field ask (the field through the combo box: the parent hears
    // of the field itself), the list box and the combo box's list.
    auto askers = [&](int type) {
        std::set<std::string> controls;
        for (const TraceLine& l : t.lines())
            if (ctlcolor(type).matches(l.text)) controls.insert(l.text.substr(l.text.rfind(", 0x") + 8, 4));
        return controls.size();
    };
    EXPECT_EQ(askers(kEdit), 2u);
    EXPECT_GE(askers(kList), 1u);

    Snapshot s = r.snapshot("tinted.png");
    const Box notes_box{15, 34, 140, 92}, list_box{185, 34, 282, 92}, field{15, 124, 140, 138};
    EXPECT_GT(s.count(notes_box, vga::yellow), 3000) << s.dump(notes_box);
    EXPECT_GT(s.count(notes_box, vga::blue), 30) << "the text";
    EXPECT_EQ(s.count(notes_box, vga::black), 0);
    EXPECT_GT(s.count(list_box, vga::cyan), 3000) << s.dump(list_box);
    EXPECT_GT(s.count(field, vga::yellow), 500) << s.dump(field);
}

TEST_F(Tinted, AMultiLineFieldsScrollBarFollowsAndScrollsItsLines) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    EXPECT_TRUE(t.in_order({"# click 155 85", LineMatch::regex("^WNDPROC\\(0x0F34, WM_COMMAND, 0x0065, 0x0602[0-9A-F]{4}\\)"),
                            "# click right", LineMatch::regex("EM_GETFIRSTVISIBLELINE, 0x0000, 0x00000000\\) = 1$")}));
    // The thumb moved down the bar with the line: the bar's pixels changed, the text moved up.
    Snapshot before = r.snapshot("tinted.png"), after = r.snapshot("scrolled.png");
    const Box bar{147, 51, 164, 76};
    EXPECT_FALSE(before.same_pixels(after, bar)) << before.dump(bar) << after.dump(bar);
    EXPECT_TRUE(after.find_text("two", vga::blue, std::nullopt, {15, 34, 140, 50})) << after.dump({15, 34, 140, 50});
}

TEST_F(Tinted, TheComboBoxsFieldPassesTheListsKeysOnAndTellsOfItsFocus) {
    const SessionResult& r = *result_;
    ASSERT_EQ(r.status, 0) << r.err;
    enum { kSelChange = 1, kSetFocus = 3, kKillFocus = 4, kDropDown = 7, kCloseUp = 8, kSelEndOk = 9 };
    EXPECT_TRUE(r.trace.in_order({"# click 60 131", combo_notice(kSetFocus), "# key F4", combo_notice(kDropDown),
                                  "# key Down", combo_notice(kSelChange), "# key F4", combo_notice(kSelEndOk),
                                  combo_notice(kCloseUp), "# click 60 50", combo_notice(kKillFocus)}));
}

}  // namespace
