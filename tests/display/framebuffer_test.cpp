// Framebuffer primitives: each one changes exactly the pixels inside its box, the clip and the screen.
#include "drivers/display/framebuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace win16 {
namespace {

constexpr Color kBack = 0x00102030u;
constexpr Color kInk = 0x00FF8000u;

int count(const Framebuffer& fb, Color c) {
    int n = 0;
    for (Color p : fb.pixels()) n += p == c;
    return n;
}

class FramebufferTest : public ::testing::Test {
protected:
    Framebuffer fb{40, 30, kBack};
    // Two separate boxes, as the visible part of a window behind another one often is.
    Region clip = [] {
        Region r(Box{0, 0, 40, 30});
        r.subtract(Box{10, 0, 20, 30});
        return r;
    }();
};

TEST_F(FramebufferTest, FillStaysInsideClipAndScreen) {
    fb.fill({-5, -5, 25, 10}, kInk, clip);
    // Columns 0..9 and 20..24, rows 0..9.
    EXPECT_EQ(count(fb, kInk), (10 + 5) * 10);
    EXPECT_EQ(fb.pixel(0, 0), kInk);
    EXPECT_EQ(fb.pixel(10, 5), kBack);
    EXPECT_EQ(fb.pixel(24, 9), kInk);
    EXPECT_EQ(fb.pixel(25, 9), kBack);
    EXPECT_EQ(fb.pixel(0, 10), kBack);
}

TEST_F(FramebufferTest, LinesAndFrame) {
    fb.hline(2, 6, 3, kInk, fb.everywhere());
    fb.vline(30, 0, 100, kInk, fb.everywhere());
    EXPECT_EQ(count(fb, kInk), 4 + 30);
    fb.frame({0, 0, 40, 30}, kInk, clip, 2);
    EXPECT_EQ(fb.pixel(1, 15), kInk);
    EXPECT_EQ(fb.pixel(2, 15), kBack);
    EXPECT_EQ(fb.pixel(15, 0), kBack);  // clipped out
    EXPECT_EQ(fb.pixel(38, 28), kInk);
}

TEST_F(FramebufferTest, GenerationCountsOnlyVisibleChanges) {
    const auto g0 = fb.generation();
    fb.fill({12, 0, 18, 30}, kInk, clip);  // wholly clipped
    fb.fill({50, 50, 60, 60}, kInk, fb.everywhere());  // off the screen
    EXPECT_EQ(fb.generation(), g0);
    fb.set_pixel(0, 0, kInk, clip);
    EXPECT_GT(fb.generation(), g0);
}

TEST_F(FramebufferTest, FocusRectIsDottedAndUndoesItself) {
    Framebuffer white(20, 20, vga::white);
    const auto before = white.pixels();
    const Box b{2, 3, 12, 9};
    white.focus_rect(b, white.everywhere());
    // Every other pixel of the outline, on the screen's checkerboard; the inside untouched.
    for (int x = b.left; x < b.right; ++x) {
        EXPECT_EQ(white.pixel(x, b.top), ((x + b.top) % 2 == 0) ? vga::black : vga::white) << x;
        EXPECT_EQ(white.pixel(x, b.bottom - 1), ((x + b.bottom - 1) % 2 == 0) ? vga::black : vga::white) << x;
    }
    for (int y = b.top; y < b.bottom; ++y)
        EXPECT_EQ(white.pixel(b.left, y), ((b.left + y) % 2 == 0) ? vga::black : vga::white) << y;
    EXPECT_EQ(white.pixel(5, 5), vga::white);
    white.focus_rect(b, white.everywhere());
    EXPECT_EQ(white.pixels(), before);
}

TEST_F(FramebufferTest, InvertAndXor) {
    fb.invert({0, 0, 2, 1}, fb.everywhere());
    EXPECT_EQ(fb.pixel(0, 0), kBack ^ 0x00FFFFFFu);
    // The 16 colours invert to their complements in the palette, as on the VGA screen.
    for (Color c : vga::palette) {
        Framebuffer one(1, 1, c);
        one.invert(one.bounds(), one.everywhere());
        EXPECT_NE(std::find(std::begin(vga::palette), std::end(vga::palette), one.pixel(0, 0)), std::end(vga::palette));
        one.invert(one.bounds(), one.everywhere());
        EXPECT_EQ(one.pixel(0, 0), c);
    }
    EXPECT_EQ(vga::inverted(vga::light_gray), vga::dark_gray);
    EXPECT_EQ(vga::inverted(vga::dark_blue), vga::yellow);
    fb.xor_fill({0, 0, 1, 1}, 0x00FFFFFFu, fb.everywhere());
    EXPECT_EQ(fb.pixel(0, 0), kBack);
}

TEST_F(FramebufferTest, MonoBitmapWithAndWithoutBackground) {
    const std::uint8_t bits[] = {0xA0, 0x40};  // 3 wide: X.X / .X.
    const MonoBitmap bm{3, 2, 1, bits};
    fb.draw_mono(8, 0, bm, kInk, std::nullopt, clip);  // column 10 is clipped out
    EXPECT_EQ(fb.pixel(8, 0), kInk);
    EXPECT_EQ(fb.pixel(9, 0), kBack);
    EXPECT_EQ(fb.pixel(10, 0), kBack);
    EXPECT_EQ(fb.pixel(9, 1), kInk);
    fb.draw_mono(0, 5, bm, kInk, vga::white, clip);
    EXPECT_EQ(fb.pixel(1, 5), vga::white);
    EXPECT_EQ(fb.pixel(3, 5), kBack);
}

TEST_F(FramebufferTest, Mask32ClipsAtEveryEdge) {
    const std::uint32_t rows[2] = {0xFFFFFFFFu, 0x80000001u};
    fb.draw_mask32(-16, 29, rows, 2, kInk, fb.everywhere());  // half off the left, one row off the bottom
    EXPECT_EQ(count(fb, kInk), 16);
    fb.draw_mask32(30, 0, rows, 2, kInk, clip);
    EXPECT_EQ(fb.pixel(39, 0), kInk);
    EXPECT_EQ(fb.pixel(30, 1), kInk);
}

// A run of glyphs in one call draws exactly what its glyphs drawn one by one do, wherever the
// clip and the screen's edges cut them, on indexed and on colour storage alike.
TEST_F(FramebufferTest, GlyphRunDrawsAsItsGlyphsOneByOne) {
    const std::uint32_t wide[3] = {0xFFFFFFFFu, 0x80000001u, 0xF0F0F0F0u};
    const std::uint32_t narrow[3] = {0xE0000000u, 0x40000000u, 0xA0000000u};  // three columns
    const Glyph run[] = {
        {-20, 3, wide, 3, 32},   {-2, 10, narrow, 3, 3}, {5, 4, narrow, 3, 3},  {6, 5, narrow, 3, 3},  // overlapping
        {8, -1, wide, 3, 32},    {15, 28, wide, 3, 32},  {31, 12, narrow, 3, 3}, {33, 20, narrow, 3, 3},  // near the right edge
        {37, 2, narrow, 3, 3},   {12, 14, wide, 3, 32},  {50, 0, wide, 3, 32},   {0, 40, wide, 3, 32},     // off the screen
        {3, 20, narrow, 0, 3},   {4, 24, nullptr, 3, 3},
    };
    const Region boxes[] = {fb.everywhere(), clip, Region(Box{9, 11, 33, 27}), Region()};
    for (bool colours : {false, true}) {
        for (const Region& where : boxes) {
            Framebuffer one_call(40, 30, kBack), one_by_one(40, 30, kBack);
            if (colours)
                for (Framebuffer* f : {&one_call, &one_by_one})
                    for (unsigned i = 0; i < 300; ++i) f->set_pixel(0, 0, rgb(i, i >> 8, 1), f->everywhere());
            one_call.draw_glyphs(run, kInk, where);
            for (const Glyph& g : run) one_by_one.draw_mask32(g.x, g.y, g.rows, g.count, kInk, where);
            EXPECT_EQ(one_call.indexed(), !colours);
            EXPECT_EQ(one_call.pixels(), one_by_one.pixels()) << (colours ? "colours, " : "indexed, ") << where.boxes().size() << " boxes";
        }
    }
    // What the screen lets through of the first glyph, 20 of its 32 columns off the left edge.
    fb.draw_glyphs({run, 1}, kInk, fb.everywhere());
    EXPECT_EQ(count(fb, kInk), 12 + 1 + 4);
}

TEST_F(FramebufferTest, SaveUnderRestoresAndBlitSkipsTransparent) {
    const auto before = fb.pixels();
    const PixelBlock saved = fb.save({-3, 5, 15, 12});
    EXPECT_EQ(saved.box, (Box{0, 5, 15, 12}));
    fb.fill({0, 0, 40, 30}, kInk, fb.everywhere());
    fb.restore(saved, fb.everywhere());
    fb.fill({0, 0, 40, 5}, kBack, fb.everywhere());
    fb.fill({0, 12, 40, 30}, kBack, fb.everywhere());
    fb.fill({15, 5, 40, 12}, kBack, fb.everywhere());
    EXPECT_EQ(fb.pixels(), before);

    PixelBlock img{{0, 0, 2, 1}, {kInk, 0x01000000u}};
    fb.blit(38, 29, img, 0x01000000u, fb.everywhere());
    EXPECT_EQ(fb.pixel(38, 29), kInk);
    EXPECT_EQ(fb.pixel(39, 29), kBack);
    PixelBlock bad{{0, 0, 5, 5}, {kInk}};  // fewer pixels than its box: ignored
    fb.blit(0, 0, bad, std::nullopt, fb.everywhere());
    EXPECT_EQ(fb.pixel(0, 0), kBack);
}

// The screen keeps palette indices until a 257th colour comes, then colours: no pixel changes
// on the way, and the primitives work the same on both.
TEST_F(FramebufferTest, MoreThan256ColoursKeepEveryPixel) {
    fb.fill({0, 0, 40, 1}, kInk, fb.everywhere());
    fb.invert({0, 1, 40, 2}, fb.everywhere());
    EXPECT_TRUE(fb.indexed());
    auto colour = [](int i) { return rgb(unsigned(i), unsigned(i) >> 8, 7); };
    for (int i = 0; i < 300; ++i) fb.set_pixel(i % 40, 2 + i / 40, colour(i), fb.everywhere());
    EXPECT_FALSE(fb.indexed());
    for (int i = 0; i < 300; ++i) ASSERT_EQ(fb.pixel(i % 40, 2 + i / 40), colour(i)) << i;
    EXPECT_EQ(fb.pixel(5, 0), kInk);
    EXPECT_EQ(fb.pixel(5, 1), vga::inverted(kBack));
    EXPECT_EQ(fb.pixel(5, 20), kBack);
    const auto before = fb.pixels();
    fb.invert(fb.bounds(), clip);
    fb.invert(fb.bounds(), clip);
    EXPECT_EQ(fb.pixels(), before);
}

TEST(Framebuffer, RefusesBadSizes) {
    EXPECT_THROW(Framebuffer(0, 10), std::invalid_argument);
    EXPECT_THROW(Framebuffer(10, -1), std::invalid_argument);
    EXPECT_THROW(Framebuffer(20000, 10), std::invalid_argument);
    Framebuffer screen;
    EXPECT_EQ(screen.width(), 640);
    EXPECT_EQ(screen.height(), 480);
    EXPECT_EQ(screen.pixel(-1, 0), vga::black);
}

}  // namespace
}  // namespace win16
