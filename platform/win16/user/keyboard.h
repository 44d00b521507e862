// The keyboard: virtual keys by name (for scripts), and the characters that keys type on the
// session's US layout (for TranslateMessage and for typing text).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace win16 {

struct KeyStroke {
    std::uint16_t vk;
    bool shift;
};

// "Enter", "F4", "A", "Escape", ... ; nullopt for an unknown name.
std::optional<std::uint16_t> key_by_name(std::string_view name);
// The key and shift state that type a character, or nullopt when the layout has none.
std::optional<KeyStroke> key_for_char(unsigned char c);
// The key's scan code on a PC keyboard (set 1), as key messages carry it in lParam; 0 if none.
std::uint8_t scan_code(std::uint16_t vk);
// The character a key types, or 0.
unsigned char char_for_key(std::uint16_t vk, bool shift, bool control);
// Whether the key is one of the enhanced keyboard's grey keys (arrows, Insert, Delete, Home, End,
// Page Up, Page Down), whose key messages carry the extended bit.
bool is_extended_key(std::uint16_t vk);

// The dead keys that the session's keyboard has besides the US layout (scripts name them, e.g.
// `key DeadAcute`): each types no character of its own but puts its accent on the next letter.
struct DeadKey {
    const char* name;
    std::uint16_t vk;
    unsigned char accent;  // the accent alone, in the Windows character set
};
const DeadKey* dead_key(std::uint16_t vk);
// The accented letter, or 0 when the accent has none for that letter.
unsigned char accented(unsigned char accent, unsigned char letter);

}  // namespace win16
