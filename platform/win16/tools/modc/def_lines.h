// The lines of a .def file as its reader takes them: words, quoted strings and the marks '='
// and '@', with ';' comments, CR LF line ends and a final Ctrl-Z as MS-DOS editors left them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "upper_case.h"

namespace modc {

struct DefToken {
    std::string text;
    bool quoted = false;
};

struct DefLine {
    int number = 0;
    std::vector<DefToken> tokens;  // never empty: blank lines are left out
};

// Throws InputError at an unterminated string or a character no token holds.
std::vector<DefLine> split_def_lines(std::string_view text, const std::string& file);

}  // namespace modc
