// Where a device context's drawing lands, pixel by pixel: the screen or a memory context's bitmap,
// clipped, each pixel combined with what is there by the context's raster operation. Every shape
// comes down to these boxes, spans and pixels in surface coordinates.
#pragma once

#include "device_context.h"
#include "gdi_object.h"

#include <map>
#include <optional>
#include <vector>

namespace win16 {

class Framebuffer;

// The binary raster operations (R2_): the pen or brush value P with the pixel D, bit by bit.
constexpr std::uint8_t apply_rop2(int rop2, std::uint8_t p, std::uint8_t d, std::uint8_t mask) {
    const unsigned t = unsigned(rop2 - 1) & 15;  // truth table: bit (P << 1 | D)
    unsigned r = 0;
    if (t & 1) r |= ~p & ~d;
    if (t & 2) r |= ~p & d;
    if (t & 4) r |= p & ~d;
    if (t & 8) r |= p & d;
    return std::uint8_t(r & mask);
}

// Pixels gathered row by row before they are drawn, so that a pixel reached twice (a wide pen's
// overlapping dabs) is drawn once.
class SpanSet {
public:
    void add(int y, int x0, int x1) {
        if (x0 < x1) rows_[y].push_back({x0, x1});
    }
    // Each row's spans sorted and merged: f(y, x0, x1).
    template <class F>
    void each(F f) {
        for (auto& [y, spans] : rows_) {
            std::sort(spans.begin(), spans.end());
            int a = spans[0].first, b = spans[0].second;
            for (std::size_t i = 1; i < spans.size(); ++i) {
                if (spans[i].first <= b) {
                    b = std::max(b, spans[i].second);
                    continue;
                }
                f(y, a, b);
                a = spans[i].first, b = spans[i].second;
            }
            f(y, a, b);
        }
    }
    bool empty() const { return rows_.empty(); }

private:
    std::map<int, std::vector<std::pair<int, int>>> rows_;
};

// The context's pen as it draws: its ink, width in device pixels and dash pattern.
struct PenInk {
    Ink ink;
    int width = 1;
    int style = PS_SOLID;
    std::optional<std::uint8_t> gap;  // dashes' gaps filled with the background colour (OPAQUE)
    int phase = 0;                    // how far along the dash pattern the next pixel is
    bool none() const { return ink.none; }
    bool styled() const { return style >= PS_DASH && style <= PS_DASHDOTDOT; }
    // Whether the pixel at this step of the pattern is a dash.
    bool dash_at(int step) const;
};

class Painter {
public:
    // A painter for the context; not ready() for one that draws nowhere (a printer's context, an
    // information context).
    explicit Painter(DeviceContext& dc);

    bool ready() const { return fb_ || bm_; }
    bool mono() const { return bm_ && bm_->mono; }
    std::uint8_t mask() const { return mono() ? 1 : 15; }
    DeviceContext& dc() { return dc_; }
    const DeviceContext& dc() const { return dc_; }
    const Region& clip() const { return *clip_; }
    Box bounds() const;

    InkContext ink_context() const;
    Ink brush() const;
    PenInk pen() const;
    std::uint8_t value_of(COLORREF c) const { return pixel_of(c, mono()); }
    COLORREF colorref_of(std::uint8_t v) const;

    // Unclipped access to the surface, for points known to be on it.
    std::uint8_t read(int x, int y) const;
    void write(int x, int y, std::uint8_t v);

    // A row of pixels from x0 to x1 (points off the surface read as 0); a block of w by h pixels
    // drawn as they are with its top left at (x, y), clipped.
    void read_row(int y, int x0, int x1, std::uint8_t* out) const;
    void write_block(int x, int y, int w, int h, const std::uint8_t* px, int stride);
    const Bitmap* bitmap() const { return bm_; }

    // Clipped drawing with a raster operation (the context's unless given).
    void fill_box(const Box& b, const Ink& ink) { fill_box(b, ink, dc_.rop2); }
    void fill_box(const Box& b, const Ink& ink, int rop2);
    void fill_span(int y, int x0, int x1, const Ink& ink) { fill_box({x0, y, x1, y + 1}, ink, dc_.rop2); }
    void put(int x, int y, std::uint8_t v, int rop2);
    void paint(SpanSet& spans, const Ink& ink) {
        spans.each([&](int y, int x0, int x1) { fill_span(y, x0, x1, ink); });
    }

    // A line from a to b without its last point, in the pen (its phase moves on along the line).
    void line(Point a, Point b, PenInk& pen);
    // The pixels a pen of more than one pixel covers along the line (its last point included).
    static void wide_line(Point a, Point b, int width, const Box& bounds, SpanSet& out);

private:
    void put_pen(int x, int y, PenInk& pen);
    DeviceContext& dc_;
    Framebuffer* fb_ = nullptr;
    Bitmap* bm_ = nullptr;
    const Region* clip_;
};

// A segment longer than any surface cut to the part near `limit`; false when none of it is.
// (Shorter ones are stepped whole, so that their pixels are exactly those of the whole line.)
bool cut_long_segment(Point& a, Point& b, const Box& limit);

// Bresenham's steps from a to b, without b: f(x, y).
template <class F>
void each_line_point(Point a, Point b, F f) {
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx - dy, x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        f(x, y);
        const int e2 = 2 * err;
        if (e2 > -dy) err -= dy, x += sx;
        if (e2 < dx) err += dx, y += sy;
    }
}

}  // namespace win16
