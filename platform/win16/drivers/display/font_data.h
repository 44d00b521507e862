// The layout of a converted bitmap font: what tools/fontconv writes and Font reads.
#pragma once

#include <cstdint>

namespace win16 {

inline constexpr int kMaxCellHeight = 32;

// One character of the cell: row r of the cell is rows[r], bit 31 the pixel at pen x + left.
struct GlyphData {
    std::int8_t left;
    std::uint8_t advance;
    std::uint8_t width;
    bool present;  // false: the font has no glyph here and this is the default box
    std::uint32_t rows[kMaxCellHeight];
};

// 256 glyphs indexed by Windows ANSI code, all in one cell of the given height.
struct FontData {
    const char* family;
    const char* source;
    const char* copyright;  // the font's own notice
    int height;
    int ascent;
    int average_width;
    int max_width;
    GlyphData glyphs[256];
};

}  // namespace win16
