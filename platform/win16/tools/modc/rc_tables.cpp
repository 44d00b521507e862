// ACCELERATORS and raw data (RCDATA, a user-defined type's BEGIN ... END).
#include "rc_readers.h"

namespace modc {
namespace {

enum AcceleratorFlags : std::uint8_t {
    FVIRTKEY = 0x01, FNOINVERT = 0x02, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10, FLAST = 0x80,
};

// "a" is the character, "^C" the control character (Ctrl+C), a number the key or character code.
std::uint16_t accelerator_key(TokenCursor& in, bool& from_text, char& text_char) {
    const Token& t = in.peek();
    if (t.kind != Kind::string) return in.word_expression("the key");
    in.take();
    from_text = true;
    const std::string& s = t.text;
    if (s.size() == 2 && s[0] == '^') {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (c < '@' || c > '_') in.fail(t, "\"" + s + "\" is no control character");
        text_char = 0;
        return static_cast<std::uint16_t>(c - '@');
    }
    if (s.size() != 1) in.fail(t, "an accelerator's key is one character, or ^ and a letter");
    text_char = s[0];
    return static_cast<unsigned char>(s[0]);
}

}  // namespace

Bytes read_accelerators(TokenCursor& in) {
    in.expect(Kind::begin, "BEGIN");
    Bytes out;
    while (!in.take_if(Kind::end)) {
        if (in.peek().kind == Kind::eof) in.fail(in.peek(), "expected END, found end of file");
        bool from_text = false;
        char text_char = 0;
        std::uint16_t key = accelerator_key(in, from_text, text_char);
        in.expect(Kind::comma, "',' and the command id");
        const std::uint16_t id = in.word_expression("the command id");
        std::uint8_t flags = 0;
        bool ascii = false;
        for (;;) {
            in.take_if(Kind::comma);
            if (in.peek().kind != Kind::word) break;
            const std::string word = upper(in.peek().text);
            if (word == "VIRTKEY") flags |= FVIRTKEY;
            else if (word == "ASCII") ascii = true;
            else if (word == "NOINVERT") flags |= FNOINVERT;
            else if (word == "SHIFT") flags |= FSHIFT;
            else if (word == "CONTROL") flags |= FCONTROL;
            else if (word == "ALT") flags |= FALT;
            else break;  // the next entry cannot start with a word; said there
            in.take();
        }
        if (ascii && (flags & FVIRTKEY)) in.fail(in.peek(), "an accelerator is ASCII or VIRTKEY, not both");
        // A virtual key named by a letter is the capital's code, as VK_A .. VK_Z are.
        if ((flags & FVIRTKEY) && from_text && text_char) {
            key = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text_char)));
        }
        out.push_back(flags);
        put_word(out, key);
        put_word(out, id);
    }
    if (out.empty()) in.fail(in.peek(), "the accelerator table has no entries");
    out[out.size() - 5] |= FLAST;
    return out;
}

// Strings as their bytes (no NUL unless written, "\0"), numbers as WORDs, with L as DWORDs.
Bytes read_raw_data(TokenCursor& in) {
    in.expect(Kind::begin, "BEGIN");
    Bytes out;
    while (!in.take_if(Kind::end)) {
        const Token& t = in.peek();
        if (t.kind == Kind::eof) in.fail(t, "expected END, found end of file");
        if (t.kind == Kind::comma) {
            in.take();
        } else if (t.kind == Kind::string) {
            out.insert(out.end(), t.text.begin(), t.text.end());
            in.take();
        } else {
            bool is_long = false;
            const std::uint32_t v = in.expression(&is_long);
            if (is_long) put_dword(out, v);
            else if (v > 0xFFFF && v < 0xFFFF8000u) in.fail(t, "a number of 16 bits is at most 65535 (write L for 32)");
            else put_word(out, v);
        }
        if (out.size() > (1u << 20)) in.fail(t, "the data is larger than 1 MB");
    }
    return out;
}

}  // namespace modc
