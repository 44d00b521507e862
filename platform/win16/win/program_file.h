// Whether a file is a Windows program of this session: an executable that carries a module
// image (the ELF section .win16image). Only the file's headers are read, so checking a program
// runs nothing of it.
#pragma once

#include <string>

namespace win16 {

// Empty when `path` is such a program; else the one line that says why not, naming it as
// `name` (what the person typed; shown as is, so the caller escapes it for a terminal): "program 'NAME' not found" or "NAME is not a Windows program".
std::string check_program(const std::string& path, const std::string& name);

}  // namespace win16
