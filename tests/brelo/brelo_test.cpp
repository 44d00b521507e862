// brelo in scripted sessions: what it paints before and after the Open dialog, the record it
// hands to GetOpenFileName, and the dialog reached the way a person reaches it (typing, keys,
// buttons, the mouse), with assertions on the trace and probes of the snapshots. The session's
// drive C: is the test's scratch folder.
#include "brelo_trace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "drivers/display/font.h"
#include "drivers/display/palette.h"
#include "session_runner.h"

namespace fs = std::filesystem;

namespace brelo_test {
namespace {

using namespace win16::test;
using win16::vga::black;
using win16::vga::dark_blue;
using win16::vga::white;
using win16::vga::yellow;
using Band = win16::Box;

// Where things lie on the 640x480 screen. brelo's client area starts at (4, 42) (its window
// covers the screen: 632x434, as its WM_SIZE says); the Open dialog's template places its client
// area 36 by 24 dialog units from there, and its controls in dialog units from that.
constexpr int kClientX = 4, kClientY = 42;
const int kBaseX = win16::Font::system().average_width(), kBaseY = win16::Font::system().height();
const int kDialogX = kClientX + 36 * kBaseX / 4, kDialogY = kClientY + 24 * kBaseY / 8;

Band units(int x, int y, int cx, int cy) {
    return {kDialogX + x * kBaseX / 4, kDialogY + y * kBaseY / 8, kDialogX + (x + cx) * kBaseX / 4, kDialogY + (y + cy) * kBaseY / 8};
}
std::string centre(const Band& b) { return std::to_string((b.left + b.right) / 2) + " " + std::to_string((b.top + b.bottom) / 2); }

const Band kNameField = units(6, 16, 90, 12);
const Band kFileList = units(6, 32, 90, 68);
const Band kFolderTree = units(110, 32, 92, 68);
const Band kOk = units(208, 6, 50, 14);
const Band kReadOnly = units(208, 68, 50, 12);
const Band kDrives = units(110, 114, 92, 12);

// Row i of a list box (inside its border), where its text lies.
Band row(const Band& list, int i, int indent = 0) {
    int top = list.top + 1 + 16 * i;
    return {list.left + 3 + indent, top + 2, list.left + 60 + indent, top + 14};
}
// The report line of brelo that starts at client y, as a box on the screen.
Band report_line(int y) { return {kClientX + 40, kClientY + y, 630, kClientY + y + 16}; }

long count(const Snapshot& shot, Band b, win16::Color c) { return shot.count(b, c); }

// A field of a traced record holding a string, decoded.
std::string text(const std::string& record, const std::string& name) {
    return decode_literal(field(record, name).value_or("")).value_or("<not a string>");
}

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

