// Where wincc finds the headers, the modules, the start-up and the tools: in the build tree it
// was built in, or, installed, under its PREFIX (PREFIX/bin/wincc beside PREFIX/include/win16).
#pragma once

#include <string>
#include <vector>

namespace wincc {

struct SdkLayout {
    std::string include_dir;      // windows.h and the other headers of a program
    std::string descriptor_dir;   // module_descriptor.h, for the module descriptor's source
    std::string module_dir;       // libwin16.so, as the program finds it at run time
    std::string modc;             // the .def and .rc compiler
    std::vector<std::string> startup_libraries;  // the start-up and session, linked into the executable
    std::string image_entry;      // the module image's entry point
};

// The layout for the wincc at `self` (the path of the running executable).
SdkLayout find_layout(const std::string& self);

// How the build that wincc belongs to compiles and links: compilers, word size, sanitizers.
struct Toolchain {
    std::string c_compiler;
    std::string cxx_compiler;
    std::string objcopy;
    std::vector<std::string> compile_flags;
    std::vector<std::string> link_flags;
    std::vector<std::string> lenient_c;    // the period's C: NULL passed as a handle, and such
    std::vector<std::string> lenient_cxx;
};

const Toolchain& toolchain();

}  // namespace wincc
