// The .rc reader: a tokenizer (words, numbers, strings, commas, braces; // and /* */ comments)
// and a recursive reader of MENU statements.
#include "resource_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "input_error.h"
#include "number.h"
#include "module_descriptor.h"

namespace modc {
namespace {

enum class Kind { word, number, string, comma, begin, end, eof };

struct Token {
    Kind kind = Kind::eof;
    std::string text;  // a string's text with its escapes resolved
    int line = 0;
};

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool is_word_start(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Tokenizer {
public:
    Tokenizer(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        for (;;) {
            skip_space_and_comments();
            if (pos_ >= text_.size()) break;
            out.push_back(next());
        }
        // The end is told on the file's last line, as an editor counts lines.
        const bool newline_last = !text_.empty() && text_.back() == '\n';
        out.push_back({Kind::eof, "end of file", std::max(1, line_ - (newline_last ? 1 : 0))});
        return out;
    }

private:
    [[noreturn]] void fail(const std::string& message) const { throw InputError(file_, line_, message); }

    bool at_line_start() const {
        for (std::size_t i = pos_; i > 0; --i) {
            const char c = text_[i - 1];
            if (c == '\n') return true;
            if (c != ' ' && c != '\t' && c != '\r') return false;
        }
        return true;
    }

    void skip_space_and_comments() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
            } else if (text_.substr(pos_, 2) == "//") {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else if (text_.substr(pos_, 2) == "/*") {
                const int start = line_;
                const std::size_t close = text_.find("*/", pos_ + 2);
                if (close == std::string_view::npos) throw InputError(file_, start, "unterminated comment");
                line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                                     text_.begin() + static_cast<std::ptrdiff_t>(close), '\n'));
                pos_ = close + 2;
            } else if (c == '#' && at_line_start()) {
                fail("preprocessor lines are not supported: write numbers in place of names");
            } else {
                return;
            }
        }
    }

    Token next() {
        const char c = text_[pos_];
        Token t{Kind::word, "", line_};
        if (c == ',') {
            t.kind = Kind::comma;
            t.text = ",";
            ++pos_;
        } else if (c == '{' || c == '}') {
            t.kind = c == '{' ? Kind::begin : Kind::end;
            t.text = std::string(1, c);
            ++pos_;
        } else if (c == '"') {
            t.kind = Kind::string;
            t.text = string_body();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            t.kind = Kind::number;
            while (pos_ < text_.size() && is_word_char(text_[pos_])) t.text += text_[pos_++];
        } else if (is_word_start(c)) {
            while (pos_ < text_.size() && is_word_char(text_[pos_])) t.text += text_[pos_++];
            const std::string word = upper(t.text);
            if (word == "BEGIN") t.kind = Kind::begin;
            if (word == "END") t.kind = Kind::end;
        } else {
            fail("unexpected character '" + std::string(1, c) + "'");
        }
        return t;
    }

    // After the opening quote: "" stands for one quote; \t, \a (right-align a menu text), \\ and
    // \" are the escapes the resource compiler knows.
    std::string string_body() {
        std::string out;
        ++pos_;
        for (;;) {
            if (pos_ >= text_.size() || text_[pos_] == '\n') fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') {
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    out += '"';
                    ++pos_;
                    continue;
                }
                return out;
            }
            if (c == '\0') fail("a text cannot hold a NUL character");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case 't': out += '\t'; break;
                case 'a': out += '\x08'; break;
                case '\\': out += '\\'; break;
                case '"': out += '"'; break;
                default: fail("unknown escape '\\" + std::string(1, e) + "' in a text");
            }
        }
    }

    std::string_view text_;
    const std::string& file_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

class ScriptReader {
public:
    ScriptReader(std::vector<Token> tokens, const std::string& file) : tokens_(std::move(tokens)), file_(file) {}

    std::vector<MenuResource> read() {
        std::vector<MenuResource> out;
        while (peek().kind != Kind::eof) {
            MenuResource menu = read_resource();
            for (const MenuResource& other : out) {
                if (other.name == menu.name) {
                    throw InputError(file_, name_line_, "a menu named " + menu.name + " is already defined");
                }
            }
            out.push_back(std::move(menu));
        }
        return out;
    }

private:
    const Token& peek() const { return tokens_[pos_]; }
    const Token& take() { return tokens_[pos_ == tokens_.size() - 1 ? pos_ : pos_++]; }

    [[noreturn]] void fail(const Token& at, const std::string& message) const {
        throw InputError(file_, at.line, message);
    }

    static std::string shown(const Token& t) {
        return t.kind == Kind::string ? "\"" + t.text + "\"" : t.kind == Kind::eof ? t.text : "'" + t.text + "'";
    }

    const Token& expect(Kind kind, const std::string& what) {
        if (peek().kind != kind) fail(peek(), "expected " + what + ", found " + shown(peek()));
        return take();
    }

    std::uint16_t number(const Token& t) const {
        std::uint16_t value = 0;
        if (std::string why = read_number16(t.text, value); !why.empty()) fail(t, why);
        return value;
    }

