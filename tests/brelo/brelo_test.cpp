// brelo in scripted sessions: what it paints before and after the Open dialog, the record it
// hands to GetOpenFileName, and the dialog reached the way a person reaches it (typing, keys,
// buttons), with assertions on the trace and probes of the snapshots.
#include "brelo_trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drivers/display/palette.h"
#include "session_runner.h"

namespace fs = std::filesystem;

namespace brelo_test {
namespace {

using namespace win16::test;
using win16::vga::black;
using win16::vga::dark_blue;
using win16::vga::white;

// Where things lie on the 640x480 screen. brelo's client area starts at (4, 42) (its window
// covers the screen: 632x434, as its WM_SIZE says); the Open dialog's client area starts at
// (108, 90), centred.
constexpr int kClientX = 4, kClientY = 42;
constexpr int kDialogX = 108, kDialogY = 90;
// The report line of brelo that starts at client y, as a box on the screen.
using Band = win16::Box;
constexpr Band report_line(int y) { return {kClientX + 40, kClientY + y, 630, kClientY + y + 16}; }
// Row i of the dialog's file list and of its file type list.
constexpr Band file_row(int i) { return {kDialogX + 9, kDialogY + 51 + 16 * i, kDialogX + 167, kDialogY + 67 + 16 * i}; }
constexpr Band type_row(int i) { return {kDialogX + 9, kDialogY + 221 + 16 * i, kDialogX + 167, kDialogY + 237 + 16 * i}; }

long count(const Snapshot& shot, Band b, win16::Color c) { return shot.count(b, c); }

const std::string kFilterList = std::string(
    "All files (*.*)\0*.*\0Header files (*.h)\0*.h\0C++ (*.cpp)\0*.cpp\0Make files (*.mak)\0*.mak\0"
    "Resource script (*.rc)\0*.rc\0Module definition (*.def)\0*.def\0Word for Windows (*.doc)\0*.doc\0\0",
    178);

class BreloTest : public ::testing::Test {
protected:
    // The folder of fixture files that the sessions run in (kept with WIN16_KEEP_SCRATCH set).
    void SetUp() override {
        for (const char* n : {"a.cpp", "b.h", "c.cpp", "d.mak", "notes.doc", "Readme", "sub/inner.cpp", "sub/inner.h"})
            scratch->write(n, "x\n");
        folder = scratch->path();
    }
    // A script that lies beside the tests.
    SessionResult script(const std::string& name, const std::vector<std::string>& options = {}) {
        SessionResult r = run_session(
            {.program = "brelo", .options = options, .script_file = (fs::path(SCRIPT_DIR) / name).string(), .folder = scratch});
        EXPECT_EQ(r.err, "");
        return r;
    }
    SessionResult written(const std::string& text, const std::vector<std::string>& options = {}) {
        return run_session({.program = "brelo", .options = options, .script = text,
                                         .script_name = "generated.script", .folder = scratch});
    }
    // The probe program in case `mode`, driven by the script `text`.
    SessionResult probe(const std::string& mode, const std::string& text) {
        return run_session({.program = PROBE_PATH, .args = {mode}, .script = text,
                                         .script_name = "generated.script", .folder = scratch});
    }
    std::string quoted(const std::string& s) const { return "\"" + s + "\""; }

    std::shared_ptr<ScratchFolder> scratch = std::make_shared<ScratchFolder>();
    std::string folder;
};

TEST_F(BreloTest, NothingIsDrawnBeforeTheFirstOpenAlsoAfterAResize) {
    SessionResult r = script("blank.script");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("WM_SIZE, 0x0000, 0x01B20278"), std::string::npos);  // 632x434
    EXPECT_GE(r.trace.count("BeginPaint("), 2);  // painted, also after the resize
    EXPECT_EQ(r.trace.count("TextOut("), 0);
    EXPECT_TRUE(open_calls(r.trace).empty());
    Snapshot blank = r.snapshot("blank.png");
    EXPECT_EQ(count(blank, {kClientX, kClientY, 636, 476}, white), 632 * 434);
    Snapshot resized = r.snapshot("resized.png");
    EXPECT_EQ(count(resized, {kClientX + 1, kClientY + 1, 390, 290}, black), 0);
}

TEST_F(BreloTest, OpenThenCancelDrawsTheLabelAndTwoEmptyLines) {
    SessionResult r = script("cancel.script");
    EXPECT_EQ(r.status, 0);
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "0");
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), "\"\"");
    EXPECT_EQ(text_lines(r.trace), (std::vector<TextLine>{{40, 100, "\"Selected path name:\"", 19}, {40, 140, "\"\"", 0}, {40, 180, "\"\"", 0}}));
    Snapshot fb = r.snapshot("cancelled.png");
    EXPECT_GT(count(fb, report_line(100), black), 100);
    EXPECT_EQ(count(fb, report_line(140), black), 0);
    EXPECT_EQ(count(fb, report_line(180), black), 0);
}

