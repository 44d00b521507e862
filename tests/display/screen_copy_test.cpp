// What the desktop window is given of the screen: the box that changed since it last looked, and
// that box enlarged into a picture of the desktop's pixel layout.
#include "drivers/display/scaled_copy.h"
#include "drivers/display/shown_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace win16 {
namespace {

constexpr Color kInk = vga::dark_red;

// A screen that holds more than 256 colours keeps colours instead of palette indices.
void widen(Framebuffer& fb) {
    for (unsigned c = 0; c < 300; ++c) fb.set_pixel(int(c % 40), int(c / 40), rgb(c & 0xFF, c >> 8, 7), fb.everywhere());
    ASSERT_FALSE(fb.indexed());
}

TEST(ShownScreen, GivesTheBoxAroundWhatChangedSinceItLastLooked) {
    for (bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "palette indices" : "colours");
        Framebuffer fb(40, 30);
        if (!indexed) widen(fb);
        ShownScreen shown;
        EXPECT_EQ(shown.take_changes(fb), (Box{0, 0, 40, 30}));  // first look: all of it
        EXPECT_EQ(shown.take_changes(fb), Box{});
        fb.fill({5, 6, 9, 8}, kInk, fb.everywhere());
        fb.set_pixel(30, 20, kInk, fb.everywhere());
        EXPECT_EQ(shown.take_changes(fb), (Box{5, 6, 31, 21}));
        // Drawn again in the same colours: drawn, but nothing to show.
        fb.fill({5, 6, 9, 8}, kInk, fb.everywhere());
        EXPECT_EQ(shown.take_changes(fb), Box{});
        // The last and first pixels of rows: the edges of the search.
        fb.set_pixel(39, 3, vga::yellow, fb.everywhere());
        fb.set_pixel(0, 29, vga::yellow, fb.everywhere());
        EXPECT_EQ(shown.take_changes(fb), (Box{0, 3, 40, 30}));
        shown.forget();
        EXPECT_EQ(shown.take_changes(fb), (Box{0, 0, 40, 30}));
    }
}

TEST(ShownScreen, AScreenTurnedToColoursIsShownWholeAgain) {
    Framebuffer fb(40, 30);
    ShownScreen shown;
    shown.take_changes(fb);
    widen(fb);
    EXPECT_EQ(shown.take_changes(fb), (Box{0, 0, 40, 30}));
    fb.set_pixel(2, 25, kInk, fb.everywhere());
    EXPECT_EQ(shown.take_changes(fb), (Box{2, 25, 3, 26}));
}

// A picture larger than the scaled screen, placed at an offset, rows padded: what copy_scaled
// writes must be exactly the box's pixels as squares, and nothing beside them.
TEST(CopyScaled, EnlargesTheBoxIntoThePictureAndNothingElse) {
    struct Case {
        int scale;
        Box box;
        bool indexed;
    } cases[] = {{1, {0, 0, 6, 4}, true}, {2, {1, 1, 4, 3}, true}, {3, {0, 0, 6, 4}, true}, {2, {1, 1, 4, 3}, false},
                 {2, {-3, 2, 9, 9}, true}};  // clipped to the screen
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + (c.indexed ? "" : ", colours"));
        Framebuffer fb(6, 4, vga::white);
        for (int i = 0; i < 24; ++i) fb.set_pixel(i % 6, i / 6, vga::palette[i % 16], fb.everywhere());
        if (!c.indexed) {
            Framebuffer big(40, 30);
            widen(big);
            PixelBlock block = fb.save(fb.bounds());
            fb = big;
            fb.fill(fb.bounds(), vga::white, fb.everywhere());
            fb.blit(0, 0, block, std::nullopt, fb.everywhere());
        }
        constexpr std::uint32_t kUntouched = 0xDEADBEEF;
        const int dx = 3, dy = 2, pitch_pixels = 6 * c.scale + 2 * dx + 5;
        std::vector<std::uint32_t> picture(std::size_t(pitch_pixels) * (4 * c.scale + 2 * dy), kUntouched);
        auto* origin = reinterpret_cast<std::uint8_t*>(picture.data() + dy * pitch_pixels + dx);
        copy_scaled(fb, c.box, c.scale, PixelLayout{}, origin, pitch_pixels * 4);
        const Box inside = c.box.intersect({0, 0, 6, 4});
        for (int y = 0; y < 4 * c.scale + 2 * dy; ++y)
            for (int x = 0; x < pitch_pixels; ++x) {
                const int sx = x - dx, sy = y - dy;
                const bool in = sx >= 0 && sy >= 0 && inside.contains(sx / c.scale, sy / c.scale);
                const std::uint32_t want = in ? fb.pixel(sx / c.scale, sy / c.scale) : kUntouched;
                ASSERT_EQ(picture[std::size_t(y) * pitch_pixels + x], want) << x << "," << y;
            }
    }
}

TEST(PixelLayout, PutsEachChannelWhereTheDesktopWantsIt) {
    const Color c = rgb(0xF8, 0x84, 0x21);
    struct Case {
        const char* name;
        PixelLayout layout;
        std::uint32_t want;
    } cases[] = {
        {"XRGB", {}, 0x00F88421u},
        {"ARGB", {16, 8, 0, 0, 0, 0, 0xFF000000u}, 0xFFF88421u},
        {"ABGR", {0, 8, 16, 0, 0, 0, 0xFF000000u}, 0xFF2184F8u},
        {"RGB565 in 32 bits", {11, 5, 0, 3, 2, 3, 0}, (0xF8u >> 3 << 11) | (0x84u >> 2 << 5) | (0x21u >> 3)},
    };
    for (const Case& k : cases) EXPECT_EQ(k.layout(c), k.want) << k.name;
}

}  // namespace
}  // namespace win16
