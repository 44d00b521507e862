// The resource script's tokenizer and token cursor.
#include "rc_tokens.h"

#include <cctype>
#include <charconv>

#include "input_error.h"

namespace modc {
namespace {

// Bounds the recursion of unary(), which each parenthesis, sign and cast enters again: "-(1)" is
// three deep. A long run of '(' so ends in an error at its line, not in an exhausted stack.
constexpr int kMaxExpressionDepth = 64;

// A word may start with '.' for a relative file name (..\ICONS\APP.ICO).
bool is_word_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Words run on over '.', '\', '/', ':' and '-' so that a file name (about1.ico, ICONS\ABOUT.ICO,
// my-app.ico) is one; a number over '.' only (a file named 1.ico), so that 100/2 and 100-2 stay
// arithmetic. (After the preprocessor a name in an expression is an undefined one anyway.)
bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '\\' || c == ':' || c == '/' ||
           c == '-';
}
// Letters are let in so that 0x1F and 10L stay one token; whether the digits fit the base is left
// to unary(), which refuses 12ab.
bool is_number_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

// Turns the script's lines into one flat token list. run() walks the lines, and token_at() eats
// one token, blank or comment at a time. Tokens and errors take their place from line_, and
// in_comment_ carries an open comment over to the next line. The script is held by reference and
// must outlive the object.
class Tokenizer {
public:
    explicit Tokenizer(const ScriptText& script) : script_(script) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (std::size_t l = 0; l < script_.lines.size(); ++l) {
            line_ = &script_.lines[l];
            const std::string& s = line_->text;
            std::size_t i = 0;
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            // Inside a comment such a line must still be scanned, since it may hold the closing
            // mark.
            if (!in_comment_ && i < s.size() && s[i] == '#') continue;  // #pragma and the like
            while (i < s.size()) i = token_at(s, i, out);
        }
        // Told at the line that opened the comment, as the last line would not help to find it.
        if (in_comment_) throw InputError(name(*comment_start_), comment_start_->line, "unterminated comment");
        const SourceLine* last = script_.lines.empty() ? nullptr : &script_.lines.back();
        out.push_back({Kind::eof, "end of file", last ? last->file : 0, last ? last->line : 1});
        return out;
    }

private:
    const std::string& name(const SourceLine& l) const { return script_.files[static_cast<std::size_t>(l.file)]; }
    [[noreturn]] void fail(const std::string& message) const { throw InputError(name(*line_), line_->line, message); }

    // Returns the index after what it ate, which is past i on every path, so the loop in run()
    // ends. Blanks and comments add no token.
    std::size_t token_at(const std::string& s, std::size_t i, std::vector<Token>& out) {
        if (in_comment_) {
            const std::size_t close = s.find("*/", i);
            if (close == std::string::npos) return s.size();
            in_comment_ = false;
            return close + 2;
        }
        const char c = s[i];
        // 0x1A is Ctrl+Z, the end-of-file mark of DOS text files, and passes as a blank.
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v' || c == '\x1A') return i + 1;
        // Comments are tested before the operators, or their '/' would become a division.
        // compare() stops at the end of the text, so a '/' as last character does no harm.
        if (s.compare(i, 2, "//") == 0) return s.size();
        if (s.compare(i, 2, "/*") == 0) {
            in_comment_ = true;
            comment_start_ = line_;
            return i + 2;
        }
        Token t{Kind::op, std::string(1, c), line_->file, line_->line};
        std::size_t next = i + 1;
        if (c == ',') t.kind = Kind::comma;
        else if (c == '{') t.kind = Kind::begin;
        else if (c == '}') t.kind = Kind::end;
        else if (c == '(') t.kind = Kind::open;
        else if (c == ')') t.kind = Kind::close;
        else if (c == '|' || c == '&' || c == '+' || c == '-' || c == '~' || c == '*' || c == '/') t.kind = Kind::op;
        else if (c == '"') {
            t.kind = Kind::string;
            t.text.clear();
            next = string_body(s, i + 1, t.text);
        } else if (std::isdigit(static_cast<unsigned char>(c)) || is_word_start(c)) {
            t.kind = is_word_start(c) ? Kind::word : Kind::number;
            // '/' is a word character, so a comment mark has to end the word: APP.ICO//x gives
            // APP.ICO.
            while (next < s.size() && (t.kind == Kind::word ? is_word_char(s[next]) : is_number_char(s[next])) &&
                   s.compare(next, 2, "//") != 0 && s.compare(next, 2, "/*") != 0) {
                ++next;
            }
            t.text = s.substr(i, next - i);
            const std::string word = upper(t.text);
            // From here on BEGIN and END in any case are the same kinds as { and }; a quoted
            // "BEGIN" stays a string.
            if (word == "BEGIN") t.kind = Kind::begin;
            if (word == "END") t.kind = Kind::end;
        } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned char>(c));
            fail(std::string("unexpected character ") + buf);
        } else {
            fail("unexpected character '" + std::string(1, c) + "'");
        }
        out.push_back(std::move(t));
        return next;
    }

    // After the opening quote: "" is one quote; \n \r \t \\ \" \a (0x08, which right-aligns a
    // menu text), \ooo and \xhh as the resource compiler knew them.
    std::size_t string_body(const std::string& s, std::size_t i, std::string& out) const {
        for (;;) {
            if (i >= s.size()) fail("unterminated string");
            const char c = s[i++];
            if (c == '"') {
                if (i < s.size() && s[i] == '"') {
                    out += '"';
                    ++i;
                    continue;
                }
                return i;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i >= s.size()) fail("unterminated string");
            const char e = s[i++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'a': out += '\x08'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                case 'x': case 'X': {
                    unsigned value = 0;
                    std::size_t n = 0;
                    // Takes two digits at most: \x414 is 'A' (4 * 16 + 1 = 65) and then the
                    // character '4'.
                    for (; n < 2 && i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i])); ++n, ++i) {
                        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(s[i]))
                                                                       ? s[i] - '0'
                                                                       : std::toupper(static_cast<unsigned char>(s[i])) - 'A' + 10);
                    }
                    if (n == 0) fail("\\x needs hexadecimal digits");
                    out += static_cast<char>(value);
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        unsigned value = static_cast<unsigned>(e - '0');
                        // The first digit is already in value, so two more may follow: \101 is 65.
                        // \777 would be 511 and is cut to 255 below.
                        for (int n = 1; n < 3 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++n, ++i) {
                            value = value * 8 + static_cast<unsigned>(s[i] - '0');
                        }
                        out += static_cast<char>(value & 0xFF);
                    } else {
                        fail("unknown escape '\\" + std::string(1, e) + "' in a text");
                    }
            }
        }
    }

    const ScriptText& script_;
    // line_ and comment_start_ point into script_.lines; comment_start_ is read only while
    // in_comment_ is set.
    const SourceLine* line_ = nullptr;
    bool in_comment_ = false;
    const SourceLine* comment_start_ = nullptr;
};

}  // namespace

