// The keyboard's state and the characters its keys type.
#include "key_state.h"

#include "keyboard.h"

namespace win16 {

// Tracks keys and mouse buttons in two byte tables of one shared object and turns keys into
// characters. take updates the table that state reads and arrive the one that async_state reads,
// so the two can differ while input waits. type works from a key table its caller passes in, but
// keeps a pending accent in the shared object between calls.
KeyState& KeyState::get() {
    static KeyState state;
    return state;
}

int KeyState::key_of(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: return e.vk & 0xFF;
        case InputEvent::Kind::ButtonDown:
        case InputEvent::Kind::ButtonUp: return e.button == 0 ? VK_LBUTTON : e.button == 1 ? VK_RBUTTON : VK_MBUTTON;
        default: return 0;
    }
}

void KeyState::take(const InputEvent& e) {
    const int k = key_of(e);
    if (!k) return;
    BYTE& b = keys_[std::size_t(k)];
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::ButtonDown) {
        if (!(b & 0x80)) b ^= 0x01;  // a press, not a repeat: the toggle flips
        b |= 0x80;
    } else {
        b &= BYTE(~0x80);
    }
}

void KeyState::arrive(const InputEvent& e) {
    const int k = key_of(e);
    if (!k) return;
    BYTE& b = async_[std::size_t(k)];
    // A held key's repeats set the pressed bit again, unlike the toggle in take.
    if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::ButtonDown) b = 0x81;
    else b &= BYTE(~0x80);
}

int KeyState::state(int vk) const {
    if (vk < 0 || vk > 0xFF) return 0;
    const BYTE b = keys_[std::size_t(vk)];
    // Down gives 0xFF80, which is -128 as a 16-bit value, or -127 when also toggled.
    return std::int16_t(((b & 0x80) ? 0xFF80 : 0) | (b & 0x01));
}

int KeyState::async_state(int vk) {
    if (vk < 0 || vk > 0xFF) return 0;
    BYTE& b = async_[std::size_t(vk)];
    const int r = std::int16_t(((b & 0x80) ? 0x8000 : 0) | (b & 0x01));
    // Asking uses up the pressed bit, so a second call without a new press returns it clear.
    b &= BYTE(~0x01);
    return r;
}

Typed KeyState::type(std::uint16_t vk, const KeyBytes& state) {
    Typed t;
    if (const DeadKey* d = dead_key(vk)) {
        if (accent_) {  // a second accent: both stand alone
            t = {2, {accent_, d->accent}, false};
            accent_ = 0;
            return t;
        }
        accent_ = d->accent;
        return {1, {d->accent, 0}, true};
    }
    const bool shift = state[VK_SHIFT] & 0x80, control = state[VK_CONTROL] & 0x80, alt = state[VK_MENU] & 0x80;
    const bool letter = vk >= 'A' && vk <= 'Z';
    const bool caps = letter && (state[VK_CAPITAL] & 0x01);
    // Caps Lock reverses Shift for letters only, and Ctrl together with Alt does not count as
    // Ctrl.
    const unsigned char c = char_for_key(vk, shift != caps, control && !alt);
    if (!c) return t;  // Shift and the like: an accent waits on
    if (!accent_) return {1, {c, 0}, false};
    const unsigned char a = accent_;
    accent_ = 0;
    if (c == ' ') return {1, {a, 0}, false};
    if (const unsigned char r = accented(a, c)) return {1, {r, 0}, false};
    // No accented form exists, so both come out: the tilde and then 'x' type two characters.
    return {2, {a, c}, false};
}

}  // namespace win16
