// The system's cursors as pictures: each a 32 by 32 AND and XOR mask whose hot spot is a pixel of
// the picture, the arrow white with a black outline, and each handle that LoadCursor gives
// naming its own picture; a program's cursor image made such a picture.
#include "cursors.h"
#include "program_cursors.h"

#include "../resources/dib_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace {

using namespace win16;

// What a pixel of a cursor shows: ' ' the screen, 'X' black, '.' white, '~' the screen inverted.
char pixel(const CursorPicture& p, int x, int y) {
    std::uint32_t bit = 0x80000000u >> x;
    bool a = p.and_mask[std::size_t(y)] & bit, x_ = p.xor_mask[std::size_t(y)] & bit;
    return a ? (x_ ? '~' : ' ') : (x_ ? '.' : 'X');
}

TEST(Cursors, EachHotSpotIsOnItsPictureAndEachPictureIsItsOwn) {
    for (int n = 0; n < kSystemCursors; ++n) {
        const CursorPicture& p = system_cursor(n);
        EXPECT_NE(pixel(p, p.hot_x, p.hot_y), ' ') << "cursor " << n;
        EXPECT_EQ(cursor_picture(system_cursor_handle(n)), &p) << "cursor " << n;
        for (int m = 0; m < n; ++m) EXPECT_NE(system_cursor(m).and_mask, p.and_mask) << n << " and " << m;
    }
    EXPECT_EQ(cursor_picture(HCURSOR(WORD(system_cursor_handle(0).value + 1))), nullptr);
    EXPECT_EQ(cursor_picture(HCURSOR(WORD(system_cursor_handle(kSystemCursors).value))), nullptr);
}

TEST(Cursors, TheArrowIsWhiteInABlackOutlineAndTheIBeamInverts) {
    const CursorPicture& arrow = system_cursor(0);
    EXPECT_EQ(arrow.hot_x, 0);
    EXPECT_EQ(arrow.hot_y, 0);
    EXPECT_EQ(pixel(arrow, 0, 0), 'X');
    EXPECT_EQ(pixel(arrow, 0, 9), 'X');
    EXPECT_EQ(pixel(arrow, 1, 5), '.');
    EXPECT_EQ(pixel(arrow, 9, 0), ' ');
    EXPECT_EQ(pixel(system_cursor(1), 3, 8), '~');
    // The hourglass: black glass, white inside.
    EXPECT_EQ(pixel(system_cursor(2), 0, 0), 'X');
    EXPECT_EQ(pixel(system_cursor(2), 8, 11), '.');
}

// A program's RT_CURSOR image: its hot spot, then a bitmap of both masks.
std::vector<std::uint8_t> cursor_image(int width, int height, int hot_x, int hot_y, int bits,
                                       const std::vector<unsigned>& palette, const test::PixelIndex& picture,
                                       const std::function<bool(int, int)>& transparent) {
    std::string s;
    test::put16(s, unsigned(hot_x)), test::put16(s, unsigned(hot_y));
    s += test::dib_header(width, height * 2, bits, palette) + test::dib_rows(width, height, bits, picture) +
         test::dib_rows(width, height, 1, [&](int x, int y) { return transparent(x, y) ? 1u : 0u; });
    return {s.begin(), s.end()};
}

TEST(Cursors, AProgramsImageKeepsItsMaskAndHotSpotAndShowsColoursBlackOrWhite) {
    // 16 colours: a light and a dark half, the right column inverting the screen, the bottom
    // row showing it; padded to 32 by 32 with the screen.
    auto image = cursor_image(16, 16, 4, 7, 4, {0x000080, 0xF0F0F0},
                              [](int x, int) { return x < 8 ? 1u : 0u; },
                              [](int x, int y) { return x == 15 || y == 15; });
    std::optional<CursorPicture> p = cursor_from_image(image);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hot_x, 4);
    EXPECT_EQ(p->hot_y, 7);
    EXPECT_EQ(pixel(*p, 0, 0), '.');   // light grey: white
    EXPECT_EQ(pixel(*p, 9, 3), 'X');   // dark blue: black
    EXPECT_EQ(pixel(*p, 15, 3), ' ');  // masked, black: the screen
    EXPECT_EQ(pixel(*p, 3, 15), '~');  // masked, white: the screen inverted
    EXPECT_EQ(pixel(*p, 20, 20), ' ');
    // Bigger than the display's cursor: cut to 32 by 32, the hot spot held on it.
    auto big = cursor_image(48, 48, 40, 2, 1, {0, 0xFFFFFF}, [](int, int) { return 1u; }, [](int, int) { return false; });
    p = cursor_from_image(big);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->hot_x, 31);
    EXPECT_EQ(pixel(*p, 31, 31), '.');
}

TEST(Cursors, AnImageThatIsNoBitmapOrIsCutShortGivesNoCursor) {
    auto good = cursor_image(32, 32, 0, 0, 1, {0, 0xFFFFFF}, [](int, int) { return 0u; }, [](int, int) { return true; });
    ASSERT_TRUE(cursor_from_image(good));
    for (std::size_t cut : {std::size_t(2), std::size_t(30), good.size() - 1})
        EXPECT_FALSE(cursor_from_image(std::span(good).first(cut))) << cut;
    auto bad_header = good;
    bad_header[4] = 20;  // a header of 20 bytes is none of Windows 3.x's
    EXPECT_FALSE(cursor_from_image(bad_header));
    auto many_colours = good;
    many_colours[4 + 32] = 3;  // three colours in a table of two
    EXPECT_FALSE(cursor_from_image(many_colours));
}

}  // namespace
