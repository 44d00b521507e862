// The tokens of a resource script and the cursor that the statement readers walk them with:
// expressions, numbers and the "FILE:LINE: message" of the token at fault.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "upper_case.h"

#include "script_text.h"

namespace modc {

enum class Kind { word, number, string, comma, begin, end, open, close, op, eof };

struct Token {
    Kind kind = Kind::eof;
    std::string text;  // a string's bytes with its escapes resolved; a word as written
    int file = 0;
    int line = 0;
};

// Splits the lines into tokens; // and /* */ comments go, and a line that starts with '#'
// (what the preprocessor leaves, #pragma) is skipped. Throws InputError.
std::vector<Token> tokenize(const ScriptText& script);

class TokenCursor {
public:
    TokenCursor(std::vector<Token> tokens, const std::vector<std::string>& files)
        : tokens_(std::move(tokens)), files_(files) {}

    const Token& peek(std::size_t ahead = 0) const;
    const Token& take();
    bool at_word(std::string_view upper_word) const;  // the next token is this keyword
    bool take_if(Kind kind);                          // takes it when the next token is one
    const Token& expect(Kind kind, const std::string& what);

    [[noreturn]] void fail(const Token& at, const std::string& message) const;
    const std::string& file_of(const Token& t) const { return files_[static_cast<std::size_t>(t.file)]; }
    static std::string shown(const Token& t);

    // A constant expression of numbers, ( ), unary - ~ and binary | & + - * /, in 32 bits;
    // `is_long` tells that a number in it had the L suffix. Where `cleared` is given (a style),
    // "| NOT x" is allowed: it takes x's bits from what comes before and puts them in *cleared,
    // to be taken from the style's defaults too, as the resource compiler did.
    std::uint32_t expression(bool* is_long = nullptr, std::uint32_t* cleared = nullptr);
    std::uint16_t word_expression(const std::string& what);  // -32768..65535 as 16 bits
    // A number token or a word, as a resource name or id: "#5" or the upper-case word.
    std::string name(const std::string& what);

private:
    std::uint32_t unary(bool* is_long, std::uint32_t* cleared);
    std::uint32_t binary(int level, bool* is_long, std::uint32_t* cleared);

    std::vector<Token> tokens_;
    const std::vector<std::string>& files_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace modc
