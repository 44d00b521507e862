// Writing the C++ source that defines a program's module descriptor: the settings of its .def,
// its exports as the addresses of its window procedures, and its resources as bytes.
#pragma once

#include <string>
#include <vector>

#include "module_definition.h"
#include "resource_script.h"

namespace modc {

struct SourceNames {
    std::string def_file;    // named in the opening comment
    std::string rc_file;     // "" when there is none
    std::string symbol = "win16_module";  // the descriptor's name; tests link several at once
};

std::string descriptor_source(const ModuleDefinition& def, const std::vector<MenuResource>& menus,
                              const SourceNames& names);

}  // namespace modc
