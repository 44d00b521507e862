// Icons: a minimized window whose class has an icon is painted through WM_PAINTICON (erased with
// WM_ICONERASEBKGND) and shows the class icon; one whose class has none gets WM_PAINT and paints its
// icon itself; the system's icons load and draw; icon titles wrap and neighbours' never meet.
#include "flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace win16;
using namespace win16::test;
using namespace win16::test::flow;

namespace {

// The top left of the icon that the command made, from the icon's last WM_MOVE.
std::pair<int, int> icon_place(const TraceView& t, std::size_t from, std::size_t to) {
    auto moves = t.wndproc("WM_MOVE", from, to);
    if (moves.empty()) return {-1, -1};
    unsigned long lp = std::stoul(t[moves.back()].args.at(3), nullptr, 16);
    return {int(lp & 0xFFFF), int(lp >> 16)};
}

const std::vector<std::string> kPaintMessages{"WM_PAINT",        "WM_ERASEBKGND", "WM_NCPAINT",
                                              "WM_PAINTICON",    "WM_ICONERASEBKGND"};

}  // namespace

TEST(Icons, AClassIconIsPaintedThroughPaintIconMessages) {
    SessionResult r = run("general", "minimize\nsnapshot icon.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t minimize = t.command("minimize"), shot = t.command("snapshot icon.png");
    std::size_t sized = t.find("WM_SIZE, 0x0001, 0x00200020", minimize, shot);  // SIZE_MINIMIZED, 32 by 32
    ASSERT_NE(sized, npos) << t.excerpt(minimize, shot);
    EXPECT_EQ(only(messages(t, sized, shot), kPaintMessages),
              (std::vector<std::string>{"WM_PAINTICON 0x0000 0x00000000", "WM_ICONERASEBKGND " +
                                                                              t[t.first_wndproc("WM_ICONERASEBKGND", sized)].args.at(2) +
                                                                              " 0x00000000"}))
        << t.excerpt(sized, shot);
    // The class icon (the application's window picture), on the desktop.
    auto [x, y] = icon_place(t, minimize, shot);
    Snapshot s = r.snapshot("icon.png");
    EXPECT_EQ(s.at(x, y), scheme::desktop) << "the icon's corner shows the desktop";
    EXPECT_GE(s.count({x, y, x + 32, y + 32}, vga::dark_blue), 100L) << s.dump({x, y, x + 32, y + 32});
}

TEST(Icons, AClassWithoutAnIconGetsPaintAndPaintsItsOwn) {
    SessionResult r = run("icon_probe", "minimize\nsnapshot own.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t minimize = t.command("minimize"), shot = t.command("snapshot own.png");
    std::size_t sized = t.find("WM_SIZE, 0x0001, 0x00200020", minimize, shot);
    ASSERT_NE(sized, npos) << t.excerpt(minimize, shot);
    auto got = only(messages(t, sized, shot), kPaintMessages);
    ASSERT_EQ(got.size(), 2u) << t.excerpt(sized, shot);
    EXPECT_EQ(got[0], "WM_PAINT 0x0000 0x00000000");
    EXPECT_EQ(got[1].substr(0, 14), "WM_ERASEBKGND ");
    EXPECT_EQ(t.count("WM_PAINTICON"), 0u);
    EXPECT_NE(t.find("TextOut(", t.first_wndproc("WM_PAINT", sized), shot), npos);
    // Erased with the class brush and written on by the program; no picture of the system's.
    auto [x, y] = icon_place(t, minimize, shot);
    Snapshot s = r.snapshot("own.png");
    const Box icon{x, y, x + 32, y + 32};
    EXPECT_GT(s.count(icon, vga::white), 32L * 32 / 2) << s.dump(icon);
    EXPECT_GT(s.count(icon, vga::black), 10L) << s.dump(icon);
    EXPECT_EQ(s.count(icon, vga::dark_blue), 0L);
    EXPECT_EQ(s.count(icon, scheme::button_face), 0L) << "the icon shows its child, or a hole where the child is";
}

// The system's icons, drawn by icon_probe in a row in its client area (at 4, 23 on the screen).
struct SystemIcon {
    const char* name;
    Color colour;  // a colour of its own in the picture
    long at_least;
};

class SystemIcons : public ::testing::TestWithParam<std::pair<int, SystemIcon>> {};

TEST_P(SystemIcons, LoadAndDraw) {
    auto [i, icon] = GetParam();
    SessionResult r = run("icon_probe", "snapshot icons.png\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t load = t.find(std::string("LoadIcon(NULL, ") + icon.name + ")");
    ASSERT_NE(load, npos);
    const std::string handle = t[load].value();
    EXPECT_NE(handle, "NULL");
    std::size_t arrow = t.find("LoadCursor(NULL, IDC_ARROW)");
    ASSERT_NE(arrow, npos);
    EXPECT_NE(handle, t[arrow].value()) << "an icon and a cursor share a handle";
    EXPECT_NE(t.find(LineMatch::regex("^DrawIcon\\(0x[0-9A-F]{4}, " + std::to_string(8 + 40 * i) + ", 8, " + handle +
                                      "\\) = 1$")),
              npos);
    EXPECT_NE(t.find(LineMatch::regex("^DrawIcon\\(0x[0-9A-F]{4}, 8, 48, 0x1234\\) = 0$")), npos) << "not an icon";
    Snapshot s = r.snapshot("icons.png");
    const Box box{4 + 8 + 40 * i, 23 + 8, 4 + 8 + 40 * i + 32, 23 + 8 + 32};
    EXPECT_GE(s.count(box, icon.colour), icon.at_least) << s.dump(box);
    EXPECT_GT(s.count(box, vga::white), 0L) << "the window's white shows through the corners";
}

INSTANTIATE_TEST_SUITE_P(
    Probe, SystemIcons,
    ::testing::Values(std::pair{0, SystemIcon{"IDI_APPLICATION", vga::dark_blue, 100}},
                      std::pair{1, SystemIcon{"IDI_HAND", vga::red, 300}},
                      std::pair{2, SystemIcon{"IDI_QUESTION", vga::blue, 20}},
                      std::pair{3, SystemIcon{"IDI_EXCLAMATION", vga::yellow, 300}},
                      std::pair{4, SystemIcon{"IDI_ASTERISK", vga::blue, 20}}),
    [](const auto& test) { return std::string(test.param.second.name); });

TEST(IconTitles, TwoMinimizedProgramsTitlesWrapAndNeverMeet) {
    SessionResult r = run("general", "start general\nminimize\nsnapshot titles.png\n", {"--show", "minimized"});
    ASSERT_EQ(r.status, 3) << r.err;
    Snapshot s = r.snapshot("titles.png");
    const int spacing = 64;  // SM_CXICONSPACING: the icons' grid
    // The active icon's title (the second slot) on the active caption's colour, the other's in
    // black on the desktop: each within its own slot, and each more than one line.
    const Box band{0, 480 - spacing + 2 + 32, 640, 480};
    Box active = s.bounds_of(scheme::active_caption, band);
    Box inactive = s.bounds_of(scheme::window_text, band);
    ASSERT_FALSE(active.empty()) << s.dump({0, band.top, 200, 480});
    ASSERT_FALSE(inactive.empty()) << s.dump({0, band.top, 200, 480});
    EXPECT_GE(active.left, spacing);
    EXPECT_LT(active.right, 2 * spacing);
    EXPECT_LT(inactive.right, spacing) << s.dump({0, band.top, 200, 480});
    EXPECT_GT(active.height(), 16);
    EXPECT_GT(inactive.height(), 16);
}
