// Resources read at run time by a program of the period: strings from its string tables, and
// user-defined and RCDATA resources found by name, by number and by "#n", loaded and locked.
#include "dib_files.h"
#include "drivers/display/palette.h"
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// A program's folder copied into a scratch folder and built there by wincc.
std::shared_ptr<ScratchFolder> built(const std::string& dir, const std::string& name) {
    std::vector<std::string> files = {name + ".C", name + ".DEF"};
    if (fs::exists(fs::path(dir) / (name + ".RC"))) files.push_back(name + ".RC");
    return built_with_wincc(dir, files);
}

class Larder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built(LARDER_DIR, "LARDER");
        result_ = new SessionResult(run_session({.program = "./larder", .script = "", .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Larder::result_ = nullptr;

TEST_F(Larder, LoadStringReadsTheBlocksOfSixteenAndCutsToTheBuffer) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 1, &buffer, 40\\) = 10, \"The Larder\"$"),
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 17, &buffer, 40\\) = 12, \"Second shelf\"$"),
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 17, &buffer, 7\\) = 6, \"Second\"$"),
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 18, &buffer, 40\\) = 0, \"\"$"),
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 255, &buffer, 40\\) = 29, \"Block sixteen, string fifteen\"$"),
                            // a number the table lacks, in a block it has and in one it has not
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 2, &buffer, 40\\) = 0, \"\"$"),
                            LineMatch::regex("^LoadString\\(0x[0-9A-F]{4}, 4000, &buffer, 40\\) = 0, \"\"$")}))
        << result_->out;
}

TEST_F(Larder, UserDefinedResourcesAreFoundByNumberByNameAndByHashNumber) {
    const TraceView& t = result_->trace;
    const std::string recipe = "lstrcpyn(&buffer, \"Flour, butter and sugar: rub in, bake.\", 39)";
    EXPECT_TRUE(t.in_order({LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, 7, \"RECIPE\"\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^SizeofResource\\(0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = 38$"),
                            recipe, "wsprintf(&buffer, \"%lu bytes, same block %d\", ...) = 22, \"38 bytes, same block 1\"",
                            LineMatch::regex("^FreeResource\\(0x[0-9A-F]{4}\\) = 0$"),
                            LineMatch::regex("^FreeResource\\(0x[0-9A-F]{4}\\) = 0$"),
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, \"pantry\", \"recipe\"\\) = 0x[0-9A-F]{4}$"),
                            "lstrcpyn(&buffer, \"jam\", 4)",
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, \"#7\", \"Recipe\"\\) = 0x[0-9A-F]{4}$"), recipe,
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, \"MISSING\", \"RECIPE\"\\) = NULL$"),
                            // a name is found only under its own type
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, \"PANTRY\", RT_RCDATA\\) = NULL$"),
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, 301, 301\\) = 0x[0-9A-F]{4}$"),
                            "wsprintf(&buffer, \"scales %d %d %d\", ...) = 12, \"scales 1 2 3\"",
                            LineMatch::regex("^FreeResource\\(0x[0-9A-F]{4}\\) = 0$"),
                            // freed with its last load: the handle is no longer one
                            LineMatch::regex("^FreeResource\\(0x[0-9A-F]{4}\\) = 1$"),
                            LineMatch::regex("^FindResource\\(0x[0-9A-F]{4}, \"Weights\", RT_RCDATA\\) = 0x[0-9A-F]{4}$"),
                            "wsprintf(&buffer, \"weights %d %d\", ...) = 15, \"weights 250 500\"",
                            LineMatch::regex("^LoadResource\\(0x[0-9A-F]{4}, NULL\\) = NULL$")}))
        << result_->out;
}

