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
    // The rows that hold ink, from the first to the last: only those are drawn.
    std::uint8_t first_inked, inked_count;
    std::uint32_t rows[kMaxCellHeight];
};

// The names are held in the table itself, not pointed to, so that a font is constant data
// that the loader never has to relocate (and so never copies) at start.
inline constexpr int kFontNameSize = 64, kFontNoticeSize = 256;

// 256 glyphs indexed by Windows ANSI code, all in one cell of the given height.
struct FontData {
    char family[kFontNameSize];
    char source[kFontNameSize];
    char copyright[kFontNoticeSize];  // the font's own notice
    int height;
    int ascent;
    int average_width;
    int max_width;
    GlyphData glyphs[256];
};

}  // namespace win16
