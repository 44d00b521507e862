// wincc: builds one Windows program of this session, as the period's compiler, resource
// compiler and linker did together.
//
//   wincc [-o PROGRAM] [-I DIR]... [-D NAME[=VALUE]]... [-W...] [-v] FILE...
//
// FILE: C and C++ sources (.c, .cpp, .cc, in any case), at most one .def and any number of .rc.
// The sources are compiled, the .def and .rc become the module descriptor (win16_modc), and the
// program is linked against the session's modules and start-up and carries its module image.
// Compiler and linker diagnostics pass through; errors in a .def or .rc are FILE:LINE: message.
// Exit status 0 when PROGRAM was built, 1 otherwise (PROGRAM is then left as it was).
#include "dos_sources.h"
#include "process.h"
#include "sdk_layout.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace wincc;

namespace {

const char kUsage[] =
    "usage: wincc [-o PROGRAM] [-I DIR]... [-D NAME[=VALUE]]... [-W...] [-v] FILE...\n"
    "Builds a Windows program of the session from C and C++ sources (.c, .cpp, .cc), at most\n"
    "one module-definition file (.def) and any number of resource scripts (.rc).\n"
    "  -o PROGRAM       the program to write; default: the .def's NAME in lower case, else the\n"
    "                   first source's name, in the current folder\n"
    "  -I DIR           look for headers (and the .rc's files) in DIR too\n"
    "  -D NAME[=VALUE]  define NAME for the sources and the .rc (e.g. -DSTRICT)\n"
    "  -W...            a warning option for the compiler (-Wl,... goes to the linker)\n"
    "  -v               show each command as it runs\n"
    "Run the program with: win ./PROGRAM\n";

struct Request {
    std::string output;
    std::vector<std::string> include_dirs, defines, warnings, linker_options;
    std::vector<fs::path> c_sources, cxx_sources, rc_files;
    fs::path def_file;
    bool verbose = false;
};

int fail(const std::string& message) {
    std::cerr << "wincc: " << message << "\n";
    return 1;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads the command line into the request; the error message, or empty. `help` is set for
// --help.
std::string parse(int argc, char** argv, Request& r, bool& help) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;  // of -o, -I, -D: joined to the option or the next word
        if (arg.size() >= 2 && (arg.starts_with("-o") || arg.starts_with("-I") || arg.starts_with("-D"))) {
            if (arg.size() > 2) value = arg.substr(2);
            else if (i + 1 < argc) value = argv[++i];
            else return arg + " needs a value";
        }
        if (arg == "--help" || arg == "-h") help = true;
        else if (arg == "-v") r.verbose = true;
        else if (arg.starts_with("-o")) r.output = value;
        else if (arg.starts_with("-I")) r.include_dirs.push_back(value);
        else if (arg.starts_with("-D")) r.defines.push_back(value);
        else if (arg.starts_with("-Wl,")) r.linker_options.push_back(arg);
        else if (arg.starts_with("-W")) r.warnings.push_back(arg);
        else if (arg.starts_with("-") && arg.size() > 1) return "unknown option " + arg;
        else {
            fs::path file(arg);
            std::string ext = lower(file.extension().string());
            if (ext == ".c") r.c_sources.push_back(file);
            else if (ext == ".cpp" || ext == ".cc" || ext == ".cxx") r.cxx_sources.push_back(file);
            else if (ext == ".rc") r.rc_files.push_back(file);
            else if (ext == ".def") {
                if (!r.def_file.empty()) return "more than one .def: " + r.def_file.string() + " and " + arg;
                r.def_file = file;
            } else {
                return arg + ": not a C or C++ source (.c, .cpp, .cc), .def or .rc";
            }
        }
    }
    if (help) return {};
    if (r.c_sources.empty() && r.cxx_sources.empty()) return "no C or C++ source given";
    return {};
}

// The NAME statement's module name, or empty.
std::string module_name(const fs::path& def) {
    std::ifstream in(def, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string word, name;
        if (words >> word && lower(word) == "name" && words >> name) return name;
    }
    return {};
}

