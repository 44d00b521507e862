// Names that the generated C++ source uses as C and C++ identifiers (the descriptor's symbol, the
// exported functions): checked here, so that no name from a .def or the command line can be
// anything but one identifier in that source.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace modc {

inline bool is_c_keyword(std::string_view s) {
    static constexpr std::array<std::string_view, 97> kKeywords = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
        "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
        "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
        "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
        "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
        "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
        "reinterpret_cast", "requires", "restrict", "return", "short", "signed", "sizeof", "static",
        "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
        "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
        "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq", "_Alignas", "_Bool",
        "_Generic", "_Noreturn"};
    return std::find(kKeywords.begin(), kKeywords.end(), s) != kKeywords.end();
}

// A C identifier that is no keyword of C or C++ and not reserved to the implementation (a
// leading underscore and a capital, or two underscores).
inline bool is_c_identifier(std::string_view s) {
    const auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.empty() || !alpha(s[0])) return false;
    if (!std::all_of(s.begin(), s.end(), [&](char c) { return alpha(c) || digit(c); })) return false;
    if (s.size() > 1 && s[0] == '_' && (s[1] == '_' || (s[1] >= 'A' && s[1] <= 'Z'))) return false;
    if (s.find("__") != std::string_view::npos) return false;
    return !is_c_keyword(s);
}

}  // namespace modc
