// Enlarging the screen by a whole factor: each row of the box converted and widened once, then
// repeated for the further rows of its scale.
#include "drivers/display/scaled_copy.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace win16 {

namespace {

// Writes count * scale pixels to `out`, converting each source pixel once: at scale 3, pixels a, b
// become aaabbb.
template <class Pixel, class Convert>
void widen_row(const Pixel* src, int count, int scale, Convert convert, std::uint32_t* out) {
    if (scale == 1) {
        for (int i = 0; i < count; ++i) out[i] = convert(src[i]);
        return;
    }
    for (int i = 0; i < count; ++i, out += scale) std::fill_n(out, scale, convert(src[i]));
}

}  // namespace

// `origin` is where screen pixel (0, 0) lands, not the corner of `area`; `pitch` is in bytes.
void copy_scaled(const Framebuffer& screen, const Box& area, int scale, const PixelLayout& layout, std::uint8_t* origin,
                 std::ptrdiff_t pitch) {
    const Box box = area.intersect(screen.bounds());
    if (box.empty() || scale < 1) return;
    std::array<std::uint32_t, 256> mapped{};
    const auto palette = screen.palette();
    // Converts the palette once, so that indexed pixels need only a lookup. Its size must not
    // exceed the 256 entries of `mapped`.
    if (screen.indexed()) std::transform(palette.begin(), palette.end(), mapped.begin(), layout);
    const std::size_t row_bytes = std::size_t(box.width()) * std::size_t(scale) * sizeof(std::uint32_t);
    for (int y = box.top; y < box.bottom; ++y) {
        // With scale 2, pitch 2560, y 5 and left 10, the offset is 5 * 2 * 2560 + 10 * 2 * 4 =
        // 25680 bytes.
        std::uint8_t* first = origin + std::ptrdiff_t(y) * scale * pitch + std::ptrdiff_t(box.left) * scale * 4;
        auto* out = reinterpret_cast<std::uint32_t*>(first);
        if (screen.indexed())
            widen_row(screen.index_row(y) + box.left, box.width(), scale, [&](std::uint8_t i) { return mapped[i]; }, out);
        else
            widen_row(screen.color_row(y) + box.left, box.width(), scale, layout, out);
        // Copies only the box's width, leaving the rest of each target row untouched.
        for (int r = 1; r < scale; ++r) std::memcpy(first + r * pitch, first, row_bytes);
    }
}

}  // namespace win16
