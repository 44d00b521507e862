// Cascading pop-ups: a pop-up item that has a pop-up of its own opens it beside the item, from
// the keyboard (Right, Enter), by the mouse pressed or dragged onto it, and in a floating pop-up;
// Left and Escape close only the innermost; dragging back onto another item of a pop-up closes
// the cascades under it; and a command chosen two levels down ends the whole menu.
#include "session_runner.h"

#include "drivers/display/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace win16::test;

// The menu messages that the window procedure gets in [from, to), as "MESSAGE wParam lParam",
// the four hex digits of the handles of the bar, Shapes, Polygons and Stars written as <Bar>,
// <Shapes>, <Polygons> and <Stars>.
std::vector<std::string> menu_messages(const TraceView& t, std::size_t from, std::size_t to) {
    std::vector<std::string> handles;  // the bar's, then each pop-up's in the order first opened
    for (const TraceLine& l : t.lines())
        if (l.name == "WndProc" && l.args.size() == 4 && (l.args[1] == "WM_INITMENU" || l.args[1] == "WM_INITMENUPOPUP") &&
            std::find(handles.begin(), handles.end(), l.args[2].substr(2)) == handles.end())
            handles.push_back(l.args[2].substr(2));
    const char* names[] = {"Bar", "Shapes", "Polygons", "Stars"};
    std::vector<std::string> out;
    for (std::size_t i = from; i < to && i < t.size(); ++i) {
        const TraceLine& l = t[i];
        if (l.name != "WndProc" || l.args.size() != 4) continue;
        const std::string& msg = l.args[1];
        if (msg != "WM_INITMENUPOPUP" && msg != "WM_MENUSELECT" && msg != "WM_COMMAND") continue;
        std::string line = msg + " " + l.args[2] + " " + l.args[3];
        for (std::size_t h = 0; h < handles.size() && h < 4; ++h)
            for (std::size_t at; (at = line.find(handles[h])) != std::string::npos;)
                line.replace(at, 4, std::string("<") + names[h] + ">");
        out.push_back(line);
    }
    return out;
}

class Cascade : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto folder = built_with_wincc(CASCADE_DIR, {"CASCADE.C", "CASCADE.DEF", "CASCADE.RC"});
        result_ = new SessionResult(run_session(
            {.program = "./cascade",
             .script = "key Alt+S\nkey Down\nkey Right\nkey Down\nkey Enter\nsnapshot two.png\n"
                       "key Left\nkey Escape\nkey Escape\nkey Escape\n"
                       "menu Shapes Polygons Stars \"Six points\"\n"
                       "press 30 32\nmove 50 70\nmove 130 88\nmove 50 52\nmove 50 70\nrelease 130 70\n"
                       "click right 100 100\nmenu Polygons Triangle\n"
                       "menu Shapes \"Move right\"\nkey Alt+S\nkey Down\nkey Right\nkey Down\nkey Right\n"
                       "click 490 88\nclose\n",
             .folder = folder}));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    // The menu messages from a script command to the next one given.
    static std::vector<std::string> between(const std::string& first, const std::string& next) {
        const TraceView& t = result_->trace;
        std::size_t from = t.command(first);
        return menu_messages(t, from, from == npos ? npos : t.command(next, from + 1));
    }
    static SessionResult* result_;
};
SessionResult* Cascade::result_ = nullptr;

TEST_F(Cascade, TheKeyboardOpensEachLevelAndClosesOnlyTheInnermost) {
    ASSERT_EQ(result_->status, 0) << result_->err;
    // Right and Enter open a cascade as Down opens a bar item's pop-up: its item's WM_MENUSELECT
    // (MF_POPUP | MF_HILITE) first, then WM_INITMENUPOPUP with the item's position, then the
    // cascade's first item highlighted.
    EXPECT_EQ(between("key Down", "snapshot two.png"),
              (std::vector<std::string>{"WM_MENUSELECT 0x<Polygons> 0x<Shapes>0090",
                                        "WM_INITMENUPOPUP 0x<Polygons> 0x00000001", "WM_MENUSELECT 0x0014 0x<Polygons>0080",
                                        "WM_MENUSELECT 0x<Stars> 0x<Polygons>0090",
                                        "WM_INITMENUPOPUP 0x<Stars> 0x00000001", "WM_MENUSELECT 0x001E 0x<Stars>0080"}));
    // Left closes Stars, Escape Polygons, Escape Shapes (the bar item staying lit); only the
    // fourth key ends the menu, and nothing is chosen.
    EXPECT_EQ(between("key Left", "menu Shapes Polygons Stars \"Six points\""),
              (std::vector<std::string>{"WM_MENUSELECT 0x0000 0x0000FFFF"}));
    const TraceView& t = result_->trace;
    std::size_t last_escape = t.command("key Escape", t.command("key Escape", t.command("key Escape") + 1) + 1);
    ASSERT_NE(last_escape, npos);
    EXPECT_EQ(t.find("WndProc(0x0F34, WM_MENUSELECT, 0x0000, 0x0000FFFF)", t.command("key Left")),
              t.find("WndProc(0x0F34, WM_MENUSELECT, 0x0000, 0x0000FFFF)", last_escape));
}