// A menu built in WM_CREATE, queried, and changed by the commands that a script chooses by
// their texts (quoted, without '&' and without the shortcut after the tab).
TEST(Kitchen, AMenuBuiltAtRunTimeIsQueriedChangedAndChosenFrom) {
    auto folder = built(KITCHEN_DIR, "KITCHEN");
    SessionResult r = run_session({.program = "./kitchen",
                                   .script = "menu Help \"About Demo...\"\nmenu Help \"About Again\"\nmenu File Open\n"
                                             "menu File Exit\n",
                                   .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    const TraceView& t = r.trace;
    const std::string h = "0x[0-9A-F]{4}";
    auto line = [&](std::string pattern) {
        for (std::size_t at; (at = pattern.find("HANDLE")) != std::string::npos;) pattern.replace(at, 6, h);
        return LineMatch::regex("^" + pattern + "$");
    };
    EXPECT_TRUE(t.in_order({line("AppendMenu\\(HANDLE, 0, 0x0065, \"&Open\"\\) = 1"),
                            line("AppendMenu\\(HANDLE, MF_SEPARATOR, 0x0000, 0x00000000\\) = 1"),
                            line("InsertMenu\\(HANDLE, 103, 0, 0x0066, \"&Save\"\\) = 1"),
                            line("AppendMenu\\(HANDLE, MF_POPUP, HANDLE, \"&File\"\\) = 1"),
                            // a menu cannot hold itself
                            line("AppendMenu\\(HANDLE, MF_POPUP, HANDLE, \"Loop\"\\) = 0"),
                            line("SetMenu\\(HANDLE, HANDLE\\) \\{"),
                            line("CheckMenuItem\\(HANDLE, 101, MF_CHECKED\\) = MF_UNCHECKED"),
                            line("EnableMenuItem\\(HANDLE, 102, MF_GRAYED\\) = MF_ENABLED"),
                            line("GetMenuState\\(HANDLE, 102, 0\\) = 0x0001"),
                            // a pop-up: its count of items in the high byte
                            line("GetMenuState\\(HANDLE, 0, MF_BYPOSITION\\) = 0x0410"),
                            line("GetMenuString\\(HANDLE, 103, &buffer, 40, 0\\) = 11, \"E&xit\\\\tAlt\\+X\""),
                            line("GetMenuItemCount\\(HANDLE\\) = 4"), line("GetMenuItemID\\(HANDLE, 1\\) = 0"),
                            line("GetMenuItemID\\(HANDLE, 0\\) = -1"), line("GetSubMenu\\(HANDLE, 1\\) = HANDLE"),
                            line("CheckMenuItem\\(HANDLE, 999, MF_CHECKED\\) = -1")}))
        << r.out;
    // The item changed at run time is found by its new text; the deleted pop-up is gone.
    EXPECT_TRUE(t.in_order({"# menu Help \"About Demo...\"", line("WndProc\\(HANDLE, WM_COMMAND, 0x00C9, 0x00000000\\) \\{"),
                            line("ModifyMenu\\(HANDLE, 201, 0, 0x00C9, \"About Again\"\\) = 1"),
                            "# menu Help \"About Again\"", line("WndProc\\(HANDLE, WM_COMMAND, 0x00C9, 0x00000000\\) \\{"),
                            "# menu File Open", line("WndProc\\(HANDLE, WM_COMMAND, 0x0065, 0x00000000\\) \\{"),
                            line("DeleteMenu\\(HANDLE, 1, MF_BYPOSITION\\) = 1"), line("DrawMenuBar\\(HANDLE\\)"),
                            "# menu File Exit", line("WndProc\\(HANDLE, WM_COMMAND, 0x0067, 0x00000000\\) \\{")}))
        << r.out;
}

}  // namespace

// Menu commands from the keyboard: an accelerator table loaded by name, and every message passed
// through TranslateAccelerator before it is translated and dispatched.
class Keys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built(KEYS_DIR, "KEYS");
        result_ = new SessionResult(run_session(
            {.program = "./keys",
             .script = "key Ctrl+O\nsnapshot open.png\nbutton OK\nsnapshot after.png\nkey F2\nkey Alt+Backspace\n"
                       "key Shift+Delete\ntype x\nkey Ctrl+F4\n",
             .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Keys::result_ = nullptr;

TEST_F(Keys, ACharacterKeyOfAMenuItemInitialisesTheMenuThenSendsItsCommand) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^LoadAccelerators\\(0x[0-9A-F]{4}, \"Keys\"\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^LoadAccelerators\\(0x[0-9A-F]{4}, \"NOSUCH\"\\) = NULL$")}))
        << t.excerpt(0, 40);
    // Ctrl+O: the key-down is no entry; its character is.
    std::size_t open = t.find(LineMatch::regex("^TranslateAccelerator\\(.*message=WM_CHAR, wParam=0x000F"));
    ASSERT_NE(open, npos) << result_->out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_INITMENU, 0x[0-9A-F]{4}, 0x00000000\\)"),
                            LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_INITMENUPOPUP, 0x[0-9A-F]{4}, 0x00000000\\)"),
                            LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_COMMAND, 0x0065, 0x00010000\\)"),
                            LineMatch::regex("MessageBox\\(.*\"Open chosen\"")},
                           open))
        << t.excerpt(open, open + 20);
}

