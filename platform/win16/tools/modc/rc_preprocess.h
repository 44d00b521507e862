// The C preprocessor pass over a resource script, as the resource compiler of the time made it:
// #include, #define and #if as in C, RC_INVOKED defined; of the headers and C files included
// (.h, .c) only the directives count and their C text is dropped; lines keep the file and line
// they came from. Include names match files in any case, as on MS-DOS.
#pragma once

#include <string>
#include <vector>

#include "script_text.h"

namespace modc {

struct PreprocessOptions {
    std::string program = "cpp";           // the C preprocessor to run
    std::vector<std::string> include_dirs; // -I, searched after the script's own folder
    std::vector<std::string> defines;      // -D NAME or NAME=VALUE
};

// Throws InputError: the preprocessor's first error as "FILE:LINE: message", or why it could
// not run. `dependencies` gets every file read, the script first.
ScriptText preprocess_script(const std::string& rc_file, const PreprocessOptions& options,
                             std::vector<std::string>& dependencies);

}  // namespace modc
