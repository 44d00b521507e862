// The Windows character set (ANSI, Latin-1 above 0xC0): upper and lower case as AnsiUpper,
// AnsiLower and lstrcmpi see them. 0xD7 and 0xF7 (multiply, divide) have no case; 0xDF and 0xFF
// have no upper-case partner in Windows 3.1.
#pragma once

namespace win16 {

inline unsigned char ansi_upper(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
    return c;
}

inline unsigned char ansi_lower(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
    return c;
}

}  // namespace win16
