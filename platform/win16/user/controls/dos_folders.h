// Folders as MS-DOS shows them to LB_DIR, CB_DIR and DlgDirList, over the session's drives
// (kernel/drive_map.h): DOS names in lower case, as Windows 3.1 lists them (aliases for host
// names that are no 8.3 names), DOS attributes (a host name starting with '.' is hidden, a file
// its owner may not write is read-only) and DOS wildcards.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16::dos {

enum Attribute : BYTE { read_only = 0x01, hidden = 0x02, system = 0x04, directory = 0x10, archive = 0x20 };

struct Entry {
    std::string name;  // the DOS name, lower case
    BYTE attributes = 0;
};

// DOS matching: name and extension apart, '*' standing for the rest of its part, '?' for any
// character or none at a part's end; without a dot the pattern takes names without extension.
bool wildcard_match(std::string_view pattern, std::string_view name);

// A host folder's entries in DOS name order (".." first below a drive's root, never "."); nothing
// when the folder cannot be read.
std::optional<std::vector<Entry>> read_host_folder(const std::string& host_folder, bool below_root);

// The items LB_DIR adds for `pattern` and DDL_ `flags`: matching files as "name.ext",
// directories as "[name]" and drives as "[-c-]", in that order.
std::vector<std::string> dir_items(const std::vector<Entry>& entries, std::string_view pattern, UINT flags,
                                   std::string_view drive_letters);

// Whether the whole file pattern names a folder (DlgDirList then lists it with "*.*").
bool names_folder(std::string_view file_pattern);
// The current directory as DlgDirList shows it ("c:\\", "c:\\sub"), and its change.
std::string current_directory();
bool change_directory(std::string_view dos_folder);

// The items of all of LB_DIR for a file pattern ("*.txt", "sub\\*.c", "c:\\sub\\*.*") against the
// current directory: nothing when it names no readable folder.
std::optional<std::vector<std::string>> list(std::string_view file_pattern, UINT flags);

}  // namespace win16::dos
