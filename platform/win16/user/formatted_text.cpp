// The conversions of wsprintf.
#include "formatted_text.h"

#include <cstdio>
#include <cstring>

namespace win16 {

// Walks the format once, copying plain characters and turning each conversion into a `body` that
// is then given its precision and, after that, its width. Arguments are drawn from FormatArguments
// strictly in format order, with the size the conversion asks for, so a wrong size would shift all
// later ones. The format must be a NUL-terminated string.
std::string format_text(const char* format, FormatArguments& args, std::size_t limit) {
    std::string out;
    for (const char* p = format; *p && out.size() < limit; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        // Kept so that an unknown conversion can be copied out exactly as written.
        const char* start = p++;
        bool left = false, alternate = false, zero = false, is_long = false;
        // Flags may come in any order and repeat. A leading 0 has to be taken here, before the
        // width: "%05d" means zero padding and width 5.
        for (;; ++p) {
            if (*p == '-') left = true;
            else if (*p == '#') alternate = true;
            else if (*p == '0') zero = true;
            else break;
        }
        // A precision of -1 means none was given, which differs from an explicit 0. The 1024 test
        // stops both numbers from growing until they overflow.
        int width = 0, precision = -1;
        while (*p >= '0' && *p <= '9' && width < 1024) width = width * 10 + (*p++ - '0');
        if (*p == '.') {
            precision = 0;
            ++p;
            while (*p >= '0' && *p <= '9' && precision < 1024) precision = precision * 10 + (*p++ - '0');
        }
        if (*p == 'l' || *p == 'L') {
            is_long = true;
            ++p;
        }
        std::string body;
        switch (*p) {
            case 'd':
            case 'i': {
                // The cast to short restores the sign of a 16-bit value: 0xFFFF prints as -1 here
                // and as 65535 under %u.
                long v = is_long ? long(args.next_long()) : long(short(args.next_int()));
                body = std::to_string(v);
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                unsigned long v = is_long ? (unsigned long)(DWORD(args.next_long())) : (unsigned long)(WORD(args.next_int()));
                char buf[32];
                std::snprintf(buf, sizeof buf, *p == 'u' ? "%lu" : *p == 'x' ? "%lx" : "%lX", v);
                body = buf;
                if (alternate && *p != 'u' && v) body = (*p == 'x' ? "0x" : "0X") + body;
                break;
            }
            case 'c':
                body = std::string(1, char(args.next_int()));
                break;
            case 's': {
                const char* s = args.next_string();
                if (!s) s = "(null)";
                // With a precision, strnlen looks at no more than that many bytes, so the string
                // need not be terminated within them: "%.3s" of "hello" gives "hel".
                body = precision >= 0 ? std::string(s, strnlen(s, std::size_t(precision))) : std::string(s);
                break;
            }
            case '%':
                body = "%";
                break;
            default:  // not a conversion: the text stands as written
                // No argument is consumed, and `continue` skips the padding. If the format ended
                // inside the conversion, p steps back so that the loop's ++p lands on the NUL
                // again instead of running past it.
                out.append(start, std::size_t(p - start) + (*p ? 1 : 0));
                if (!*p) --p;
                continue;
        }
        // For numbers, precision is a minimum digit count, with the sign set aside first: -5 under
        // "%.3d" becomes -005.
        if (precision >= 0 && *p != 's' && *p != 'c' && *p != '%') {
            bool negative = !body.empty() && body[0] == '-';
            std::string digits = negative ? body.substr(1) : body;
            if (digits.size() < std::size_t(precision)) digits.insert(0, std::size_t(precision) - digits.size(), '0');
            body = (negative ? "-" : "") + digits;
        }
        if (body.size() < std::size_t(width)) {
            std::size_t pad = std::size_t(width) - body.size();
            // Left alignment overrides zero padding. Zeros go in after a minus sign, so -42 under
            // "%05d" gives -0042.
            if (left) body.append(pad, ' ');
            else if (zero && *p != 's' && *p != 'c') body.insert(body[0] == '-' ? 1 : 0, pad, '0');
            else body.insert(0, pad, ' ');
        }
        out += body;
    }
    // The loop tests the limit only between conversions, so the last one can overshoot it.
    if (out.size() > limit) out.resize(limit);
    return out;
}

}  // namespace win16
