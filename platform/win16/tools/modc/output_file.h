// Writing a file so that readers see the old one or the whole new one, never part of either.
#pragma once

#include <string>

namespace modc {

// Writes `text` to a new temporary file beside `path` (made with O_EXCL, so no link there is
// followed) and renames it over `path`. `path` must be a regular file or not exist: a folder,
// device or FIFO there is refused. On failure the old file stays as it was and no temporary is
// left. Returns "" or why it failed.
std::string replace_file(const std::string& path, const std::string& text);

}  // namespace modc
