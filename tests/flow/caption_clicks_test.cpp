// The mouse on the caption's boxes and on icons: a double click on an icon restores the window, a
// click on it starts a move and shows its system menu when the button comes up, the minimize and
// maximize boxes are drawn pressed while held and act only when released on them, and a command
// that the mouse chose from the system menu carries the mouse's point.
#include "flow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace win16::test;
using namespace win16::test::flow;

namespace {

std::string point(int x, int y) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X%04X", unsigned(y), unsigned(x));
    return text;
}

// The middle of general's icon, where `minimize` puts it (from the icon's WM_MOVE).
std::pair<int, int> icon_middle() {
    static const std::pair<int, int> middle = [] {
        SessionResult r = run("general", "minimize\n");
        auto moves = r.trace.wndproc("WM_MOVE", r.trace.command("minimize"));
        if (moves.empty()) return std::pair<int, int>{-1, -1};
        unsigned long lp = std::stoul(r.trace[moves.back()].args.at(3), nullptr, 16);
        return std::pair<int, int>{int(lp & 0xFFFF) + 16, int(lp >> 16) + 16};
    }();
    return middle;
}

// A script command at a point, as its note in the trace names it.
std::string at(const std::string& command, int x, int y) {
    return command + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string script(const std::vector<std::string>& commands) {
    std::string text;
    for (const std::string& c : commands) text += c + "\n";
    return text;
}

}  // namespace

TEST(CaptionClicks, ADoubleClickOnAnIconRestoresTheWindow) {
    auto [x, y] = icon_middle();
    ASSERT_GT(x, 0);
    SessionResult r = run("general", script({"minimize", at("dblclick", x, y), "close"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t dbl = t.command(at("dblclick", x, y));
    auto got = only(messages(t, dbl, next_command(t, dbl)), {"WM_SYSCOMMAND", "WM_QUERYOPEN", "WM_SIZE", "WM_CLOSE"});
    EXPECT_EQ(got, (std::vector<std::string>{"WM_SYSCOMMAND 0xF012 " + point(x, y),  // SC_MOVE on the press
                                             "WM_SYSCOMMAND 0xF120 " + point(x, y),  // SC_RESTORE
                                             "WM_QUERYOPEN 0x0000 0x00000000", "WM_SIZE 0x0000 0x01C50278"}))
        << t.excerpt(dbl, next_command(t, dbl));
}

TEST(CaptionClicks, AClickOnAnIconMovesItAndShowsTheSystemMenuOnRelease) {
    auto [x, y] = icon_middle();
    ASSERT_GT(x, 0);
    SessionResult r = run("general", script({"minimize", at("press", x, y), at("release", x, y), "key Escape", "key Escape",
                                             at("press", x, y), at("move", x + 100, y - 50),
                                             at("release", x + 100, y - 50), "close"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t press = t.command(at("press", x, y)), release = t.command(at("release", x, y));
    std::size_t escape = t.command("key Escape");
    const std::vector<std::string> watched{"WM_SYSCOMMAND", "WM_INITMENU", "WM_INITMENUPOPUP", "WM_MOVE"};
    EXPECT_EQ(only(messages(t, press, release), watched),
              (std::vector<std::string>{"WM_SYSCOMMAND 0xF012 " + point(x, y)}));
    EXPECT_EQ(only(messages(t, release, escape), watched),
              (std::vector<std::string>{"WM_INITMENU 0x1A2C 0x00000000", "WM_INITMENUPOPUP 0x1A2C 0x00010000"}));
    // Dragged, the icon goes where it was dropped, and no menu shows.
    std::size_t drag = t.command(at("press", x, y), escape + 1), close = t.command("close");
    EXPECT_EQ(only(messages(t, drag, close), watched),
              (std::vector<std::string>{"WM_SYSCOMMAND 0xF012 " + point(x, y), "WM_MOVE 0x0000 " + point(x + 84, y - 66)}))
        << t.excerpt(drag, close);
}

// general's window spans the screen's width: its caption's boxes end 4 pixels from the right
// edge (the frame), SM_CXSIZE wide, with a line between them.
struct CaptionBox {
    const char* name;
    int left;
    const char* command;  // what the release on the box sends, SC_MINIMIZE or SC_MAXIMIZE
};

class CaptionBoxes : public ::testing::TestWithParam<CaptionBox> {};

TEST_P(CaptionBoxes, AreDrawnPressedWhileHeldAndActOnlyWhenReleasedOnThem) {
    const CaptionBox& b = GetParam();
    const int x = b.left + 9, y = 13;
    SessionResult r = run("general", script({at("press", x, y), "snapshot down.png", at("move", 300, 300),
                                             "snapshot off.png", at("release", 300, 300), at("press", x, y),
                                             at("release", x, y), "close"}));
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t first = t.command(at("press", x, y)), second = t.command(at("press", x, y), first + 1);
    std::size_t close = t.command("close");
    EXPECT_EQ(only(messages(t, first, second), {"WM_SYSCOMMAND"}), std::vector<std::string>{})
        << "a press released off the box does nothing";
    auto got = only(messages(t, second, close), {"WM_SYSCOMMAND"});
    ASSERT_FALSE(got.empty()) << t.excerpt(second, close);
    EXPECT_EQ(got[0], std::string("WM_SYSCOMMAND ") + b.command + " " + point(x, y));
    // Held, the box's bevel shows pressed (a shadow at its top left); the mouse off it, raised again.
    Snapshot down = r.snapshot("down.png"), off = r.snapshot("off.png");
    EXPECT_EQ(down.at(b.left, 4), win16::scheme::button_shadow) << down.dump({b.left, 4, b.left + 18, 22});
    EXPECT_EQ(off.at(b.left, 4), win16::scheme::button_highlight) << off.dump({b.left, 4, b.left + 18, 22});
}

INSTANTIATE_TEST_SUITE_P(General, CaptionBoxes,
                         ::testing::Values(CaptionBox{"Minimize", 636 - 18 - 1 - 18, "0xF020"},
                                           CaptionBox{"Maximize", 636 - 18, "0xF030"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CaptionClicks, ASystemMenuCommandCarriesTheMousePointOnlyWhenTheMouseChoseIt) {
    SessionResult r = run("general", "minimize\nrestore\nkey Alt+Space\nkey N\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // By the mouse: the point of the click on the item, as the posted message's pt says.
    auto posted = t.calls("DispatchMessage", t.command("minimize"), t.command("restore"));
    std::string chosen;
    for (std::size_t i : posted)
        if (t[i].arg_text.find("message=WM_SYSCOMMAND, wParam=0xF020") != std::string::npos) chosen = t[i].arg_text;
    ASSERT_FALSE(chosen.empty()) << t.excerpt(t.command("minimize"), t.command("restore"));
    auto fields = record_fields(chosen);
    auto pt = record_fields(fields["pt"]);
    EXPECT_EQ(fields["lParam"], point(std::stoi(pt["x"]), std::stoi(pt["y"])));
    EXPECT_NE(fields["lParam"], "0x00000000");
    // By the keyboard: none.
    std::size_t key = t.command("key N");
    EXPECT_EQ(only(messages(t, key, next_command(t, key)), {"WM_SYSCOMMAND"}),
              (std::vector<std::string>{"WM_SYSCOMMAND 0xF020 0x00000000"}));
}
