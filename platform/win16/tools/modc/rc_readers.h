// The readers of the resource statements, one a resource type, each on the tokens after the
// statement's memory options; each returns the resource's bytes in the Windows 3.1 format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rc_tokens.h"

namespace modc {

using Bytes = std::vector<std::uint8_t>;

inline void put_word(Bytes& out, std::uint32_t w) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8 & 0xFF));
}
inline void put_dword(Bytes& out, std::uint32_t d) {
    put_word(out, d & 0xFFFF);
    put_word(out, d >> 16);
}
inline void put_string(Bytes& out, const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

// A text that the format ends with a NUL: refused when it holds one.
std::string text_without_nul(TokenCursor& in, const Token& t);

Bytes read_menu(TokenCursor& in);
Bytes read_dialog(TokenCursor& in);
Bytes read_accelerators(TokenCursor& in);
Bytes read_raw_data(TokenCursor& in);  // RCDATA and a user-defined type's BEGIN ... END

// ICON, CURSOR and BITMAP files as Windows 3.x wrote them. Each throws a plain message on a
// malformed file.
struct ImageGroup {
    Bytes group;                // RT_GROUP_ICON or RT_GROUP_CURSOR
    std::vector<Bytes> images;  // RT_ICON or RT_CURSOR, numbered from first_ordinal
};
ImageGroup icon_file_resources(const Bytes& file, bool cursor, std::uint16_t first_ordinal);
Bytes bitmap_file_resource(const Bytes& file);

}  // namespace modc
