// The generated source is plain aggregate initialisation, so that the descriptor is constant data
// the executable carries, with nothing to run before WinMain.
#include "descriptor_source.h"

#include <cstdio>
#include <iterator>
#include <set>

#include "c_identifier.h"

namespace modc {
namespace {

// A C++ string literal holding exactly the bytes of `s`. Octal escapes have a fixed length, so
// a following digit cannot run into them as it would into a hex escape.
std::string literal(const std::string& s) {
    // Byte 7 followed by the digit 1 comes out as \0071, which the compiler reads as byte 7 and
    // then '1', because an octal escape takes at most three digits.
    std::string out = "\"";
    for (const char c : s) {
        // Through a signed char, a byte such as 0xE9 would be negative: it would print as a long
        // octal number and no longer fit the three digits that buf is sized for.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u >= 0x20 && u < 0x7F && c != '?') {  // '?' would risk a trigraph
            out += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", u);
            out += buf;
        }
    }
    return out + "\"";
}

std::string hex_byte(std::uint8_t b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

std::string hex_word(unsigned w) {
    // The mask keeps the result to four digits, so the six characters and the terminator fit in
    // buf whatever the caller passes.
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", w & 0xFFFF);
    return buf;
}

// The multiple case leaves the switch for the final return, so a value outside the enumeration
// also yields a valid name.
const char* instancing(win16::DataInstancing d) {
    switch (d) {
        case win16::DataInstancing::none: return "win16::DataInstancing::none";
        case win16::DataInstancing::single: return "win16::DataInstancing::single";
        case win16::DataInstancing::multiple: break;
    }
    return "win16::DataInstancing::multiple";
}

// The index is the numeric resource type. Numbers without a word hold "", and the caller then
// writes no remark; the word goes only into a comment in the generated source, never into its
// data.
const char* type_word(const Resource& r) {
    static const char* const kWords[] = {"", "CURSOR", "BITMAP", "ICON", "MENU", "DIALOG", "STRINGTABLE", "FONTDIR",
                                         "FONT", "ACCELERATORS", "RCDATA", "", "GROUP_CURSOR", "", "GROUP_ICON"};
    return r.type < std::size(kWords) ? kWords[r.type] : "";
}

}  // namespace

// main calls this before descriptor_source, which pastes the symbol into the source without
// checking it again. A new global name in the generated source needs a test here too.
std::string check_symbol(const std::string& symbol, const ModuleDefinition& def) {
    if (!is_c_identifier(symbol)) return "'" + symbol + "' cannot be a C++ name";
    // The descriptor is defined at global scope, where a namespace of the same name already
    // stands, so the generated source would not compile.
    if (symbol == kTablesNamespace) return "'" + symbol + "' is the generated tables' own name";
    for (const Export& e : def.exports) {
        // Exported functions are declared at global scope as well, and one name cannot be both a
        // function and an object there.
        if (e.function == symbol) return "'" + symbol + "' is also an exported function";
    }
    return {};
}

// Names from the .def and .rc reach the source only as string literals (and exported functions
// as checked identifiers), so no file or resource name can change what the source says.
std::string descriptor_source(const ModuleDefinition& def, const std::vector<Resource>& resources,
                              const SourceOptions& options) {
    // The text is built in the order the compiler needs it: function declarations, then the tables
    // that take their addresses, then the descriptor that points to the tables and takes their
    // sizes.
    std::string out;
    out += "// A module descriptor, made by win16_modc from a .def file and resource scripts.\n";
    out += "// Generated at build time: edit those files, not this one.\n";
    out += "#include <windows.h>\n\n#include \"module_descriptor.h\"\n\n";

    // Several exports may share one internal function. With A=Proc and B=Proc, Proc is declared
    // once here, while the exports table below still gets a row for each name.
    std::set<std::string> declared;
    for (const Export& e : def.exports) {
        if (!declared.insert(e.function).second) continue;
        out += std::string(options.c_exports ? "extern \"C\" " : "") + "LRESULT CALLBACK " + e.function +
               "(HWND, UINT, WPARAM, LPARAM);\n";
    }
    if (!def.exports.empty()) out += "\n";

    out += std::string("namespace ") + kTablesNamespace + " {\n\n";
    // C++ has no empty arrays, so a table without entries is left out altogether. The descriptor
    // must then test the same condition and write nullptr and 0 instead of naming the table.
    if (!def.exports.empty()) {
        out += "const win16::ExportEntry exports[] = {\n";
        for (const Export& e : def.exports) {
            // The leading :: looks the function up at global scope. Without it, a function called
            // exports or segments would be hidden by the table of that name in this namespace.
            out += "    {" + literal(e.name) + ", " + std::to_string(e.ordinal) + ", &::" + e.function + "},\n";
        }
        out += "};\n\n";
    }
    if (!def.imports.empty()) {
        out += "const char* const imports[] = {";
        for (std::size_t i = 0; i < def.imports.size(); ++i) {
            out += (i ? ", " : "") + literal(def.imports[i]);
        }
        out += "};\n\n";
    }
    if (!def.segments.empty()) {
        out += "const win16::NamedSegment segments[] = {\n";
        for (const Segment& seg : def.segments) {
            out += "    {" + literal(seg.name) + ", " + literal(seg.class_name) + ", " + literal(seg.attributes) + "},\n";
        }
        out += "};\n\n";
    }
    for (std::size_t r = 0; r < resources.size(); ++r) {
        const std::vector<std::uint8_t>& bytes = resources[r].data;
        // Arrays are named by position, resource0, resource1 and so on, and the resources table
        // below must count in the same order to pair each entry with its bytes.
        out += "const std::uint8_t resource" + std::to_string(r) + "[] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // A new row starts at every twelfth byte: indexes 0, 12, 24. The trailing comma is
            // allowed in an initialiser list.
            out += std::string(i % 12 == 0 ? "\n    " : " ") + hex_byte(bytes[i]) + ",";
        }
        if (bytes.empty()) out += "0";  // an array cannot be empty; the size below says 0
        out += "\n};\n\n";
    }
    if (!resources.empty()) {
        out += "const win16::ResourceEntry resources[] = {\n";
        for (std::size_t r = 0; r < resources.size(); ++r) {
            const Resource& res = resources[r];
            const std::string array = "resource" + std::to_string(r);
            // The size is left to the compiler as sizeof the array, except for an empty resource,
            // whose array holds one filler byte and would otherwise count as 1.
            out += "    {" + std::to_string(res.type) + ", " + literal(res.name) + ", " + hex_word(res.flags) + ", " +
                   array + ", " + (res.data.empty() ? std::string("0") : "sizeof " + array) + ", " +
                   (res.type_name.empty() ? std::string("nullptr") : literal(res.type_name)) + "},";
            if (*type_word(res)) out += "  // " + std::string(type_word(res));
            out += "\n";
        }
        out += "};\n\n";
    }
    out += std::string("}  // namespace ") + kTablesNamespace + "\n\n";

