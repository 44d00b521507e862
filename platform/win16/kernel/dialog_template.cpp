// Reading and writing Windows 3.1 dialog templates.
#include "dialog_template.h"

#include <array>

namespace win16 {
namespace {

constexpr std::uint32_t kSetFont = 0x40;  // DS_SETFONT: the header goes on with a font
constexpr std::uint8_t kOrdinalMark = 0xFF;

// Indexed by class byte minus 0x80, so the order is part of the format: 0x82 gives index 2,
// STATIC.
constexpr std::array<const char*, 6> kPredefined = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// Walks the bytes; every read is checked against the end, so a short template fails cleanly.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool byte(std::uint8_t& out) {
        if (pos_ >= bytes_.size()) return false;
        out = bytes_[pos_++];
        return true;
    }
    bool word(std::uint16_t& out) {
        // pos_ never passes the size, so this subtraction cannot wrap below zero.
        if (bytes_.size() - pos_ < 2) return false;
        // Low byte first: 0x34 0x12 reads as 0x1234.
        out = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool word(std::int16_t& out) {
        std::uint16_t w = 0;
        if (!word(w)) return false;
        out = static_cast<std::int16_t>(w);
        return true;
    }
    bool dword(std::uint32_t& out) {
        std::uint16_t low = 0, high = 0;
        // A failure on the high word leaves the low one consumed. That does no harm because
        // callers abandon the whole parse on the first false.
        if (!word(low) || !word(high)) return false;
        out = low | std::uint32_t(high) << 16;
        return true;
    }
    bool text(std::string& out) {
        // Looks for the NUL before taking anything, so a string that runs off the end leaves out
        // and pos_ unchanged. The NUL is skipped but not stored.
        for (std::size_t i = pos_; i < bytes_.size(); ++i) {
            if (bytes_[i] == 0) {
                out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), i - pos_);
                pos_ = i + 1;
                return true;
            }
        }
        return false;
    }
    // A string, or 0xFF and a number.
    bool name(TemplateName& out) {
        // The mark decides before any text is read, so a string beginning with byte 0xFF cannot be
        // expressed here. With a number, text stays as it was, empty in a fresh template.
        if (pos_ < bytes_.size() && bytes_[pos_] == kOrdinalMark) {
            ++pos_;
            std::uint16_t n = 0;
            if (!word(n)) return false;
            out.ordinal = n;
            return true;
        }
        return text(out.text);
    }
    bool bytes(std::size_t count, std::vector<std::uint8_t>& out) {
        if (bytes_.size() - pos_ < count) return false;
        out.assign(bytes_.begin() + std::ptrdiff_t(pos_), bytes_.begin() + std::ptrdiff_t(pos_ + count));
        pos_ += count;
        return true;
    }
    bool rect(std::int16_t& x, std::int16_t& y, std::int16_t& cx, std::int16_t& cy) {
        // The && chain reads left to right, which is the order of the four words in the template.
        return word(x) && word(y) && word(cx) && word(cy);
    }
    // Gives 0 at the end of the bytes, which sends read_item down its text branch, where text()
    // then fails.
    std::uint8_t peek() const { return pos_ < bytes_.size() ? bytes_[pos_] : 0; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

bool read_item(Reader& in, DialogItemTemplate& item) {
    if (!in.rect(item.x, item.y, item.cx, item.cy) || !in.word(item.id) || !in.dword(item.style)) return false;
    // The high bit tells a class byte from the first letter of a class name. Bytes 0x86 to 0xFF
    // also come this way and are refused by the lookup.
    if (in.peek() & 0x80) {
        if (!in.byte(item.class_code)) return false;
        const char* name = predefined_class_name(item.class_code);
        if (!name) return false;
        item.class_name = name;
    } else if (!in.text(item.class_name) || item.class_name.empty()) {
        return false;
    }
    std::uint8_t extra = 0;
    // One byte counts the creation data, so it is at most 255 bytes. A count of 0 succeeds and
    // leaves extra empty.
    return in.name(item.text) && in.byte(extra) && in.bytes(extra, item.extra);
}

using Bytes = std::vector<std::uint8_t>;

void put_word(Bytes& out, std::uint16_t w) {
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
    out.push_back(static_cast<std::uint8_t>(w >> 8));
}
void put_dword(Bytes& out, std::uint32_t d) {
    put_word(out, static_cast<std::uint16_t>(d & 0xFFFF));
    put_word(out, static_cast<std::uint16_t>(d >> 16));
}
void put_text(Bytes& out, const std::string& s) {
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}
void put_name(Bytes& out, const TemplateName& n) {
    // Tests whether a number is present, not its value, so ordinal 0 is still written as FF 00 00
    // and not as an empty string.
    if (n.ordinal) {
        out.push_back(kOrdinalMark);
        put_word(out, *n.ordinal);
    } else {
        put_text(out, n.text);
    }
}
void put_rect(Bytes& out, std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy) {
    // The cast keeps the bit pattern, so -1 goes out as FF FF and the signed word() reads it back
    // as -1.
    for (std::int16_t v : {x, y, cx, cy}) put_word(out, static_cast<std::uint16_t>(v));
}

}  // namespace

const char* predefined_class_name(std::uint8_t code) {
    if (code < kFirstPredefinedClass || code > kLastPredefinedClass) return nullptr;
    return kPredefined[code - kFirstPredefinedClass];
}

std::optional<DialogTemplate> parse_dialog_template(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    DialogTemplate d;
    std::uint8_t count = 0;
    // The item count sits between the style and the rectangle, so it has to be held until the
    // items are reached.
    if (!in.dword(d.style) || !in.byte(count) || !in.rect(d.x, d.y, d.cx, d.cy)) return std::nullopt;
    if (!in.name(d.menu) || !in.name(d.class_name) || !in.text(d.caption)) return std::nullopt;
    // Without the style bit no font bytes exist, and reading them anyway would eat the start of
    // the first item. point_size and face then keep their defaults.
    if ((d.style & kSetFont) && (!in.word(d.point_size) || !in.text(d.face))) return std::nullopt;
    // The count came from one byte, so a malformed template can ask for 255 items at most.
    d.items.resize(count);
    for (DialogItemTemplate& item : d.items)
        if (!read_item(in, item)) return std::nullopt;
    return d;
}

// Writes the fields in exactly the order parse_dialog_template and read_item take them. A change
// to one side needs the same change on the other.
std::vector<std::uint8_t> encode_dialog_template(const DialogTemplate& d) {
    Bytes out;
    put_dword(out, d.style);
    out.push_back(static_cast<std::uint8_t>(d.items.size()));
    put_rect(out, d.x, d.y, d.cx, d.cy);
    put_name(out, d.menu);
    put_name(out, d.class_name);
    put_text(out, d.caption);
    // A font set without the style bit is left out, so such a template does not read back equal.
    if (d.style & kSetFont) {
        put_word(out, d.point_size);
        put_text(out, d.face);
    }
    for (const DialogItemTemplate& item : d.items) {
        put_rect(out, item.x, item.y, item.cx, item.cy);
        put_word(out, item.id);
        put_dword(out, item.style);
        // A nonzero class code wins and class_name is not written; the reader fills the name in
        // again from the code. With code 0 the name must not be empty, or the parse refuses the
        // item.
        if (item.class_code) out.push_back(item.class_code);
        else put_text(out, item.class_name);
        put_name(out, item.text);
        out.push_back(static_cast<std::uint8_t>(item.extra.size()));
        out.insert(out.end(), item.extra.begin(), item.extra.end());
    }
    return out;
}

}  // namespace win16
