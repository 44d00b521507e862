// Reading a script's text: all of it, before the session starts, within stated limits, so that
// every line can be checked before the first one runs.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace win16 {

// A line of at most this many bytes (without its line end), a script of at most this many.
inline constexpr std::size_t kMaxScriptLine = 4096;
inline constexpr std::size_t kMaxScriptSize = std::size_t(16) << 20;

// A line that holds a command: without its comment, and without blanks at either end.
struct ScriptLine {
    int number = 0;
    std::string command;
};

// Reads the script from `fd` to its end. A UTF-8 byte-order mark at the start is skipped, a CR
// before a line's LF dropped. On failure returns false and says why in `error`, with the line
// it concerns in `error_line` (0 when it concerns the whole script).
bool read_script(int fd, std::vector<ScriptLine>& lines, int& error_line, std::string& error);

}  // namespace win16
