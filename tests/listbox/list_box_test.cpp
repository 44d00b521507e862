// The LISTBOX class as a program of the period uses it (lists/LISTS.C): LB_ messages and their
// results, notifications in the Win16 WM_COMMAND packing, owner-drawn items, the keyboard and the
// mouse, DlgDirList and DlgDirSelect over a folder of files, and how the lists look.
#include "session_runner.h"

#include <gtest/gtest.h>

#include "drivers/display/font.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace win16;
using namespace win16::test;
namespace fs = std::filesystem;

const std::string kHandle = "0x[0-9A-F]{4}";

// The program built in a scratch folder, with a few files and a folder for DlgDirList.
std::shared_ptr<ScratchFolder> built() {
    auto folder = std::make_shared<ScratchFolder>();
    fs::copy_file(fs::path(LISTS_DIR) / "LISTS.C", fs::path(folder->path()) / "LISTS.C");
    SessionResult r = run_session({.program = "wincc", .args = {"LISTS.C"}, .direct = true, .folder = folder});
    EXPECT_EQ(r.status, 0) << r.err;
    fs::remove(fs::path(folder->path()) / "LISTS.C");
    folder->write("readme.txt", "x");
    folder->write("Notes.TXT", "x");
    folder->write("program.c", "x");
    fs::create_directory(fs::path(folder->path()) / "sub");
    folder->write("sub/inner.txt", "x");
    return folder;
}

SessionResult run(const std::string& script) {
    static std::shared_ptr<ScratchFolder> folder = built();
    return run_session({.program = "./lists", .script = script + "close\n", .folder = folder});
}

// The client area starts at (1, 20): the script's points below are screen points.
TEST(ListBox, MessagesAnswerAsWindows31Does) {
    SessionResult r = run("");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto sorted = [](const std::string& rest) { return LineMatch::regex("^SendMessage\\(" + kHandle + ", " + rest + "$"); };
    EXPECT_TRUE(t.in_order({
        LineMatch::regex("^ClientToScreen\\(" + kHandle + ", \\{x=0, y=0\\}\\) = \\{x=1, y=20\\}$"),
    }));
    EXPECT_TRUE(t.in_order({
        sorted("LB_ADDSTRING, 0x0000, \"pear\"\\) = 0"),
        sorted("LB_ADDSTRING, 0x0000, \"Apple\"\\) = 0"),
        sorted("LB_ADDSTRING, 0x0000, \"apple pie\"\\) = 1"),
        sorted("LB_ADDSTRING, 0x0000, \"grape\"\\) = 7"),
        sorted("LB_FINDSTRING, 0xFFFF, \"ap\"\\) = 0"),
        sorted("LB_FINDSTRING, 0x0001, \"ap\"\\) = 0"),  // from after "apple pie", round to the start
        sorted("LB_FINDSTRINGEXACT, 0xFFFF, \"APPLE PIE\"\\) = 1"),
        sorted("LB_SELECTSTRING, 0xFFFF, \"ch\"\\) = 3"),
        sorted("LB_GETTEXT, 0x0004, &buffer\\) = 4, \"date\""),
        sorted("LB_GETTEXTLEN, 0x0004, 0x00000000\\) = 4"),
        sorted("LB_INSERTSTRING, 0x0002, \"zz top\"\\) = 2"),  // inserted where asked, sorted list or not
        sorted("LB_DELETESTRING, 0x0014, 0x00000000\\) = -1"),
        sorted("LB_ADDSTRING, 0x0000, 0x00000001\\) = -1"),  // a pointer to nothing
        sorted("LB_SETITEMDATA, 0x0000, 0x12345678\\) = 0"),
        sorted("LB_GETITEMDATA, 0x0000, 0x00000000\\) = 305419896"),
        sorted("LB_GETITEMRECT, 0x0001, &RECT\\) = 0, \\{left=0, top=16, right=122, bottom=32\\}"),
        sorted("LB_GETCURSEL, 0x0000, 0x00000000\\) = 4"),  // "cherry" moved down by the insertion
        sorted("LB_GETCOUNT, 0x0000, 0x00000000\\) = 10"),
        // The extended-selection list: ranges and counts, and no single selection.
        sorted("LB_SELITEMRANGE, 0x0001, 0x00030001\\) = 0"),
        sorted("LB_SETSEL, 0x0000, 0x00000002\\) = 0"),
        sorted("LB_GETSELCOUNT, 0x0000, 0x00000000\\) = 2"),
        sorted("LB_GETSELITEMS, 0x0008, &buffer\\) = 2, \\{1, 3\\}"),
        sorted("LB_SETCURSEL, 0x0001, 0x00000000\\) = -1"),
        sorted("LB_SETCARETINDEX, 0x0003, 0x00000000\\) = 0"),
        sorted("LB_SETTABSTOPS, 0x0002, \\{40, 80\\}\\) = 1"),
        // The folder listed: files, then folders and drives, in lstrcmpi's order; the path shown.
        LineMatch::regex("^DlgDirList\\(" + kHandle + ", \"\\*\\.txt\", 105, 106, DDL_DIRECTORY\\|DDL_DRIVES\\) = 1, \"\\*\\.txt\"$"),
    }));
}

