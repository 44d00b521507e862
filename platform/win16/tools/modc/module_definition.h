// Reading a module-definition file (.def): the module settings a program's executable header
// carries. Statements are one a line, keywords in any case, ';' starts a comment; EXPORTS and
// IMPORTS go on over the following lines up to the next statement.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "module_descriptor.h"

namespace modc {

struct Export {
    std::string name;           // the exported name
    std::string function;       // the C function it stands for: the name, or the internal
                                // name of 'name=internal'
    std::uint16_t ordinal = 0;  // given with @, or the lowest free one
    int line = 0;
};

struct Segment {
    std::string name;
    std::string class_name;  // "" when none is given
    std::string attributes;  // upper case, as written
};

// A module holds at most this many exports: ordinals are 16 bits and 0 is none.
inline constexpr std::size_t kMaxExports = 0xFFFF;

struct ModuleDefinition {
    std::string name;
    bool library = false;  // LIBRARY in place of NAME
    bool real_mode = false;
    std::string description;
    std::string exe_type = "WINDOWS";
    std::uint16_t expected_version = 0x0300;  // EXETYPE WINDOWS without a version: 3.0
    bool protected_mode_only = false;
    std::string code_attributes;
    win16::DataInstancing data_instancing = win16::DataInstancing::multiple;
    std::string data_attributes;
    std::uint16_t heap_size = 0;
    std::uint16_t stack_size = 0;
    std::string stub;
    std::vector<Segment> segments;
    std::vector<Export> exports;
    std::vector<std::string> imports;  // module names, each once, in the order first named
};

// Throws InputError naming `file` and the line at fault.
ModuleDefinition parse_module_definition(std::string_view text, const std::string& file);

// The modules a program may import: those the session provides.
bool is_known_module(std::string_view name);

}  // namespace modc
