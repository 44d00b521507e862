// Menus of pictures, run by a program of the period: a bitmap item, an item its owner draws
// (WM_MEASUREITEM once, WM_DRAWITEM for the whole item and for each change of selection), a
// second column, and an item with check-mark bitmaps of the program's own.
#include "drivers/display/palette.h"
#include "session_runner.h"

#include <gtest/gtest.h>

namespace {

using namespace win16::test;
using win16::Box;
namespace vga = win16::vga;

class Easel : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built_with_wincc(EASEL_DIR, {"EASEL.C", "EASEL.DEF"});
        result_ = new SessionResult(run_session({.program = "./easel",
                                                 .script = "key Alt+C\nkey Down\nsnapshot open.png\nkey Down\n"
                                                           "key Escape\nkey Escape\nmenu Colors Marked\n"
                                                           "key Alt+C\nsnapshot marked.png\nkey Escape\nkey Escape\n"
                                                           "menu Colors \"#1\"\nsnapshot blue.png\nclose\n",
                                                 .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    static SessionResult* result_;
};
SessionResult* Easel::result_ = nullptr;

TEST_F(Easel, BitmapAndOwnerDrawnItemsAreKeptAndABitmapThatIsNoneIsRefused) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    const TraceView& t = result_->trace;
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetMenuCheckMarkDimensions\\(\\) = 0x000E000E$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, MF_BITMAP, 0x0065, 0x0000[0-9A-F]{4}\\) = 1$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, MF_OWNERDRAW, 0x0066, 0x00FF0000\\) = 1$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, MF_MENUBARBREAK, 0x0067, \"&Plain\"\\) = 1$"),
                            LineMatch::regex("^AppendMenu\\(0x[0-9A-F]{4}, MF_BITMAP, 0x0069, 0x00001234\\) = 0$"),
                            LineMatch::regex("^SetMenuItemBitmaps\\(0x[0-9A-F]{4}, 104, MF_BYCOMMAND, 0x[0-9A-F]{4}, 0x[0-9A-F]{4}\\) = 1$"),
                            LineMatch::regex("^SetMenuItemBitmaps\\(0x[0-9A-F]{4}, 104, MF_BYCOMMAND, 0x[0-9A-F]{4}, 0x1234\\) = 0$"),
                            LineMatch::regex("^GetMenuState\\(0x[0-9A-F]{4}, 0, MF_BYPOSITION\\) = 0x0004$"),
                            LineMatch::regex("^GetMenuState\\(0x[0-9A-F]{4}, 102, 0\\) = 0x0100$")}))
        << result_->out;
}

TEST_F(Easel, TheOwnerMeasuresItsItemOnceAndDrawsItWholeThenForEachChangeOfSelection) {
    const TraceView& t = result_->trace;
    const std::string item = "CtlType=ODT_MENU, CtlID=0, itemID=102, ";
    EXPECT_EQ(t.count(LineMatch::regex("WM_MEASUREITEM")), 1) << result_->out;
    EXPECT_TRUE(t.in_order({"# key Alt+C", LineMatch::regex("WM_INITMENUPOPUP"),
                            LineMatch::regex("WM_MEASUREITEM, 0x0000, .*" + item + "itemWidth=0, itemHeight=0, itemData=0x00FF0000"),
                            LineMatch::regex("WM_DRAWITEM, 0x0000, .*" + item + "itemAction=ODA_DRAWENTIRE, itemState=0, "
                                             "hwndItem=0x[0-9A-F]{4}, hDC=0x[0-9A-F]{4}, rcItem=\\{left=1, top=13, right=55, bottom=33\\}"),
                            "# key Down",
                            LineMatch::regex("WM_DRAWITEM, 0x0000, .*" + item + "itemAction=ODA_SELECT, itemState=ODS_SELECTED"),
                            "# key Down", LineMatch::regex("WM_DRAWITEM, 0x0000, .*" + item + "itemAction=ODA_SELECT, itemState=0")}))
        << result_->out;
    // An owner-drawn item is chosen by its position.
    EXPECT_TRUE(t.in_order({"# menu Colors \"#1\"", LineMatch::regex("WM_COMMAND, 0x0066, 0x00000000")})) << result_->out;
}

TEST_F(Easel, BitmapsAndMarksAreDrawnInTheirItemsAndTheSecondColumnBesideTheFirst) {
    Snapshot open = result_->snapshot("open.png");
    const Box screen{0, 0, 640, 480};
    // The bitmap item, no longer highlighted: red, 30 by 12; under it the owner's blue swatch,
    // its 54 by 20 box less 4 pixels each side.
    const Box red = open.bounds_of(vga::red, screen), blue = open.bounds_of(vga::blue, screen);
    EXPECT_EQ(red.width(), 30);
    EXPECT_EQ(red.height(), 12);
    EXPECT_EQ(blue.width(), 46);
    EXPECT_EQ(blue.height(), 12);
    EXPECT_EQ(blue.top, red.bottom + 4);
    EXPECT_EQ(blue.left, red.left - 14 + 4);  // the bitmap leaves the check mark's room on its left
    // The second column starts at the first one's top, right of its 54 pixels and the line.
    // (The texts are found without their underlined first letter.)
    auto marked = open.find_text("arked", vga::black, vga::white, {red.left, red.top - 4, 640, 480});
    ASSERT_TRUE(marked) << open.dump({red.left - 15, red.top - 1, red.left + 120, red.top + 40});
    const int column = red.left - 14 + 54 + 2;
    EXPECT_EQ(marked->first, column + 14 + system_text_width("M"));
    // The unchecked mark is the program's framed square; checked, its black one.
    const Box mark{column, marked->second + 1, column + 14, marked->second + 15};
    EXPECT_EQ(open.count(mark, vga::black), 14 * 4 - 4) << open.dump(mark);
    Snapshot checked = result_->snapshot("marked.png");
    EXPECT_TRUE(checked.all(mark, vga::black)) << checked.dump(mark);
}

TEST_F(Easel, ABarThatDoesNotFitTakesTwoLinesTheHelpItemAtTheRightAndTheClientAreaShrinks) {
    Snapshot blue = result_->snapshot("blue.png");
    // Below the caption (rows 4 to 22), two lines of 18 rows, the line under them at row 59.
    EXPECT_TRUE(blue.text_at(4 + 7 + system_text_width("C"), 23 + 1, "olors", vga::black, vga::white));
    // Help at the right end of the second line: its box ends at the bar's, its text 7 pixels in.
    EXPECT_TRUE(blue.text_at(296 - 7 - system_text_width("elp"), 41 + 1, "elp", vga::black, vga::white))
        << blue.dump({200, 41, 296, 59});
    EXPECT_TRUE(blue.all({4, 59, 296, 60}, vga::black));
    // The swatch chosen by its position fills the client area, which starts under the bar.
    EXPECT_TRUE(blue.all({4, 60, 296, 196}, vga::blue)) << blue.dump({4, 56, 40, 64});
}

}  // namespace
