// Code page 1252 to UTF-8.
#include "ansi_text.h"

#include <array>

namespace win16 {
namespace {

// 0x80 to 0x9F; zero where the code page assigns nothing. 0xA0 to 0xFF equal Latin-1.
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The first byte carries the length mark and the top bits, each later byte six more bits under
// 0x80: 0x20AC becomes E2 82 AC. The table stays below 0x10000, so only a caller's replacement can
// need four bytes.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string ansi_to_utf8(std::string_view ansi, char32_t replacement) {
    std::string out;
    // One byte per character is the least needed; text beyond ASCII makes the string grow.
    out.reserve(ansi.size());
    for (char ch : ansi) {
        // Where char is signed, 0x80 and up would otherwise widen to huge values instead of 128 to
        // 255.
        const auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        // Tabs and line ends count as control codes here and are replaced too.
        if (b < 0x20 || b == 0x7F) c = replacement;
        else if (b >= 0x80 && b < 0xA0) c = high_controls[b - 0x80] ? high_controls[b - 0x80] : replacement;
        append_utf8(out, c);
    }
    return out;
}

}  // namespace win16