TEST(ListBox, OwnerDrawnItemsAreMeasuredOrderedAndDrawnByTheParent) {
    SessionResult r = run("");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    const std::string wndproc = "^WNDPROC\\(" + kHandle + ", ";
    const std::string list = "CtlType=ODT_LISTBOX, CtlID=103";
    // 10 goes before 30 as WM_COMPAREITEM says (the new item is -1); each is measured where it lands.
    EXPECT_TRUE(t.in_order({
        LineMatch::regex("^SendMessage\\(" + kHandle + ", LB_ADDSTRING, 0x0000, 0x0000000A\\) \\{$"),
        LineMatch::regex(wndproc + "WM_COMPAREITEM, 0x0067, \\{" + list + ", hwndItem=" + kHandle +
                         ", itemID1=0, itemData1=0x0000001E, itemID2=-1, itemData2=0x0000000A\\}\\) = 1$"),
        LineMatch::regex(wndproc + "WM_MEASUREITEM, 0x0067, \\{" + list +
                         ", itemID=0, itemWidth=138, itemHeight=16, itemData=0x0000000A\\}\\) = 1, \\{" + list +
                         ", itemID=0, itemWidth=138, itemHeight=12, itemData=0x0000000A\\}$"),
        LineMatch::regex("^\\} = 0$"),
    }));
    // Painted, each item at the heights measured, the selected one so marked.
    EXPECT_TRUE(t.in_order({
        LineMatch::regex(wndproc + "WM_DRAWITEM, 0x0067, \\{" + list + ", itemID=0, itemAction=ODA_DRAWENTIRE, itemState=0, hwndItem=" +
                         kHandle + ", hDC=" + kHandle + ", rcItem=\\{left=0, top=0, right=138, bottom=12\\}, itemData=0x0000000A\\}\\)"),
        LineMatch::regex(wndproc + "WM_DRAWITEM, 0x0067, \\{" + list + ", itemID=1, itemAction=ODA_DRAWENTIRE, itemState=ODS_SELECTED, .*" +
                         "rcItem=\\{left=0, top=12, right=138, bottom=26\\}, itemData=0x00000014\\}\\)"),
        LineMatch::regex(wndproc + "WM_DRAWITEM, 0x0067, \\{" + list + ", itemID=2, .*rcItem=\\{left=0, top=26, right=138, bottom=42\\}"),
    }));
}

TEST(ListBox, MouseAndKeysSelectAndNotifyInTheWin16Packing) {
    SessionResult r = run("click 50 80\nkey Down\nkey End\ntype a\n"
                          "click 200 40\nkey Shift+Down\nkey Shift+Down\nkey Up\n"
                          "click 350 36\ntype 3\nkey Up\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto command = [&](const std::string& id, const std::string& code) {
        return LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_COMMAND, " + id + ", 0x" + code + "[0-9A-F]{4}\\)");
    };
    auto answer = [](const std::string& text) { return LineMatch::regex("^SendMessage\\(" + kHandle + ", " + text + "$"); };
    EXPECT_TRUE(t.in_order({
        "# click 50 80", command("0x0065", "0004"),  // LBN_SETFOCUS, then LBN_SELCHANGE on "banana"
        command("0x0065", "0001"), answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 3"),
        "# key Down", answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 4"),
        "# key End", answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 9"),
        "# type a", answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 0"),  // the next item starting with "a", round to the top
        "# click 200 40", command("0x0065", "0005"), command("0x0066", "0004"),
        answer("LB_GETSELITEMS, 0x0008, &buffer\\) = 1, \\{0\\}"),
        "# key Shift+Down", answer("LB_GETSELITEMS, 0x0008, &buffer\\) = 2, \\{0, 1\\}"),
        "# key Shift+Down", answer("LB_GETSELITEMS, 0x0008, &buffer\\) = 3, \\{0, 1, 2\\}"),
        "# key Up", answer("LB_GETSELITEMS, 0x0008, &buffer\\) = 1, \\{1\\}"),
        // The numbers list asks its parent about every key and character.
        "# click 350 36", answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 0"),
        "# type 3", LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_VKEYTOITEM, 0x0033, 0x0000[0-9A-F]{4}\\) = -1$"),
        LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_CHARTOITEM, 0x0033, 0x0000[0-9A-F]{4}\\) = 2$"),
        answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 2"),
        "# key Up", LineMatch::regex("^WNDPROC\\(" + kHandle + ", WM_VKEYTOITEM, 0x0026, 0x0002[0-9A-F]{4}\\) = -1$"),
        answer("LB_GETCURSEL, 0x0000, 0x00000000\\) = 1"),
    }));
    // Each change of the numbers list's selection is told once.
    EXPECT_EQ(t.count(command("0x0067", "0001"), t.command("type 3")), 2u);
}