TEST_F(BreloTest, TheRecordHandedToTheDialogAsTheProgramFillsIt) {
    SessionResult r = script("accept.script");
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    const std::string& p = calls[0].passed;
    // The filter list: seven description and pattern pairs, then the second NUL.
    std::string filters = decode_literal(field(p, "lpstrFilter").value_or("")).value_or("");
    EXPECT_EQ(filters, kFilterList);
    int strings = 0;
    for (std::size_t at = 0; filters[at] != '\0'; at += std::string(filters.c_str() + at).size() + 1) ++strings;
    EXPECT_EQ(strings, 14);
    EXPECT_EQ(filters.substr(filters.size() - 2), std::string("\0\0", 2));

    for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"lStructSize", "72"}, {"hInstance", "NULL"}, {"lpstrCustomFilter", "NULL"}, {"nMaxCustFilter", "0"},
             {"nFilterIndex", "1"}, {"lpstrFile", "\"\""}, {"nMaxFile", "256"}, {"lpstrFileTitle", "\"\""},
             {"nMaxFileTitle", "256"}, {"lpstrInitialDir", "NULL"}, {"lpstrTitle", "NULL"}, {"Flags", "0"},
             {"nFileOffset", "0"}, {"nFileExtension", "0"}, {"lpstrDefExt", "NULL"}, {"lCustData", "0x00000000"},
             {"lpfnHook", "NULL"}, {"lpTemplateName", "NULL"}})
        EXPECT_EQ(field(p, name), value) << name;
    // The owner is the main window, the one that receives WM_COMMAND.
    std::size_t cmd = r.out.find("WNDPROC(");
    ASSERT_NE(cmd, std::string::npos);
    EXPECT_EQ(field(p, "hwndOwner"), r.out.substr(cmd + 8, 6));
}

TEST_F(BreloTest, OpenAndAcceptAFileDrawsItsPathAndName) {
    SessionResult r = script("accept.script");
    EXPECT_EQ(r.status, 0);
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    const std::string path = folder + "/a.cpp";
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), quoted(path));
    EXPECT_EQ(field(calls[0].filled, "lpstrFileTitle"), "\"a.cpp\"");
    EXPECT_EQ(field(calls[0].filled, "nFileOffset"), std::to_string(folder.size() + 1));
    EXPECT_EQ(field(calls[0].filled, "nFileExtension"), std::to_string(folder.size() + 3));
    EXPECT_EQ(text_lines(r.trace), (std::vector<TextLine>{{40, 100, "\"Selected path name:\"", 19},
                                                          {40, 140, quoted(path), int(path.size())},
                                                          {40, 180, "\"a.cpp\"", 5}}));
    // The dialog came up with the pattern selected in the name field and every file listed.
    Snapshot dialog = r.snapshot("dialog.png");
    EXPECT_GT(count(dialog, {kDialogX + 10, kDialogY + 26, kDialogX + 40, kDialogY + 44}, dark_blue), 50);
    for (int row = 0; row < 6; ++row) EXPECT_GT(count(dialog, file_row(row), black), 20) << row;
    Snapshot fb = r.snapshot("accepted.png");
    for (int y : {100, 140, 180}) EXPECT_GT(count(fb, report_line(y), black), 50) << y;
}

