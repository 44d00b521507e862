// What the Open dialog knows of the file system: DOS wildcard matching, this machine's paths
// (with '/'), and reading one folder into the names its lists show.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win16::files {

// DOS wildcard matching without regard to case: '*' any run of characters, '?' any one; "*.*"
// matches every name, also one without a dot, and "NAME.*" matches "NAME".
bool wildcard_match(std::string_view pattern, std::string_view name);
// A filter's pattern list, e.g. "*.c;*.h": true when any of its patterns matches.
bool filter_match(std::string_view patterns, std::string_view name);
bool has_wildcard(std::string_view text);

// `name` against the folder `folder`: an absolute name stands alone; '.' and '..' are resolved
// by the text alone; no trailing '/' but on "/" itself.
std::string resolve(const std::string& folder, std::string_view name);
// The part after the last '/', and the part before it ("/" for a name right under the root).
std::string_view base_name(std::string_view path);
std::string folder_of(std::string_view path);

struct Listing {
    std::vector<std::string> files;    // every matching file, sorted
    std::vector<std::string> folders;  // ".." first unless at the root, then subfolders, sorted
    std::string error;                 // why the folder could not be read; empty when it could
};

// Reads `folder` whole. Names that start with '.', hold control characters or are longer than
// 255 bytes are left out, as they cannot be shown or typed. Lists sort without regard to case.
Listing read_folder(const std::string& folder, std::string_view patterns);

enum class Kind { missing, file, folder, other };
Kind kind_of(const std::string& path);

}  // namespace win16::files
