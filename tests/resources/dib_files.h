// Bitmap and cursor files of Windows 3.x written by the tests: a picture given as a function from
// a pixel to its colour-table index, stored bottom-up in 1, 4 or 8 bits a pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win16::test {

using PixelIndex = std::function<unsigned(int x, int y)>;

inline void put16(std::string& s, unsigned v) { s += char(v & 0xFF), s += char(v >> 8 & 0xFF); }
inline void put32(std::string& s, unsigned v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }

// Rows of `bits` per pixel, bottom-up, each padded to a whole double word.
inline std::string dib_rows(int width, int height, int bits, const PixelIndex& index) {
    std::string out;
    const int stride = (width * bits + 31) / 32 * 4;
    for (int y = height - 1; y >= 0; --y) {
        std::string row(std::size_t(stride), '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bits;
            row[std::size_t(bit / 8)] = char(row[std::size_t(bit / 8)] | (index(x, y) & ((1u << bits) - 1)) << (8 - bits - bit % 8));
        }
        out += row;
    }
    return out;
}

// A BITMAPINFOHEADER of `rows` rows (an icon's or cursor's counts both masks) and its colours.
inline std::string dib_header(int width, int rows, int bits, const std::vector<unsigned>& palette) {
    std::string h;
    put32(h, 40), put32(h, unsigned(width)), put32(h, unsigned(rows)), put16(h, 1), put16(h, unsigned(bits));
    put32(h, 0), put32(h, 0), put32(h, 0), put32(h, 0), put32(h, unsigned(palette.size())), put32(h, 0);
    for (unsigned c : palette) h += char(c & 0xFF), h += char(c >> 8 & 0xFF), h += char(c >> 16 & 0xFF), h += '\0';
    return h;
}

// A .BMP file; palette colours as 0xRRGGBB.
inline std::string bmp_file(int width, int height, int bits, const std::vector<unsigned>& palette, const PixelIndex& index) {
    const std::string dib = dib_header(width, height, bits, palette) + dib_rows(width, height, bits, index);
    std::string f = "BM";
    put32(f, unsigned(14 + dib.size())), put32(f, 0), put32(f, unsigned(14 + 40 + 4 * palette.size()));
    return f + dib;
}

// A .CUR file of one monochrome image: `picture` gives 1 for white, `transparent` the AND mask.
inline std::string cur_file(int width, int height, int hot_x, int hot_y, const PixelIndex& picture,
                            const std::function<bool(int, int)>& transparent) {
    const std::string image = dib_header(width, height * 2, 1, {0x000000, 0xFFFFFF}) + dib_rows(width, height, 1, picture) +
                              dib_rows(width, height, 1, [&](int x, int y) { return transparent(x, y) ? 1u : 0u; });
    std::string f;
    put16(f, 0), put16(f, 2), put16(f, 1);
    f += char(width), f += char(height), f += '\0', f += '\0';
    put16(f, unsigned(hot_x)), put16(f, unsigned(hot_y)), put32(f, unsigned(image.size())), put32(f, 22);
    return f + image;
}

}  // namespace win16::test
