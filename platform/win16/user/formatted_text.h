// wsprintf's formatting, shared by wsprintf (arguments from a va_list) and wvsprintf (arguments
// as they lie in memory).
#pragma once

#include <windows.h>

#include <string>

namespace win16 {

// Where the arguments come from: each call takes the next one of that size.
class FormatArguments {
public:
    virtual ~FormatArguments() = default;
    virtual int next_int() = 0;
    virtual LONG next_long() = 0;
    virtual const char* next_string() = 0;
};

// The text that `format` makes, at most `limit` bytes: %[-][#][0][width][.precision][l]type
// with the types c, d, i, u, x, X, s and %% (Windows 3.1's wsprintf has no floating point).
// Without l an integer is 16 bits, as int is in Windows 3.1.
std::string format_text(const char* format, FormatArguments& args, std::size_t limit);

}  // namespace win16
