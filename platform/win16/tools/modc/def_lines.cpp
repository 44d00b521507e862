// The .def tokenizer.
#include "def_lines.h"

#include <cctype>
#include <cstdio>

#include "input_error.h"

namespace modc {
namespace {

// A dot stays inside a word, so KERNEL.12 and 3.10 each arrive as one token and the reader splits
// them later. The cast matters because isalnum is undefined for a negative char.
bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '$' ||
           c == '?' || c == '-' || c == '\\' || c == ':';
}

}  // namespace

// Lines are counted from 1 with blank and comment lines included, so the number kept in each
// DefLine matches what an editor shows.
std::vector<DefLine> split_def_lines(std::string_view text, const std::string& file) {
    text = text.substr(0, text.find('\x1A'));  // Ctrl-Z ends a file, as MS-DOS editors wrote it
    std::vector<DefLine> lines;
    int number = 0;
    std::size_t pos = 0;
    // When the text ends in a newline the loop runs once more on an empty line, which yields no
    // tokens and is dropped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        ++number;
        DefLine line{number, {}};
        for (std::size_t i = 0; i < raw.size();) {
            const char c = raw[i];
            if (c == ';') break;
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++i;
            } else if (c == '\'' || c == '"') {
                // Only the mark that opened the string closes it, so the other kind of quote, or a
                // ';', can stand inside. Empty quotes give an empty token that is still marked
                // quoted.
                const std::size_t close = raw.find(c, i + 1);
                if (close == std::string_view::npos) throw InputError(file, number, "unterminated string");
                line.tokens.push_back({std::string(raw.substr(i + 1, close - i - 1)), true});
                i = close + 1;
            } else if (c == '=' || c == '@') {
                line.tokens.push_back({std::string(1, c), false});
                ++i;
            } else if (is_word_char(c)) {
                std::size_t j = i;
                while (j < raw.size() && is_word_char(raw[j])) ++j;
                line.tokens.push_back({std::string(raw.substr(i, j - i)), false});
                i = j;
            } else {
                const auto u = static_cast<unsigned char>(c);
                char shown[8];
                std::snprintf(shown, sizeof shown, u < 0x20 || u >= 0x7F ? "0x%02X" : "'%c'", u);
                throw InputError(file, number, std::string("unexpected character ") + shown);
            }
        }
        if (!line.tokens.empty()) lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

}  // namespace modc
