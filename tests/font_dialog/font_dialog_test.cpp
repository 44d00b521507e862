// The Font dialog (tests/font_dialog/choose): a choice started from a LOGFONT and a style with
// effects, one made by typing in the lists, a face that must exist, a hook with limited sizes,
// and the records ChooseFont refuses with CommDlgExtendedError's reason. Snapshot probes look at
// the dialog's layout and at the sample drawn in the chosen font and colour.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using namespace win16::test;
using win16::Box;
using win16::Color;
using win16::rgb;

SessionResult run_choose(const std::string& script) {
    auto folder = built_with_wincc(CHOOSE_DIR, {"CHOOSE.C", "CHOOSE.DEF"});
    return run_session({.program = "./choose", .script = script, .folder = folder});
}

// The dialog's client area on the screen: (13, 54) dialog units, below the caption.
constexpr int kClientX = 26, kClientY = 131;
// A box of the dialog given in dialog units (the system font: 7 by 16 pixels to 4 by 8 units).
Box units(int x, int y, int cx, int cy) {
    return {kClientX + x * 7 / 4, kClientY + y * 2, kClientX + (x + cx) * 7 / 4, kClientY + (y + cy) * 2};
}
const Box kSample = units(104, 81, 149, 37);  // inside the Sample group box

// The result line of the call that `open` (a ChooseFont line) opens.
std::string result_of(const SessionResult& r, std::size_t open) { return r.trace.result_line(open).text; }

