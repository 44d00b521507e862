// Keywords of the .def and .rc languages are read in any case, and names are stored in upper
// case, as the tools of the time stored them.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace modc {

inline std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace modc
