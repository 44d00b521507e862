// What --describe shows of a resource's contents, in the resource script's own words, read
// from the Windows 3.1 binary formats with every length checked: a resource that is not as the
// tool makes it is said to be malformed, never read past its end.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace win16 {

// "MENU", "DIALOG", ..., or "" for a type this session has no word for.
const char* resource_type_word(std::uint16_t type);

// The contents as lines, each indented by `indent` spaces; "" for a type shown as bytes only.
// `name` is the resource's name ("#2" for string table block 2, whose ids it tells).
std::string describe_resource_contents(std::uint16_t type, const char* name, std::span<const std::uint8_t> bytes,
                                       int indent);

}  // namespace win16
