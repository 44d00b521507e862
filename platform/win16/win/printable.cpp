// Escaping text from outside for a terminal.
#include "printable.h"

namespace win16 {

namespace {

// The length of the UTF-8 sequence of a printable character at the start of s (no C1 control,
// no overlong form, no surrogate), or 0.
std::size_t printable_utf8(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    std::size_t n = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (n == 0 || s.size() < n) return 0;
    char32_t c = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0xA0, 0x800, 0x10000};  // C1 controls end at 0x9F
    if (c < least[n] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return n;
}

}  // namespace

std::string printable(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text[0]);
        std::size_t n = 1;
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if ((n = printable_utf8(text)) > 0) {
            out.append(text.substr(0, n));
        } else {
            n = 1;
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        text.remove_prefix(n);
    }
    return out;
}

}  // namespace win16
