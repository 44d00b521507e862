// PatBlt, BitBlt and StretchBlt over the painter's surfaces, and flood fills.
#include "raster_ops.h"

#include <vector>

namespace win16 {

namespace {

// Calls f(x, y) for every pixel of the box inside the painter's clip and surface.
template <class F>
void each_pixel(const Painter& p, const Box& box, F f) {
    const Box target = box.intersect(p.bounds());
    for (const Box& c : p.clip().boxes()) {
        const Box part = target.intersect(c);
        for (int y = part.top; y < part.bottom; ++y)
            for (int x = part.left; x < part.right; ++x) f(x, y);
    }
}

// The source's pixels, w by h from (x, y).
std::vector<std::uint8_t> read_block(const Painter& p, int x, int y, int w, int h) {
    std::vector<std::uint8_t> out(std::size_t(w) * std::size_t(h));
    for (int r = 0; r < h; ++r) p.read_row(y + r, x, x + w, out.data() + std::size_t(r) * std::size_t(w));
    return out;
}

// The block scaled to dw by dh: pixels that a shrink folds together are ANDed (BLACKONWHITE: black
// wins), ORed (WHITEONBLACK) or one of them kept (COLORONCOLOR).
std::vector<std::uint8_t> stretch(const std::vector<std::uint8_t>& src, int sw, int sh, int dw, int dh, bool mx, bool my,
                                  int mode) {
    std::vector<std::uint8_t> out(std::size_t(dw) * std::size_t(dh));
    for (int dy = 0; dy < dh; ++dy) {
        const int y0 = int(static_cast<long long>(dy) * sh / dh), y1 = std::max(y0 + 1, int(static_cast<long long>(dy + 1) * sh / dh));
        for (int dx = 0; dx < dw; ++dx) {
            const int x0 = int(static_cast<long long>(dx) * sw / dw), x1 = std::max(x0 + 1, int(static_cast<long long>(dx + 1) * sw / dw));
            std::uint8_t v = src[std::size_t(y0) * std::size_t(sw) + std::size_t(x0)];
            if (mode != COLORONCOLOR)
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const std::uint8_t s = src[std::size_t(y) * std::size_t(sw) + std::size_t(x)];
                        v = mode == WHITEONBLACK ? std::uint8_t(v | s) : std::uint8_t(v & s);
                    }
            const int ox = mx ? dw - 1 - dx : dx, oy = my ? dh - 1 - dy : dy;
            out[std::size_t(oy) * std::size_t(dw) + std::size_t(ox)] = v;
        }
    }
    return out;
}

// A pixel of the source in the destination's format.
std::uint8_t converted(const Painter& dst, const Painter& src, std::uint8_t v) {
    if (src.mono() && !dst.mono()) return v ? dst.value_of(dst.dc().bk_color) : dst.value_of(dst.dc().text_color);
    if (!src.mono() && dst.mono()) return v == src.value_of(src.dc().bk_color) ? 1 : 0;
    return v;
}

// A block too large to hold (a stretch to or from a huge box): each pixel that can be seen takes
// the source pixel it falls on.
void huge_blt(Painter& dst, const Box& box, const Box& visible, bool mx, bool my, const BlitSource& src, DWORD rop) {
    const std::uint8_t code = rop3_code(rop), mask = dst.mask();
    Ink ink = uses_pattern(rop) ? dst.brush() : Ink::of_value(0);
    if (ink.none) ink = Ink::of_value(0);
    const Box sb = src.painter->bounds();
    each_pixel(dst, visible, [&](int x, int y) {
        long long dx = x - box.left, dy = y - box.top;
        if (mx) dx = box.width() - 1 - dx;
        if (my) dy = box.height() - 1 - dy;
        const int sx = src.x + int(dx * src.w / box.width()), sy = src.y + int(dy * src.h / box.height());
        const std::uint8_t s = converted(dst, *src.painter, sb.contains(sx, sy) ? src.painter->read(sx, sy) : 0);
        const std::uint8_t p = ink.solid ? ink.value : ink.at(x, y);
        dst.write(x, y, apply_rop3(code, p, s, dst.read(x, y), mask));
    });
}

}  // namespace

void pattern_blt(Painter& dst, const Box& box, DWORD rop) {
    const std::uint8_t code = rop3_code(rop), mask = dst.mask();
    Ink ink = uses_pattern(rop) ? dst.brush() : Ink::of_value(0);
    if (ink.none) ink = Ink::of_value(0);  // the null brush: a pattern of zeros
    ink.skip = 0;
    // Operations of the pattern alone, or the destination inverted, have the painter's fast ROP2s.
    if (rop == PATCOPY) return dst.fill_box(box, ink, R2_COPYPEN);
    if (rop == BLACKNESS) return dst.fill_box(box, Ink::of_value(0), R2_COPYPEN);
    if (rop == WHITENESS) return dst.fill_box(box, Ink::of_value(mask), R2_COPYPEN);
    if (rop == DSTINVERT) return dst.fill_box(box, Ink::of_value(0), R2_NOT);
    if (rop == PATINVERT) return dst.fill_box(box, ink, R2_XORPEN);
    each_pixel(dst, box, [&](int x, int y) {
        const std::uint8_t p = ink.solid ? ink.value : ink.at(x, y);
        dst.write(x, y, apply_rop3(code, p, 0, dst.read(x, y), mask));
    });
}

