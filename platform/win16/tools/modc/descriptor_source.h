// Writing the C++ source that defines a program's module descriptor: the settings of its .def,
// its exports as the addresses of its window procedures, and its resources as bytes.
#pragma once

#include <string>
#include <vector>

#include "module_definition.h"
#include "resource_script.h"

namespace modc {

struct SourceOptions {
    std::string symbol = "win16_module";  // the descriptor's name; tests link several at once
    bool c_exports = false;               // the exported functions are C functions (extern "C")
};

// The namespace that holds the generated tables, so that no export name can meet them.
inline constexpr const char* kTablesNamespace = "win16_modc_tables";

// Why `symbol` cannot name the descriptor, or "" when it can.
std::string check_symbol(const std::string& symbol, const ModuleDefinition& def);

std::string descriptor_source(const ModuleDefinition& def, const std::vector<Resource>& resources,
                              const SourceOptions& options);

}  // namespace modc
