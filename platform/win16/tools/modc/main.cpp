// win16_modc: turns a program's module-definition file and resource script into the C++ source of
// its module descriptor. A fault in the input is one "file:line: message" line and exit status 1.
//
//   win16_modc --def FILE.def [--rc FILE.rc] [--imports KERNEL,USER,...] [--symbol NAME] -o OUT.cpp
//
// --imports is what the build links; the tool checks that the .def names the same modules, so
// that the build's reading of IMPORTS and this one cannot drift apart.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "descriptor_source.h"
#include "input_error.h"

namespace {

constexpr std::size_t kMaxInputSize = 1 << 20;

struct Options {
    std::string def_file;
    std::string rc_file;
    std::string output;
    std::string symbol = "win16_module";
    bool check_imports = false;
    std::set<std::string> imports;
};

int usage(const std::string& why) {
    std::cerr << "win16_modc: " << why << "\n"
              << "usage: win16_modc --def FILE.def [--rc FILE.rc] [--imports LIST] [--symbol NAME] -o OUT.cpp\n";
    return 2;
}

// Reads a whole input file; a file that cannot be read is reported as a fault of the input.
std::string read_input(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw modc::InputError(path, 0, std::string("cannot open: ") + std::strerror(errno));
    std::string text;
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxInputSize) throw modc::InputError(path, 0, "file is too large");
    }
    if (in.bad()) throw modc::InputError(path, 0, "cannot read");
    return text;
}

std::set<std::string> split_list(const std::string& list) {
    std::set<std::string> out;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty()) out.insert(item);
    }
    return out;
}

std::string join(const std::set<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : ",") + s;
    return out.empty() ? "none" : out;
}

// Writes beside the target, then renames, so that a failed run never leaves half a source.
bool write_output(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--def" && has_value) opt.def_file = argv[++i];
        else if (arg == "--rc" && has_value) opt.rc_file = argv[++i];
        else if (arg == "-o" && has_value) opt.output = argv[++i];
        else if (arg == "--symbol" && has_value) opt.symbol = argv[++i];
        else if (arg == "--imports" && has_value) {
            opt.check_imports = true;
            opt.imports = split_list(argv[++i]);
        } else {
            return usage("unexpected argument '" + arg + "'");
        }
    }
    if (opt.def_file.empty() || opt.output.empty()) return usage("--def and -o are needed");

    std::remove(opt.output.c_str());  // nothing stale is linked if this run fails
    try {
        const modc::ModuleDefinition def = modc::parse_module_definition(read_input(opt.def_file), opt.def_file);
        std::vector<modc::MenuResource> menus;
        if (!opt.rc_file.empty()) menus = modc::parse_resource_script(read_input(opt.rc_file), opt.rc_file);
        if (opt.check_imports) {
            const std::set<std::string> named(def.imports.begin(), def.imports.end());
            if (named != opt.imports) {
                throw modc::InputError(opt.def_file, 1,
                                       "IMPORTS names " + join(named) + " but the build links " +
                                           join(opt.imports) + "; configure the build again");
            }
        }
        const std::string source = modc::descriptor_source(def, menus, {opt.def_file, opt.rc_file, opt.symbol});
        if (!write_output(opt.output, source)) {
            std::cerr << "win16_modc: cannot write " << opt.output << ": " << std::strerror(errno) << "\n";
            return 1;
        }
    } catch (const modc::InputError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
