// The painter's pixels on the screen (VGA colours in the display driver's framebuffer) and on
// bitmaps (palette indexes or 0 and 1), with the raster operation, the clip and the pen's dashes.
#include "painter.h"

#include "screen.h"

#include <cmath>
#include <cstdlib>

namespace win16 {

namespace {

// The screen's colour as a VGA palette index: an exact one, or the nearest.
std::uint8_t index_of_color(Color c) {
    // Looking for an exact match first makes a palette colour come back as its own index without
    // the nearest-colour search.
    for (std::uint8_t i = 0; i < 16; ++i)
        if (vga::palette[i] == c) return i;
    return nearest_index(RGB(red_of(c), green_of(c), blue_of(c)));
}

// Runs of dash and gap, in pixels, of each styled pen, as the display draws them.
struct DashPattern {
    // Number of entries of runs in use. Even entries are dashes and odd ones gaps, so the count
    // must be even for the pattern to repeat properly.
    int count;
    int runs[6];
};
// Indexed by style - PS_DASH, so the rows must stay in the order of the PS_ values.
constexpr DashPattern kDashes[] = {
    {2, {18, 6}},                 // PS_DASH
    {2, {3, 3}},                  // PS_DOT
    {4, {9, 6, 3, 6}},            // PS_DASHDOT
    {6, {9, 3, 3, 3, 3, 3}},      // PS_DASHDOTDOT
};

// Whether the ROP2 gives the same value whatever the pixel holds: the value, when it does.
std::optional<std::uint8_t> constant_result(int rop2, std::uint8_t p, std::uint8_t mask) {
    // Raster operations treat each bit alone, so trying a pixel of all zeros and one of all ones
    // settles it. With pen 5 and mask 15, R2_COPYPEN gives 5 both times, while R2_XORPEN gives 5
    // and 10, so it has no constant.
    const std::uint8_t on_zero = apply_rop2(rop2, p, 0, mask), on_ones = apply_rop2(rop2, p, mask, mask);
    if (on_zero == on_ones) return on_zero;
    return std::nullopt;
}

}  // namespace

// Bounds the work of walking a line pixel by pixel. Segments under 8192 on both axes pass
// unchanged, even outside the box; a longer one is shortened in place, or false is returned when
// it misses the box.
bool cut_long_segment(Point& a, Point& b, const Box& limit) {
    constexpr long long kLong = 8192;
    if (std::llabs(0LL + b.x - a.x) < kLong && std::llabs(0LL + b.y - a.y) < kLong) return true;
    // Liang and Barsky: the parameter range of the segment inside the box.
    double t0 = 0, t1 = 1;
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    // p < 0 means the segment enters across this side and raises t0; p > 0 means it leaves and
    // lowers t1. When p is 0 it runs parallel and survives only on the inner side. From (0, 0) to
    // (10000, 0) with right at 640, t1 becomes 0.064 and the end moves to x = 640.
    auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, a.x - limit.left) || !edge(dx, limit.right - a.x) || !edge(-dy, a.y - limit.top) ||
        !edge(dy, limit.bottom - a.y))
        return false;
    // Both ends are computed from the old a before a is overwritten.
    const Point from{int(std::lround(a.x + t0 * dx)), int(std::lround(a.y + t0 * dy))};
    const Point to{int(std::lround(a.x + t1 * dx)), int(std::lround(a.y + t1 * dy))};
    a = from;
    b = to;
    return true;
}

// Valid only for styled pens, as others have no row in kDashes. Step 20 of PS_DASH (18 on, 6 off,
// 24 in all) passes the dash with 2 left over and falls in the gap; step 24 starts a new dash.
bool PenInk::dash_at(int step) const {
    const DashPattern& d = kDashes[style - PS_DASH];
    int total = 0;
    for (int i = 0; i < d.count; ++i) total += d.runs[i];
    int at = step % total;
    for (int i = 0; i < d.count; ++i) {
        if (at < d.runs[i]) return i % 2 == 0;
        at -= d.runs[i];
    }
    return true;
}

// Keeps pointers to the context's clip and to its surface without owning them, so the context and
// its selected bitmap must outlive the painter. An info_only context gets no surface, which leaves
// bounds() empty.
Painter::Painter(DeviceContext& dc) : dc_(dc), clip_(&dc.drawing_clip()) {
    if (dc.info_only) return;
    if (dc.kind() == DeviceContext::Kind::Display) {
        fb_ = &Screen::get().framebuffer();
    } else if (dc.kind() == DeviceContext::Kind::Memory) {
        if (GdiObject* b = Gdi::get().object_of(dc.bitmap, GdiObject::Kind::Bitmap); b && b->bitmap) bm_ = b->bitmap.get();
    }
}