TEST(FontDialog, StartsFromTheLogfontAndStyleAndReturnsTheChoice) {
    SessionResult r = run_choose("send WM_COMMAND 1 0\nsnapshot dialog.png\nbutton OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t call = r.trace.find("ChooseFont({lStructSize=46");
    ASSERT_NE(call, npos);
    // Tms Rmn is MS Serif; 16 pixels are 12 points; the style and the effects come back as given.
    const std::string result = result_of(r, call);
    EXPECT_NE(result.find("= 1, {lStructSize=46, "), std::string::npos) << result;
    for (const char* field :
         {"lpLogFont={lfHeight=-16, lfWidth=0, lfWeight=400, lfItalic=1, lfUnderline=1, lfPitchAndFamily=0x0012, "
          "lfFaceName=\"MS Serif\"}, iPointSize=120,",
          "rgbColors=0x000000FF,", "lpszStyle=\"Italic\",",
          "nFontType=SIMULATED_FONTTYPE|SCREEN_FONTTYPE|ITALIC_FONTTYPE|REGULAR_FONTTYPE,"})
        EXPECT_NE(result.find(field), std::string::npos) << field << "\n" << result;
    EXPECT_TRUE(r.trace.in_order({"CommDlgExtendedError() = 0", "\"MS Serif 12 Italic  \""}, call));

    // The layout in dialog units, with Effects and Color (CF_EFFECTS) and no Help button.
    const Snapshot shot = r.snapshot("dialog.png");
    const Color black = rgb(0, 0, 0);
    const Box dialog{0, 100, 640, 480};
    for (const auto& [text, box] : {std::pair{"OK", units(218, 6, 40, 14)}, {"Cancel", units(218, 23, 40, 14)},
                                    {"Effects", units(6, 72, 84, 10)}, {"Sample", units(98, 72, 160, 10)},
                                    {"Red", units(6, 120, 84, 12)}}) {
        const auto at = shot.find_text(text, black, std::nullopt, dialog);
        ASSERT_TRUE(at) << text;
        EXPECT_TRUE(at->first >= box.left && at->first < box.right && at->second >= box.top && at->second < box.bottom)
            << text << " at " << at->first << ", " << at->second;
    }
    EXPECT_FALSE(shot.find_text("Help", black, std::nullopt, dialog));
    // The sample is red, underlined: a red row as wide as the text under it.
    const Box red = shot.bounds_of(rgb(255, 0, 0), kSample);
    ASSERT_FALSE(red.empty());
    EXPECT_GT(red.width(), 50);
    long widest = 0;
    for (int y = red.top; y < red.bottom; ++y) widest = std::max(widest, shot.count({red.left, y, red.right, y + 1}, rgb(255, 0, 0)));
    EXPECT_GE(widest, red.width() * 3 / 4);
}

TEST(FontDialog, TypedFaceAndStyleChangeTheListsAndTheSample) {
    SessionResult r = run_choose("send WM_COMMAND 2 0\ntype System\nkey Tab\ntype Bold Italic\nsnapshot typed.png\n"
                                 "button OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t call = r.trace.find("ChooseFont({lStructSize=46");
    ASSERT_NE(call, npos);
    const std::string result = result_of(r, call);
    // The system font is bold already: only the slant is simulated.
    for (const char* field : {"lpLogFont={lfHeight=-13, lfWidth=0, lfWeight=700, lfItalic=1, lfPitchAndFamily=0x0022, "
                              "lfFaceName=\"System\"}, iPointSize=100,",
                              "nFontType=SIMULATED_FONTTYPE|SCREEN_FONTTYPE|BOLD_FONTTYPE|ITALIC_FONTTYPE,"})
        EXPECT_NE(result.find(field), std::string::npos) << field << "\n" << result;
    const Snapshot shot = r.snapshot("typed.png");
    const Box dialog{0, 100, 640, 480};
    EXPECT_FALSE(shot.find_text("Effects", rgb(0, 0, 0), std::nullopt, dialog));  // no CF_EFFECTS
    EXPECT_TRUE(shot.find_text("Bold Italic", rgb(255, 255, 255), std::nullopt, units(108, 13, 64, 54)));  // selected
    // The sample in black, as tall as the system font's letters.
    const Box ink = shot.bounds_of(rgb(0, 0, 0), kSample);
    EXPECT_GE(ink.height(), 10);
    EXPECT_LE(ink.height(), 16);
}

TEST(FontDialog, AFaceThatMustExistKeepsTheDialogOpen) {
    SessionResult r = run_choose("send WM_COMMAND 3 0\ntype Nonesuch\nbutton OK\nsnapshot refused.png\nbutton OK\n"
                                 "button Cancel\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const Snapshot shot = r.snapshot("refused.png");
    EXPECT_TRUE(shot.find_text("There is no font with that name.", rgb(0, 0, 0), std::nullopt, {0, 100, 640, 480}));
    const std::size_t call = r.trace.find("CF_SCREENFONTS|CF_FORCEFONTEXIST");
    ASSERT_NE(call, npos);
    // Cancelled: FALSE, and no error.
    EXPECT_EQ(r.trace.result_line(call).result, "0");
    EXPECT_TRUE(r.trace.in_order({"CommDlgExtendedError() = 0"}, call));
}

TEST(FontDialog, TheHookSeesTheRecordAndEveryMessageFirst) {
    SessionResult r = run_choose("send WM_COMMAND 4 0\nbutton Cancel\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({
        "CF_SCREENFONTS|CF_ENABLEHOOK|CF_INITTOLOGFONTSTRUCT|CF_LIMITSIZE",
        LineMatch::regex("^FontHook\\(0x[0-9A-F]{4}, WM_INITDIALOG, "),
        // Sizes 10 to 12 of MS Sans Serif: two; the dialog's LOGFONT as it stands.
        LineMatch::regex("^SendDlgItemMessage\\(0x[0-9A-F]{4}, 1138, CB_GETCOUNT, 0x0000, 0x00000000\\) = 2$"),
        // WM_CHOOSEFONT_GETLOGFONT (WM_USER + 1, a dialog's DM_SETDEFID elsewhere), named as the
        // Font dialog's own, with the LOGFONT it fills.
        LineMatch::regex("^SendMessage\\(0x[0-9A-F]{4}, WM_CHOOSEFONT_GETLOGFONT, 0x0000, &buffer\\) \\{$"),
        LineMatch::regex("^FontHook\\(0x[0-9A-F]{4}, WM_CHOOSEFONT_GETLOGFONT, 0x0000, &buffer\\) = 0$"),
        "} = 0, {lfHeight=-13, lfWidth=0, lfWeight=400, lfPitchAndFamily=0x0022, lfFaceName=\"MS Sans Serif\"}",
        "lstrlen(\"MS Sans Serif\") = 13",
        LineMatch::regex("^FontHook\\(0x[0-9A-F]{4}, WM_COMMAND, 0x0002, "),
        LineMatch::regex("^FontHook\\(0x[0-9A-F]{4}, WM_DESTROY, "),
        "CommDlgExtendedError() = 0",
    }));
}

TEST(FontDialog, HelpSendsTheOwnerTheRegisteredMessageWithTheRecord) {
    SessionResult r = run_choose("send WM_COMMAND 6 0\nbutton Help\nbutton Cancel\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::size_t help_id = r.trace.find("RegisterWindowMessage(\"commdlg_help\") = ");
    ASSERT_NE(help_id, npos);
    EXPECT_TRUE(r.trace.in_order({"CF_SCREENFONTS|CF_SHOWHELP",
                                  LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, " + r.trace[help_id].result + ", 0x[0-9A-F]{4}, "),
                                  "\"help 77 1\"", "CommDlgExtendedError() = 0"},
                                 help_id));
    // lParam shows the caller's CHOOSEFONT as ChooseFont was given it (the dialog has changed nothing yet).
    const std::size_t call = r.trace.find("ChooseFont(", help_id);
    const std::size_t help = r.trace.find(LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, " + r.trace[help_id].result + ", "), call);
    ASSERT_NE(help, npos);
    EXPECT_EQ(record_fields(r.trace[help].args[3])["lCustData"], "0x0000004D");
    EXPECT_EQ(r.trace[help].args[3], r.trace[call].args[0]);
}

// CF_NOFACESEL, CF_NOSTYLESEL, CF_NOSIZESEL: the lists start without a selection, and the
// fields of a list in which nothing is chosen come back as the program gave them.
TEST(FontDialog, ListsWithoutASelectionLeaveTheirFieldsAsGiven) {
    const struct {
        const char* script;
        const char* logfont;  // what comes back
        const char* rest;
    } cases[] = {
        {"button OK\n", "lpLogFont={lfHeight=-99, lfWidth=0, lfWeight=300, lfFaceName=\"Nonesuch\"}, iPointSize=990,",
         "lpszStyle=\"Given\","},
        // A size typed is taken; face and style still as given.
        {"key Tab\nkey Tab\ntype 12\nbutton OK\n",
         "lpLogFont={lfHeight=-16, lfWidth=0, lfWeight=300, lfFaceName=\"Nonesuch\"}, iPointSize=120,", "lpszStyle=\"Given\","},
    };
    for (const auto& c : cases) {
        SessionResult r = run_choose(std::string("send WM_COMMAND 7 0\n") + c.script + "close\n");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::size_t call = r.trace.find("CF_NOFACESEL|CF_NOSTYLESEL|CF_NOSIZESEL");
        ASSERT_NE(call, npos);
        const auto no_selection = LineMatch::regex("^SendDlgItemMessage\\(0x[0-9A-F]{4}, 113[678], CB_GETCURSEL, 0x0000, 0x00000000\\) = -1$");
        EXPECT_TRUE(r.trace.in_order({no_selection, no_selection, no_selection}, call)) << c.script;
        const std::string result = result_of(r, call);
        EXPECT_NE(result.find(std::string("= 1, ")), std::string::npos) << result;
        for (const char* field : {c.logfont, c.rest}) EXPECT_NE(result.find(field), std::string::npos) << field << "\n" << result;
    }
}

TEST(FontDialog, RefusedRecordsSayWhy) {
    SessionResult r = run_choose("send WM_COMMAND 5 0\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const struct {
        const char* record;
        const char* error;
    } cases[] = {
        {"{lStructSize=40,", "CDERR_STRUCTSIZE"},
        {"Flags=CF_SCREENFONTS|CF_ENABLEHOOK, rgbColors", "CDERR_NOHOOK"},
        {"Flags=CF_SCREENFONTS|CF_LIMITSIZE, rgbColors", "CFERR_MAXLESSTHANMIN"},  // 20 to 10 points
        {"Flags=CF_PRINTERFONTS,", "CFERR_NOFONTS"},                            // and no printer context
        {"CF_LIMITSIZE|CF_FIXEDPITCHONLY, rgbColors", "CFERR_NOFONTS"},          // no Courier of 16 to 18
        {"lpLogFont=NULL,", "CDERR_INITIALIZATION"},
    };
    std::vector<LineMatch> expected;
    for (const auto& c : cases) {
        expected.emplace_back(LineMatch::regex(std::string("^ChooseFont\\(.*") + std::regex_replace(c.record, std::regex(R"([|{}()])"), R"(\$&)") + ".*\\) = 0$"));
        expected.emplace_back(std::string("CommDlgExtendedError() = ") + c.error);
    }
    EXPECT_TRUE(r.trace.in_order(expected));
}

}  // namespace
