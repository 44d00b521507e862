// Numbers as the .def and .rc readers take them: decimal, or hexadecimal after 0x, 16 bits.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace modc {

// The number that `text` spells, or why it is none: "'x' is not a number", "x does not fit in 16 bits".
inline std::string read_number16(std::string_view text, std::uint16_t& out) {
    std::string_view s = text;
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size())
        return "'" + std::string(text) + "' is not a number";
    if (ec == std::errc::result_out_of_range || value > 0xFFFF) return std::string(text) + " does not fit in 16 bits";
    out = static_cast<std::uint16_t>(value);
    return {};
}

}  // namespace modc
