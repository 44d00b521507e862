// The session's 8-bit text is in the ANSI character set (code page 1252); cairo, PDF text and
// file names on this system are UTF-8. One conversion serves the page and the spool file names.
#pragma once

#include <string>
#include <string_view>

namespace win16 {

// Each byte becomes the character it stands for. Bytes with no character (control codes and
// the five unassigned values) become the replacement given, so no input is ever invalid.
std::string ansi_to_utf8(std::string_view ansi, char32_t replacement = U'?');

}  // namespace win16
