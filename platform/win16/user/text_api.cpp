// USER's text functions: wsprintf and wvsprintf, and the case and character stepping of the
// Windows character set.
#include <windows.h>

#include "ansi_charset.h"
#include "api_call.h"
#include "formatted_text.h"
#include "trace_format.h"

#include <cstdarg>
#include <cstdint>
#include <cstring>

using namespace win16;

namespace {

constexpr std::size_t kMaxOutput = 1023;  // wsprintf writes at most 1024 bytes, the NUL included

// Feeds format_text from a C variable argument list; each call takes the next argument, so the
// order and type of the calls must match what the caller pushed.
class VaArguments : public FormatArguments {
public:
    explicit VaArguments(std::va_list& list) : list_(list) {}
    int next_int() override { return va_arg(list_, int); }
    LONG next_long() override { return va_arg(list_, LONG); }
    const char* next_string() override { return va_arg(list_, const char*); }

private:
    // A reference, so reading advances the caller's own list; the object may be used only between
    // its va_start and va_end.
    std::va_list& list_;
};

// Arguments as they lie in memory, each in a slot of its own size.
class MemoryArguments : public FormatArguments {
public:
    explicit MemoryArguments(const void* at) : at_(static_cast<const unsigned char*>(at)) {}
    int next_int() override { return take<int>(); }
    LONG next_long() override { return take<LONG>(); }
    const char* next_string() override { return take<const char*>(); }

private:
    // Copies the next value out and steps past it. memcpy is used because slots are packed without
    // padding: after a 4-byte int, a pointer starts at offset 4, whatever its alignment.
    template <class T>
    T take() {
        T v{};
        // A null list gives zeros and null strings, and does not advance.
        if (!at_) return v;
        std::memcpy(&v, at_, sizeof v);
        at_ += sizeof(T) < sizeof(int) ? sizeof(int) : sizeof(T);
        return v;
    }
    const unsigned char* at_;
};

// Writes the text and its NUL, so the buffer needs one byte more than the count returned, which
// leaves the NUL out.
int finish(ApiCall& call, LPSTR out, const std::string& text) {
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return call.returns(int(text.size()), fmt::integer(long(text.size())) + ", " + fmt::string(out));
}

// A value below 64K is one character in its low byte, not a string.
bool is_character(const void* p) { return (reinterpret_cast<std::uintptr_t>(p) >> 16) == 0; }

// Converts either one character passed in place of a pointer or a whole string in place. A null
// pointer counts as a character, so it never reaches the loop that reads the string.
LPSTR change_case(const char* name, LPSTR lpsz, unsigned char (*convert)(unsigned char)) {
    if (is_character(lpsz)) {
        // Only the low byte counts: 0x0061 is "a", and upper case returns 0x0041 in the pointer's
        // place.
        auto c = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(lpsz));
        ApiCall call(name, [&] { return fmt::hex4(c); });
        unsigned char r = convert(c);
        return call.returns(reinterpret_cast<LPSTR>(std::uintptr_t(r)), fmt::hex4(r));
    }
    ApiCall call(name, [&] { return fmt::string(lpsz); });
    for (char* p = lpsz; *p; ++p) *p = char(convert(static_cast<unsigned char>(*p)));
    return call.returns(lpsz, fmt::string(lpsz));
}

}  // namespace

int FAR CDECL wsprintf(LPSTR lpszOutput, LPCSTR lpszFormat, ...) {
    ApiCall call("wsprintf", [&] { return std::string(lpszOutput ? "&buffer" : "NULL") + ", " + fmt::string(lpszFormat) + ", ..."; });
    if (call.failing() || !lpszOutput || !lpszFormat) return call.returns(0, "0");
    std::va_list list;
    va_start(list, lpszFormat);
    VaArguments args(list);
    // The text is complete before the output is touched, so an argument string may lie in the
    // output buffer.
    std::string text = format_text(lpszFormat, args, kMaxOutput);
    va_end(list);
    return finish(call, lpszOutput, text);
}

int WINAPI wvsprintf(LPSTR lpszOutput, LPCSTR lpszFormat, const void FAR* lpvArgList) {
    ApiCall call("wvsprintf", [&] { return std::string(lpszOutput ? "&buffer" : "NULL") + ", " + fmt::string(lpszFormat) + ", ..."; });
    if (call.failing() || !lpszOutput || !lpszFormat) return call.returns(0, "0");
    MemoryArguments args(lpvArgList);
    return finish(call, lpszOutput, format_text(lpszFormat, args, kMaxOutput));
}

LPSTR WINAPI AnsiUpper(LPSTR lpsz) { return change_case("AnsiUpper", lpsz, ansi_upper); }

LPSTR WINAPI AnsiLower(LPSTR lpsz) { return change_case("AnsiLower", lpsz, ansi_lower); }

LPSTR WINAPI AnsiNext(LPCSTR lpchCurrentChar) {
    ApiCall call("AnsiNext", [&] { return fmt::string(lpchCurrentChar); });
    if (!lpchCurrentChar) return call.returns<LPSTR>(nullptr, "NULL");
    // At the NUL it stays where it is, so repeated stepping cannot leave the string.
    LPSTR r = const_cast<LPSTR>(*lpchCurrentChar ? lpchCurrentChar + 1 : lpchCurrentChar);
    return call.returns(r, fmt::string(r));
}

LPSTR WINAPI AnsiPrev(LPCSTR lpchStart, LPCSTR lpchCurrentChar) {
    ApiCall call("AnsiPrev", [&] { return fmt::string(lpchStart) + ", " + fmt::string(lpchCurrentChar); });
    if (!lpchStart || !lpchCurrentChar) return call.returns<LPSTR>(nullptr, "NULL");
    // At or before the start it gives the start, so stepping back stops there.
    LPSTR r = const_cast<LPSTR>(lpchCurrentChar > lpchStart ? lpchCurrentChar - 1 : lpchStart);
    return call.returns(r, fmt::string(r));
}
