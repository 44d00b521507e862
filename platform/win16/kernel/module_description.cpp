// Describing a module descriptor as text: one "key: value" line per setting, then each resource
// with its memory flags, its menu items as a tree in the resource script's words, and its bytes.
#include "module_description.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "resource_description.h"

namespace win16 {
namespace {

// Builds one string from a ModuleDescriptor by appending to it from top to bottom. The settings
// come first in a fixed order, each set out by line() with its key padded; the resources follow,
// each handed to resource(), which writes a heading, the decoded contents and a hex dump. The
// helpers either return a fragment of a value or append to the `out` they are given, and nothing
// is kept between calls. Null strings are turned into empty ones at the point of use, so an absent
// setting and an empty one read alike.
std::string text_or_empty(const char* s) { return s ? s : ""; }

// A C string literal of the text, as the trace shows strings.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            default:
                // Where plain char is signed, a byte such as 0xE9 is negative: without the casts
                // it would print as FFFFFFE9 and be cut off by the buffer. With them it gives
                // \xE9. DEL (0x7F) is escaped too.
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string hex4(unsigned value) {
    char buf[8];
    // The mask keeps the result to four digits, so six characters and the terminator fit the
    // buffer.
    std::snprintf(buf, sizeof buf, "0x%04X", value & 0xFFFF);
    return buf;
}

void line(std::string& out, const char* key, const std::string& value) {
    char buf[32];
    // Values line up after two blanks and 21 columns. The longest key used here, "Protected mode
    // only", takes 20 with its colon, which leaves one blank; a longer key would push its value
    // out of line, and one past 28 characters would be cut. The value is appended outside the
    // buffer, so its length does not matter.
    std::snprintf(buf, sizeof buf, "  %-21s", (std::string(key) + ":").c_str());
    out += buf + value + "\n";
}

std::string version(std::uint16_t v) {
    char buf[16];
    // Major version in the high byte, minor in the low byte, both printed in decimal: 0x030A gives
    // 3.10.
    std::snprintf(buf, sizeof buf, "%u.%02u", unsigned{v} >> 8, unsigned{v} & 0xFFu);
    return buf;
}

std::string data_segment(const SegmentSettings& s) {
    std::string how;
    switch (s.data_instancing) {
        case DataInstancing::none: how = "no automatic data segment"; break;
        case DataInstancing::single: how = "one automatic data segment, shared by all instances"; break;
        case DataInstancing::multiple: how = "one automatic data segment per instance"; break;
    }
    const std::string attributes = text_or_empty(s.data);
    return attributes.empty() ? how : how + " (" + attributes + ")";
}

std::string resource_flags(std::uint16_t flags) {
    // Each of the first two bits has a word for clear as well as set; the later two are named only
    // when set. So 0x1030 gives "MOVEABLE PURE DISCARDABLE (0x1030)".
    std::string out = (flags & RES_MOVEABLE) ? "MOVEABLE" : "FIXED";
    out += (flags & RES_PURE) ? " PURE" : " IMPURE";
    if (flags & RES_PRELOAD) out += " PRELOAD";
    if (flags & RES_DISCARDABLE) out += " DISCARDABLE";
    // Bits without a name here are still shown: 0x1C30 leaves 0x0C00.
    const unsigned other = flags & ~unsigned{RES_MOVEABLE | RES_PURE | RES_PRELOAD | RES_DISCARDABLE};
    if (other) out += " " + hex4(other);
    return out + " (" + hex4(flags) + ")";
}

void hex_dump(std::string& out, std::span<const std::uint8_t> bytes) {
    for (std::size_t row = 0; row < bytes.size(); row += 16) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "      %04zX ", row);
        out += buf;
        // The last row may be short: 20 bytes make a row of 16 at 0000 and one of 4 at 0010.
        for (std::size_t i = row; i < row + 16 && i < bytes.size(); ++i) {
            std::snprintf(buf, sizeof buf, " %02X", bytes[i]);
            out += buf;
        }
        out += "\n";
    }
}

