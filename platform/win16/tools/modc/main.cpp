// win16_modc: turns a program's module-definition file and resource scripts into the C++ source
// of its module descriptor. A fault in the input is one "file:line: message" line and exit
// status 1; a bad command line is exit status 2.
//
//   win16_modc --def FILE.def [--rc FILE.rc]... [-I DIR]... [-D NAME[=VALUE]]... [--cpp PROGRAM]
//              [--imports KERNEL,USER,...] [--symbol NAME] [--c-exports] [--depfile FILE] -o OUT.cpp
//
// --imports is what the build links; the tool checks that the .def names the same modules, so
// that the build's reading of IMPORTS and this one cannot drift apart.
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "descriptor_source.h"
#include "input_error.h"
#include "output_file.h"
#include "rc_preprocess.h"
#include "source_files.h"

namespace {

constexpr std::size_t kMaxInputSize = 1 << 20;
constexpr std::size_t kMaxResourceFileSize = 4 << 20;

struct Options {
    std::string def_file;
    std::vector<std::string> rc_files;
    std::string output;
    std::string depfile;
    modc::SourceOptions source;
    modc::PreprocessOptions preprocess;
    bool check_imports = false;
    std::set<std::string> imports;
};

int usage(const std::string& why) {
    std::cerr << "win16_modc: " << why << "\n"
              << "usage: win16_modc --def FILE.def [--rc FILE.rc]... [-I DIR]... [-D NAME[=VALUE]]... [--cpp PROGRAM]\n"
                 "                  [--imports LIST] [--symbol NAME] [--c-exports] [--depfile FILE] -o OUT.cpp\n";
    return 2;
}

std::string read_input(const std::string& path) {
    const std::vector<std::uint8_t> bytes = modc::read_whole_file(path, kMaxInputSize);
    return std::string(bytes.begin(), bytes.end());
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

// A name in a make rule: spaces, '#', '$' and ':' escaped as make and Ninja read them.
std::string make_escaped(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '#' || c == ':' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

// The resources of every script, each file it names found in its own folder, the first
// script's folder or the include folders, in any case.
std::vector<modc::Resource> compile_scripts(const Options& opt, std::vector<std::string>& dependencies) {
    std::vector<std::string> search = opt.preprocess.include_dirs;
    const modc::FileLoader load = [&](const std::string& name, const std::string& script, int line) {
        std::vector<std::string> dirs = {std::filesystem::path(script).parent_path().string()};
        dirs.insert(dirs.end(), search.begin(), search.end());
        const auto path = modc::find_any_case(name, dirs);
        if (!path) throw modc::InputError(script, line, "cannot find " + name);
        dependencies.push_back(*path);
        return modc::read_whole_file(*path, kMaxResourceFileSize, script, line, name);
    };
    modc::ResourceBuilder builder(load);
    for (const std::string& rc : opt.rc_files) {
        search.insert(search.begin(), std::filesystem::path(rc).parent_path().string());
        builder.add_script(modc::preprocess_script(rc, opt.preprocess, dependencies));
        search.erase(search.begin());
    }
    return builder.finish();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--def" && has_value) opt.def_file = argv[++i];
        else if (arg == "--rc" && has_value) opt.rc_files.push_back(argv[++i]);
        else if (arg == "-o" && has_value) opt.output = argv[++i];
        else if (arg == "--symbol" && has_value) opt.source.symbol = argv[++i];
        else if (arg == "--c-exports") opt.source.c_exports = true;
        else if (arg == "--depfile" && has_value) opt.depfile = argv[++i];
        else if (arg == "--cpp" && has_value) opt.preprocess.program = argv[++i];
        else if (arg == "-I" && has_value) opt.preprocess.include_dirs.push_back(argv[++i]);
        else if (arg.size() > 2 && arg.compare(0, 2, "-I") == 0) opt.preprocess.include_dirs.push_back(arg.substr(2));
        else if (arg == "-D" && has_value) opt.preprocess.defines.push_back(argv[++i]);
        else if (arg.size() > 2 && arg.compare(0, 2, "-D") == 0) opt.preprocess.defines.push_back(arg.substr(2));
        else if (arg == "--imports" && has_value) {
            opt.check_imports = true;
            opt.imports = split_list(argv[++i]);
        } else {
            return usage("unexpected argument '" + arg + "'");
        }
    }
    if (opt.def_file.empty() || opt.output.empty()) return usage("--def and -o are needed");
    for (const std::string& d : opt.preprocess.defines) {
        if (d.empty() || d[0] == '=' || d[0] == '-') return usage("-D needs NAME or NAME=VALUE");
    }

    try {
        const modc::ModuleDefinition def = modc::parse_module_definition(read_input(opt.def_file), opt.def_file);
        if (const std::string why = modc::check_symbol(opt.source.symbol, def); !why.empty()) {
            return usage("--symbol " + why);
        }
        std::vector<std::string> dependencies = {opt.def_file};
        const std::vector<modc::Resource> resources = compile_scripts(opt, dependencies);
        if (opt.check_imports) {
            const std::set<std::string> named(def.imports.begin(), def.imports.end());
            if (named != opt.imports) {
                throw modc::InputError(opt.def_file, 1,
                                       "IMPORTS names " + join(named) + " but the build links " +
                                           join(opt.imports) + "; configure the build again");
            }
        }
        const std::string source = modc::descriptor_source(def, resources, opt.source);
        if (!opt.depfile.empty()) {
            std::string rule = make_escaped(opt.output) + ":";
            for (const std::string& d : dependencies) rule += " \\\n  " + make_escaped(d);
            if (const std::string why = modc::replace_file(opt.depfile, rule + "\n"); !why.empty()) {
                std::cerr << "win16_modc: cannot write " << opt.depfile << ": " << why << "\n";
                return 1;
            }
        }
        if (const std::string why = modc::replace_file(opt.output, source); !why.empty()) {
            std::cerr << "win16_modc: cannot write " << opt.output << ": " << why << "\n";
            return 1;
        }
    } catch (const modc::InputError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "win16_modc: out of memory\n";
        return 1;
    }
    return 0;
}
