// The device-independent bitmaps that a program's BITMAP, ICON and CURSOR resources hold, read
// with every size and offset checked against the resource: a BITMAPINFOHEADER (or the older
// BITMAPCOREHEADER), its colour table and rows from the bottom up, in 1, 4, 8 or 24 bits a pixel.
#pragma once

#include "drivers/display/palette.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace win16 {

struct ResourceBitmap {
    int width = 0, height = 0;
    int bits = 0;                      // bits per pixel in the resource
    std::vector<Color> pixels;         // one colour a pixel, rows from the top
    std::vector<std::uint8_t> mask;    // icons and cursors: the AND mask, non-zero where set
};

// The picture of a BITMAP resource; nullopt for bytes that are none.
std::optional<ResourceBitmap> read_bitmap(std::span<const std::uint8_t> bytes);
// The picture and AND mask of an icon's or cursor's image: a bitmap of twice the picture's height
// whose lower half (in the file) is the picture and upper half the mask, one bit a pixel.
std::optional<ResourceBitmap> read_masked_image(std::span<const std::uint8_t> bytes);

}  // namespace win16
