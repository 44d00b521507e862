// The script's text, split into the lines that hold commands.
#include "script_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace win16 {

namespace {

// Where a line's comment starts: at a '#' outside a pair of double quotes (a menu item's text in
// quotes may hold one, "#3" naming an item by its position); npos for none.
std::size_t comment_start(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#') return i;
        if (line[i] != '"') continue;
        const std::size_t close = line.find('"', i + 1);
        if (close != std::string_view::npos) i = close;
    }
    return std::string_view::npos;
}

// The command of one line: what comes before its comment, without blanks at either end.
std::string command_of(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = line.substr(0, comment_start(line));
    constexpr std::string_view blanks = " \t\v\f\r";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = line.find_last_not_of(blanks);
    return std::string(line.substr(first, last - first + 1));
}

}  // namespace

bool read_script(int fd, std::vector<ScriptLine>& lines, int& error_line, std::string& error) {
    std::string line;  // the line being read
    int number = 1;
    auto end_line = [&] {
        std::string command = command_of(line);
        if (!command.empty()) lines.push_back({number, std::move(command)});
        line.clear();
        ++number;
    };
    auto fail = [&](int at, std::string why) {
        error_line = at;
        error = std::move(why);
        return false;
    };
    auto too_long = [&] { return fail(number, "the line is longer than " + std::to_string(kMaxScriptLine) + " bytes"); };
    std::size_t total = 0;
    bool mark_checked = false;  // whether a byte-order mark was looked for
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(0, std::strerror(errno));
        if (got == 0) break;
        total += std::size_t(got);
        if (total > kMaxScriptSize) return fail(0, "it is longer than " + std::to_string(kMaxScriptSize >> 20) + " MiB");
        std::string_view chunk(buffer, std::size_t(got));
        while (!chunk.empty()) {
            const std::size_t nl = chunk.find('\n');
            line.append(chunk.substr(0, nl));
            if (!mark_checked && (line.size() >= 3 || nl != std::string_view::npos)) {
                if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
                mark_checked = true;
            }
            // A CR before the LF is not counted: it may make the limit's byte one more.
            const bool ended = nl != std::string_view::npos;
            if (line.size() - (ended && line.ends_with('\r')) > kMaxScriptLine + !ended) return too_long();
            if (!ended) break;
            end_line();
            chunk.remove_prefix(nl + 1);
        }
    }
    if (line.size() - line.ends_with('\r') > kMaxScriptLine) return too_long();
    if (!line.empty()) end_line();
    return true;
}

}  // namespace win16