// Bytes past this many are counted, not shown: a bitmap's pixels say little as hex.
constexpr std::size_t kMaxDumpedBytes = 512;

void resource(std::string& out, const ResourceEntry& r) {
    // A null data pointer gives an empty span whatever the size field says, so everything below
    // goes by bytes.size() and not by r.size.
    const std::span<const std::uint8_t> bytes(r.data, r.data ? r.size : 0);
    const std::string word = resource_type_word(r.type);
    // A type named by a word has number 0, so that name is tried first; a number without a known
    // word falls through to "type N".
    const std::string type = r.type == 0 && r.type_name ? std::string(r.type_name)
                             : !word.empty()            ? word
                                                        : "type " + std::to_string(r.type);
    out += "  " + type + " " + text_or_empty(r.name) + ": " + resource_flags(r.flags) + ", " +
           std::to_string(bytes.size()) + " bytes\n";
    // The decoder gets all the bytes; only the dump below is cut short.
    out += describe_resource_contents(r.type, r.name, bytes, 4);
    out += "    bytes:\n";
    // first() must not be asked for more than the span holds, hence the min. Of 600 bytes, 512 are
    // dumped and "... 88 more" follows.
    hex_dump(out, bytes.first(std::min(bytes.size(), kMaxDumpedBytes)));
    if (bytes.size() > kMaxDumpedBytes) out += "      ... " + std::to_string(bytes.size() - kMaxDumpedBytes) + " more\n";
}

}  // namespace

std::string describe_module(const ModuleDescriptor& m) {
    std::string out = "Module " + text_or_empty(m.name) + (m.library ? " (library)" : "") + "\n";
    const std::string description = text_or_empty(m.description);
    if (!description.empty()) line(out, "Description", quoted(description));
    line(out, "Executable type", text_or_empty(m.exe_type) + ", expects Windows " + version(m.expected_version));
    line(out, "Protected mode only", m.protected_mode_only ? "yes" : m.real_mode ? "no (REALMODE)" : "no");
    const std::string code = text_or_empty(m.segments.code);
    line(out, "Code segments", std::to_string(m.segments.code_count) + (code.empty() ? "" : " (" + code + ")"));
    line(out, "Data segment", data_segment(m.segments));
    // The pointer is tested ahead of the count, so a null array yields no lines even with a
    // nonzero count. The export and import loops do the same.
    for (std::size_t i = 0; m.named_segments && i < m.named_segment_count; ++i) {
        const NamedSegment& s = m.named_segments[i];
        const std::string cls = text_or_empty(s.class_name), attributes = text_or_empty(s.attributes);
        line(out, "Segment", text_or_empty(s.name) + (cls.empty() ? "" : " CLASS '" + cls + "'") +
                                 (attributes.empty() ? "" : " (" + attributes + ")"));
    }
    line(out, "Local heap", std::to_string(m.heap_size) + " bytes");
    line(out, "Stack", std::to_string(m.stack_size) + " bytes");

    std::string exports;
    for (std::size_t i = 0; m.exports && i < m.export_count; ++i) {
        exports += (i ? ", " : "") + text_or_empty(m.exports[i].name) + " @" + std::to_string(m.exports[i].ordinal);
    }
    line(out, "Exports", exports.empty() ? "none" : exports);

    std::string imports;
    for (std::size_t i = 0; m.imports && i < m.import_count; ++i) {
        imports += (i ? ", " : "") + text_or_empty(m.imports[i]);
    }
    line(out, "Imports", imports.empty() ? "none" : imports);

    const std::string stub = text_or_empty(m.stub);
    line(out, "MS-DOS stub", (stub.empty() ? "the linker's own" : stub) +
                                 ": writes \"This program requires Microsoft Windows.\" and CR LF, exit status 1");

    // A null table counts as zero, which keeps the printed number in step with the resources
    // listed.
    const std::size_t count = m.resources ? m.resource_count : 0;
    out += "Resources: " + std::to_string(count) + "\n";
    for (std::size_t i = 0; i < count; ++i) resource(out, m.resources[i]);
    return out;
}

}  // namespace win16
