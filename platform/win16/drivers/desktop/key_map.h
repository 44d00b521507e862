// The desktop's keys as the session's virtual keys: SDL's key codes (which follow the person's
// keyboard layout) turned into the keys of the session's US keyboard.
#pragma once

#include <cstdint>

namespace win16 {

// The virtual key for an SDL key code (SDL_Keycode), or 0 for a key the session has no use for.
std::uint16_t virtual_key_for(std::int32_t sdl_keycode);

}  // namespace win16
