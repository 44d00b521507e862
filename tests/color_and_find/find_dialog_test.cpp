// The Find and Replace dialogs, run by a program of the period (seeker/SEEKER.C) whose loop hands
// the modeless dialog its messages through IsDialogMessage: the FINDMSGSTRING requests with their
// FR_ flags and the record's buffers, the options that hide or disable controls, the hook, and the
// failures.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace win16;
using namespace win16::test;

const std::string kHandle = "0x[0-9A-F]{4}";

class Seeker : public ::testing::Test {
protected:
    static void SetUpTestSuite() { folder_ = new std::shared_ptr<ScratchFolder>(built_with_wincc(SEEKER_DIR, {"SEEKER.C", "SEEKER.DEF", "SEEKER.RC"})); }
    static void TearDownTestSuite() { delete folder_; }
    static SessionResult run(const std::string& script) {
        return run_session({.program = "./seeker", .script = script + "close\n", .folder = *folder_});
    }
    // Each FINDMSGSTRING request the owner's window procedure received: the record's fields.
    static std::vector<std::map<std::string, std::string>> requests(const TraceView& t) {
        std::vector<std::map<std::string, std::string>> out;
        const std::size_t id = t.find("RegisterWindowMessage(\"commdlg_FindReplace\") = ");
        if (id == npos) return out;
        for (std::size_t i : t.calls("WndProc"))
            if (t[i].args.size() == 4 && t[i].args[1] == t[id].result) out.push_back(record_fields(t[i].args[3]));
        return out;
    }
    static std::string painted(const TraceView& t) {
        std::vector<std::size_t> outs = t.calls("TextOut");
        return outs.empty() ? std::string() : t[outs.back()].args[3];
    }
    static std::shared_ptr<ScratchFolder>* folder_;
};
std::shared_ptr<ScratchFolder>* Seeker::folder_ = nullptr;

