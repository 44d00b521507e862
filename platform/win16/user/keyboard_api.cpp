// USER's keyboard functions: the state of each key (GetKeyState, GetAsyncKeyState,
// GetKeyboardState, SetKeyboardState), key names, the characters keys type (ToAscii, VkKeyScan),
// and the OEM character set (OemToAnsi, AnsiToOem and their counted forms).
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "key_state.h"
#include "keyboard.h"
#include "oem_charset.h"
#include "text_trace.h"
#include "trace_format.h"
#include "user.h"

#include <cstdio>
#include <cstring>

using namespace win16;

namespace {

// The keys of a state that are down or toggled, e.g. {VK_SHIFT=0x80, VK_CAPITAL=0x01}.
std::string key_bytes(const BYTE* keys) {
    std::string out = "{";
    for (int vk = 0; vk < 256; ++vk) {
        // Keys with a zero byte are left out, so the trace of an idle keyboard is just "{}".
        if (!keys[vk]) continue;
        char value[8];
        std::snprintf(value, sizeof value, "0x%02X", keys[vk]);
        // The opening brace makes the size 1, so a larger size means that an entry is already
        // there and a comma is due.
        out += (out.size() > 1 ? ", " : "") + fmt::virtual_key(std::uint16_t(vk)) + "=" + value;
    }
    return out + "}";
}

// A number outside 0 to 255 is shown as it is, since narrowing it to 16 bits could make it look
// like a real key.
std::string key_arg(int vk) { return vk >= 0 && vk <= 0xFF ? fmt::virtual_key(std::uint16_t(vk)) : fmt::integer(vk); }

std::string character(UINT c) {
    // The quote and the backslash are shown in hex like the unprintable codes, so the quoted form
    // needs no escapes.
    if (c >= 0x20 && c < 0x7F && c != '\'' && c != '\\') return std::string("'") + char(c) + "'";
    return fmt::hex4(c);
}

// The key names of the US keyboard by scan code, and those of the enhanced keyboard's extended
// keys (the grey keys, the right-hand Ctrl and Alt, the keypad's Enter and /).
constexpr const char* kKeyNames[0x59] = {
    nullptr, "Esc", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "Backspace", "Tab",
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]", "Enter", "Ctrl", "A", "S",
    "D", "F", "G", "H", "J", "K", "L", ";", "'", "`", "Shift", "\\", "Z", "X", "C", "V",
    "B", "N", "M", ",", ".", "/", "Right Shift", "Num *", "Alt", "Space", "Caps Lock", "F1", "F2", "F3",
    "F4", "F5", "F6", "F7", "F8", "F9", "F10", "Num Lock", "Scroll Lock", "Num 7", "Num 8", "Num 9", "Num -",
    "Num 4", "Num 5", "Num 6", "Num +", "Num 1", "Num 2", "Num 3", "Num 0", "Num Del", nullptr, nullptr, nullptr,
    "F11", "F12",
};
struct ExtendedName {
    int scan;
    const char* name;
};
// These scan codes also occur in kKeyNames under other names: 0x47 is "Num 7" there and "Home"
// here. The extended bit decides which table is read.
constexpr ExtendedName kExtendedNames[] = {
    {0x1C, "Num Enter"}, {0x1D, "Right Ctrl"}, {0x35, "Num /"}, {0x38, "Right Alt"}, {0x47, "Home"},
    {0x48, "Up"}, {0x49, "Page Up"}, {0x4B, "Left"}, {0x4D, "Right"}, {0x4F, "End"}, {0x50, "Down"},
    {0x51, "Page Down"}, {0x52, "Insert"}, {0x53, "Delete"},
};

const char* key_name_of(LONG lParam) {
    // The scan code is in bits 16 to 23 of lParam. 0x001C0000 names "Enter", and with bit 24 set
    // as well, 0x011C0000 names "Num Enter".
    const int scan = int((DWORD(lParam) >> 16) & 0xFF);
    const bool extended = DWORD(lParam) & (1u << 24), either_side = DWORD(lParam) & (1u << 25);
    if (extended) {
        // With bit 25 set the caller does not care about left or right, so the right-hand Ctrl and
        // Alt take the plain names from kKeyNames at the same scan code.
        for (const ExtendedName& n : kExtendedNames)
            if (n.scan == scan) return either_side && (scan == 0x1D || scan == 0x38) ? kKeyNames[scan] : n.name;
        return nullptr;
    }
    // The bound must be tested before the table is read, because the scan code can be as high as
    // 0xFF. Gaps inside the table give null as well.
    if (scan >= int(std::size(kKeyNames))) return nullptr;
    if (either_side && scan == 0x36) return "Shift";
    return kKeyNames[scan];
}

