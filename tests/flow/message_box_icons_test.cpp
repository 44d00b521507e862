// MessageBox with an icon style: the icon of Windows 3.1 at the box's top left, the text beside it
// from the left and in the middle of the icon's height, the whole box centred on the screen; with
// none, the text alone, centred.
#include "flow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace win16;
using namespace win16::test;
using namespace win16::test::flow;

namespace {

constexpr const char* kText = "The quick brown fox jumps over the lazy dog.";

struct BoxIcon {
    const char* style;  // as the trace names it
    const char* wparam;  // what icon_probe adds to MB_OK
    Color colour;        // a colour of the icon's own (none: the box has no icon)
    long at_least;
};

class MessageBoxIcons : public ::testing::TestWithParam<BoxIcon> {};

TEST_P(MessageBoxIcons, TheBoxIsLaidOutAroundItsIcon) {
    const BoxIcon& c = GetParam();
    SessionResult r = run("icon_probe", std::string("post WM_USER ") + c.wparam + " 0\nsnapshot box.png\nbutton OK\nclose\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t call = t.find(std::string("MessageBox(0x"));
    ASSERT_NE(call, npos);
    EXPECT_EQ(t[call].args.at(3), c.style);
    EXPECT_EQ(t.result_line(call).value(), "IDOK");
    Snapshot s = r.snapshot("box.png");
    auto text = s.find_text(kText, scheme::window_text, std::nullopt, {0, 0, 640, 480});
    ASSERT_TRUE(text.has_value());
    const auto [tx, ty] = *text;
    const int tw = system_text_width(kText);
    if (c.colour == scheme::window) {
        EXPECT_NEAR(tx + tw / 2, 320, 8) << "centred text";
        return;
    }
    // The icon 16 pixels left of the text, its middle level with the text's.
    const Box icon{tx - 16 - 32, ty + system_text_height() / 2 - 16, tx - 16, ty + system_text_height() / 2 + 16};
    EXPECT_GE(s.count(icon, c.colour), c.at_least) << s.dump(icon);
    EXPECT_GT(s.count(icon, scheme::window), 0L) << "the box's white shows round the picture";
    EXPECT_NEAR((icon.left + tx + tw) / 2, 320, 8) << "icon and text together centred";
}

INSTANTIATE_TEST_SUITE_P(Probe, MessageBoxIcons,
                         ::testing::Values(BoxIcon{"MB_OK", "0x0000", scheme::window, 0},
                                           BoxIcon{"MB_OK|MB_ICONHAND", "0x0010", vga::red, 300},
                                           BoxIcon{"MB_OK|MB_ICONQUESTION", "0x0020", vga::blue, 20},
                                           BoxIcon{"MB_OK|MB_ICONEXCLAMATION", "0x0030", vga::yellow, 300},
                                           BoxIcon{"MB_OK|MB_ICONASTERISK", "0x0040", vga::blue, 20}),
                         [](const auto& test) {
                             std::string name = test.param.style;
                             return name == "MB_OK" ? std::string("NoIcon") : name.substr(name.rfind('_') + 1);
                         });

}  // namespace
