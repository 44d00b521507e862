// Glyphs onto the framebuffer: one glyph of up to 32 pixels a row (draw_mask32), and a run of them
// in one call (draw_glyphs): the ink's storage value found once, each part of the clip met once
// for the run (no clipping per glyph when the part holds it all), each glyph's rows drawn eight
// pixels at a time, only as wide as its ink.
#include "drivers/display/framebuffer.h"

#include "framebuffer_parts.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

namespace win16 {

namespace {
// For each byte of a glyph row (the leftmost pixel in the high bit), eight pixel bytes in memory
// order, 0xFF where the bit is set: one 8-byte blend draws eight pixels of palette indices.
constexpr std::array<std::uint64_t, 256> kByteMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned i = 0; i < 8; ++i)
            if (b & (0x80u >> i)) {
                const unsigned byte = std::endian::native == std::endian::little ? i : 7 - i;
                masks[b] |= std::uint64_t{0xFF} << (8 * byte);
            }
    return masks;
}();

// The set bits of a row of up to 32 pixels (bit 31 at column x) drawn one by one. Lowest set bit
// first: clearing it (bits & (bits - 1)) is one step, so the stores do not wait on each other.
template <class Pixel>
void draw_bits(Pixel* line, int x, std::uint32_t bits, Pixel ink) {
    for (; bits; bits &= bits - 1) line[x + 31 - std::countr_zero(bits)] = ink;
}

// Rows of palette indices, eight pixels at a time: as many 8-byte blends a row as the glyph's
// widest row needs, the same number on every row, so that the loop runs without surprises.
// `chunks` blends from column x must lie on the row; `inks` is the ink's index in every byte.
[[gnu::always_inline]] inline void draw_rows(std::uint8_t* line, std::size_t stride, int x, const std::uint32_t* rows,
                                             int count, std::uint32_t keep, int chunks, std::uint64_t inks) {
    auto blend = [&](std::uint8_t* px, std::uint32_t byte) {
        const std::uint64_t mask = kByteMasks[byte & 0xFFu];
        std::uint64_t pixels;
        std::memcpy(&pixels, px, 8);
        pixels = (pixels & ~mask) | (inks & mask);
        std::memcpy(px, &pixels, 8);
    };
    line += x;
    if (chunks == 1) {  // most glyphs of the system font: one blend a row
        for (int r = 0; r < count; ++r, line += stride) blend(line, (rows[r] & keep) >> 24);
        return;
    }
    for (int r = 0; r < count; ++r, line += stride) {
        const std::uint32_t bits = rows[r] & keep;
        for (int k = 0; k < chunks; ++k) blend(line + 8 * k, bits >> (24 - 8 * k));
    }
}

std::uint64_t every_byte(std::uint8_t ink) { return 0x0101010101010101ull * ink; }
std::uint64_t every_byte(Color) { return 0; }  // colours are drawn one by one

int ink_width(const Glyph& g) { return std::clamp(g.width, 1, 32); }

// One glyph's rows between rows top and bottom of the screen, its columns from `first` to `last`
// (at most its ink's width): eight pixels at a time where the blends lie on the screen's rows,
// else bit by bit.
template <class Pixel>
void draw_glyph(Pixel* base, int width, const Glyph& g, int top, int bottom, int first, int last, Pixel ink,
                std::uint64_t inks) {
    const std::uint32_t keep = (last == 32 ? ~0u : ~(~0u >> last)) & (~0u >> first);
    const std::uint32_t* rows = g.rows + (top - g.y);
    Pixel* line = base + std::size_t(top) * std::size_t(width);
    if constexpr (sizeof(Pixel) == 1) {
        const int chunks = (last + 7) / 8;
        if (g.x >= 0 && g.x + 8 * chunks <= width) {
            draw_rows(line, std::size_t(width), g.x, rows, bottom - top, keep, chunks, inks);
            return;
        }
    }
    for (int r = 0; r < bottom - top; ++r, line += width) draw_bits(line, g.x, rows[r] & keep, ink);
}
}  // namespace

void Framebuffer::draw_mask32(int x, int y, const std::uint32_t* rows, int count, Color fg, const Region& clip) {
    if (!rows || count <= 0) return;
    with_storage(fg, [&](auto* base, auto ink) {
        each_part({x, y, x + 32, y + count}, clip, [&](const Box& p) {
            // Keep only the bits of the columns inside the part.
            const int first = p.left - x, last = p.right - x;  // 0 <= first < last <= 32
            const std::uint32_t keep = (last == 32 ? ~0u : ~(~0u >> last)) & (~0u >> first);
            if constexpr (sizeof ink == 1) {
                std::uint32_t any = 0;
                for (int py = p.top; py < p.bottom; ++py) any |= rows[py - y];
                any &= keep;
                if (!any) return;
                const int chunks = (32 - std::countr_zero(any) + 7) / 8;
                if (x >= 0 && x + 8 * chunks <= width_) {
                    draw_rows(at(base, 0, p.top), std::size_t(width_), x, rows + (p.top - y), p.height(), keep, chunks,
                              every_byte(ink));
                    return;
                }
            }
            for (int py = p.top; py < p.bottom; ++py) draw_bits(at(base, 0, py), x, rows[py - y] & keep, ink);
        });
    });
}

void Framebuffer::draw_glyphs(std::span<const Glyph> glyphs, Color fg, const Region& clip) {
    Box reach{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Glyph& g : glyphs) {
        if (!g.rows || g.count <= 0) continue;
        reach = {std::min(reach.left, g.x), std::min(reach.top, g.y), std::max(reach.right, g.x + ink_width(g)),
                 std::max(reach.bottom, g.y + g.count)};
    }
    if (reach.empty()) return;
    with_storage(fg, [&](auto* base, auto ink) {
        const std::uint64_t inks = every_byte(ink);
        each_part(reach, clip, [&](const Box& p) {
            // Most often one part holds the whole run, and no glyph needs clipping: each is drawn
            // whole, as wide as its ink.
            const bool whole = p == reach;
            for (const Glyph& g : glyphs) {
                if (!g.rows || g.count <= 0) continue;
                if (whole) {
                    draw_glyph(base, width_, g, g.y, g.y + g.count, 0, ink_width(g), ink, inks);
                    continue;
                }
                const int top = std::max(g.y, p.top), bottom = std::min(g.y + g.count, p.bottom);
                const int first = std::max(0, p.left - g.x), last = std::min(ink_width(g), p.right - g.x);
                if (top < bottom && first < last) draw_glyph(base, width_, g, top, bottom, first, last, ink, inks);
            }
        });
    });
}

}  // namespace win16
