// The keyboard's state as USER keeps it: each key (and mouse button) down or up, and toggled, as
// of the input messages taken so far (GetKeyState, GetKeyboardState) and as of the input as it
// comes (GetAsyncKeyState); and the characters keys type (TranslateMessage, ToAscii), with the
// accent of a dead key waiting for the next letter.
#pragma once

#include <windows.h>

#include "input.h"

#include <array>
#include <cstdint>

namespace win16 {

// One byte a key, as GetKeyboardState fills it: 0x80 down, 0x01 toggled.
using KeyBytes = std::array<BYTE, 256>;

// What a key typed: up to two characters, or a dead key's accent (which waits for the next key).
struct Typed {
    int count = 0;
    unsigned char chars[2] = {0, 0};
    bool dead = false;
};

class KeyState {
public:
    static KeyState& get();

    // An input event taken as a message: a key or button goes down (a key's press also flips its
    // toggle: Caps Lock, Num Lock, Scroll Lock) or up.
    void take(const InputEvent& e);
    // An input event as it comes, before any message is made of it.
    void arrive(const InputEvent& e);

    const KeyBytes& bytes() const { return keys_; }
    void set_bytes(const KeyBytes& keys) { keys_ = keys; }
    // GetKeyState's value: negative when down, the low bit when toggled.
    int state(int vk) const;
    // GetAsyncKeyState's value: negative when down now, the low bit when pressed since last asked.
    int async_state(int vk);

    // What the key types with the keys of `state` down, using or leaving a dead key's accent.
    Typed type(std::uint16_t vk, const KeyBytes& state);

private:
    static int key_of(const InputEvent& e);  // the event's virtual key or mouse button, 0 for a move
    KeyBytes keys_{};
    KeyBytes async_{};  // 0x80 down, 0x01 pressed since GetAsyncKeyState last asked
    unsigned char accent_ = 0;
};

}  // namespace win16