TEST_F(BreloTest, ChoosingCppListsOnlyCppFiles) {
    SessionResult r = script("cpp_filter.script");
    EXPECT_EQ(r.status, 0);
    Snapshot fb = r.snapshot("cpp.png");
    EXPECT_GT(count(fb, file_row(0), black), 20);
    EXPECT_GT(count(fb, file_row(1), black), 20);
    EXPECT_EQ(count(fb, file_row(2), black), 0);
    EXPECT_GT(count(fb, type_row(2), dark_blue), 1000);  // "C++ (*.cpp)" chosen
    // The second file of the list is c.cpp, not b.h as among all files.
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), quoted(folder + "/c.cpp"));
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "3");
}

TEST_F(BreloTest, ASecondOpenStartsWithTheEarlierPathAndAllFiles) {
    SessionResult r = script("second_open.script");
    EXPECT_EQ(r.status, 0);
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    const std::string path = quoted(folder + "/a.cpp");
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "3");
    EXPECT_EQ(field(calls[1].passed, "lpstrFile"), path);
    EXPECT_EQ(field(calls[1].passed, "nFilterIndex"), "1");
    // OK at once takes what the field starts with, under the type it starts with.
    EXPECT_EQ(calls[1].result, "1");
    EXPECT_EQ(field(calls[1].filled, "lpstrFile"), path);
    EXPECT_EQ(field(calls[1].filled, "nFilterIndex"), "1");
    Snapshot fb = r.snapshot("second.png");
    EXPECT_GT(count(fb, type_row(0), dark_blue), 1000);
    EXPECT_LT(count(fb, type_row(2), dark_blue), 100);
}

TEST_F(BreloTest, FoldersAreReachedByNameByDotDotAndFromTheirList) {
    SessionResult r = script("folders.script");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    // sub, then .., then *.h: the first file listed is b.h.
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), quoted(folder + "/b.h"));
    EXPECT_EQ(field(calls[0].filled, "lpstrFileTitle"), "\"b.h\"");
    EXPECT_EQ(field(calls[1].filled, "lpstrFile"), quoted(folder + "/sub/inner.cpp"));
}

TEST_F(BreloTest, TheDialogAnswersTheMouse) {
    SessionResult r = script("mouse.script");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), quoted(folder + "/c.cpp"));
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "3");
    EXPECT_EQ(field(calls[1].filled, "lpstrFile"), quoted(folder + "/sub/inner.cpp"));
}

TEST_F(BreloTest, EveryWayOfClosingTheDialogIsACancel) {
    for (const char* way : {"button Cancel", "key Escape", "key Alt+F4"}) {
        SessionResult r = written(std::string("menu File Open\ntype a.cpp\n") + way + "\nclose\n");
        EXPECT_EQ(r.status, 0) << way << ": " << r.err;
        auto calls = open_calls(r.trace);
        ASSERT_EQ(calls.size(), 1u) << way;
        EXPECT_EQ(calls[0].result, "0") << way;
        EXPECT_EQ(field(calls[0].filled, "lpstrFile"), "\"\"") << way;
        EXPECT_EQ(text_lines(r.trace).size(), 3u) << way;
    }
}

TEST_F(BreloTest, APathTooLongIsRefusedInsideTheDialogAndNothingOverflows) {
    // The longest path that fits the 256 characters of pathName has 255; one more is refused.
    const std::string too_long(256 - folder.size() - 1, 'n');
    const std::string longest(255 - folder.size() - 1, 'm');
    SessionResult r = written("menu File Open\ntype " + too_long + "\nkey Enter\nsnapshot refused.png\nbutton OK\nbutton Cancel\n"
                    "menu File Open\ntype " + longest + "\nkey Enter\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].result, "0");
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), "\"\"");
    EXPECT_EQ(field(calls[0].filled, "lpstrFileTitle"), "\"\"");
    // The refusal is a message box over the dialog: its active caption crosses the screen's middle.
    Snapshot fb = r.snapshot("refused.png");
    EXPECT_GT(count(fb, {320, kDialogY, 321, 400}, dark_blue), 15);
    EXPECT_EQ(count(fb, {kDialogX, kDialogY - 19, kDialogX + 424, kDialogY - 2}, dark_blue), 0);  // the dialog is inactive
    EXPECT_EQ(calls[1].result, "1");
    EXPECT_EQ(field(calls[1].filled, "lpstrFile"), quoted(folder + "/" + longest));
    auto lines = text_lines(r.trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[lines.size() - 2].count, 255);
}