    MenuResource read_resource() {
        const Token& name = take();
        name_line_ = name.line;
        MenuResource menu;
        if (name.kind == Kind::word) {
            menu.name = upper(name.text);
        } else if (name.kind == Kind::number) {
            menu.name = "#" + std::to_string(number(name));  // a resource named by number
        } else {
            fail(name, "expected a resource name, found " + shown(name));
        }
        const Token& type = expect(Kind::word, "a resource type after " + name.text);
        if (upper(type.text) != "MENU") {
            fail(type, "resource type " + upper(type.text) + " is not supported (only MENU)");
        }
        menu.flags = memory_options();
        expect(Kind::begin, "BEGIN");
        menu.items = read_items(1);
        return menu;
    }

    // The resource compiler's default for a menu is moveable, pure, discardable, not preloaded;
    // each option then changes that in the order written. A fixed block cannot be discarded.
    std::uint16_t memory_options() {
        unsigned flags = win16::RES_MOVEABLE | win16::RES_PURE | win16::RES_DISCARDABLE;
        while (peek().kind == Kind::word) {
            const std::string word = upper(peek().text);
            if (word == "MENUITEM" || word == "POPUP") break;  // BEGIN left out: said below
            const Token& t = take();
            if (word == "PRELOAD") flags |= win16::RES_PRELOAD;
            else if (word == "LOADONCALL") flags &= ~unsigned{win16::RES_PRELOAD};
            else if (word == "MOVEABLE") flags |= win16::RES_MOVEABLE;
            else if (word == "FIXED") flags &= ~unsigned{win16::RES_MOVEABLE | win16::RES_DISCARDABLE};
            else if (word == "PURE") flags |= win16::RES_PURE;
            else if (word == "IMPURE") flags &= ~unsigned{win16::RES_PURE};
            else if (word == "DISCARDABLE") flags |= win16::RES_DISCARDABLE | win16::RES_MOVEABLE;
            else fail(t, "'" + t.text + "' is not a memory option");
        }
        return static_cast<std::uint16_t>(flags);
    }

    // The items up to the END that closes this level, which the caller's BEGIN opened.
    std::vector<win16::MenuTemplateItem> read_items(int depth) {
        const Token& first = peek();
        if (depth > win16::kMaxMenuDepth) {
            fail(first, "pop-ups nest deeper than " + std::to_string(win16::kMaxMenuDepth) + " levels");
        }
        std::vector<win16::MenuTemplateItem> items;
        while (peek().kind != Kind::end) {
            const Token& t = take();
            const std::string word = upper(t.text);
            win16::MenuTemplateItem item;
            if (t.kind == Kind::word && word == "MENUITEM") {
                if (peek().kind == Kind::word && upper(peek().text) == "SEPARATOR") {
                    take();
                } else {
                    item.text = expect(Kind::string, "the item's text").text;
                    expect(Kind::comma, "',' and the item's id");
                    item.id = number(expect(Kind::number, "the item's id"));
                    item.flags = item_options();
                }
            } else if (t.kind == Kind::word && word == "POPUP") {
                item.text = expect(Kind::string, "the pop-up's text").text;
                item.flags = static_cast<std::uint16_t>(item_options() | win16::MFT_POPUP);
                const Token& open = expect(Kind::begin, "BEGIN");
                item.children = read_items(depth + 1);
                if (item.children.empty()) fail(open, "pop-up \"" + item.text + "\" has no items");
            } else {
                fail(t, "expected MENUITEM, POPUP or END, found " + shown(t));
            }
            items.push_back(std::move(item));
        }
        const Token& close = take();
        if (items.empty() && depth == 1) fail(close, "the menu has no items");
        if (!items.empty()) items.back().flags = static_cast<std::uint16_t>(items.back().flags | win16::MFT_END);
        return items;
    }

    std::uint16_t item_options() {
        unsigned flags = 0;
        for (;;) {
            if (peek().kind == Kind::comma) take();
            if (peek().kind != Kind::word) break;
            const std::string word = upper(peek().text);
            if (word == "MENUITEM" || word == "POPUP") break;
            const Token& t = take();
            if (word == "GRAYED") flags |= win16::MFT_GRAYED;
            else if (word == "INACTIVE") flags |= win16::MFT_DISABLED;
            else if (word == "CHECKED") flags |= win16::MFT_CHECKED;
            else if (word == "MENUBREAK") flags |= win16::MFT_MENUBREAK;
            else if (word == "MENUBARBREAK") flags |= win16::MFT_MENUBARBREAK;
            else if (word == "HELP") flags |= win16::MFT_HELP;
            else fail(t, "'" + t.text + "' is not a menu item option");
        }
        return static_cast<std::uint16_t>(flags);
    }

    std::vector<Token> tokens_;
    const std::string& file_;
    std::size_t pos_ = 0;
    int name_line_ = 0;
};

}  // namespace

std::vector<MenuResource> parse_resource_script(std::string_view text, const std::string& file) {
    return ScriptReader(Tokenizer(text, file).run(), file).read();
}

}  // namespace modc