TEST_F(Seeker, FindSendsEachRequestToTheOwnerAndClosesWithDialogTerm) {
    SessionResult r = run("menu Search Find...\nsnapshot find.png\ntype pin\nbutton Match Case\nkey Enter\nbutton Up\n"
                          "button Find Next\nkey Escape\nmenu Search Find...\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::size_t> finds = t.calls("FindText");
    ASSERT_EQ(finds.size(), 2u) << r.out;
    // Modeless: FindText returns the dialog's handle at once, and the loop's IsDialogMessage takes
    // the keys typed into it.
    const std::string dialog = t.result_line(finds[0]).value();
    EXPECT_TRUE(std::regex_match(dialog, std::regex(kHandle))) << dialog;
    EXPECT_EQ(record_fields(t[finds[0]].args[0])["lpstrFindWhat"], "\"needle\"");
    EXPECT_TRUE(t.in_order({"# type pin", "IsDialogMessage(" + dialog + ", {hwnd=", "# key Enter",
                            LineMatch::regex("^IsDialogMessage\\(" + dialog + ", \\{hwnd=" + kHandle + ", message=WM_KEYDOWN, wParam=0x000D")},
                           finds[0]));
    auto asked = requests(t);
    ASSERT_EQ(asked.size(), 3u) << r.out;
    EXPECT_EQ(asked[0]["Flags"], "FR_DOWN|FR_MATCHCASE|FR_FINDNEXT");
    EXPECT_EQ(asked[0]["lpstrFindWhat"], "\"pin\"");
    EXPECT_EQ(asked[1]["Flags"], "FR_MATCHCASE|FR_FINDNEXT");
    EXPECT_EQ(asked[2]["Flags"], "FR_MATCHCASE|FR_DIALOGTERM");
    // The dialog is gone after FR_DIALOGTERM, so a second Find makes a new one from the record.
    EXPECT_EQ(record_fields(t[finds[1]].args[0])["lpstrFindWhat"], "\"pin\"");
    EXPECT_EQ(painted(t), "\"Closed\"");
    Snapshot shot = r.snapshot("find.png");
    const Box screen{0, 0, shot.width(), shot.height()};
    EXPECT_TRUE(shot.find_text("Find", scheme::caption_text, scheme::active_caption, screen));
    EXPECT_TRUE(shot.find_text("Direction", vga::black, std::nullopt, screen));
    EXPECT_TRUE(shot.find_text("needle", scheme::highlight_text, scheme::highlight, screen));  // selected, to be typed over
}

TEST_F(Seeker, ReplaceFillsBothBuffersAndAsksToReplaceOneOrAll) {
    SessionResult r = run("menu Search Replace...\nsnapshot replace.png\nkey Alt+P\ntype nail\nbutton Replace\nbutton Replace All\nbutton Cancel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.trace.calls("ReplaceText").size(), 1u) << r.out;
    auto asked = requests(r.trace);
    ASSERT_EQ(asked.size(), 3u) << r.out;
    EXPECT_EQ(asked[0]["Flags"], "FR_DOWN|FR_REPLACE");
    EXPECT_EQ(asked[0]["lpstrFindWhat"], "\"needle\"");
    EXPECT_EQ(asked[0]["lpstrReplaceWith"], "\"nail\"");
    EXPECT_EQ(asked[1]["Flags"], "FR_DOWN|FR_REPLACEALL");
    EXPECT_EQ(asked[2]["Flags"], "FR_DOWN|FR_DIALOGTERM");
    Snapshot shot = r.snapshot("replace.png");
    const Box screen{0, 0, shot.width(), shot.height()};
    EXPECT_TRUE(shot.find_text("Replace", scheme::caption_text, scheme::active_caption, screen));
    EXPECT_TRUE(shot.find_text("lace With:", vga::black, std::nullopt, screen));
    EXPECT_FALSE(shot.find_text("Direction", vga::black, std::nullopt, screen));
}

// FR_HIDE... hides a control and FR_NO... disables it; with Find What empty there is nothing to ask.
TEST_F(Seeker, OptionsHideOrDisableControlsAndAnEmptyFieldAsksNothing) {
    SessionResult r = run("menu Search Options...\nsnapshot options.png\nkey Enter\nkey Alt+N\nkey Delete\nkey Enter\nbutton Cancel\n");
    ASSERT_EQ(r.status, 0) << r.err;
    auto asked = requests(r.trace);
    ASSERT_EQ(asked.size(), 2u) << r.out;
    // Match Case stays checked though disabled; no direction shows, and Up is the one checked.
    EXPECT_EQ(asked[0]["Flags"], "FR_MATCHCASE|FR_FINDNEXT|FR_NOMATCHCASE|FR_HIDEUPDOWN|FR_HIDEWHOLEWORD");
    EXPECT_EQ(asked[1]["Flags"], "FR_MATCHCASE|FR_DIALOGTERM|FR_NOMATCHCASE|FR_HIDEUPDOWN|FR_HIDEWHOLEWORD");
    Snapshot shot = r.snapshot("options.png");
    const Box screen{0, 0, shot.width(), shot.height()};
    EXPECT_FALSE(shot.find_text("Direction", vga::black, std::nullopt, screen));
    EXPECT_FALSE(shot.find_text("hole Word Only", vga::black, std::nullopt, screen));
    EXPECT_TRUE(shot.find_text("atch ", vga::dark_gray, std::nullopt, screen));
}

TEST_F(Seeker, TheHookHearsInitDialogWithTheRecordAndHelpAsksTheOwner) {
    SessionResult r = run("menu Search Hooked...\nsnapshot hooked.png\nbutton Help\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::vector<std::size_t> finds = t.calls("FindText");
    ASSERT_EQ(finds.size(), 1u) << r.out;
    std::vector<std::size_t> hooked = t.calls("FindHook");
    ASSERT_FALSE(hooked.empty()) << r.out;
    EXPECT_EQ(t[hooked[0]].args[1], "WM_INITDIALOG");
    EXPECT_LT(hooked[0], t.end_of(finds[0]));
    EXPECT_TRUE(t.in_order({"SetWindowText(", "WM_SETTEXT"}, hooked[0], t.end_of(hooked[0])));
    // Every later message reaches the hook first.
    EXPECT_GT(t.count(LineMatch::regex("^FindHook\\(" + kHandle + ", WM_COMMAND, 0x040E, ")), 0u);
    const std::size_t help_id = t.find("RegisterWindowMessage(\"commdlg_help\") = ");
    ASSERT_NE(help_id, npos);
    std::size_t help = t.find(LineMatch::regex("^WndProc\\(" + kHandle + ", " + t[help_id].result + ", " +
                                               t.result_line(finds[0]).value() + ", \\{lStructSize=36, "));
    ASSERT_NE(help, npos) << r.out;
    EXPECT_EQ(record_fields(t[help].args[3])["lCustData"], "0x00000007");
    EXPECT_EQ(painted(t), "\"Help asked\"");
    Snapshot shot = r.snapshot("hooked.png");
    EXPECT_TRUE(shot.find_text("Hooked Find", scheme::caption_text, scheme::active_caption, {0, 0, shot.width(), shot.height()}));
}

TEST_F(Seeker, FailuresReturnNullWithTheirExtendedError) {
    SessionResult r = run("menu Search Empty\nmenu Search \"Wrong Size\"\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::size_t> finds = r.trace.calls("FindText");
    ASSERT_EQ(finds.size(), 2u) << r.out;
    const char* expected[] = {"\"Refused 4001\"", "\"Refused 0001\""};  // FRERR_BUFFERLENGTHZERO, CDERR_STRUCTSIZE
    std::vector<std::size_t> outs = r.trace.calls("TextOut");
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.trace[finds[i]].result, "NULL");
        std::size_t shown = npos;
        for (std::size_t o : outs)
            if (o > finds[i] && (i + 1 == 2 || o < finds[i + 1])) shown = o;
        ASSERT_NE(shown, npos);
        EXPECT_EQ(r.trace[shown].args[3], expected[i]);
    }
    // Failed on request, the call fails as a dialog that cannot be made does.
    SessionResult failed = run_session({.program = "./seeker", .options = {"--fail", "FindText"},
                                        .script = "menu Search Find...\nclose\n", .folder = *folder_});
    ASSERT_EQ(failed.status, 0) << failed.err;
    EXPECT_EQ(painted(failed.trace), "\"Refused FFFF\"");
}

}  // namespace
