// Code page 437's upper half in the Windows character set, and the way back.
#include "oem_charset.h"

#include <array>

namespace win16 {

namespace {

// 0x80..0xFF of code page 437 in the Windows character set. Box drawing becomes + - | and the
// shades and blocks #; Greek and mathematical signs the Windows set lacks become the nearest
// letter or sign.
constexpr unsigned char kOemToAnsi[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,  // 0x80
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 'P',  'f',   // 0x90
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAC, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,  // 0xA0
    '#',  '#',  '#',  '|',  '+',  '+',  '+',  '+',  '+',  '+',  '|',  '+',  '+',  '+',  '+',  '+',   // 0xB0
    '+',  '+',  '+',  '+',  '-',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '=',  '+',  '+',   // 0xC0
    '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '+',  '#',  '#',  '#',  '#',  '#',   // 0xD0
    'a',  0xDF, 'G',  'p',  'S',  's',  0xB5, 't',  'F',  'T',  'O',  'd',  '8',  'f',  'e',  'n',   // 0xE0
    '=',  0xB1, '>',  '<',  '|',  '|',  0xF7, '~',  0xB0, 0xB7, 0xB7, 'v',  'n',  0xB2, '#',  0xA0,  // 0xF0
};

// The Windows set's letters 0xC0..0xFF without their accents.
constexpr char kBareLetters[] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYps" "aaaaaaaceeeeiiiidnooooo/ouuuuypy";

std::array<unsigned char, 256> ansi_to_oem_table() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if (c < 0x80) {
            t[std::size_t(c)] = static_cast<unsigned char>(c);
        } else if (c >= 0xC0) {
            t[std::size_t(c)] = static_cast<unsigned char>(kBareLetters[c - 0xC0]);
        } else {
            t[std::size_t(c)] = c == 0x91 || c == 0x92 || c == 0xB4 ? '\'' : c == 0xA8 ? '"' : c == 0xA6 ? '|' : '?';
        }
    }
    // Every character that code page 437 has goes to it (the first of equals, letters before signs).
    for (int o = 0xFF; o >= 0x80; --o) {
        const unsigned char a = kOemToAnsi[o - 0x80];
        if (a >= 0x80) t[a] = static_cast<unsigned char>(o);
    }
    t[0xAC] = 0xAA;  // the not sign, not its reversed twin
    t[0xB7] = 0xFA;  // the middle dot, not the bullet operator
    return t;
}

}  // namespace

unsigned char oem_to_ansi(unsigned char c) { return c < 0x80 ? c : kOemToAnsi[c - 0x80]; }

unsigned char ansi_to_oem(unsigned char c) {
    static const std::array<unsigned char, 256> table = ansi_to_oem_table();
    return table[c];
}

}  // namespace win16
