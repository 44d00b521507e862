// Writing the session's page: the calls as JSON inside one HTML file with its style and script,
// the snapshots as base64 PNGs, so that the file needs nothing else to be read.
#include "trace_page.h"
#include "trace_page_assets.h"

#include "trace_format.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace win16 {

namespace {

void json_string(std::string& out, std::string_view s) {
    out += '"';
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '<': out += "\\u003c"; break;  // never "</script>" inside the data
        case '>': out += "\\u003e"; break;
        case '&': out += "\\u0026"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += ch;
            }
        }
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

// One call: [id, text, tail, flags, instance, message, hwnd, decoded, cause, cause kind, calls].
void json_call(std::string& out, const std::vector<PageCall>& calls, int id) {
    const PageCall& c = calls[std::size_t(id)];
    out += '[';
    out += std::to_string(id);
    out += ',';
    json_string(out, c.text);
    out += ',';
    json_string(out, c.tail);
    out += ',';
    out += std::to_string(c.flags);
    out += ',';
    out += std::to_string(c.instance);
    out += ',';
    json_string(out, c.message ? fmt::message(c.message->message) : std::string());
    out += ',';
    json_string(out, c.message && c.message->hwnd ? fmt::hex4(c.message->hwnd) : std::string());
    out += ',';
    json_string(out, c.decoded);
    out += ',';
    out += std::to_string(c.cause);
    out += ',';
    json_string(out, c.cause_kind);
    out += ",[";
    for (std::size_t i = 0; i < c.children.size(); ++i) {
        if (i) out += ',';
        json_call(out, calls, c.children[i]);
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
    std::string out;
    out.reserve(calls_.size() * 120 + 4096);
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
    out += "],\"sections\":[";
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        const PageSection& section = sections_[s];
        if (s) out += ",\n";
        out += "{\"title\":";
        json_string(out, section.title);
        out += ",\"snapshot\":" + std::to_string(section.snapshot) + ",\"calls\":[";
        for (std::size_t i = 0; i < section.calls.size(); ++i) {
            if (i) out += ',';
            json_call(out, calls_, section.calls[i]);
        }
        out += "]}";
    }
    out += "],\"snapshots\":[";
    for (std::size_t i = 0; i < snapshots_.size(); ++i) {
        out += i ? ",\n\"" : "\n\"";
        base64(out, snapshots_[i]);
        out += '"';
    }
    out += "]}</script>\n<script>";
    out += kPageScript;
    out += "</script>\n</body></html>\n";

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write the page " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) error = "cannot write the page " + path;
    return ok;
}

}  // namespace win16
