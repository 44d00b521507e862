// Text from outside shown in a message: an argument, a script line, a path.
#pragma once

#include <string>
#include <string_view>

namespace win16 {

// Text from outside (arguments, script lines, paths) as it may be shown on a terminal: control
// bytes, DEL, and bytes that are not part of a printable UTF-8 character become \xHH, so that
// no escape sequence reaches the terminal. A backslash stays as it is: paths such as C:\DOS
// read as typed, and a message that quotes a C literal is not escaped twice.
std::string printable(std::string_view text);

}  // namespace win16