TEST_F(Keys, VirtualKeysMatchTheirShiftStateAndAGrayedItemSendsNothing) {
    const TraceView& t = result_->trace;
    auto commands = [&](const std::string& id) {
        return t.count(LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_COMMAND, " + id + ", 0x00010000\\)"));
    };
    EXPECT_EQ(commands("0x0066"), 0);  // F2: Save is grayed by WM_INITMENUPOPUP
    EXPECT_EQ(commands("0x00C9"), 1);  // Alt+Backspace
    EXPECT_EQ(commands("0x00CA"), 1);  // Shift+Delete
    EXPECT_EQ(commands("0x012D"), 1);  // "x", in no menu
    // Ctrl+F4 names the system menu's Close, which ends the program.
    EXPECT_TRUE(t.in_order({LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_SYSCOMMAND, 0xF060, 0x00000000\\)"),
                            LineMatch::regex("WndProc\\(0x[0-9A-F]{4}, WM_DESTROY")}))
        << result_->out;
}

TEST_F(Keys, TheItemsBarEntryIsInvertedWhileItsCommandRuns) {
    Snapshot during = result_->snapshot("open.png");
    Snapshot after = result_->snapshot("after.png");
    const win16::Box file_item{4, 23, 40, 40};  // "File" on the bar, below the caption
    EXPECT_GT(during.count(file_item, win16::vga::dark_blue), 100);
    EXPECT_EQ(after.count(file_item, win16::vga::dark_blue), 0);
}

// A floating pop-up opened by a right click with TrackPopupMenu, and an item that the program adds
// to its own copy of the system menu (GetSystemMenu), which GetSystemMenu(hwnd, TRUE) takes back.
class Popup : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built(POPUP_DIR, "POPUP");
        result_ = new SessionResult(run_session(
            {.program = "./popup",
             .script = "click right 100 100\nsnapshot popup.png\nmenu Blue\nkey Alt+Space\nmenu About...\n"
                       "click right 50 60\nkey Escape\nclose\n",
             .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Popup::result_ = nullptr;

TEST_F(Popup, ARightClickOpensTheMenuAtThePointAndItsChoiceIsPosted) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    std::size_t track = t.find(LineMatch::regex("^TrackPopupMenu\\((0x[0-9A-F]{4}), TPM_RIGHTBUTTON, 100, 100, 0, 0x0F34, NULL\\)"));
    ASSERT_NE(track, npos) << result_->out;
    const std::string menu = t[track].args.at(0);
    EXPECT_TRUE(t.in_order({"WndProc(0x0F34, WM_INITMENU, " + menu + ", 0x00000000)",
                            "WndProc(0x0F34, WM_INITMENUPOPUP, " + menu + ", 0x00000000)",
                            "WndProc(0x0F34, WM_MENUSELECT, 0x0002, 0x" + menu.substr(2) + "8080)",
                            "WndProc(0x0F34, WM_MENUSELECT, 0x0000, 0x0000FFFF)",
                            LineMatch::regex("^GetMessage\\(.*message=WM_COMMAND, wParam=0x0002, lParam=0x00000000")},
                           track))
        << t.excerpt(track, track + 30);
    Snapshot open = result_->snapshot("popup.png");
    EXPECT_GT(open.count({100, 100, 160, 140}, win16::vga::black), 60);  // "Red" and "Blue" below the point
}

TEST_F(Popup, TheProgramsOwnSystemMenuItemComesAsWmSysCommandUntilReverted) {
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetSystemMenu\\(0x0F34, FALSE\\) = (0x[0-9A-F]{4})$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, MF_SEPARATOR, 0x0000, 0x00000000\\) = 1$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, 0, 0x0100, \"&About...\"\\) = 1$"),
                            // chosen with the mouse: the point comes along
                            LineMatch::regex("^WndProc\\(0x0F34, WM_SYSCOMMAND, 0x0100, 0x00B7[0-9A-F]{4}\\) \\{$"),
                            "GetSystemMenu(0x0F34, TRUE) = NULL",
                            LineMatch::regex("^GetSystemMenu\\(0x0F34, FALSE\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^GetMenuItemCount\\(0x[0-9A-F]{4}\\) = 9$")}))
        << result_->out;
}

