// The session's screen with the few primitives that GDI and USER paint with, each clipped to a
// region and to the screen. Pixels are 0x00RRGGBB colours to its users; it keeps them as one byte
// each, an index into a palette of the colours drawn so far, which a VGA screen's 16 colours
// never outgrow. A screen given more than 256 colours keeps its pixels as colours from then on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drivers/display/geometry.h"
#include "drivers/display/palette.h"

namespace win16 {

// A monochrome bitmap: rows of `stride` bytes, the leftmost pixel in the high bit of each byte.
struct MonoBitmap {
    int width = 0;
    int height = 0;
    int stride = 0;
    const std::uint8_t* bits = nullptr;
};

// A glyph as draw_mask32 takes it: bit 31 of rows[r] is the pixel at (x, y + r), and only the
// first `width` columns are drawn. No member initialisers: a batch keeps room for many unwritten.
struct Glyph {
    int x, y;
    const std::uint32_t* rows;
    int count;
    int width;  // 32 when not known
};

// Pixels taken out of the screen (or made up, as an icon), with the box they came from.
struct PixelBlock {
    Box box;
    std::vector<Color> pixels;  // box.width() * box.height(), row by row
};

class Framebuffer {
public:
    static constexpr int kDefaultWidth = 640;
    static constexpr int kDefaultHeight = 480;

    // A size outside 1..16384 on either side is refused with std::invalid_argument.
    explicit Framebuffer(int width = kDefaultWidth, int height = kDefaultHeight, Color fill = scheme::desktop);

    int width() const { return width_; }
    int height() const { return height_; }
    Box bounds() const { return {0, 0, width_, height_}; }
    // The whole screen as a clip region, for painting that nothing covers.
    const Region& everywhere() const { return everywhere_; }

    // Counts changes: a desktop window redraws when this differs from what it showed last.
    std::uint64_t generation() const { return generation_; }
    // The box around everything drawn since the last clear_drawn() (pixels may be drawn unchanged).
    const Box& drawn() const { return drawn_; }
    void clear_drawn() { drawn_ = {}; }

    Color pixel(int x, int y) const;  // black off the screen
    // Every pixel as a colour, row by row; and one row's pixels from x0 to x1 into `out`.
    std::vector<Color> pixels() const;
    void copy_row(int y, int x0, int x1, Color* out) const;

    // The storage, for code that converts the screen as a whole (the PNG writer): palette indices
    // while indexed(), else colours.
    bool indexed() const { return wide_.empty(); }
    std::span<const Color> palette() const { return {palette_.data(), colours_}; }
    const std::uint8_t* index_row(int y) const { return narrow_.data() + offset(0, y); }
    const Color* color_row(int y) const { return wide_.data() + offset(0, y); }

    void set_pixel(int x, int y, Color color, const Region& clip);
    void fill(const Box& box, Color color, const Region& clip);
    void hline(int x0, int x1, int y, Color color, const Region& clip);  // x0 <= x < x1
    void vline(int x, int y0, int y1, Color color, const Region& clip);  // y0 <= y < y1
    // The box's outline, `thickness` pixels wide, inside the box.
    void frame(const Box& box, Color color, const Region& clip, int thickness = 1);
    // The dotted outline that marks the focus: every other pixel inverted, so a second call removes it.
    void focus_rect(const Box& box, const Region& clip);
    // Inverts as the VGA screen does (vga::inverted), so inverting twice restores the pixels.
    void invert(const Box& box, const Region& clip);
    void xor_fill(const Box& box, Color mask, const Region& clip);

    // Set bits in `fg`; clear bits in `bg`, or left alone when there is none.
    void draw_mono(int x, int y, const MonoBitmap& bitmap, Color fg, std::optional<Color> bg, const Region& clip);
    // Up to 32 pixels a row: bit 31 of rows[r] is the pixel at (x, y + r). Set bits in `fg`.
    void draw_mask32(int x, int y, const std::uint32_t* rows, int count, Color fg, const Region& clip);
    // Glyphs in one colour, each as draw_mask32 would draw it, at the cost of one call: how text is drawn.
    void draw_glyphs(std::span<const Glyph> glyphs, Color fg, const Region& clip);

    // A block of `w` by `h` pixels given as indexes into `colors` (at most 16 of them), rows
    // `stride` bytes apart, drawn with its top left at (x, y): how a bitmap reaches the screen.
    void draw_indexed(int x, int y, int w, int h, const std::uint8_t* indexes, int stride, std::span<const Color> colors,
                      const Region& clip);

    // Save-under: the pixels of a box (clipped to the screen), and putting them back.
    PixelBlock save(const Box& box) const;
    void restore(const PixelBlock& block, const Region& clip);
    // A block drawn with its top left at (x, y); pixels equal to `transparent` are skipped.
    void blit(int x, int y, const PixelBlock& block, std::optional<Color> transparent, const Region& clip);

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    template <class Pixel>
    Pixel* at(Pixel* base, int x, int y) const { return base + offset(x, y); }
    // Calls f(part) for each piece of `box` inside the clip and the screen; counts a change if any.
    template <class F>
    void each_part(const Box& box, const Region& clip, F f);
    // The colours' storage values, in order, found or added to the palette; false, with the
    // pixels turned to colours, when the palette has no room for them all.
    bool index_all(std::initializer_list<Color> colors, std::uint8_t* out);
    std::uint8_t index_of(Color c);  // a colour known to be in the palette
    bool add_color(Color c);
    void widen();
    // Calls f(pixels, value) with the storage and the colour's value in it.
    template <class F>
    void with_storage(Color color, F f);
    // Every pixel p becomes change(p).
    template <class Change>
    void transform(const Box& box, const Region& clip, Change change);

    int width_, height_;
    std::vector<std::uint8_t> narrow_;  // palette indices, while indexed
    std::vector<Color> wide_;           // colours, once more than 256 were drawn
    std::array<Color, 256> palette_{};
    std::size_t colours_ = 0;
    Color last_color_ = 0;  // the last colour looked up, and its index: most calls repeat it
    std::uint8_t last_index_ = 0;
    Region everywhere_;
    std::uint64_t generation_ = 0;
    Box drawn_;
};

}  // namespace win16