    std::shared_ptr<ScratchFolder> scratch = std::make_shared<ScratchFolder>();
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

TEST_F(BreloTest, OpenAndAcceptAFileDrawsItsDosPathAndName) {
    SessionResult r = script("accept.script");
    EXPECT_EQ(r.status, 0);
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\a.cpp");
    EXPECT_EQ(text(calls[0].filled, "lpstrFileTitle"), "a.cpp");
    EXPECT_EQ(field(calls[0].filled, "nFileOffset"), "3");
    EXPECT_EQ(field(calls[0].filled, "nFileExtension"), "5");
    EXPECT_EQ(field(calls[0].filled, "Flags"), "0");  // Read Only left unchecked
    EXPECT_EQ(text_lines(r.trace), (std::vector<TextLine>{{40, 100, "\"Selected path name:\"", 19},
                                                          {40, 140, "\"c:\\\\a.cpp\"", 8},
                                                          {40, 180, "\"a.cpp\"", 5}}));
    // The dialog came up with the pattern selected in the name field, the six files listed in
    // lower case, the tree of c:\ open with sub closed under it, and its drive.
    Snapshot dialog = r.snapshot("dialog.png");
    EXPECT_GT(count(dialog, kNameField, dark_blue), 50);
    for (int i = 0; i < 6; ++i) EXPECT_GT(count(dialog, row(kFileList, i), black), 20) << i;
    EXPECT_EQ(count(dialog, row(kFileList, 6), black), 0);
    EXPECT_GT(count(dialog, row(kFolderTree, 0), yellow), 25);       // c:\, open
    EXPECT_GT(count(dialog, row(kFolderTree, 1, 8), yellow), 60);    // sub, closed (all yellow), a step in
    EXPECT_GT(count(dialog, row(kFolderTree, 1, 28), black), 10);
    EXPECT_GT(count(dialog, kReadOnly, black), 30);                   // the Read Only box
    EXPECT_GT(count(dialog, kDrives, black), 30);
    Snapshot fb = r.snapshot("accepted.png");
    for (int y : {100, 140, 180}) EXPECT_GT(count(fb, report_line(y), black), 30) << y;
}

TEST_F(BreloTest, ChoosingCppListsOnlyCppFiles) {
    SessionResult r = script("cpp_filter.script");
    EXPECT_EQ(r.status, 0);
    Snapshot fb = r.snapshot("cpp.png");
    EXPECT_GT(count(fb, row(kFileList, 0), black), 20);
    EXPECT_GT(count(fb, row(kFileList, 1), black), 20);
    EXPECT_EQ(count(fb, row(kFileList, 2), black), 0);
    // The second file of the list is c.cpp, not b.h as among all files.
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\c.cpp");
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "3");
}

TEST_F(BreloTest, ASecondOpenStartsWithTheEarlierPathAndAllFiles) {
    SessionResult r = script("second_open.script");
    EXPECT_EQ(r.status, 0);
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "3");
    EXPECT_EQ(text(calls[1].passed, "lpstrFile"), "c:\\a.cpp");
    EXPECT_EQ(field(calls[1].passed, "nFilterIndex"), "1");
    // OK at once takes what the field starts with, under the type it starts with.
    EXPECT_EQ(calls[1].result, "1");
    EXPECT_EQ(text(calls[1].filled, "lpstrFile"), "c:\\a.cpp");
    EXPECT_EQ(field(calls[1].filled, "nFilterIndex"), "1");
}

TEST_F(BreloTest, FoldersAreReachedByNameByDotDotAndFromTheTree) {
    SessionResult r = script("folders.script");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    // sub, then .., then *.h: the first file listed is b.h.
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\b.h");
    EXPECT_EQ(text(calls[0].filled, "lpstrFileTitle"), "b.h");
    EXPECT_EQ(text(calls[1].filled, "lpstrFile"), "c:\\sub\\inner.cpp");
    EXPECT_EQ(field(calls[1].filled, "nFileOffset"), "7");
}

