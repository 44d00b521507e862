// A US keyboard layout, enough for typing names, paths and patterns.
#include "keyboard.h"

#include <windows.h>

#include <cctype>
#include <cstring>
#include <string>

namespace win16 {

namespace {

// Describes a US keyboard through constant tables and looks keys up in them in both directions:
// name or character to virtual key, and virtual key to character, scan code or accent. Letters,
// digits in scan_code and function keys are computed from their contiguous virtual keys, while the
// rest goes through tables or a switch. A dead key's accent byte leads from kDeadKeys to its row
// in kAccented, so the two tables must use the same bytes. Nothing here keeps state.
struct NamedKey {
    const char* name;
    std::uint16_t vk;
};

// Several names may stand for one key, as Enter and Return do. key_by_name compares without regard
// to case and takes the first match.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", VK_RETURN}, {"Return", VK_RETURN}, {"Escape", VK_ESCAPE}, {"Esc", VK_ESCAPE},
    {"Tab", VK_TAB}, {"Space", VK_SPACE}, {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
    {"Del", VK_DELETE}, {"Insert", VK_INSERT}, {"Home", VK_HOME}, {"End", VK_END},
    {"PageUp", VK_PRIOR}, {"PageDown", VK_NEXT}, {"Left", VK_LEFT}, {"Right", VK_RIGHT},
    {"Up", VK_UP}, {"Down", VK_DOWN}, {"Shift", VK_SHIFT}, {"Ctrl", VK_CONTROL},
    {"Control", VK_CONTROL}, {"Alt", VK_MENU}, {"CapsLock", VK_CAPITAL}, {"NumLock", VK_NUMLOCK},
    {"ScrollLock", VK_SCROLL},
};

// The dead keys' virtual keys are OEM-specific ones that a US keyboard leaves free.
constexpr DeadKey kDeadKeys[] = {
    {"DeadAcute", 0xE1, 0xB4}, {"DeadGrave", 0xE2, '`'}, {"DeadCircumflex", 0xE3, '^'},
    {"DeadDiaeresis", 0xE4, 0xA8}, {"DeadTilde", 0xE5, '~'},
};

// The letters each accent goes on, and what they become: "aA" -> "\xE1\xC1" for the acute.
struct Accented {
    unsigned char accent;
    const char* letters;
    // Runs parallel to letters: the result at an index belongs to the letter at the same index, so
    // the two strings must stay equally long.
    const char* results;
};
constexpr Accented kAccented[] = {
    {0xB4, "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD"},
    {'`', "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"},
    {'^', "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB"},
    {0xA8, "aeiouyAEIOU", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC"},
    {'~', "anoANO", "\xE3\xF1\xF5\xC3\xD1\xD5"},
};

// Unshifted and shifted characters of the keys that are not letters, by virtual key.
struct CharKey {
    std::uint16_t vk;
    char plain, shifted;
};
// A character is searched from the top, plain before shifted within a row. The space, which stands
// in both columns, therefore comes back without Shift.
constexpr CharKey kCharKeys[] = {
    {'0', '0', ')'}, {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'},
    {'5', '5', '%'}, {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('},
    {VK_SPACE, ' ', ' '}, {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
    {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'},
    {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

bool same_name(std::string_view a, const char* b) {
    // Equal lengths are settled first, so the loop can index both strings by the same i without
    // passing the end of either.
    if (a.size() != std::strlen(b)) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

// Tries the named keys, then the dead keys, then F and a number, then a single character. A name
// that starts with F and goes on with anything but digits is refused at once.
std::optional<std::uint16_t> key_by_name(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (same_name(name, k.name)) return k.vk;
    for (const DeadKey& k : kDeadKeys)
        if (same_name(name, k.name)) return k.vk;
    // Needs two characters, so that a lone "F" falls through to the letter key below.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            n = n * 10 + (c - '0');
        }
        // "F12" gives n = 12 and the key 11 above VK_F1; "F0" and "F13" are refused.
        if (n >= 1 && n <= 12) return std::uint16_t(VK_F1 + n - 1);
        return std::nullopt;
    }
    if (name.size() == 1) {
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::uint16_t(std::toupper(c));
        auto stroke = key_for_char(c);
        // Only the key is returned and the Shift state is dropped, so "?" and "/" name the same
        // key.
        if (stroke) return stroke->vk;
    }
    return std::nullopt;
}

std::optional<KeyStroke> key_for_char(unsigned char c) {
    // A letter's virtual key is its capital, whichever case is typed: 'a' gives 'A' without Shift,
    // 'A' the same key with it.
    if (c >= 'a' && c <= 'z') return KeyStroke{std::uint16_t(c - 'a' + 'A'), false};
    if (c >= 'A' && c <= 'Z') return KeyStroke{std::uint16_t(c), true};
    for (const CharKey& k : kCharKeys) {
        if (k.plain == char(c)) return KeyStroke{k.vk, false};
        if (k.shifted == char(c)) return KeyStroke{k.vk, true};
    }
    return std::nullopt;
}

std::uint8_t scan_code(std::uint16_t vk) {
    static constexpr char kLetters[] = "\x1E\x30\x2E\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32"
                                       "\x31\x18\x19\x10\x13\x1F\x14\x16\x2F\x11\x2D\x15\x2C";  // A..Z
    // The string is indexed by the letter's place in the alphabet: 'A' reads 0x1E, 'B' reads 0x30.
    if (vk >= 'A' && vk <= 'Z') return std::uint8_t(kLetters[vk - 'A']);
    // '1' gives 0x02 and '9' gives 0x0A; '0' comes after '9' on the keyboard and so has its own
    // line.
    if (vk >= '1' && vk <= '9') return std::uint8_t(0x02 + (vk - '1'));
    if (vk == '0') return 0x0B;
    // F1 to F10 run from 0x3B to 0x44. F11 and F12 do not continue that run and are handled in the
    // switch.
    if (vk >= VK_F1 && vk <= VK_F10) return std::uint8_t(0x3B + (vk - VK_F1));
    switch (vk) {
        case VK_ESCAPE: return 0x01;
        case VK_BACK: return 0x0E;
        case VK_TAB: return 0x0F;
        case VK_RETURN: return 0x1C;
        case VK_CONTROL: return 0x1D;
        case VK_SHIFT: return 0x2A;
        case VK_MENU: return 0x38;
        case VK_SPACE: return 0x39;
        case VK_CAPITAL: return 0x3A;
        case VK_NUMLOCK: return 0x45;
        case VK_SCROLL: return 0x46;
        case VK_F11: return 0x57;
        case VK_F12: return 0x58;
        case VK_HOME: return 0x47;
        case VK_UP: return 0x48;
        case VK_PRIOR: return 0x49;
        case VK_LEFT: return 0x4B;
        case VK_RIGHT: return 0x4D;
        case VK_END: return 0x4F;
        case VK_DOWN: return 0x50;
        case VK_NEXT: return 0x51;
        case VK_INSERT: return 0x52;
        case VK_DELETE: return 0x53;
        case 0xBA: return 0x27;  // ;
        case 0xBB: return 0x0D;  // =
        case 0xBC: return 0x33;  // ,
        case 0xBD: return 0x0C;  // -
        case 0xBE: return 0x34;  // .
        case 0xBF: return 0x35;  // /
        case 0xC0: return 0x29;  // `
        case 0xDB: return 0x1A;  // [
        case 0xDC: return 0x2B;  // backslash
        case 0xDD: return 0x1B;  // ]
        case 0xDE: return 0x28;  // '
        default: return 0;
    }
}

unsigned char char_for_key(std::uint16_t vk, bool shift, bool control) {
    if (vk >= 'A' && vk <= 'Z') {
        // Ctrl with a letter types its control code whether or not Shift is down: Ctrl+A is 1,
        // Ctrl+Z is 26.
        if (control) return static_cast<unsigned char>(vk - 'A' + 1);
        return static_cast<unsigned char>(shift ? vk : vk - 'A' + 'a');
    }
    // With Ctrl, a key other than a letter types nothing. This stands before the Enter, Backspace,
    // Tab and Escape tests, so it covers them too.
    if (control) return 0;
    if (vk == VK_RETURN) return '\r';
    if (vk == VK_BACK) return '\b';
    if (vk == VK_TAB) return '\t';
    if (vk == VK_ESCAPE) return 0x1B;
    for (const CharKey& k : kCharKeys)
        if (k.vk == vk) return static_cast<unsigned char>(shift ? k.shifted : k.plain);
    return 0;
}

bool is_extended_key(std::uint16_t vk) {
    // VK_PRIOR to VK_DOWN is an unbroken run that holds Page Up, Page Down, End, Home and the four
    // arrows.
    return (vk >= VK_PRIOR && vk <= VK_DOWN) || vk == VK_INSERT || vk == VK_DELETE;
}

const DeadKey* dead_key(std::uint16_t vk) {
    // The result points into the constant table, so it stays valid for the program's life and must
    // not be freed.
    for (const DeadKey& k : kDeadKeys)
        if (k.vk == vk) return &k;
    return nullptr;
}

unsigned char accented(unsigned char accent, unsigned char letter) {
    for (const Accented& a : kAccented) {
        if (a.accent != accent) continue;
        // For the acute accent and 'e' the match is at index 1, and the result there is 0xE9. A
        // letter missing from the row ends in 0, on which KeyState::type types accent and letter
        // separately.
        for (std::size_t i = 0; a.letters[i]; ++i)
            if (static_cast<unsigned char>(a.letters[i]) == letter) return static_cast<unsigned char>(a.results[i]);
    }
    return 0;
}

}  // namespace win16