// The counted conversions: `count` bytes, or up to and including the NUL for the plain ones.
template <class Convert>
bool convert(const char* from, char* to, std::size_t count, Convert each) {
    // Both ranges are tested over the full count before the first byte is written, so a refused
    // call leaves the target as it was.
    if (!readable(from, count) || !writable(to, count)) return false;
    for (std::size_t i = 0; i < count; ++i) to[i] = char(each(static_cast<unsigned char>(from[i])));
    return true;
}

}  // namespace

int WINAPI GetKeyState(int vkey) {
    ApiCall call("GetKeyState", [&] { return key_arg(vkey); });
    // Reads the table that follows the messages taken so far, not the one that follows the input
    // as it arrives, and changes nothing.
    const int r = KeyState::get().state(vkey);
    return call.returns(r, fmt::integer(r));
}

int WINAPI GetAsyncKeyState(int vkey) {
    ApiCall call("GetAsyncKeyState", [&] { return key_arg(vkey); });
    // Unlike GetKeyState this changes the state: the key's pressed bit is cleared by the reading.
    const int r = KeyState::get().async_state(vkey);
    return call.returns(r, fmt::integer(r));
}

void WINAPI GetKeyboardState(BYTE FAR* lpbKeyState) {
    ApiCall call("GetKeyboardState", [&] { return std::string(lpbKeyState ? "&BYTE[256]" : "NULL"); });
    // The caller's buffer has to hold 256 bytes, one for each virtual key; otherwise nothing is
    // copied.
    if (!writable(lpbKeyState, 256)) return call.done();
    const KeyBytes& keys = KeyState::get().bytes();
    std::memcpy(lpbKeyState, keys.data(), keys.size());
    call.done(key_bytes(lpbKeyState));
}

void WINAPI SetKeyboardState(BYTE FAR* lpbKeyState) {
    // Tested before the trace is set up, because the trace text reads the 256 bytes and may do so
    // only if they are readable. Otherwise it shows the pointer.
    const bool ok = readable(lpbKeyState, 256);
    ApiCall call("SetKeyboardState", [&] { return ok ? key_bytes(lpbKeyState) : fmt::pointer(lpbKeyState); });
    if (!ok) return call.done();
    KeyBytes keys;
    std::memcpy(keys.data(), lpbKeyState, keys.size());
    // Replaces the table behind GetKeyState in one go. The asynchronous table and a waiting accent
    // are left alone.
    KeyState::get().set_bytes(keys);
    // The modifiers that USER's own keyboard handling looks at follow the new state.
    User& u = User::get();
    // User holds its own copies of these three keys, so they must be set here or they would
    // disagree with the table just stored.
    u.shift = keys[VK_SHIFT] & 0x80;
    u.control = keys[VK_CONTROL] & 0x80;
    u.alt = keys[VK_MENU] & 0x80;
    call.done();
}

int WINAPI GetKeyNameText(LONG lParam, LPSTR lpszBuffer, int cbMaxKey) {
    ApiCall call("GetKeyNameText", [&] {
        return fmt::hex8(DWORD(lParam)) + ", " + std::string(lpszBuffer ? "&buffer" : "NULL") + ", " + fmt::integer(cbMaxKey);
    });
    if (cbMaxKey <= 0 || !writable(lpszBuffer, std::size_t(cbMaxKey))) return call.returns(0, "0");
    const char* name = key_name_of(lParam);
    // cbMaxKey counts the terminating NUL: "Backspace" with a size of 5 is cut to "Back" and
    // returns 4. A key without a name gives an empty string and 0.
    const int n = name ? std::min(int(std::strlen(name)), cbMaxKey - 1) : 0;
    if (n) std::memcpy(lpszBuffer, name, std::size_t(n));
    lpszBuffer[n] = '\0';
    return call.returns(n, fmt::integer(n) + ", " + fmt::literal(std::string_view(lpszBuffer, std::size_t(n))));
}

int WINAPI ToAscii(UINT uVirtKey, UINT uScanCode, BYTE FAR* lpbKeyState, DWORD FAR* lpdwTransKey, UINT fuState) {
    const bool state_ok = readable(lpbKeyState, 256);
    ApiCall call("ToAscii", [&] {
        return key_arg(int(uVirtKey)) + ", " + fmt::integer(long(uScanCode)) + ", " +
               (state_ok ? key_bytes(lpbKeyState) : fmt::pointer(lpbKeyState)) + ", " +
               std::string(lpdwTransKey ? "&DWORD" : "NULL") + ", " + fmt::integer(long(fuState));
    });
    // A key going up (the scan code's top bit) types nothing.
    if (!state_ok || !writable(lpdwTransKey, sizeof *lpdwTransKey) || (uScanCode & 0x8000) || uVirtKey > 0xFF)
        return call.returns(0, "0");
    KeyBytes keys;
    std::memcpy(keys.data(), lpbKeyState, keys.size());
    // The key states come from the caller, but the accent comes from the shared KeyState. A call
    // with a dead key therefore leaves an accent that a later call picks up.
    const Typed typed = KeyState::get().type(std::uint16_t(uVirtKey), keys);
    *lpdwTransKey = DWORD(typed.chars[0]) | DWORD(typed.chars[1]) << 8;
    // A dead key returns -1 although its accent is stored in the result. An acute accent that does
    // not fit a following 'x' returns 2 and stores 0x78B4, the accent in the low byte.
    const int r = typed.dead ? -1 : typed.count;
    const std::string chars(reinterpret_cast<const char*>(typed.chars), std::size_t(typed.count));
    return call.returns(r, fmt::integer(r) + (typed.count ? ", " + fmt::literal(chars) : std::string()));
}

