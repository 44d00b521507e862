// The system's cursors as pictures: each a 32 by 32 AND and XOR mask whose hot spot is a pixel of
// the picture, the arrow white with a black outline, and each handle that LoadCursor gives
// naming its own picture.
#include "cursors.h"

#include <gtest/gtest.h>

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

}  // namespace
