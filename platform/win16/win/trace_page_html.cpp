// Writing the session's page: the calls as JSON inside one HTML file with its style and script,
// the snapshots as base64 PNGs, so that the file needs nothing else to be read.
#include "trace_page.h"
#include "trace_page_assets.h"

#include "trace_decode.h"
#include "trace_format.h"

#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace win16 {

namespace {

// Bytes that JSON or the page's <script> element would take for something else, by byte.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[std::size_t(c)] = true;
    for (unsigned char c : {'"', '\\', '<', '>', '&'}) table[c] = true;
    return table;
}();

// Copies the bytes of `s` that need no escape from its start to `to`; how many there are. Most of a
// page is call text that needs none: where the processor has them, sixteen bytes are looked at
// and copied at a time (never past the end of `s`: `to` needs room for `s` only).
std::size_t copy_plain(std::string_view s, char* to) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // The bits of the sixteen bytes at `at` (copied) that need an escape.
    auto escapes = [&](std::size_t at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + at));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), v);
        const __m128i control = _mm_set1_epi8(0x1F);
        __m128i special = _mm_cmpeq_epi8(_mm_max_epu8(v, control), control);  // below 0x20
        for (char c : {'"', '\\', '<', '>', '&'}) special = _mm_or_si128(special, _mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
        return unsigned(_mm_movemask_epi8(special));
    };
    if (s.size() >= 16) {
        for (; i + 16 <= s.size(); i += 16)
            if (const unsigned found = escapes(i)) return i + std::size_t(std::countr_zero(found));
        if (i == s.size()) return i;
        // The last bytes, as the sixteen that end `s`: those before `i` are looked at again.
        const std::size_t last = s.size() - 16;
        const unsigned found = escapes(last) >> (i - last);
        return found ? i + std::size_t(std::countr_zero(found)) : s.size();
    }
#endif
    for (; i < s.size() && !kNeedsEscape[static_cast<unsigned char>(s[i])]; ++i) to[i] = s[i];
    return i;
}

// The page as it is made: bytes into a buffer, written to the file a megabyte at a time, so that a
// long session's page is never all in memory twice. Each piece is put with as few steps as can
// be: a page has millions of them.
class PageOut {
public:
    explicit PageOut(std::FILE* file) : file_(file), buffer_(new char[kSize + kSize / 2]) {
        end_ = buffer_.get();
        limit_ = end_ + kSize + kSize / 2;
    }

    void put(char c) {
        room(1);
        *end_++ = c;
    }
    void put(std::string_view s) {
        room(s.size());
        std::memcpy(end_, s.data(), s.size());
        end_ += s.size();
    }
    void number(long v) {
        room(24);
        end_ = std::to_chars(end_, end_ + 24, v).ptr;
    }
    // Room for `n` more bytes, to write at `at()`; `wrote(n)` counts them.
    void room(std::size_t n) {
        if (std::size_t(limit_ - end_) < n) make_room(n);
    }
    char* at() { return end_; }
    void wrote(std::size_t n) { end_ += n; }
    // Writes out what is made once it is a megabyte; everything when `all`.
    void drain(bool all = false) {
        const std::size_t n = std::size_t(end_ - buffer_.get());
        if (n == 0 || (!all && n <= kSize)) return;
        ok_ = std::fwrite(buffer_.get(), 1, n, file_) == n && ok_;
        end_ = buffer_.get();
    }
    bool ok() const { return ok_; }

private:
    static constexpr std::size_t kSize = std::size_t(1) << 20;
    // A piece larger than the room left: what is made is written first, and a piece larger than
    // the buffer gets a buffer of its size.
    void make_room(std::size_t n) {
        drain(true);
        if (n > std::size_t(limit_ - end_)) {
            buffer_.reset(new char[n]);
            end_ = buffer_.get();
            limit_ = end_ + n;
        }
    }

    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    char* end_;
    char* limit_;
    bool ok_ = true;
};

void json_string(PageOut& out, std::string_view s) {
    out.room(s.size() * 6 + 2);  // every byte escaped at most as \u00XX
    char* at = out.at();
    char* const start = at;
    *at++ = '"';
    while (true) {
        const std::size_t run = copy_plain(s, at);
        at += run;
        if (run == s.size()) break;
        const unsigned char c = static_cast<unsigned char>(s[run]);
        if (c == '"' || c == '\\') {
            *at++ = '\\';
            *at++ = char(c);
        } else if (c == '\n') {
            *at++ = '\\';
            *at++ = 'n';
        } else {
            // <, > and & too, so that the data never holds "</script>" or markup
            static constexpr char hex[] = "0123456789abcdef";
            std::memcpy(at, "\\u00", 4);
            at[4] = hex[c >> 4];
            at[5] = hex[c & 15];
            at += 6;
        }
        s.remove_prefix(run + 1);
    }
    *at++ = '"';
    out.wrote(std::size_t(at - start));
}

