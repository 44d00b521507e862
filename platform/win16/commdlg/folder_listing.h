// What the file dialogs know of the file system: a drive's folder read as MS-DOS shows it (8.3
// names in lower case, through the session's drive mapping), and DOS file patterns.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16::files {

// A file type's pattern list, e.g. "*.c;*.h": true when any of its DOS patterns matches the name.
bool filter_match(std::string_view patterns, std::string_view name);
bool has_wildcard(std::string_view text);

struct Listing {
    std::vector<std::string> files;    // the DOS names of the matching files, lower case, sorted
    std::vector<std::string> folders;  // the DOS names of the subfolders, lower case, sorted
};

// Reads the host folder whole: every entry's DOS name made once, over one readdir. Hidden
// entries (a host name starting with '.') are left out, as the dialogs list no hidden files.
// Nothing when the folder cannot be read.
std::optional<Listing> read_folder(const std::string& host_folder, std::string_view patterns);

}  // namespace win16::files