TEST_F(Popup, EscapeClosesAFloatingPopupAtOnce) {
    const TraceView& t = result_->trace;
    std::size_t second = t.find(LineMatch::regex("^TrackPopupMenu\\(.*, 50, 60, "));
    ASSERT_NE(second, npos);
    EXPECT_EQ(t.count(LineMatch::regex("^GetMessage\\(.*message=WM_COMMAND")), 1);  // Blue only
    EXPECT_TRUE(t.in_order({"# key Escape", "WndProc(0x0F34, WM_MENUSELECT, 0x0000, 0x0000FFFF)", "} = 1"}, second))
        << t.excerpt(second, second + 20);
}

// A program's own icon: a 32 by 32 picture in 16 colours with a transparent border, written here
// as an .ICO of Windows 3.x, compiled into the program, loaded with LoadIcon, drawn by DrawIcon and
// by the system for the minimized window.
std::string kite_icon() {
    std::string ico;
    auto put16 = [&](unsigned v) { ico += char(v & 0xFF), ico += char(v >> 8 & 0xFF); };
    auto put32 = [&](unsigned v) { put16(v & 0xFFFF), put16(v >> 16); };
    const unsigned image = 40 + 16 * 4 + 32 * 16 + 32 * 4;
    put16(0), put16(1), put16(1);                                  // an icon file of one image
    ico += char(32), ico += char(32), ico += char(16), ico += '\0';  // 32 x 32, 16 colours
    put16(1), put16(4), put32(image), put32(22);
    put32(40), put32(32), put32(64), put16(1), put16(4), put32(0), put32(32 * 16 + 32 * 4);
    put32(0), put32(0), put32(0), put32(0);
    const unsigned palette[16] = {0x000000, 0xFF0000, 0x0000FF, 0xFAFA0A};  // black, red, blue, near-yellow
    for (unsigned c : palette) ico += char(c & 0xFF), ico += char(c >> 8 & 0xFF), ico += char(c >> 16), ico += '\0';
    auto inside = [](int x, int y) { return x >= 4 && x < 28 && y >= 4 && y < 28; };
    for (int row = 31; row >= 0; --row)  // bottom-up: left half red, right half blue, the top rows yellow
        for (int x = 0; x < 32; x += 2) {
            auto index = [&](int px) { return !inside(px, row) ? 0 : row < 8 ? 3 : px < 16 ? 1 : 2; };
            ico += char(index(x) << 4 | index(x + 1));
        }
    for (int row = 31; row >= 0; --row)
        for (int byte = 0; byte < 4; ++byte) {
            unsigned bits = 0;
            for (int b = 0; b < 8; ++b) bits |= (inside(byte * 8 + b, row) ? 0u : 1u) << (7 - b);
            ico += char(bits);
        }
    return ico;
}

class Kite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = std::make_shared<ScratchFolder>();
        for (const auto& entry : fs::directory_iterator(KITE_DIR))
            fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
        folder->write("KITE.ICO", kite_icon());
        SessionResult b = run_session(
            {.program = "wincc", .args = {"KITE.C", "KITE.DEF", "KITE.RC"}, .direct = true, .folder = folder});
        EXPECT_EQ(b.status, 0) << b.err;
        result_ = new SessionResult(
            run_session({.program = "./kite", .script = "snapshot shown.png\nminimize\nsnapshot icon.png\nclose\n", .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Kite::result_ = nullptr;

TEST_F(Kite, LoadIconFindsTheProgramsIconByNameInAnyCaseOnce) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    std::size_t first = t.find(LineMatch::regex("^LoadIcon\\(0x[0-9A-F]{4}, \"KITE\"\\) = 0x[0-9A-F]{4}$"));
    ASSERT_NE(first, npos) << result_->out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^LoadIcon\\(0x[0-9A-F]{4}, \"kite\"\\) = " + t[first].value() + "$"),
                            LineMatch::regex("^LoadIcon\\(0x[0-9A-F]{4}, 99\\) = NULL$")},
                           first))
        << t.excerpt(first, first + 4);
}