std::vector<Token> tokenize(const ScriptText& script) { return Tokenizer(script).run(); }

// Looking past the end gives the last token, eof, so callers may look ahead without a bounds
// check.
const Token& TokenCursor::peek(std::size_t ahead) const {
    return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)];
}

// Stays on eof once there, so a reader that takes too often keeps seeing it. The reference is to
// the stored token, not to the position, and callers use it after the cursor has moved on.
const Token& TokenCursor::take() { return tokens_[pos_ == tokens_.size() - 1 ? pos_ : pos_++]; }

// Only the token is folded to capitals, so upper_word must be given in capitals.
bool TokenCursor::at_word(std::string_view upper_word) const {
    return peek().kind == Kind::word && upper(peek().text) == upper_word;
}

bool TokenCursor::take_if(Kind kind) {
    if (peek().kind != kind) return false;
    take();
    return true;
}

const Token& TokenCursor::expect(Kind kind, const std::string& what) {
    if (peek().kind != kind) fail(peek(), "expected " + what + ", found " + shown(peek()));
    return take();
}

void TokenCursor::fail(const Token& at, const std::string& message) const {
    throw InputError(file_of(at), at.line, message);
}

// For messages only: cut to 40 characters, with unprintable bytes as '?', so that a script's text
// cannot garble the error line.
std::string TokenCursor::shown(const Token& t) {
    if (t.kind == Kind::eof) return t.text;
    std::string text = t.text.size() > 40 ? t.text.substr(0, 40) + "..." : t.text;
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    }
    return t.kind == Kind::string ? "\"" + text + "\"" : "'" + text + "'";
}

// *is_long is set to true by an L suffix but not reset, so the caller starts it at false. Without
// `cleared`, NOT is an undefined name like any other.
std::uint32_t TokenCursor::expression(bool* is_long, std::uint32_t* cleared) {
    return binary(0, is_long, cleared);
}

