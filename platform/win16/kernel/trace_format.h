// How values look in the trace: handles and message parameters in hex, strings as C literals,
// constants by their names, records as {field=value, ...}.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace win16::fmt {

struct Name {
    std::uint32_t value;
    const char* name;
};

std::string hex4(std::uint32_t v);
std::string hex8(std::uint32_t v);
template <int K>
std::string handle(Win16Handle<K> h) {
    return h ? hex4(h.value) : std::string("NULL");
}
inline std::string wparam(WPARAM w) { return hex4(w); }
inline std::string lparam(LPARAM l) { return hex8(std::uint32_t(l)); }
std::string integer(long v);

// A C string literal of exactly these bytes.
std::string literal(std::string_view bytes);
// A NUL-terminated string, or NULL; a pointer to nothing readable as the number it is.
std::string string(const char* s);
// A pointer to a record that cannot be read: NULL, or the number it is.
std::string pointer(const void* p);
// A list of NUL-separated strings up to and including the final double NUL.
std::string string_list(const char* s);
// A resource name: MAKEINTRESOURCE values by their name in the table (or decimal), else a string.
std::string resource(const char* s, std::span<const Name> names);

// A value by its name in the table, else decimal.
std::string named(std::uint32_t v, std::span<const Name> names);
// Flags joined by '|'; bits without a name shown in hex; 0 as the table's zero name or "0".
std::string flags(std::uint32_t v, std::span<const Name> names);

std::string message(UINT msg);
// A virtual key: 'A' and '0' for letters and digits, VK_ names, else vk=0x00NN.
std::string virtual_key(std::uint16_t vk);
// A message's name, or empty for one without a name.
std::string_view message_name(UINT msg);
std::string proc(WINDOWPROC p);
std::string message_box_style(UINT style);

std::string point(const POINT& p);
std::string rect(const RECT& r);
std::string msg(const MSG& m);
std::string wndclass(const WNDCLASS& wc);
std::string paintstruct(const PAINTSTRUCT& ps);
std::string bytes(const BYTE* data, std::size_t n);

// Name tables of the constants that calls take.
extern const std::span<const Name> class_styles;
extern const std::span<const Name> window_styles;
extern const std::span<const Name> show_states;
extern const std::span<const Name> system_metrics;
extern const std::span<const Name> stock_objects;
extern const std::span<const Name> icon_names;
extern const std::span<const Name> cursor_names;
extern const std::span<const Name> global_flags;

// The inverse of message(): a WM_ name or a number; false when it is neither.
bool parse_message(std::string_view text, UINT& out);

}  // namespace win16::fmt