TEST_F(BreloTest, TheDialogAnswersTheMouse) {
    // A click on the second file and one on OK; then a double click on the folder sub in the tree
    // and one on its first file.
    SessionResult r = written("menu File Open\nclick " + centre(row(kFileList, 1)) + "\nclick " + centre(kOk) +
                              "\nmenu File Open\ndblclick " + centre(row(kFolderTree, 1, 30)) + "\nsnapshot sub.png\n"
                              "dblclick " + centre(row(kFileList, 0)) + "\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\b.h");
    EXPECT_EQ(text(calls[1].filled, "lpstrFile"), "c:\\sub\\inner.cpp");
    // In sub the tree shows c:\ and sub open, one under the other.
    Snapshot sub = r.snapshot("sub.png");
    EXPECT_GT(count(sub, row(kFolderTree, 1, 8), yellow), 25);
    EXPECT_LT(count(sub, row(kFolderTree, 1, 8), yellow), 60);  // open now
    EXPECT_EQ(count(sub, row(kFolderTree, 2), black), 0);  // sub has no folders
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

TEST_F(BreloTest, ReadOnlyIsAskedForWithItsBox) {
    SessionResult r = written("menu File Open\nkey Alt+R\nkey Alt+N\ntype a.cpp\nkey Enter\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(field(calls[0].filled, "Flags"), "OFN_READONLY");
}

TEST_F(BreloTest, AListedNameIsTakenExactlyAsListed) {
    // A host name that is no 8.3 name is listed by its alias, which leads back to the file.
    scratch->write("  spaces  .txt", "x\n");
    SessionResult r = written("menu File Open\nkey Alt+N\nkey Tab\nkey End\nkey Enter\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\spaces~1.txt");
}

TEST_F(BreloTest, AFolderThatCannotBeReadSaysSo) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    fs::create_directories(fs::path(scratch->path()) / "locked");
    ASSERT_EQ(chmod((scratch->path() + "/locked").c_str(), 0), 0);
    SessionResult r = written("menu File Open\ntype locked\nkey Enter\nsnapshot box.png\nbutton OK\nbutton Cancel\nclose\n");
    chmod((scratch->path() + "/locked").c_str(), 0755);
    EXPECT_EQ(r.status, 0) << r.err;
    Snapshot fb = r.snapshot("box.png");
    EXPECT_GT(count(fb, {320, kDialogY, 321, 400}, dark_blue), 15);  // a box's active caption
}

TEST_F(BreloTest, APathIsTakenAsTypedWhenNoFlagAsksForItToExist) {
    SessionResult r = written("menu File Open\ntype c:\\none\\a.cpp\nkey Enter\nclose\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].result, "1");
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\none\\a.cpp");
}

TEST_F(BreloTest, TheDrivesAreTheSessionsDrives) {
    fs::create_directories(fs::path(scratch->path()) / "d");
    scratch->write("d/on_d.txt", "x\n");
    // Down in the drive list moves to d:, where the one file is listed.
    SessionResult r = written("menu File Open\nkey Alt+V\nkey Down\nkey Alt+N\nkey Tab\nkey Home\nkey Enter\nclose\n",
                              {"--drive", "D=" + scratch->path() + "/d"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "d:\\on_d.txt");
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

TEST_F(BreloTest, ABufferTooSmallForThePathGetsTheSizeItNeedsAndNothingOverflows) {
    // 33 characters do not fit 24: FALSE, and 34 in the first two bytes. Then a path that fits,
    // whose title is cut to its buffer of 8.
    SessionResult r = probe("small", "type c:\\abcdefgh\\abcdefgh\\abcdefgh.txt\nkey Enter\ntype c:\\abcdefgh.txt\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].result, "0");
    EXPECT_EQ(calls[1].result, "1");
}

TEST_F(BreloTest, InitialFolderDefaultExtensionAndFilesThatMustExist) {
    // "nothing.cpp" is not there and is refused; "inner" takes the extension cpp.
    SessionResult r = probe("options", "type nothing\nkey Enter\nsnapshot missing.png\nbutton OK\ntype inner\nkey Enter\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto calls = open_calls(r.trace);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(field(calls[0].passed, "Flags"), "OFN_HIDEREADONLY|OFN_FILEMUSTEXIST");
    EXPECT_EQ(field(calls[0].passed, "lpstrCustomFilter"), "\"Mine\\0*.cpp\\0\"");
    EXPECT_EQ(text(calls[0].filled, "lpstrFile"), "c:\\sub\\inner.cpp");
    EXPECT_EQ(field(calls[0].filled, "nFilterIndex"), "0");
    EXPECT_EQ(field(calls[0].filled, "Flags"), "OFN_HIDEREADONLY|OFN_FILEMUSTEXIST");
    Snapshot fb = r.snapshot("missing.png");
    EXPECT_GT(count(fb, {320, 100, 321, 400}, dark_blue), 15);  // the box over the dialog
}

}  // namespace
}  // namespace brelo_test
