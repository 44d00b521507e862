// The screen as a desktop shows it: its pixels turned into a 32-bit picture of the desktop's own
// pixel layout, each pixel enlarged to a square of scale by scale.
#pragma once

#include "drivers/display/framebuffer.h"

#include <cstddef>
#include <cstdint>

namespace win16 {

// Where a colour's channels go in a 32-bit pixel: each channel's top bits, shifted into place.
struct PixelLayout {
    int red_shift = 16, green_shift = 8, blue_shift = 0;
    int red_loss = 0, green_loss = 0, blue_loss = 0;  // low bits dropped from each channel
    std::uint32_t opaque = 0;                         // bits set in every pixel (an alpha channel)

    constexpr std::uint32_t operator()(Color c) const {
        return ((red_of(c) >> red_loss) << red_shift) | ((green_of(c) >> green_loss) << green_shift) |
               ((blue_of(c) >> blue_loss) << blue_shift) | opaque;
    }
};

// The screen's pixels in `box` written into a picture of 32-bit pixels with rows `pitch` bytes
// apart, in which the screen's pixel (0, 0) starts at `origin`. The caller sees that the box,
// scaled, lies inside the picture.
void copy_scaled(const Framebuffer& screen, const Box& box, int scale, const PixelLayout& layout, std::uint8_t* origin,
                 std::ptrdiff_t pitch);

}  // namespace win16
