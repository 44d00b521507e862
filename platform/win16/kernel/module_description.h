// The text that `win --describe PROGRAM` prints: the module settings and resources that an
// executable carries, read from its descriptor without starting the program.
#pragma once

#include <string>

#include "module_descriptor.h"

namespace win16 {

std::string describe_module(const ModuleDescriptor& module);

}  // namespace win16