TEST(ListBox, DlgDirListShowsTheFolderAndDlgDirSelectReadsTheChoice) {
    // The files list (10,130)-(150,260) shows notes.txt, readme.txt, [-c-], [sub]: rows of 16 from 151.
    SessionResult r = run("snapshot listed.png\ndblclick 50 208\ndblclick 50 160\ndblclick 50 190\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    auto call = [](const std::string& text) { return LineMatch::regex("^" + text + "$"); };
    EXPECT_TRUE(t.in_order({
        "# dblclick 50 208",
        call("DlgDirSelect\\(" + kHandle + ", &buffer, 105\\) = TRUE, \"sub\\\\\\\\\""),
        call("DlgDirList\\(" + kHandle + ", \"sub\\\\\\\\\\*\\.txt\", 105, 106, DDL_DIRECTORY\\|DDL_DRIVES\\) = 1, \"\\*\\.txt\""),
        "# dblclick 50 160",  // now inner.txt, [-c-], [..]: a file's name comes back as it is
        call("DlgDirSelect\\(" + kHandle + ", &buffer, 105\\) = FALSE, \"inner.txt\""),
        call("SetWindowText\\(" + kHandle + ", \"inner.txt\"\\)"),
        "# dblclick 50 190",
        call("DlgDirSelect\\(" + kHandle + ", &buffer, 105\\) = TRUE, \"\\.\\.\\\\\\\\\""),
        call("DlgDirList\\(" + kHandle + ", \"\\.\\.\\\\\\\\\\*\\.txt\", 105, 106, DDL_DIRECTORY\\|DDL_DRIVES\\) = 1, \"\\*\\.txt\""),
    }));
    Snapshot shot = r.snapshot("listed.png");
    EXPECT_TRUE(shot.text_at(14, 151, "notes.txt", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(14, 167, "readme.txt", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(14, 183, "[-c-]", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(14, 199, "[sub]", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(11, 290, "c:\\", vga::black, std::nullopt));
}

TEST(ListBox, SelectionShowsInTheHighlightColours) {
    SessionResult r = run("snapshot lists.png\nclick 50 80\nsnapshot focused.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    Snapshot shot = r.snapshot("lists.png");
    // "cherry", the fifth row of the sorted list, is selected; the rows round it are not.
    const Box cherry{12, 31 + 4 * 16, 150, 31 + 5 * 16};
    EXPECT_GT(shot.count(cherry, vga::dark_blue), 1000);
    EXPECT_TRUE(shot.text_at(14, cherry.top, "cherry", vga::white, std::nullopt));
    EXPECT_EQ(shot.count({12, 31 + 3 * 16, 150, 31 + 4 * 16}, vga::dark_blue), 0);
    // The extended list's "two" and "four" are selected, "three" between them is not.
    EXPECT_GT(shot.count({162, 31 + 16, 300, 31 + 32}, vga::dark_blue), 1000);
    EXPECT_EQ(shot.count({162, 31 + 32, 300, 31 + 48}, vga::dark_blue), 0);
    EXPECT_GT(shot.count({162, 31 + 48, 300, 31 + 64}, vga::dark_blue), 1000);
    // The owner-drawn list's selected item is the program's own red.
    EXPECT_GT(shot.count({312, 31 + 12, 450, 31 + 26}, vga::red), 20);
    // Tab stops at 40 and 80 dialog units, a dialog unit a quarter of the average character.
    const int unit4 = Font::system().average_width();
    EXPECT_TRUE(shot.text_at(462 + 2 + 40 * unit4 / 4, 31, "12", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(462 + 2 + 80 * unit4 / 4, 31, "May", vga::black, std::nullopt));
    // The column list runs down four rows, then on in a column 60 pixels to the right.
    EXPECT_TRUE(shot.text_at(162 + 2, 151 + 3 * 16, "four", vga::black, std::nullopt));
    EXPECT_TRUE(shot.text_at(162 + 60 + 2, 151, "five", vga::black, std::nullopt));

    // Clicked, "banana" is selected and carries the focus rectangle.
    Snapshot focused = r.snapshot("focused.png");
    EXPECT_GT(focused.count({12, 31 + 3 * 16, 150, 31 + 4 * 16}, vga::dark_blue), 1000);
    EXPECT_EQ(focused.count(cherry, vga::dark_blue), 0);
}

}  // namespace