void base64(PageOut& out, const std::string& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.room((bytes.size() + 2) / 3 * 4);
    char* at = out.at();
    char* const start = at;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 |
                          std::uint8_t(bytes[i + 2]);
        *at++ = digits[v >> 18];
        *at++ = digits[(v >> 12) & 63];
        *at++ = digits[(v >> 6) & 63];
        *at++ = digits[v & 63];
    }
    if (i < bytes.size()) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        *at++ = digits[v >> 18];
        *at++ = digits[(v >> 12) & 63];
        *at++ = i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        *at++ = '=';
    }
    out.wrote(std::size_t(at - start));
}

// The windows that messages are for, each by its number in the page's list.
using WindowNumbers = std::map<std::uint16_t, int>;

// What the calls of a page share as they are written: the window numbers, and room for a
// message's decoded parameters.
struct CallWriter {
    PageOut& out;
    const std::deque<PageCall>& calls;
    WindowNumbers windows;
    std::string decoded;

    // One call: [id, text, tail, flags, instance, message, decoded, cause, cause kind, window, calls].
    void write(int id) {
        const PageCall& c = calls[std::size_t(id)];
        out.put('[');
        out.number(id);
        out.put(',');
        json_string(out, c.text);
        out.put(',');
        json_string(out, c.tail);
        out.put(',');
        out.number(c.flags);
        out.put(',');
        out.number(c.instance);
        out.put(',');
        decoded.clear();
        if (c.message) {
            std::string_view name = fmt::message_name(c.message->message);
            json_string(out, name.empty() ? std::string_view(fmt::message(c.message->message)) : name);
            decode_message(decoded, c.message->message, c.message->wparam, c.message->lparam);
        } else {
            json_string(out, {});
        }
        out.put(',');
        json_string(out, decoded);
        out.put(',');
        out.number(c.cause);
        out.put(',');
        out.number(c.cause_kind);
        out.put(',');
        out.number(c.message && c.message->hwnd ? windows.at(c.message->hwnd) : -1);
        out.put(",[");
        for (int child = c.first_child; child >= 0; child = calls[std::size_t(child)].next_sibling) {
            if (child != c.first_child) out.put(',');
            write(child);
        }
        out.put("]]");
    }
};

std::string html_text(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

}  // namespace

bool TracePage::write(const std::string& path, std::string& error) {
    take_snapshot();  // the screen at the end, after the last section
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write the page " + path + ": " + std::strerror(errno);
        return false;
    }
    PageOut out(f);
    out.put("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>");
    out.put(html_text(title_));
    out.put("</title>\n<style>");
    out.put(kPageStyle);
    out.put("</style></head>\n<body>\n");
    out.put(kPageBody);
    out.put("<script id=\"session\" type=\"application/json\">{\"title\":");
    json_string(out, title_);
    out.put(",\"instances\":[");
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        if (i) out.put(',');
        json_string(out, instances_[i]);
    }
    CallWriter calls{out, calls_, {}, {}};
    out.put("],\"windows\":[");
    for (const PageCall& c : calls_) {
        if (!c.message || !c.message->hwnd || calls.windows.count(c.message->hwnd)) continue;
        if (!calls.windows.empty()) out.put(',');
        calls.windows.emplace(c.message->hwnd, int(calls.windows.size()));
        json_string(out, fmt::hex4(c.message->hwnd));
    }
    out.put("],\"sections\":[");
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const PageSection& section = sections_[s];
        if (s) out.put(",\n");
        out.put("{\"title\":");
        json_string(out, section.title);
        out.put(",\"snapshot\":");
        out.number(section.snapshot);
        out.put(",\"calls\":[");
        for (std::size_t i = 0; i < section.calls.size(); ++i) {
            if (i) out.put(',');
            calls.write(section.calls[i]);
        }
        out.put("]}");
        out.drain();
    }
    out.put("],\"snapshots\":[");
    // Each as [x, y, key, PNG]: a key snapshot is the whole screen, the others go over the one
    // before at x, y.
    const std::vector<StoredSnapshot>& shots = screens_.snapshots();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        out.put(i ? ",\n[" : "\n[");
        out.number(shots[i].x);
        out.put(',');
        out.number(shots[i].y);
        out.put(shots[i].key ? ",1,\"" : ",0,\"");
        base64(out, shots[i].png);
        out.put("\"]");
        out.drain();
    }
    out.put("]}</script>\n<script>");
    out.put(kPageScript);
    out.put("</script>\n</body></html>\n");
    out.drain(true);
    const bool ok = std::fclose(f) == 0 && out.ok();
    if (!ok) error = "cannot write the page " + path;
    return ok;
}

}  // namespace win16