void bit_blt(Painter& dst, const Box& box, bool mirror_x, bool mirror_y, const BlitSource& src, DWORD rop) {
    if (!uses_source(rop) || !src.painter) return pattern_blt(dst, box, rop);
    const int dw = box.width(), dh = box.height();
    if (dw <= 0 || dh <= 0 || src.w <= 0 || src.h <= 0) return;
    const Box visible = box.intersect(dst.bounds()).intersect(dst.clip().bounds());
    if (visible.empty()) return;
    if (static_cast<long long>(dw) * dh > (1L << 22) || static_cast<long long>(src.w) * src.h > (1L << 22))
        return huge_blt(dst, box, visible, mirror_x, mirror_y, src, rop);
    // A bitmap copied as it is goes straight from its rows.
    const Bitmap* from = src.painter->bitmap();
    if (rop == SRCCOPY && from && dw == src.w && dh == src.h && !mirror_x && !mirror_y && from->mono == dst.mono() &&
        from->bounds().intersect({src.x, src.y, src.x + dw, src.y + dh}) == Box{src.x, src.y, src.x + dw, src.y + dh} &&
        dst.bitmap() != from)
        return dst.write_block(box.left, box.top, dw, dh, from->pixels.data() + std::size_t(src.y) * std::size_t(from->width) + std::size_t(src.x), from->width);
    std::vector<std::uint8_t> block = read_block(*src.painter, src.x, src.y, src.w, src.h);
    if (dw != src.w || dh != src.h || mirror_x || mirror_y)
        block = stretch(block, src.w, src.h, dw, dh, mirror_x, mirror_y, dst.dc().stretch_mode);
    // Between formats: a monochrome source's 0 bits take the destination's text colour and its 1
    // bits the background colour; a colour source's pixels of its background colour become white.
    if (src.painter->mono() && !dst.mono()) {
        const std::uint8_t fore = dst.value_of(dst.dc().text_color), back = dst.value_of(dst.dc().bk_color);
        for (auto& v : block) v = v ? back : fore;
    } else if (!src.painter->mono() && dst.mono()) {
        const std::uint8_t back = src.painter->value_of(src.painter->dc().bk_color);
        for (auto& v : block) v = v == back ? 1 : 0;
    }
    if (rop == SRCCOPY) return dst.write_block(box.left, box.top, dw, dh, block.data(), dw);
    const std::uint8_t code = rop3_code(rop), mask = dst.mask();
    Ink ink = uses_pattern(rop) ? dst.brush() : Ink::of_value(0);
    if (ink.none) ink = Ink::of_value(0);
    each_pixel(dst, box, [&](int x, int y) {
        const std::uint8_t p = ink.solid ? ink.value : ink.at(x, y);
        const std::uint8_t s = block[std::size_t(y - box.top) * std::size_t(dw) + std::size_t(x - box.left)];
        dst.write(x, y, apply_rop3(code, p, s, dst.read(x, y), mask));
    });
}

bool flood_fill(Painter& p, Point start, std::uint8_t value, bool surface) {
    const Box area = p.clip().bounds().intersect(p.bounds());
    auto fills = [&](int x, int y) {
        if (!area.contains(x, y) || !p.clip().contains(x, y)) return false;
        const std::uint8_t v = p.read(x, y);
        return surface ? v == value : v != value;
    };
    if (!fills(start.x, start.y)) return false;
    const Ink brush = p.brush();
    std::vector<bool> seen(std::size_t(area.width()) * std::size_t(area.height()));
    auto mark = [&](int x, int y) {
        auto bit = seen[std::size_t(y - area.top) * std::size_t(area.width()) + std::size_t(x - area.left)];
        if (bit) return false;
        bit = true;
        return true;
    };
    // Scan lines: each span found is filled out to its ends, then the rows above and below it.
    SpanSet spans;
    std::vector<Point> todo{start};
    while (!todo.empty()) {
        const Point s = todo.back();
        todo.pop_back();
        if (!area.contains(s.x, s.y) || !fills(s.x, s.y) || !mark(s.x, s.y)) continue;
        int x0 = s.x, x1 = s.x + 1;
        while (fills(x0 - 1, s.y) && mark(x0 - 1, s.y)) --x0;
        while (fills(x1, s.y) && mark(x1, s.y)) ++x1;
        spans.add(s.y, x0, x1);
        for (int x = x0; x < x1; ++x) {
            todo.push_back({x, s.y - 1});
            todo.push_back({x, s.y + 1});
        }
    }
    spans.each([&](int y, int a, int b) { p.fill_box({a, y, b, y + 1}, brush, R2_COPYPEN); });
    return true;
}

}  // namespace win16