UINT WINAPI VkKeyScan(UINT uChar) {
    ApiCall call("VkKeyScan", [&] { return character(uChar); });
    const unsigned char c = static_cast<unsigned char>(uChar);
    UINT r = 0xFFFF;
    // A value above 0xFF keeps 0xFFFF; without this branch its low byte alone would be looked up.
    if (uChar > 0xFF) {
    } else if (auto stroke = key_for_char(c)) {
        // The high byte carries the modifiers, 1 for Shift: 'a' gives 0x0041 and 'A' gives 0x0141.
        r = stroke->vk | (stroke->shift ? 0x0100u : 0u);
    } else if (c == '\r' || c == '\t' || c == '\b' || c == 0x1B) {
        // Enter, Tab and Backspace are codes 13, 9 and 8, which also lie in the range of the Ctrl
        // letters below, so they must be tested first.
        r = c == '\r' ? VK_RETURN : c == '\t' ? VK_TAB : c == '\b' ? VK_BACK : VK_ESCAPE;
    } else if (c >= 1 && c <= 26) {
        // Code 3 gives 0x0243, the C key with Ctrl.
        r = 0x0200u | UINT('A' + c - 1);  // Ctrl with the letter
    }
    return call.returns(r, fmt::hex4(r));
}

void WINAPI OemToAnsi(const char FAR* lpszOemStr, char FAR* lpszWindowsStr) {
    ApiCall call("OemToAnsi", [&] { return fmt::string(lpszOemStr) + ", &buffer"; });
    if (!lpszOemStr || !readable_string(lpszOemStr)) return call.done();
    // The count includes the NUL, so the terminator goes through convert with the text, and the
    // target needs room for it.
    const std::size_t n = std::strlen(lpszOemStr) + 1;
    if (!convert(lpszOemStr, lpszWindowsStr, n, oem_to_ansi)) return call.done();
    call.done(fmt::literal(std::string_view(lpszWindowsStr, n - 1)));
}

void WINAPI AnsiToOem(const char FAR* lpszWindowsStr, char FAR* lpszOemStr) {
    ApiCall call("AnsiToOem", [&] { return fmt::string(lpszWindowsStr) + ", &buffer"; });
    if (!lpszWindowsStr || !readable_string(lpszWindowsStr)) return call.done();
    const std::size_t n = std::strlen(lpszWindowsStr) + 1;
    if (!convert(lpszWindowsStr, lpszOemStr, n, ansi_to_oem)) return call.done();
    call.done(fmt::literal(std::string_view(lpszOemStr, n - 1)));
}

void WINAPI OemToAnsiBuff(LPCSTR lpszOemStr, LPSTR lpszWindowsStr, UINT cbWindowsStr) {
    ApiCall call("OemToAnsiBuff", [&] {
        return fmt::counted_text(lpszOemStr, int(cbWindowsStr)) + ", &buffer, " + fmt::integer(long(cbWindowsStr));
    });
    // The count alone sets the length: a NUL does not stop the conversion, and none is added after
    // the last byte.
    if (!convert(lpszOemStr, lpszWindowsStr, cbWindowsStr, oem_to_ansi)) return call.done();
    call.done(fmt::literal(std::string_view(lpszWindowsStr, cbWindowsStr)));
}

void WINAPI AnsiToOemBuff(LPCSTR lpszWindowsStr, LPSTR lpszOemStr, UINT cbOemStr) {
    ApiCall call("AnsiToOemBuff", [&] {
        return fmt::counted_text(lpszWindowsStr, int(cbOemStr)) + ", &buffer, " + fmt::integer(long(cbOemStr));
    });
    // Converts exactly cbOemStr bytes, so both buffers must be at least that long.
    if (!convert(lpszWindowsStr, lpszOemStr, cbOemStr, ansi_to_oem)) return call.done();
    call.done(fmt::literal(std::string_view(lpszOemStr, cbOemStr)));
}