TEST_F(Kite, TheIconIsDrawnThroughItsMaskInTheNearestColours) {
    Snapshot shown = result_->snapshot("shown.png");
    // The client area starts at (4, 23); the icon at (10, 10) in it, its picture 4 pixels in.
    const int x = 4 + 10, y = 23 + 10;
    EXPECT_TRUE(shown.all({x + 4, y + 10, x + 16, y + 28}, win16::vga::red));
    EXPECT_TRUE(shown.all({x + 16, y + 10, x + 28, y + 28}, win16::vga::blue));
    EXPECT_TRUE(shown.all({x + 4, y + 4, x + 28, y + 8}, win16::vga::yellow));  // 250, 250, 10 is shown yellow
    EXPECT_TRUE(shown.all({x, y, x + 32, y + 4}, win16::vga::white));            // the mask keeps the background
    // A static control of SS_ICON shows it too, found by the name in its text.
    EXPECT_TRUE(shown.all({4 + 150 + 4, y + 10, 4 + 150 + 16, y + 28}, win16::vga::red));
    Snapshot icon = result_->snapshot("icon.png");
    EXPECT_EQ(icon.count({0, 380, 640, 480}, win16::vga::red), 12 * 20);  // the minimized window shows it
}

// A menu from a template in the program's own data (LoadMenuIndirect), changed with ChangeMenu.
TEST(MenuTemplate, LoadMenuIndirectReadsTheProgramsBytesAndChangeMenuDoesEachOperation) {
    auto folder = built(MENUTPL_DIR, "MENUTPL");
    SessionResult r = run_session({.program = "./menutpl", .script = "", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t load = t.find(LineMatch::regex("^LoadMenuIndirect\\(0x[0-9A-F]{8}\\) = (0x[0-9A-F]{4})$"));
    ASSERT_NE(load, npos) << r.out;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetMenuItemCount\\(0x[0-9A-F]{4}\\) = 2$"),
                            LineMatch::regex("^GetMenuItemID\\(0x[0-9A-F]{4}, 0\\) = 901$"),
                            LineMatch::regex("^ChangeMenu\\(0x[0-9A-F]{4}, 0, \"&Save\", 0x0066, MF_APPEND\\) = 1$"),
                            LineMatch::regex("^ChangeMenu\\(0x[0-9A-F]{4}, 101, \"&Open...\", 0x006F, MF_CHANGE\\) = 1$"),
                            LineMatch::regex("^ChangeMenu\\(0x[0-9A-F]{4}, 102, \"&New\", 0x0064, MF_INSERT\\|MF_GRAYED\\) = 1$"),
                            LineMatch::regex("^ChangeMenu\\(0x[0-9A-F]{4}, 111, NULL, 0x0000, MF_DELETE\\) = 1$"),
                            LineMatch::regex("^ChangeMenu\\(0x[0-9A-F]{4}, 555, NULL, 0x0000, MF_DELETE\\) = 0$"),
                            LineMatch::regex("^GetMenuItemCount\\(0x[0-9A-F]{4}\\) = 2$"),
                            LineMatch::regex("^GetMenuString\\(.*\\) = 4, \"&New\"$"),
                            LineMatch::regex("^GetMenuState\\(0x[0-9A-F]{4}, 0, MF_BYPOSITION\\) = 0x0001$"),
                            LineMatch::regex("^LoadMenuIndirect\\(0x[0-9A-F]{8}\\) = NULL$")},
                           load))
        << t.excerpt(load, load + 16);
}