TEST_F(Cascade, ACommandTwoLevelsDownEndsTheWholeMenu) {
    EXPECT_EQ(between("menu Shapes Polygons Stars \"Six points\"", "press 30 32"),
              (std::vector<std::string>{"WM_MENUSELECT 0x<Shapes> 0x<Bar>8090", "WM_INITMENUPOPUP 0x<Shapes> 0x00000000",
                                        "WM_MENUSELECT 0x<Polygons> 0x<Shapes>8090",
                                        "WM_INITMENUPOPUP 0x<Polygons> 0x00000001",
                                        "WM_MENUSELECT 0x<Stars> 0x<Polygons>8090", "WM_INITMENUPOPUP 0x<Stars> 0x00000001",
                                        "WM_MENUSELECT 0x001F 0x<Stars>8080", "WM_MENUSELECT 0x0000 0x0000FFFF",
                                        "WM_COMMAND 0x001F 0x00000000"}));
}

TEST_F(Cascade, DraggingBackOntoAnotherItemClosesTheCascadesUnderIt) {
    EXPECT_EQ(between("move 50 52", "click right 100 100"),
              (std::vector<std::string>{"WM_MENUSELECT 0x000A 0x<Shapes>8080",  // Line: Polygons and Stars close
                                        "WM_MENUSELECT 0x<Polygons> 0x<Shapes>8090",
                                        "WM_INITMENUPOPUP 0x<Polygons> 0x00000001",  // opened again
                                        "WM_MENUSELECT 0x0014 0x<Polygons>8080", "WM_MENUSELECT 0x0000 0x0000FFFF",
                                        "WM_COMMAND 0x0014 0x00000000"}));
}

TEST_F(Cascade, AFloatingPopupCascadesToo) {
    EXPECT_EQ(between("menu Polygons Triangle", "menu Shapes \"Move right\""),
              (std::vector<std::string>{"WM_MENUSELECT 0x<Polygons> 0x<Shapes>8090",
                                        "WM_INITMENUPOPUP 0x<Polygons> 0x00000001",
                                        "WM_MENUSELECT 0x0014 0x<Polygons>8080", "WM_MENUSELECT 0x0000 0x0000FFFF",
                                        "WM_COMMAND 0x0014 0x00000000"}));
}

// With the window at the screen's right edge, Stars has no room right of Polygons and opens on
// its left, over Shapes: a click there chooses Five points, not the Shapes item under it.
TEST_F(Cascade, ACascadeWithNoRoomOnTheRightOpensOnTheLeft) {
    EXPECT_EQ(between("click 490 88", "close"),
              (std::vector<std::string>{"WM_MENUSELECT 0x0000 0x0000FFFF", "WM_COMMAND 0x001E 0x00000000"}));
}

// Each level beside its item, the items that open cascades marked with an arrow.
TEST_F(Cascade, TheLevelsOpenBesideTheirItems) {
    Snapshot two = result_->snapshot("two.png");
    EXPECT_GT(two.count({99, 80, 175, 97}, win16::vga::dark_blue), 600);   // Stars lit in Polygons' cascade
    EXPECT_GT(two.count({176, 80, 270, 97}, win16::vga::dark_blue), 600);  // Five points lit right of it
    EXPECT_GT(two.count({176, 98, 270, 115}, win16::vga::black), 20);      // Six points under it
    EXPECT_GT(two.count({84, 64, 92, 76}, win16::vga::white), 10);         // Polygons' arrow, lit
    EXPECT_EQ(two.count({84, 46, 92, 58}, win16::vga::black), 0);          // Line has none
}

}  // namespace
