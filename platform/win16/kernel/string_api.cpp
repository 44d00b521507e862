// KERNEL's string functions. lstrcmp orders as a dictionary does, letter before case ("apple" <
// "Banana"; of two words that differ only in case, the lower-case one first); lstrcmpi ignores
// case. Both answer -1, 0 or 1. A null string reads as empty; a null destination fails the call.
#include <windows.h>

#include "ansi_charset.h"
#include "api_call.h"
#include "far_pointers.h"
#include "trace_format.h"

#include <cstring>
#include <string_view>

using namespace win16;

namespace {

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int compare(const char* a, const char* b, bool ignore_case) {
    a = a ? a : "";
    b = b ? b : "";
    int case_order = 0;  // the first difference in case alone, when the letters all agree
    for (;; ++a, ++b) {
        auto x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        unsigned char ux = ansi_upper(x), uy = ansi_upper(y);
        if (ux != uy) return sign(int(ux) - int(uy));
        if (x != y && !case_order) case_order = x == ux ? 1 : -1;  // lower case first
        if (!x) break;
    }
    return ignore_case ? 0 : case_order;
}

// The source of lstrcpyn as far as the call reads it: a source need not be NUL-terminated
// within cChars, so the trace never reads past what the copy takes.
std::string source_prefix(const char* s, int cChars) {
    if (!s || cChars <= 0) return fmt::string(s);
    std::size_t limit = std::size_t(cChars - 1);
    if (readable_string(s, limit)) return fmt::string(s);
    if (!readable(s, limit)) return fmt::pointer(s);
    return fmt::literal(std::string_view(s, limit));
}

}  // namespace

LPSTR WINAPI lstrcpy(LPSTR lpszString1, LPCSTR lpszString2) {
    ApiCall call("lstrcpy", [&] { return std::string(lpszString1 ? "&buffer" : "NULL") + ", " + fmt::string(lpszString2); });
    if (call.failing() || !lpszString1) return call.returns<LPSTR>(nullptr, "NULL");
    std::memmove(lpszString1, lpszString2 ? lpszString2 : "", lpszString2 ? std::strlen(lpszString2) + 1 : 1);
    return call.returns(lpszString1, fmt::string(lpszString1));
}

LPSTR WINAPI lstrcpyn(LPSTR lpszString1, LPCSTR lpszString2, int cChars) {
    ApiCall call("lstrcpyn", [&] {
        return std::string(lpszString1 ? "&buffer" : "NULL") + ", " + source_prefix(lpszString2, cChars) + ", " +
               fmt::integer(cChars);
    });
    if (call.failing() || !lpszString1 || cChars <= 0) return call.returns<LPSTR>(nullptr, "NULL");
    std::size_t n = lpszString2 ? strnlen(lpszString2, std::size_t(cChars - 1)) : 0;
    if (n) std::memmove(lpszString1, lpszString2, n);
    lpszString1[n] = '\0';
    return call.returns(lpszString1, fmt::string(lpszString1));
}

LPSTR WINAPI lstrcat(LPSTR lpszString1, LPCSTR lpszString2) {
    ApiCall call("lstrcat", [&] { return fmt::string(lpszString1) + ", " + fmt::string(lpszString2); });
    if (call.failing() || !lpszString1) return call.returns<LPSTR>(nullptr, "NULL");
    if (lpszString2) std::memmove(lpszString1 + std::strlen(lpszString1), lpszString2, std::strlen(lpszString2) + 1);
    return call.returns(lpszString1, fmt::string(lpszString1));
}

int WINAPI lstrlen(LPCSTR lpszString) {
    ApiCall call("lstrlen", [&] { return fmt::string(lpszString); });
    int n = lpszString ? int(std::strlen(lpszString)) : 0;
    return call.returns(n, fmt::integer(n));
}

int WINAPI lstrcmp(LPCSTR lpszString1, LPCSTR lpszString2) {
    ApiCall call("lstrcmp", [&] { return fmt::string(lpszString1) + ", " + fmt::string(lpszString2); });
    int r = compare(lpszString1, lpszString2, false);
    return call.returns(r, fmt::integer(r));
}

int WINAPI lstrcmpi(LPCSTR lpszString1, LPCSTR lpszString2) {
    ApiCall call("lstrcmpi", [&] { return fmt::string(lpszString1) + ", " + fmt::string(lpszString2); });
    int r = compare(lpszString1, lpszString2, true);
    return call.returns(r, fmt::integer(r));
}
