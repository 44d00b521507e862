// Reading resource scripts (.rc) into the resources a module carries, each in the binary format
// of Windows 3.1: MENU, DIALOG, STRINGTABLE, ACCELERATORS, RCDATA, ICON, CURSOR, BITMAP and
// user-defined types. One builder takes every script of a program, since string tables merge
// into blocks of 16 and icon and cursor images are numbered across the module.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script_text.h"

namespace modc {

struct Resource {
    std::uint16_t type = 0;   // win16::ResourceType; 0 for a type named by a word
    std::string type_name;    // "POEM" for a named type, else ""
    std::string name;         // upper case as stored, or "#5" for one named by number
    std::uint16_t flags = 0;  // win16::ResourceFlags
    std::vector<std::uint8_t> data;
};

// Reads a file that a script names (ICON about.ico, POEM TEXT poem.txt); throws InputError
// naming `script_file:line` when the file cannot be found or read.
using FileLoader = std::function<std::vector<std::uint8_t>(const std::string& name, const std::string& script_file,
                                                           int line)>;

class ResourceBuilder {
public:
    explicit ResourceBuilder(FileLoader load = {}) : load_(std::move(load)) {}

    // Throws InputError naming the file and line at fault.
    void add_script(const ScriptText& script);
    void add_script(std::string_view text, const std::string& file) { add_script(plain_script(text, file)); }

    // Every resource, string table blocks last, in the order first defined.
    std::vector<Resource> finish() const;

private:
    friend class ScriptReader;
    struct TableString {
        std::string text;
        std::uint16_t flags;
    };

    FileLoader load_;
    std::vector<Resource> resources_;
    std::map<std::uint16_t, TableString> strings_;  // by string id
    std::uint16_t next_image_ordinal_ = 1;           // RT_ICON and RT_CURSOR entries
};

}  // namespace modc
