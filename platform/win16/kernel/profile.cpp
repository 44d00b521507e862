// INI files: one pass to read them into sections of lines, written back line for line.
#include "profile.h"

#include <algorithm>
#include <cctype>

namespace win16 {

namespace {

// Splits INI text into a preamble and sections of lines, and joins them again with CR LF endings.
// A line keeps its trimmed text beside its key and value; text() writes only the former and get()
// reads only the latter, so set() has to change both. Lookups by name take the first matching
// section, while remove_section() drops every match.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool same(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads b for as long as a lasts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// One pair of matching quotes around a value is no part of it.
std::string unquoted(std::string_view v) {
    // The size test keeps a lone quote from counting as a pair. Only the outer pair goes, and 'a"
    // stays as it is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return std::string(v);
}

}  // namespace

ProfileFile ProfileFile::parse(std::string_view text) {
    ProfileFile file;
    std::vector<Line>* lines = &file.preamble_;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Without a final newline, the rest of the text is the last line and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        std::string_view line = trim(raw);
        // The Ctrl-Z that ends an MS-DOS text file is no part of it.
        const bool ends_file = !line.empty() && line.back() == '\x1A';
        // Trimmed again, since blanks may stand before the Ctrl-Z. A line left empty by this is
        // dropped rather than kept as a blank line.
        if (ends_file) line = trim(line.substr(0, line.size() - 1));
        if (ends_file && line.empty()) continue;
        // Whatever follows the first ']' is lost: "[ Fonts ] x" becomes "Fonts". A '[' line
        // without ']' is treated as an ordinary line.
        if (line.size() >= 2 && line.front() == '[' && line.find(']') != std::string_view::npos) {
            file.sections_.push_back({std::string(trim(line.substr(1, line.find(']') - 1))), {}});
            // Taken anew after each push_back, which may move the sections.
            lines = &file.sections_.back().lines;
            continue;
        }
        Line l{std::string(line), {}, {}};
        std::size_t eq = line.find('=');
        if (!line.empty() && line.front() != ';' && eq != std::string_view::npos && !trim(line.substr(0, eq)).empty()) {
            // Split at the first '=', so "a = b=c" gives key "a" and value "b=c". Quotes stay in
            // the value until get() removes them.
            l.key = std::string(trim(line.substr(0, eq)));
            l.value = std::string(trim(line.substr(eq + 1)));
        }
        lines->push_back(std::move(l));
    }
    return file;
}

std::string ProfileFile::text() const {
    std::string out;
    auto write = [&out](const std::vector<Line>& lines) {
        for (const Line& l : lines) out += l.text + "\r\n";
    };
    write(preamble_);
    for (const Section& s : sections_) {
        out += "[" + s.name + "]\r\n";
        write(s.lines);
    }
    return out;
}

ProfileFile::Section* ProfileFile::find(std::string_view section) {
    for (Section& s : sections_)
        if (same(s.name, section)) return &s;
    return nullptr;
}

const ProfileFile::Section* ProfileFile::find(std::string_view section) const {
    return const_cast<ProfileFile*>(this)->find(section);
}

std::optional<std::string> ProfileFile::get(std::string_view section, std::string_view key) const {
    if (const Section* s = find(section))
        for (const Line& l : s->lines)
            if (!l.key.empty() && same(l.key, key)) return unquoted(l.value);
    return std::nullopt;
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const {
    std::vector<std::string> out;
    if (const Section* s = find(section))
        for (const Line& l : s->lines)
            if (!l.key.empty()) out.push_back(l.key);
    return out;
}

std::vector<std::string> ProfileFile::sections() const {
    std::vector<std::string> out;
    for (const Section& s : sections_) out.push_back(s.name);
    return out;
}

void ProfileFile::set(std::string_view section, std::string_view key, const char* value) {
    Section* s = find(section);
    if (!s) {
        // Deleting from a missing section must not create it.
        if (!value) return;
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    auto it = std::find_if(s->lines.begin(), s->lines.end(), [&](const Line& l) { return !l.key.empty() && same(l.key, key); });
    if (!value) {
        if (it != s->lines.end()) s->lines.erase(it);
        return;
    }
    if (it != s->lines.end()) {
        it->value = value;
        // The key keeps the file's spelling, but blanks around '=' go: "Port = 1" set to 2 becomes
        // "Port=2".
        it->text = it->key + "=" + value;
        return;
    }
    // A new key goes after the section's last key, ahead of the blank lines that end it.
    auto last_key = std::find_if(s->lines.rbegin(), s->lines.rend(), [](const Line& l) { return !l.key.empty(); });
    // base() points just past the line found. In a section without keys it is the beginning, so
    // the new key goes ahead of any comments there.
    s->lines.insert(last_key.base(), Line{std::string(key) + "=" + value, std::string(key), value});
}

void ProfileFile::remove_section(std::string_view section) {
    std::erase_if(sections_, [&](const Section& s) { return same(s.name, section); });
}

}  // namespace win16
