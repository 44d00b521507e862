// Sources as MS-DOS kept them: file names without regard to case, CR LF line ends, a Ctrl-Z at
// the end. Each source, and every header that it includes from its folder or an -I folder, is
// copied into the build's own folder under the name that its #include spells, cut at its
// Ctrl-Z and headed by a #line naming the original; so `#include "sysmets.h"` finds SYSMETS.H and
// the compiler's diagnostics name the program's own files.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace wincc {

class DosSources {
public:
    DosSources(std::filesystem::path work, std::vector<std::filesystem::path> include_dirs);

    // The copy of `source` to compile, with the options that find its headers; false, with the
    // reason in `error`, when the source cannot be read.
    bool add(const std::filesystem::path& source, std::filesystem::path& copy, std::vector<std::string>& options,
             std::string& error);

private:
    void copy_file(const std::filesystem::path& original, const std::filesystem::path& copy);
    void follow_includes(const std::string& text, const std::filesystem::path& original,
                         const std::filesystem::path& copy);

    std::filesystem::path work_;
    std::vector<std::filesystem::path> include_dirs_;
    std::map<std::filesystem::path, std::filesystem::path> roots_;  // a source folder's copy folder
    std::map<std::filesystem::path, bool> copied_;
};

// `name` (parts separated by / or \) inside `dir`, each part matched without regard to case; empty
// when there is none.
std::filesystem::path find_without_case(const std::filesystem::path& dir, const std::string& name);

// The text as the compiler should see it: up to its first Ctrl-Z.
std::string dos_text(std::string text);

}  // namespace wincc