TEST_F(BreloTest, AnUnknownCommandPaintsAndOpensNoDialog) {
    SessionResult r = script("unknown_command.script");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(open_calls(r.trace).size(), 1u);  // the menu's Open alone
    std::size_t first = r.out.find("WNDPROC(0x0F34, WM_COMMAND, 0x0005, 0x00000000) {");
    std::size_t open = r.out.find("GetOpenFileName(");
    std::size_t second = r.out.find("WM_COMMAND, 0x1234, 0x00000000) {");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    std::string before = r.out.substr(first, open - first), after = r.out.substr(second);
    EXPECT_NE(before.find("BeginPaint("), std::string::npos);
    EXPECT_EQ(before.find("TextOut("), std::string::npos);  // the dialog has not been used yet
    EXPECT_NE(before.find("} = 0"), std::string::npos);
    EXPECT_EQ(TraceView(after).count("TextOut("), 3);
    EXPECT_EQ(after.find("GetOpenFileName("), std::string::npos);
}

TEST_F(BreloTest, AFailedDialogStillReportsAndLeavesTheWindowUsable) {
    SessionResult r = written("menu File Open\nclose\n", {"--fail", "GetOpenFileName"});
    EXPECT_EQ(r.status, 0) << r.err;  // close is refused while a dialog disables the window
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "0");
    EXPECT_EQ(text_lines(r.trace).size(), 3u);
}

TEST_F(BreloTest, DescribeShowsTheMenuTemplateByteForByte) {
    SessionResult r = run_session({.program = "brelo", .options = {"--describe"}, .folder = scratch});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Imports:             KERNEL, USER, GDI, COMMDLG\n"), std::string::npos);
    EXPECT_NE(r.out.find("Resources: 1\n"
                           "  MENU BRELO: MOVEABLE PURE DISCARDABLE (0x1030), 22 bytes\n"
                           "    POPUP \"&File\"  flags MF_POPUP|MF_END\n"
                           "      MENUITEM \"&Open\", 1001  flags MF_END\n"
                           "    bytes:\n"
                           "      0000  00 00 00 00 90 00 26 46 69 6C 65 00 80 00 E9 03\n"
                           "      0010  26 4F 70 65 6E 00\n"),
              std::string::npos)
        << r.out;
}

TEST_F(BreloTest, BadRecordsFailWithoutADialog) {
    SessionResult r = probe("records", "");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 11u);
    for (const OpenCall& c : calls) EXPECT_EQ(c.result, "0") << c.passed;
    EXPECT_EQ(calls[8].passed, "NULL");
    EXPECT_EQ(calls[9].passed, "0x12345678");
    EXPECT_EQ(field(calls[10].passed, "lpstrFile"), "0x12345678");
    EXPECT_EQ(r.trace.count("WNDPROC("), 0);
}

TEST_F(BreloTest, SmallBuffersAreNeverWrittenPast) {
    // The path fits 24 characters but not the name 8, then a path too long, then both fit.
    SessionResult r = probe("small",
                  "type /tmp/abcdefgh.txt\nkey Enter\nbutton OK\n"
                  "key Alt+N\nkey Tab\nkey Shift+Tab\ntype /tmp/abcdefghijklmnopqrstuvwxyz.txt\nkey Enter\nbutton OK\n"
                  "key Alt+N\nkey Tab\nkey Shift+Tab\ntype /tmp/ab.txt\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), "\"/tmp/ab.txt\"");
    EXPECT_EQ(field(calls[0].filled, "lpstrFileTitle"), "\"ab.txt\"");
}

TEST_F(BreloTest, InitialFolderDefaultExtensionAndFilesThatMustExist) {
    // "nothing" and "nothing.cpp" are not there and are refused; "inner" takes the extension cpp.
    SessionResult r = probe("options", "type nothing\nkey Enter\nbutton OK\nkey Alt+N\nkey Tab\nkey Shift+Tab\ntype inner\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(field(calls[0].passed, "Flags"), "OFN_HIDEREADONLY|OFN_FILEMUSTEXIST");
    EXPECT_EQ(field(calls[0].passed, "lpstrCustomFilter"), "\"Mine\\0*.cpp\\0\"");
    EXPECT_EQ(field(calls[0].filled, "lpstrFile"), quoted(folder + "/sub/inner.cpp"));
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "0");
}

}  // namespace
}  // namespace brelo_test