Box Painter::bounds() const { return bm_ ? bm_->bounds() : fb_ ? fb_->bounds() : Box{}; }

InkContext Painter::ink_context() const {
    return {.mono = mono(), .text_color = dc_.text_color, .bk_color = dc_.bk_color, .opaque = dc_.bk_mode == OPAQUE,
            .org_x = dc_.brush_org_x, .org_y = dc_.brush_org_y};
}

Ink Painter::brush() const {
    // The ink is built anew on each call, so it follows the context's current colours and brush
    // origin.
    if (GdiObject* b = Gdi::get().object_of(dc_.brush, GdiObject::Kind::Brush)) return brush_ink(*b, ink_context());
    Ink none;
    none.none = true;
    return none;
}

PenInk Painter::pen() const {
    PenInk p;
    GdiObject* obj = Gdi::get().object_of(dc_.pen, GdiObject::Kind::Pen);
    if (!obj || obj->null || obj->style == PS_NULL) {
        p.ink.none = true;
        return p;
    }
    p.ink = Ink::of_value(value_of(obj->color));
    // At most 1024 pixels wide: wider than any screen, and each point of a line costs its width.
    p.width = std::clamp(dc_.mapping.width_to_device(obj->width), 1, 1024);
    // Only a pen one pixel wide has dashes; a wider one draws solid.
    p.style = p.width == 1 ? obj->style : PS_SOLID;
    // With a transparent background gap stays empty, and put_pen then leaves those pixels alone.
    if (p.styled() && dc_.bk_mode == OPAQUE) p.gap = value_of(dc_.bk_color);
    return p;
}

COLORREF Painter::colorref_of(std::uint8_t v) const {
    if (mono()) return v ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return colorref_of_index(v);
}

// Checks no bounds, and neither does write: callers must have clipped the point first.
std::uint8_t Painter::read(int x, int y) const {
    if (bm_) return bm_->at(x, y);
    return index_of_color(fb_->pixel(x, y));
}

void Painter::write(int x, int y, std::uint8_t v) {
    // A bitmap stores the value itself, while the screen needs it turned into a colour. The
    // framebuffer gets an unrestricted clip because callers have already applied the context's.
    if (bm_) bm_->row(y)[x] = v;
    else fb_->set_pixel(x, y, vga::palette[v & 15], fb_->everywhere());
}

void Painter::read_row(int y, int x0, int x1, std::uint8_t* out) const {
    const Box b = bounds();
    // out always receives x1 - x0 values, with 0 for each pixel outside the surface, so callers
    // need not clip.
    if (y < b.top || y >= b.bottom) return std::fill(out, out + (x1 - x0), std::uint8_t(0));
    if (fb_ && fb_->indexed()) {
        // The screen's own palette, each colour as its VGA index.
        const auto pal = fb_->palette();
        std::array<std::uint8_t, 256> to{};
        // Builds the translation once for the row, sparing each pixel a palette search.
        for (std::size_t i = 0; i < pal.size(); ++i) to[i] = index_of_color(pal[i]);
        const std::uint8_t* row = fb_->index_row(y);
        for (int x = x0; x < x1; ++x) *out++ = x >= b.left && x < b.right ? to[row[x]] : 0;
        return;
    }
    if (bm_ && x0 >= 0 && x1 <= bm_->width) return (void)std::copy(bm_->row(y) + x0, bm_->row(y) + x1, out);
    for (int x = x0; x < x1; ++x) *out++ = x >= b.left && x < b.right ? read(x, y) : 0;
}

void Painter::write_block(int x, int y, int w, int h, const std::uint8_t* px, int stride) {
    if (fb_) return fb_->draw_indexed(x, y, w, h, px, stride, vga::palette, *clip_);
    const Box target = Box{x, y, x + w, y + h}.intersect(bounds());
    for (const Box& c : clip_->boxes()) {
        const Box part = target.intersect(c);
        // The source offset skips what was clipped away: a block placed at x = -3 and cut at 0
        // starts each row at its fourth pixel.
        for (int py = part.top; py < part.bottom; ++py)
            std::copy_n(px + std::size_t(py - y) * std::size_t(stride) + std::size_t(part.left - x), part.width(),
                        bm_->row(py) + part.left);
    }
}

