// Writing the session's page: the calls as JSON inside one HTML file with its style and script,
// the snapshots as base64 PNGs, so that the file needs nothing else to be read.
#include "trace_page.h"
#include "trace_page_assets.h"

#include "trace_decode.h"
#include "trace_format.h"

#include <array>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace win16 {

namespace {

// Bytes that JSON or the page's <script> element would take for something else, by byte: one
// look-up each, as most of a page is call text that needs no escape.
constexpr std::array<bool, 256> kNeedsEscape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[std::size_t(c)] = true;
    for (unsigned char c : {'"', '\\', '<', '>', '&'}) table[c] = true;
    return table;
}();
bool needs_escape(unsigned char c) { return kNeedsEscape[c]; }

void json_string(std::string& out, std::string_view s) {
    out += '"';
    // Most of a call's text needs no escape: copied a run at a time.
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t run = i;
        while (run < s.size() && !needs_escape(static_cast<unsigned char>(s[run]))) ++run;
        out.append(s.data() + i, run - i);
        if (run == s.size()) break;
        unsigned char c = static_cast<unsigned char>(s[run]);
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else {
            // <, > and & too, so that the data never holds "</script>" or markup
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
        i = run + 1;
    }
    out += '"';
}

void base64(std::string& out, const std::string& bytes) {
    static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16 | std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 |
                          std::uint8_t(bytes[i + 2]);
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    if (i < bytes.size()) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
}

// One call: [id, text, tail, flags, instance, message, decoded, cause, cause kind, window, calls].
void json_number(std::string& out, long v) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    out.append(digits, end);
}

// The windows that messages are for, each by its number in the page's list.
using WindowNumbers = std::map<std::uint16_t, int>;

void json_call(std::string& out, const std::deque<PageCall>& calls, const WindowNumbers& windows, int id) {
    const PageCall& c = calls[std::size_t(id)];
    out += '[';
    json_number(out, id);
    out += ',';
    json_string(out, c.text);
    out += ',';
    json_string(out, c.tail);
    out += ',';
    json_number(out, c.flags);
    out += ',';
    json_number(out, c.instance);
    out += ',';
    json_string(out, c.message ? fmt::message(c.message->message) : std::string());
    out += ',';
    json_string(out, c.message ? decode_message(c.message->message, c.message->wparam, c.message->lparam) : std::string());
    out += ',';
    json_number(out, c.cause);
    out += ',';
    json_number(out, c.cause_kind);
    out += ',';
    json_number(out, c.message && c.message->hwnd ? windows.at(c.message->hwnd) : -1);
    out += ",[";
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        if (i) out += ',';
        json_call(out, calls, windows, c.children[i]);
    }
    out += "]]";
}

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
    // Made a piece at a time and written as it grows, so that a long session's page is never
    // all in memory twice.
    std::string out;
    bool ok = true;
    auto drain = [&](std::size_t above) {
        if (out.size() <= above) return;
        ok = std::fwrite(out.data(), 1, out.size(), f) == out.size() && ok;
        out.clear();
    };
    out += "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>";
    out += html_text(title_);
    out += "</title>\n<style>";
    out += kPageStyle;
    out += "</style></head>\n<body>\n";
    out += kPageBody;
    out += "<script id=\"session\" type=\"application/json\">{\"title\":";
    json_string(out, title_);
    out += ",\"instances\":[";
    for (std::size_t i = 0; i < instances_.size(); ++i) {
        if (i) out += ',';
        json_string(out, instances_[i]);
    }
    WindowNumbers windows;
    out += "],\"windows\":[";
    for (const PageCall& c : calls_) {
        if (!c.message || !c.message->hwnd || windows.count(c.message->hwnd)) continue;
        if (!windows.empty()) out += ',';
        windows.emplace(c.message->hwnd, int(windows.size()));
        json_string(out, fmt::hex4(c.message->hwnd));
    }
    out += "],\"sections\":[";
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const PageSection& section = sections_[s];
        if (s) out += ",\n";
        out += "{\"title\":";
        json_string(out, section.title);
        out += ",\"snapshot\":" + std::to_string(section.snapshot) + ",\"calls\":[";
        for (std::size_t i = 0; i < section.calls.size(); ++i) {
            if (i) out += ',';
            json_call(out, calls_, windows, section.calls[i]);
        }
        out += "]}";
        drain(1 << 20);
    }
    out += "],\"snapshots\":[";
    // Each as [x, y, key, PNG]: a key snapshot is the whole screen, the others go over the one
    // before at x, y.
    const std::vector<StoredSnapshot>& shots = screens_.snapshots();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        out += i ? ",\n[" : "\n[";
        out += std::to_string(shots[i].x) + "," + std::to_string(shots[i].y) + (shots[i].key ? ",1,\"" : ",0,\"");
        base64(out, shots[i].png);
        out += "\"]";
        drain(1 << 20);
    }
    out += "]}</script>\n<script>";
    out += kPageScript;
    out += "</script>\n</body></html>\n";
    drain(0);
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write the page " + path;
    return ok;
}

}  // namespace win16
