// SDL key codes to virtual keys.
#include "key_map.h"

#include <windows.h>

#include <SDL.h>

namespace win16 {

namespace {

struct KeyPair {
    SDL_Keycode sdl;
    std::uint16_t vk;
};

// Keys that are not letters, digits or function keys. Punctuation carries the US keyboard's
// virtual keys for the key that types it unshifted, as keyboard.cpp types them.
constexpr KeyPair kKeys[] = {
    {SDLK_RETURN, VK_RETURN},     {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_TAB, VK_TAB},           {SDLK_BACKSPACE, VK_BACK},  {SDLK_SPACE, VK_SPACE},
    {SDLK_DELETE, VK_DELETE},     {SDLK_INSERT, VK_INSERT},   {SDLK_HOME, VK_HOME},
    {SDLK_END, VK_END},           {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_LEFT, VK_LEFT},         {SDLK_RIGHT, VK_RIGHT},     {SDLK_UP, VK_UP},
    {SDLK_DOWN, VK_DOWN},         {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},     {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},         {SDLK_SEMICOLON, 0xBA},     {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC},           {SDLK_MINUS, 0xBD},         {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},           {SDLK_BACKQUOTE, 0xC0},     {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},       {SDLK_RIGHTBRACKET, 0xDD},  {SDLK_QUOTE, 0xDE},
    {SDLK_CAPSLOCK, VK_CAPITAL},  {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL},
};

}  // namespace

std::uint16_t virtual_key_for(std::int32_t sdl_keycode) {
    const SDL_Keycode k = sdl_keycode;
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::uint16_t>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<std::uint16_t>('0' + (k - SDLK_0));
    // SDL's function keys F1..F12 are consecutive, as are the virtual keys.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<std::uint16_t>(VK_F1 + (k - SDLK_F1));
    for (const KeyPair& p : kKeys)
        if (p.sdl == k) return p.vk;
    return 0;
}

}  // namespace win16
