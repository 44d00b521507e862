// A resource script as its reader sees it: lines of text, each with the file and line it came
// from, so that every error names the line the programmer wrote, even after the preprocessor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace modc {

struct SourceLine {
    int file = 0;  // index into ScriptText::files
    int line = 0;  // 1-based
    std::string text;
};

struct ScriptText {
    std::vector<std::string> files;  // as named in errors
    std::vector<SourceLine> lines;
};

// The text of one file as it stands (no preprocessing): CR LF and a final Ctrl-Z as MS-DOS
// editors left them are accepted.
inline ScriptText plain_script(std::string_view text, const std::string& file) {
    ScriptText out{{file}, {}};
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        out.lines.push_back({0, ++number, std::string(text.substr(pos, end - pos))});
        pos = end + 1;
    }
    return out;
}

}  // namespace modc