// One call per precedence level, loosest first; level 4 is a single operand. 1|2+3*4 is 1|14 = 15,
// and equal operators group from the left: 10-3-2 is 5. Arithmetic is unsigned and wraps at 32
// bits, so 0-1 is 0xFFFFFFFF.
std::uint32_t TokenCursor::binary(int level, bool* is_long, std::uint32_t* cleared) {
    static const char* const kLevels[] = {"|", "&", "+-", "*/"};
    if (level == 4) return unary(is_long, cleared);
    // In a style, "a | NOT b" is a without b's bits, which the defaults then lose too.
    const auto operand = [&](std::uint32_t& value) {
        // Order counts: "7 | NOT 2" is 5, but "NOT 2 | 7" is 7; *cleared gets 2 both times.
        if (level == 0 && cleared && at_word("NOT")) {
            take();
            // Level 1 ends the operand at the next '|', so "NOT 2 | 4" clears only 2. The null
            // refuses a second NOT inside the operand.
            const std::uint32_t bits = binary(1, is_long, nullptr);
            *cleared |= bits;
            value &= ~bits;
            return;
        }
        value |= binary(level + 1, is_long, cleared);
    };
    std::uint32_t value = 0;
    if (level == 0) operand(value);
    else value = binary(level + 1, is_long, cleared);
    // '~' is an op too but in no level, so it ends the expression when it follows a value.
    while (peek().kind == Kind::op && std::string_view(kLevels[level]).find(peek().text[0]) != std::string_view::npos) {
        const Token& op = take();
        if (level == 0) {
            operand(value);
            continue;
        }
        const std::uint32_t right = binary(level + 1, is_long, cleared);
        switch (op.text[0]) {
            case '&': value &= right; break;
            case '+': value += right; break;
            case '-': value -= right; break;
            case '*': value *= right; break;
            default:
                if (right == 0) fail(op, "division by zero");
                value /= right;
        }
    }
    return value;
}

std::uint32_t TokenCursor::unary(bool* is_long, std::uint32_t* cleared) {
    if (++depth_ > kMaxExpressionDepth) fail(peek(), "expression nests too deeply");
    // Gives the depth back on each way out, a thrown error included.
    struct Leave {
        int& d;
        ~Leave() { --d; }
    } leave{depth_};
    const Token& t = take();
    if (t.kind == Kind::op && (t.text == "-" || t.text == "~" || t.text == "+")) {
        const std::uint32_t v = unary(is_long, cleared);
        return t.text == "-" ? 0u - v : t.text == "~" ? ~v : v;
    }
    if (t.kind == Kind::open) {
        // A cast the headers may put around a constant, (DWORD)0x10L, is passed over.
        if (peek().kind == Kind::word && peek(1).kind == Kind::close && upper(peek().text) != "NOT") {
            // Takes the type name and the ')'. The cast binds to the next operand alone and cuts
            // nothing: (BYTE)0x1FF stays 0x1FF.
            take();
            take();
            return unary(is_long, cleared);
        }
        const std::uint32_t v = binary(0, is_long, cleared);
        expect(Kind::close, "')'");
        return v;
    }
    if (t.kind == Kind::word) fail(t, "'" + t.text + "' is not defined (a name needs a #define or #include)");
    if (t.kind != Kind::number) fail(t, "expected a number, found " + shown(t));
    std::string_view s = t.text;
    bool long_suffix = false;
    // U and L are no hexadecimal digits, so this eats no part of the value. 5UL is 5 and long, 5U
    // is not long.
    while (!s.empty() && (s.back() == 'L' || s.back() == 'l' || s.back() == 'U' || s.back() == 'u')) {
        long_suffix |= s.back() == 'L' || s.back() == 'l';
        s.remove_suffix(1);
    }
    int base = 10;
    // from_chars takes no 0x prefix, so it is removed here. A lone 0 stays decimal, and 010 is 8.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    } else if (s.size() > 1 && s[0] == '0') {
        s.remove_prefix(1);
        base = 8;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    // The end check refuses digits outside the base, as in 018. On overflow from_chars still
    // passes all the digits, so a number too large gets its own message below.
    if (s.empty() || ec == std::errc::invalid_argument || end != s.data() + s.size()) {
        fail(t, "'" + t.text + "' is not a number");
    }
    if (ec == std::errc::result_out_of_range) fail(t, t.text + " does not fit in 32 bits");
    if (is_long && long_suffix) *is_long = true;
    return value;
}

std::uint16_t TokenCursor::word_expression(const std::string& what) {
    // Kept before the expression moves the cursor, so that the error names the expression's first
    // token.
    const Token& at = peek();
    const std::uint32_t v = expression();
    // Negative numbers arrive wrapped: -1 is 0xFFFFFFFF and becomes 0xFFFF. The range is thus
    // -32768 to 65535; 70000 and -40000 (0xFFFF63C0) are refused.
    if (v > 0xFFFF && v < 0xFFFF8000u) fail(at, what + " does not fit in 16 bits");
    return static_cast<std::uint16_t>(v);
}

// Names come back in capitals, numbers as '#' and the decimal value: 0x10 is "#16". No word token
// starts with '#', so the two cannot collide.
std::string TokenCursor::name(const std::string& what) {
    const Token& t = peek();
    if (t.kind == Kind::word) return upper(take().text);
    if (t.kind == Kind::number || t.kind == Kind::open || t.kind == Kind::op) {
        return "#" + std::to_string(word_expression(what));
    }
    fail(t, "expected " + what + ", found " + shown(t));
}

}  // namespace modc
