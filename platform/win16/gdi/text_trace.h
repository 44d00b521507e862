// How the text calls show what a program passes: a counted string (-1: up to its NUL), a
// rectangle and an array of integers, each checked before it is read.
#pragma once

#include <windows.h>

#include "far_pointers.h"
#include "trace_format.h"

#include <cstring>
#include <string>
#include <string_view>

namespace win16::fmt {

// The string of `count` bytes; a negative count shows it up to its NUL.
inline std::string counted_text(LPCSTR s, int count) {
    if (!s) return "NULL";
    if (count < 0) return string(s);
    if (!readable(s, std::size_t(count))) return pointer(s);
    return literal(std::string_view(s, std::size_t(count)));
}

inline std::string rect_at(const RECT* r) {
    if (!r || !readable(r, sizeof *r)) return pointer(r);
    return rect(*r);
}

inline std::string integers(const int* values, int count) {
    if (!values || count < 0 || !readable(values, sizeof(int) * std::size_t(count))) return pointer(values);
    std::string out = "{";
    for (int i = 0; i < count; ++i) out += (i ? ", " : "") + integer(values[i]);
    return out + "}";
}

}  // namespace win16::fmt
