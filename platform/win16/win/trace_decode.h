// A message's parameters by name, as Windows 3.1 packs them into wParam and lParam: what
// `--trace-decode` writes after a message's call, and what the session's page shows beside it.
#pragma once

#include <cstdint>
#include <string>

namespace win16 {

// "SIZE_RESTORED cx=632 cy=453"; empty for a message without parameters or one we do not know.
std::string decode_message(std::uint16_t message, std::uint16_t wparam, std::uint32_t lparam);
// The same appended to `out`.
void decode_message(std::string& out, std::uint16_t message, std::uint16_t wparam, std::uint32_t lparam);

// A virtual key by its VK_ name ("VK_F4"), a letter or digit as itself ("'P'").
std::string key_name(std::uint16_t vk);

}  // namespace win16
