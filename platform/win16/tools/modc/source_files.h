// Finding and reading the files a program's sources name, as MS-DOS found them: a name in any
// case finds the file (about1.ico finds ABOUT1.ICO), and '\' separates folders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modc {

// The path of the file `name` names, looked up in `dirs` in order (an absolute name as it is),
// each part of it matched regardless of case when the exact name is not there.
std::optional<std::string> find_any_case(const std::string& name, const std::vector<std::string>& dirs);

// A whole regular file of at most `limit` bytes; throws InputError naming `shown` (and `line`
// of `in_file` when the file was named there), never blocking on a device or FIFO.
std::vector<std::uint8_t> read_whole_file(const std::string& path, std::size_t limit, const std::string& in_file = "",
                                          int line = 0, const std::string& shown = "");

}  // namespace modc
