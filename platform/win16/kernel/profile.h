// An INI file as Windows 3.1 reads and writes it: sections and keys matched without regard to
// case, values trimmed of blanks and of one pair of enclosing quotes, comments kept as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class ProfileFile {
public:
    static ProfileFile parse(std::string_view text);
    std::string text() const;

    // The value of a key, or nothing when the section or key is missing.
    std::optional<std::string> get(std::string_view section, std::string_view key) const;
    // The keys of a section, in file order; the names of every section.
    std::vector<std::string> keys(std::string_view section) const;
    std::vector<std::string> sections() const;
    // Sets a key (adding the section and key where missing); a null value deletes the key.
    void set(std::string_view section, std::string_view key, const char* value);
    void remove_section(std::string_view section);

private:
    struct Line {
        std::string text;     // as written, for comments and blank lines
        std::string key;      // empty for a line that is no key
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;
    std::vector<Line> preamble_;  // lines before the first section
    std::vector<Section> sections_;
};

}  // namespace win16