// A folder of our own for the intermediate files, removed however the build ends.
struct WorkFolder {
    fs::path path;
    WorkFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wincc-XXXXXX";
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

std::vector<std::string> modules(const SdkLayout& sdk) {
    return {"-L" + sdk.module_dir, "-lwin16", "-Wl,-rpath," + sdk.module_dir};
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

int build(const Request& r, const SdkLayout& sdk) {
    const Toolchain& tools = toolchain();
    WorkFolder work;
    if (work.path.empty()) return fail("cannot make a folder for the build's files");

    // The module descriptor's source, from the .def (a default one names the program) and .rc.
    fs::path def = r.def_file;
    const fs::path& first = r.c_sources.empty() ? r.cxx_sources[0] : r.c_sources[0];
    std::string name = def.empty() ? "" : module_name(def);
    if (def.empty() || name.empty()) name = first.stem().string();
    if (def.empty()) {
        def = work.path / "default.def";
        std::ofstream(def) << "NAME " << name << "\nEXETYPE WINDOWS\n";
    }
    fs::path output = r.output.empty() ? fs::path(lower(name)) : fs::path(r.output);
    Command modc{sdk.modc, "--def", def.string()};
    for (const fs::path& rc : r.rc_files) append(modc, {"--rc", rc.string()});
    for (const std::string& dir : r.include_dirs) append(modc, {"-I", dir});
    append(modc, {"-I", sdk.include_dir});  // the .rc's #include <windows.h>
    for (const std::string& d : r.defines) append(modc, {"-D", d});
    if (r.cxx_sources.empty()) modc.push_back("--c-exports");  // a C program's exports are C functions
    append(modc, {"-o", (work.path / "module.cpp").string()});
    if (!run_all({modc}, r.verbose)) return 1;

    // Every source and the descriptor, compiled side by side.
    std::vector<std::string> common = tools.compile_flags;
    append(common, {"-fPIC", "-g"});
    std::erase(common, "-DNDEBUG");  // a program's own assertions hold in every build
    for (const std::string& d : r.defines) common.push_back("-D" + d);
    std::vector<std::string> own_dirs;
    for (const std::string& dir : r.include_dirs) own_dirs.push_back("-I" + dir);
    std::vector<fs::path> include_paths(r.include_dirs.begin(), r.include_dirs.end());
    DosSources sources(work.path, include_paths);
    std::vector<Command> compiles;
    std::vector<std::string> objects;
    auto compile = [&](const fs::path& source, bool cxx) -> bool {
        fs::path copy;
        std::vector<std::string> find;
        std::string error;
        if (!sources.add(source, copy, find, error)) return fail(error), false;
        std::string object = (work.path / ("obj" + std::to_string(objects.size()) + ".o")).string();
        Command c{cxx ? tools.cxx_compiler : tools.c_compiler};
        append(c, common);
        if (cxx) c.push_back("-std=gnu++17");
        append(c, cxx ? tools.lenient_cxx : tools.lenient_c);
        append(c, find);
        append(c, own_dirs);
        append(c, {"-I" + sdk.include_dir});
        append(c, r.warnings);
        // The language by our reading of the name: a compiler takes HELLO.C for C++.
        append(c, {"-x", cxx ? "c++" : "c", "-c", copy.string(), "-o", object});
        compiles.push_back(c);
        objects.push_back(object);
        return true;
    };
    for (const fs::path& s : r.c_sources)
        if (!compile(s, false)) return 1;
    for (const fs::path& s : r.cxx_sources)
        if (!compile(s, true)) return 1;
    fs::path descriptor = work.path / "module.cpp";
    std::string descriptor_object = (work.path / "descriptor.o").string();
    Command dc{tools.cxx_compiler};
    append(dc, common);
    // Constant data only: nothing to optimise or debug.
    append(dc, {"-std=gnu++17", "-O0", "-g0", "-w", "-I" + sdk.descriptor_dir, "-I" + sdk.include_dir, "-c", descriptor.string(), "-o",
                descriptor_object});
    compiles.push_back(dc);
    if (!run_all(compiles, r.verbose)) return 1;
    objects.push_back(descriptor_object);

    // The executable and its module image, side by side; then the image goes into the executable.
    fs::path staged = output.string() + ".wincc-tmp";
    std::string image = (work.path / "image.mod").string();
    Command exe{tools.cxx_compiler};
    append(exe, tools.link_flags);
    append(exe, {"-rdynamic", "-Wl,--as-needed"});
    append(exe, objects);
    exe.push_back("-Wl,--start-group");  // the start-up's libraries, in whatever order they need each other
    append(exe, sdk.startup_libraries);
    exe.push_back("-Wl,--end-group");
    append(exe, modules(sdk));
    append(exe, r.linker_options);
    append(exe, {"-o", staged.string()});
    Command mod{tools.cxx_compiler};
    append(mod, tools.link_flags);
    append(mod, {"-shared", "-Wl,-Bsymbolic", "-Wl,--as-needed"});
    append(mod, objects);
    append(mod, {"-Wl,--whole-archive", sdk.image_entry, "-Wl,--no-whole-archive"});  // nothing calls it by name
    append(mod, modules(sdk));
    append(mod, r.linker_options);
    append(mod, {"-o", image});
    bool linked = run_all({exe, mod}, r.verbose) &&
                  run_all({{tools.objcopy, "--add-section", ".win16image=" + image, "--set-section-flags",
                            ".win16image=noload,readonly", staged.string()}},
                          r.verbose);
    std::error_code ec;
    if (linked) fs::rename(staged, output, ec);
    if (!linked || ec) {
        fs::remove(staged, ec);
        return linked ? fail("cannot write " + output.string()) : 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    bool help = false;
    std::string error = parse(argc, argv, request, help);
    if (help) {
        std::cout << kUsage;
        return 0;
    }
    if (!error.empty()) {
        std::cerr << "wincc: " << error << "\n" << kUsage;
        return 1;
    }
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return build(request, find_layout(ec ? std::string(argv[0]) : self.string()));
}
