// The generated source is plain aggregate initialisation, so that the descriptor is constant data
// the executable carries, with nothing to run before WinMain.
#include "descriptor_source.h"

#include <cstdio>

namespace modc {
namespace {

// A C++ string literal holding exactly the bytes of `s`. Octal escapes have a fixed length, so
// a following digit cannot run into them as it would into a hex escape.
std::string literal(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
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
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", w & 0xFFFF);
    return buf;
}

const char* instancing(win16::DataInstancing d) {
    switch (d) {
        case win16::DataInstancing::none: return "win16::DataInstancing::none";
        case win16::DataInstancing::single: return "win16::DataInstancing::single";
        case win16::DataInstancing::multiple: break;
    }
    return "win16::DataInstancing::multiple";
}

}  // namespace

std::string descriptor_source(const ModuleDefinition& def, const std::vector<MenuResource>& menus,
                              const SourceNames& names) {
    std::string out;
    out += "// The module descriptor of " + def.name + ", made by win16_modc from " + names.def_file;
    if (!names.rc_file.empty()) out += " and " + names.rc_file;
    out += ".\n// Generated at build time: edit those files, not this one.\n";
    out += "#include <windows.h>\n\n#include \"module_descriptor.h\"\n\n";

    for (const Export& e : def.exports) {
        out += "LRESULT CALLBACK " + e.name + "(HWND, UINT, WPARAM, LPARAM);\n";
    }
    if (!def.exports.empty()) out += "\n";

    out += "namespace {\n\n";
    if (!def.exports.empty()) {
        out += "const win16::ExportEntry exports[] = {\n";
        for (const Export& e : def.exports) {
            out += "    {" + literal(e.name) + ", " + std::to_string(e.ordinal) + ", &" + e.name + "},\n";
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
    for (std::size_t r = 0; r < menus.size(); ++r) {
        const std::vector<std::uint8_t> bytes = win16::encode_menu_template(menus[r].items);
        out += "// MENU " + menus[r].name + "\n";
        out += "const std::uint8_t resource" + std::to_string(r) + "[] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out += std::string(i % 12 == 0 ? "\n    " : " ") + hex_byte(bytes[i]) + ",";
        }
        out += "\n};\n\n";
    }
    if (!menus.empty()) {
        out += "const win16::ResourceEntry resources[] = {\n";
        for (std::size_t r = 0; r < menus.size(); ++r) {
            const std::string array = "resource" + std::to_string(r);
            out += "    {win16::RESTYPE_MENU, " + literal(menus[r].name) + ", " + hex_word(menus[r].flags) +
                   ", " + array + ", sizeof " + array + "},\n";
        }
        out += "};\n\n";
    }
    out += "}  // namespace\n\n";

    out += "extern const win16::ModuleDescriptor " + names.symbol + ";\n";
    out += "const win16::ModuleDescriptor " + names.symbol + " = {\n";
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
    out += def.exports.empty() ? "    nullptr, 0,\n" : "    exports, sizeof exports / sizeof exports[0],\n";
    out += def.imports.empty() ? "    nullptr, 0,\n" : "    imports, sizeof imports / sizeof imports[0],\n";
    out += menus.empty() ? "    nullptr, 0,\n" : "    resources, sizeof resources / sizeof resources[0],\n";
    out += "};\n";
    return out;
}

}  // namespace modc