    const std::string t = std::string(kTablesNamespace) + "::";
    // A const object at namespace scope has internal linkage in C++. This extern declaration ahead
    // of the definition lets other source files link to the descriptor.
    out += "extern const win16::ModuleDescriptor " + options.symbol + ";\n";
    out += "const win16::ModuleDescriptor " + options.symbol + " = {\n";
    // From here on the values are matched to the members of win16::ModuleDescriptor by position
    // alone, so a member added or moved there needs the same change in these lines.
    out += "    " + literal(def.name) + ",\n";
    out += "    " + literal(def.description) + ",\n";
    out += "    " + literal(def.exe_type) + ",\n";
    out += "    " + hex_word(def.expected_version) + ",\n";
    out += std::string("    ") + (def.protected_mode_only ? "true" : "false") + ",\n";
    out += "    {1, " + literal(def.code_attributes) + ", " + instancing(def.data_instancing) + ", " +
           literal(def.data_attributes) + "},\n";
    out += "    " + std::to_string(def.heap_size) + ",\n";
    out += "    " + std::to_string(def.stack_size) + ",\n";
    out += "    " + literal(def.stub) + ",\n";
    // The entry count is the table's size divided by that of its first element, so it follows the
    // rows written above without a separate number to keep in step.
    out += def.exports.empty() ? "    nullptr, 0,\n" : "    " + t + "exports, sizeof " + t + "exports / sizeof " + t + "exports[0],\n";
    out += def.imports.empty() ? "    nullptr, 0,\n" : "    " + t + "imports, sizeof " + t + "imports / sizeof " + t + "imports[0],\n";
    out += resources.empty() ? "    nullptr, 0,\n" : "    " + t + "resources, sizeof " + t + "resources / sizeof " + t + "resources[0],\n";
    out += std::string("    ") + (def.library ? "true" : "false") + ", " + (def.real_mode ? "true" : "false") + ",\n";
    out += def.segments.empty() ? "    nullptr, 0,\n" : "    " + t + "segments, sizeof " + t + "segments / sizeof " + t + "segments[0],\n";
    out += "};\n";
    return out;
}

}  // namespace modc