void Painter::fill_box(const Box& b, const Ink& ink, int rop2) {
    if (ink.none || b.empty() || !ready()) return;
    const std::uint8_t m = mask();
    if (ink.solid) {
        // When the old pixel does not matter, the screen can be filled in one call without reading
        // it back.
        const std::optional<std::uint8_t> v = constant_result(rop2, ink.value, m);
        if (v && fb_) return fb_->fill(b, vga::palette[*v], *clip_);
        if (rop2 == R2_NOT && fb_) return fb_->invert(b, *clip_);
    }
    const Box target = b.intersect(bounds());
    // Each pixel is combined with what it held, so operations such as XOR rely on the clip's boxes
    // not overlapping.
    for (const Box& c : clip_->boxes()) {
        const Box part = target.intersect(c);
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x) {
                if (!ink.solid && ink.skips(x, y)) continue;
                const std::uint8_t p = ink.solid ? ink.value : ink.at(x, y);
                write(x, y, apply_rop2(rop2, p, read(x, y), m));
            }
    }
}

void Painter::put(int x, int y, std::uint8_t v, int rop2) {
    if (!ready() || !bounds().contains(x, y) || !clip_->contains(x, y)) return;
    // R2_COPYPEN skips the read, which on the screen means a palette search for each pixel.
    write(x, y, rop2 == R2_COPYPEN ? v : apply_rop2(rop2, v, read(x, y), mask()));
}

void Painter::put_pen(int x, int y, PenInk& pen) {
    // The phase advances for gaps and clipped pixels too, so dashes stay in place whatever is
    // visible.
    const int step = pen.phase++;
    if (!pen.styled() || pen.dash_at(step)) return put(x, y, pen.ink.value, dc_.rop2);
    if (pen.gap) put(x, y, *pen.gap, dc_.rop2);
}

void Painter::line(Point a, Point b, PenInk& pen) {
    // The box is widened by the pen's width and 2 more, so the ends made by cutting fall outside
    // the visible area.
    if (pen.none() || !cut_long_segment(a, b, bounds().inset(-pen.width - 2, -pen.width - 2))) return;
    if (pen.width > 1) {
        // Neighbouring dabs overlap, so they are gathered and painted together; painting them
        // singly would apply an XOR several times to one pixel.
        SpanSet s;
        wide_line(a, b, pen.width, bounds(), s);
        return paint(s, pen.ink);
    }
    // A horizontal or vertical solid line is one box.
    if (!pen.styled() && (a.x == b.x || a.y == b.y) && !(a == b)) {
        // Includes a but not b in either direction: x from 2 to 5 covers 2, 3 and 4, and from 5 to
        // 2 covers 5, 4 and 3.
        Box box = a.y == b.y ? Box{std::min(a.x, b.x + 1), a.y, std::max(a.x + 1, b.x), a.y + 1}
                             : Box{a.x, std::min(a.y, b.y + 1), a.x + 1, std::max(a.y + 1, b.y)};
        return fill_box(box, pen.ink);
    }
    each_line_point(a, b, [&](int x, int y) { put_pen(x, y, pen); });
}

void Painter::wide_line(Point a, Point b, int width, const Box& bounds, SpanSet& out) {
    if (!cut_long_segment(a, b, bounds.inset(-width - 2, -width - 2))) return;
    // A round dab of the pen's width at every point of the line.
    const double r = width / 2.0;
    auto dab = [&](int x, int y) {
        if (x + width < bounds.left || x - width > bounds.right || y + width < bounds.top || y - width > bounds.bottom) return;
        // Covers exactly width rows: -1 to 1 for width 3, -2 to 1 for width 4.
        for (int dy = -(width / 2); dy < width - width / 2; ++dy) {
            if (y + dy < bounds.top || y + dy >= bounds.bottom) continue;
            // Distance from the dab's centre to the row's middle. An odd width centres on the
            // pixel, an even one on its edge. Width 5 gives rows of 3, 5, 5, 5 and 3 pixels.
            const double yc = dy + 0.5 - (width % 2 ? 0.5 : 0.0);
            const double half = std::sqrt(std::max(0.0, r * r - yc * yc));
            const int x0 = int(std::lround(x + (width % 2 ? 0.5 : 0.0) - half));
            const int x1 = int(std::lround(x + (width % 2 ? 0.5 : 0.0) + half));
            // Keeps at least one pixel in a row when rounding would leave none.
            out.add(y + dy, x0, std::max(x1, x0 + 1));
        }
    };
    each_line_point(a, b, dab);
    // Makes sure the end point gets its round cap, also when a and b are the same point.
    dab(b.x, b.y);
}

}  // namespace win16