namespace {

// A program's own cursor (a 16 by 16 white square outlined in black, hot spot at 5, 3) and
// bitmaps: an 8 by 8 checker of 2 by 2 black and white cells, and a 16 by 8 tile in 16 colours
// (red on the left, a near-yellow on the right), with a note read through AccessResource.
class Picture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = std::make_shared<ScratchFolder>();
        for (const auto& entry : fs::directory_iterator(PICTURE_DIR))
            fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
        auto square = [](int x, int y) { return x < 16 && y < 16; };
        folder->write("HAND.CUR", cur_file(32, 32, 5, 3,
                                           [&](int x, int y) { return square(x, y) && x % 15 && y % 15 ? 1u : 0u; },
                                           [&](int x, int y) { return !square(x, y); }));
        folder->write("CHECKER.BMP", bmp_file(8, 8, 1, {0x000000, 0xFFFFFF}, [](int x, int y) { return unsigned(x / 2 + y / 2) % 2; }));
        folder->write("TILES.BMP", bmp_file(16, 8, 4, {0xFF0000, 0xF0F010}, [](int x, int) { return x < 8 ? 0u : 1u; }));
        SessionResult b = run_session({.program = "wincc", .args = {"PICTURE.C", "PICTURE.DEF", "PICTURE.RC"}, .direct = true, .folder = folder});
        EXPECT_EQ(b.status, 0) << b.err;
        result_ = new SessionResult(run_session(
            {.program = "./picture", .script = "snapshot shown.png\nmove 150 100\nclick 150 100\nclose\n", .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Picture::result_ = nullptr;

TEST_F(Picture, LoadCursorGivesTheProgramsCursorOnceAndTheClassShowsIt) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    std::size_t first = t.find(LineMatch::regex("^LoadCursor\\(0x[0-9A-F]{4}, \"HAND\"\\) = 0x[0-9A-F]{4}$"));
    ASSERT_NE(first, npos) << result_->out;
    const std::string hand = t[first].value();
    EXPECT_TRUE(t.in_order({LineMatch::regex("^LoadCursor\\(0x[0-9A-F]{4}, \"hand\"\\) = " + hand + "$"),
                            LineMatch::regex("^LoadCursor\\(0x[0-9A-F]{4}, IDC_ARROW\\) = NULL$")},
                           first))
        << t.excerpt(first, first + 4);
    // Over the client area DefWindowProc's WM_SETCURSOR shows the class's cursor, which the
    // program's own SetCursor then replaces.
    EXPECT_TRUE(t.in_order({"# click", LineMatch::regex("^SetCursor\\(0x[0-9A-F]{4}\\) = " + hand + "$")}, first)) << result_->out;
}

TEST_F(Picture, LoadBitmapMakesMonochromeAndColourBitmapsDrawnInTheNearestColours) {
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^LoadBitmap\\(0x[0-9A-F]{4}, \"CHECKER\"\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^LoadBitmap\\(0x[0-9A-F]{4}, \"Tiles\"\\) = 0x[0-9A-F]{4}$"),
                            LineMatch::regex("^LoadBitmap\\(0x[0-9A-F]{4}, 5\\) = NULL$"),
                            LineMatch::regex("^LoadBitmap\\(0x[0-9A-F]{4}, \"HAND\"\\) = NULL$"),
                            LineMatch::regex("^GetObject\\(.*bmWidth=8, bmHeight=8, .*bmPlanes=1, bmBitsPixel=1"),
                            LineMatch::regex("^GetObject\\(.*bmWidth=16, bmHeight=8, .*bmPlanes=4, bmBitsPixel=1")}))
        << result_->out;
    Snapshot shown = result_->snapshot("shown.png");
    const int x = 4 + 10, y = 23 + 10;  // the client area's origin, then the checker's place in it
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 4; ++cx)
            EXPECT_TRUE(shown.all({x + cx * 2, y + cy * 2, x + cx * 2 + 2, y + cy * 2 + 2},
                                  (cx + cy) % 2 ? win16::vga::white : win16::vga::black))
                << "cell " << cx << ", " << cy << "\n" << shown.dump({x, y, x + 8, y + 8});
    EXPECT_TRUE(shown.all({x + 30, y, x + 38, y + 8}, win16::vga::red)) << shown.dump({x + 30, y, x + 46, y + 8});
    EXPECT_TRUE(shown.all({x + 38, y, x + 46, y + 8}, win16::vga::yellow));
}

TEST_F(Picture, AccessResourceGivesAHandleThatReadsTheResourceOnly) {
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^AccessResource\\(0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = 5$"),
                            "_lread(5, &buffer, 63) = 28",
                            "lstrlen(\"A note kept with the program\") = 28",
                            LineMatch::regex("^_lwrite\\(5, .*\\) = HFILE_ERROR$"),
                            "_lclose(5) = 0",
                            LineMatch::regex("^AccessResource\\(0x[0-9A-F]{4}, NULL\\) = -1$")}))
        << result_->out;
}

}  // namespace
