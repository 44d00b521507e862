// One describer a resource type; each reads through a Reader that fails rather than overrun.
#include "resource_description.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "menu_template.h"
#include "module_descriptor.h"

namespace win16 {
namespace {

// Turns the bytes of one resource into indented text. describe_resource_contents picks a describer
// by type; menus go through parse_menu_template, and the others take their fields from one Reader
// whose position moves on with each read, so the order of the reads is the binary layout and must
// not change. A read past the end throws Malformed, which is caught in that one function and
// becomes a single "not a valid" line in place of partial output. Dialogs, string tables,
// accelerators and image groups must also use up every byte, while bitmap, icon and cursor
// descriptions stop after the header fields.
struct Malformed {};

// A position in bytes it does not own, so the span's storage must outlive it. A copy has its own
// position over the same bytes, which is how dialog() looks ahead without consuming anything.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : b_(b) {}
    bool done() const { return pos_ == b_.size(); }
    // Cannot wrap below zero, because no read moves pos_ beyond the size.
    std::size_t left() const { return b_.size() - pos_; }
    std::uint8_t byte() {
        if (pos_ >= b_.size()) throw Malformed{};
        return b_[pos_++];
    }
    std::uint16_t word() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
    std::uint32_t dword() { return word() | static_cast<std::uint32_t>(word()) << 16; }
    // Reads up to a NUL, which is consumed but not returned. Without one, byte() throws at the end
    // of the data.
    std::string string() {
        std::string s;
        while (const std::uint8_t c = byte()) s += static_cast<char>(c);
        return s;
    }
    std::string counted(std::size_t n) {
        // Compares with what is left rather than adding n to pos_, so a very large n cannot
        // overflow the test.
        if (n > left()) throw Malformed{};
        std::string s(reinterpret_cast<const char*>(b_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    // Goes through counted() for its bounds check and drops the copy.
    void skip(std::size_t n) { counted(n); }

private:
    std::span<const std::uint8_t> b_;
    std::size_t pos_ = 0;
};

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // Unsigned so that 0xE9 prints as \xE9; as a negative char it would be widened to FFFFFFE9
        // and cut off by the small buffer.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out += std::string("\\") + c;
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (u < 0x20 || u >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            out += buf;
        } else out += c;
    }
    return out + "\"";
}

// `digits` is a minimum: 0x40 with 8 gives 0x00000040, while 0x1234 with 2 still shows all four
// digits.
std::string hex(std::uint32_t v, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, v);
    return buf;
}

std::string item_flags(std::uint16_t flags) {
    static constexpr struct {
        std::uint16_t bit;
        const char* name;
    } kNames[] = {{MFT_GRAYED, "MF_GRAYED"},   {MFT_DISABLED, "MF_DISABLED"},
                  {MFT_CHECKED, "MF_CHECKED"}, {MFT_POPUP, "MF_POPUP"},
                  {MFT_MENUBARBREAK, "MF_MENUBARBREAK"}, {MFT_MENUBREAK, "MF_MENUBREAK"},
                  {MFT_END, "MF_END"},         {MFT_HELP, "MF_HELP"}};
    std::string out;
    for (const auto& n : kNames) {
        // Names come out in table order, joined by "|". Bits outside the table are left out, so
        // "none" can also mean that only such bits are set.
        if (flags & n.bit) out += (out.empty() ? "" : "|") + std::string(n.name);
    }
    return out.empty() ? "none" : out;
}

void menu_items(std::string& out, const std::vector<MenuTemplateItem>& items, int depth) {
    for (const MenuTemplateItem& item : items) {
        out += std::string(static_cast<std::size_t>(depth), ' ');
        // Popups are tested first, so one without text is not taken for a separator.
        if (item.is_popup()) out += "POPUP " + quoted(item.text);
        else if (item.id == 0 && item.text.empty()) out += "MENUITEM SEPARATOR";
        else out += "MENUITEM " + quoted(item.text) + ", " + std::to_string(item.id);
        out += "  flags " + item_flags(item.flags) + "\n";
        // Each level indents two more spaces; an item without children ends the recursion because
        // the loop has nothing to visit.
        menu_items(out, item.children, depth + 2);
    }
}

std::string dialog(Reader& in, const std::string& pad) {
    std::string out;
    const std::uint32_t style = in.dword();
    const unsigned count = in.byte();
    const auto x = in.word(), y = in.word(), cx = in.word(), cy = in.word();
    const auto text_field = [&in]() {
        // A copy is read to see the first byte. 0xFF marks a number held in the word after it;
        // anything else is already part of the string, so `in` must still stand before it. An
        // empty string is a lone NUL and shows as "".
        Reader peek = in;
        if (peek.byte() == 0xFF) {
            in.byte();
            return std::to_string(in.word());
        }
        return quoted(in.string());
    };
    // Declarators are initialised left to right, which keeps the file's order of menu, class and
    // caption. The caption has no numeric form.
    const std::string menu = text_field(), cls = text_field(), caption = quoted(in.string());
    out += pad + "DIALOG " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(cx) + ", " +
           std::to_string(cy) + "  STYLE " + hex(style, 8) + "\n";
    out += pad + "CAPTION " + caption + "  MENU " + menu + "  CLASS " + cls;
    // Point size and face name are present only with this style bit. Read without it, they would
    // swallow the start of the first control.
    if (style & 0x40) {  // DS_SETFONT
        const std::uint16_t points = in.word();
        out += "  FONT " + std::to_string(points) + ", " + quoted(in.string());
    }
    out += "\n";
    static const char* const kClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    for (unsigned i = 0; i < count; ++i) {
        const auto ix = in.word(), iy = in.word(), icx = in.word(), icy = in.word(), id = in.word();
        const std::uint32_t istyle = in.dword();
        std::string icls;
        {
            Reader peek = in;
            const std::uint8_t first = peek.byte();
            // A first byte from 0x80 up is a class code, not text. 0x82 picks entry 2, STATIC;
            // codes above 0x85 are past the table and show as "class 0x86" and so on.
            if (first >= 0x80) {
                in.byte();
                icls = first <= 0x85 ? kClasses[first - 0x80] : "class " + hex(first, 2);
            } else {
                icls = quoted(in.string());
            }
        }
        const std::string text = text_field();
        // A length byte and that many bytes, which are not shown but must be passed over to reach
        // the next control. A zero length skips nothing.
        in.skip(in.byte());  // creation data
        // Positions are shown signed, since a control may lie left of or above the dialog's
        // origin: 0xFFFC prints as -4. Sizes stay unsigned.
        out += pad + "  CONTROL " + text + ", " + std::to_string(id) + ", " + icls + ", " + hex(istyle, 8) + ", " +
               std::to_string(static_cast<std::int16_t>(ix)) + ", " + std::to_string(static_cast<std::int16_t>(iy)) +
               ", " + std::to_string(icx) + ", " + std::to_string(icy) + "\n";
    }
    return out;
}

std::string string_block(Reader& in, const char* name, const std::string& pad) {
    const long block = name && name[0] == '#' ? std::strtol(name + 1, nullptr, 10) : 0;
    std::string out;
    // A block has 16 slots whether used or not. An empty one is a zero length byte that still
    // takes up its id, so it is read and merely not printed.
    for (int i = 0; i < 16; ++i) {
        const std::string text = in.counted(in.byte());
        // Block 2 covers ids 16 to 31: its slot 2 is (2 - 1) * 16 + 2 = 18.
        if (!text.empty()) out += pad + std::to_string((block - 1) * 16 + i) + ", " + quoted(text) + "\n";
    }
    return out;
}

std::string accelerators(Reader& in, const std::string& pad) {
    std::string out;
    for (;;) {
        const std::uint8_t flags = in.byte();
        const std::uint16_t key = in.word(), id = in.word();
        // Virtual keys and unprintable codes show as hex, except that ASCII codes 1 to 31 show as
        // a caret form: 3 becomes "^C" because '@' + 3 is 'C'. A printable ASCII key such as 0x61
        // shows as "a", and key 0 as 0x00.
        std::string shown = (flags & 0x01) || key < 0x20 || key >= 0x7F
                                ? ((flags & 0x01) == 0 && key > 0 && key < 0x20 ? "\"^" + std::string(1, char('@' + key)) + "\""
                                                                              : hex(key, 2))
                                : quoted(std::string(1, static_cast<char>(key)));
        out += pad + shown + ", " + std::to_string(id) + ((flags & 0x01) ? ", VIRTKEY" : ", ASCII");
        if (flags & 0x02) out += ", NOINVERT";
        if (flags & 0x04) out += ", SHIFT";
        if (flags & 0x08) out += ", CONTROL";
        if (flags & 0x10) out += ", ALT";
        out += "\n";
        // The table has no count: this bit marks the last entry, and is tested after that entry
        // has been written out. If no entry has it, the next read runs out of data and throws.
        if (flags & 0x80) return out;
    }
}

std::string image_group(Reader& in, bool cursor, const std::string& pad) {
    in.word();
    // The second word tells icons (1) from cursors (2), and must agree with the resource type that
    // led here.
    if (in.word() != (cursor ? 2 : 1)) throw Malformed{};
    const unsigned count = in.word();
    std::string out;
    for (unsigned i = 0; i < count; ++i) {
        std::string size;
        if (cursor) {
            const auto w = in.word(), h = in.word();
            // A cursor's height counts both masks, so 32 by 64 shows as 32x32.
            size = std::to_string(w) + "x" + std::to_string(h / 2);
        } else {
            // An icon entry spends the same four bytes on width, height, colour count and one
            // unused byte that a cursor entry spends on two words; the fields after them are
            // common to both.
            const auto w = in.byte(), h = in.byte(), colours = in.byte();
            in.byte();
            size = std::to_string(w) + "x" + std::to_string(h) + ", " + std::to_string(colours) + " colours";
        }
        const auto planes = in.word(), bits = in.word();
        const auto bytes = in.dword();
        const auto ordinal = in.word();
        out += pad + (cursor ? "CURSOR #" : "ICON #") + std::to_string(ordinal) + ": " + size + ", " +
               std::to_string(planes) + " plane(s), " + std::to_string(bits) + " bits per pixel, " +
               std::to_string(bytes) + " bytes\n";
    }
    return out;
}

// A device-independent bitmap's header; an icon's or cursor's height counts both masks.
std::string dib(Reader& in, bool masks, const std::string& pad) {
    const std::uint32_t header = in.dword();
    long width = 0, height = 0;
    unsigned planes = 0, bits = 0;
    // The header's own size tells its kind: 12 is the old form with 16-bit dimensions, and 40 or
    // more has 32-bit ones. Any other size is refused before a field is misread.
    if (header == 12) {
        width = in.word();
        height = in.word();
    } else if (header >= 40) {
        width = static_cast<std::int32_t>(in.dword());
        // Signed, because a negative height marks a bitmap stored top row first; it is shown with
        // its sign.
        height = static_cast<std::int32_t>(in.dword());
    } else {
        throw Malformed{};
    }
    planes = in.word();
    bits = in.word();
    // A stored height of 64 is a 32-row image with its colour rows and its mask rows.
    if (masks) height /= 2;
    return pad + "bitmap " + std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(planes) +
           " plane(s), " + std::to_string(bits) + " bits per pixel\n";
}

}  // namespace

// Returns an empty string rather than null, so callers can build a std::string from it. Having a
// word does not mean having a describer: FONTDIR, FONT and RCDATA are named here, yet their
// contents come back as "".
const char* resource_type_word(std::uint16_t type) {
    switch (type) {
        case RESTYPE_CURSOR: return "CURSOR";
        case RESTYPE_BITMAP: return "BITMAP";
        case RESTYPE_ICON: return "ICON";
        case RESTYPE_MENU: return "MENU";
        case RESTYPE_DIALOG: return "DIALOG";
        case RESTYPE_STRING: return "STRINGTABLE";
        case RESTYPE_FONTDIR: return "FONTDIR";
        case RESTYPE_FONT: return "FONT";
        case RESTYPE_ACCELERATOR: return "ACCELERATORS";
        case RESTYPE_RCDATA: return "RCDATA";
        case RESTYPE_GROUP_CURSOR: return "GROUP_CURSOR";
        case RESTYPE_GROUP_ICON: return "GROUP_ICON";
        default: return "";
    }
}

std::string describe_resource_contents(std::uint16_t type, const char* name, std::span<const std::uint8_t> bytes,
                                       int indent) {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    const char* what = resource_type_word(type);
    try {
        Reader in(bytes);
        std::string out;
        switch (type) {
            case RESTYPE_MENU:
                // The parser takes the bytes itself and `in` never moves, so this case returns
                // directly; the done() test below would fail for any menu that is not empty.
                if (const auto items = parse_menu_template(bytes)) {
                    menu_items(out, *items, indent);
                    return out;
                }
                throw Malformed{};
            case RESTYPE_DIALOG: out = dialog(in, pad); break;
            case RESTYPE_STRING: out = string_block(in, name, pad); break;
            case RESTYPE_ACCELERATOR: out = accelerators(in, pad); break;
            case RESTYPE_GROUP_ICON: out = image_group(in, false, pad); break;
            case RESTYPE_GROUP_CURSOR: out = image_group(in, true, pad); break;
            // Returns without the done() test, since colours and pixels follow the header fields
            // that dib() reads.
            case RESTYPE_ICON: return dib(in, true, pad);
            case RESTYPE_CURSOR: {
                // A cursor has its hot spot in two words ahead of the bitmap header, so they are
                // taken before dib() runs.
                const auto hx = in.word(), hy = in.word();
                return pad + "hot spot " + std::to_string(hx) + ", " + std::to_string(hy) + "\n" + dib(in, true, pad);
            }
            case RESTYPE_BITMAP: return dib(in, false, pad);
            default: return "";
        }
        // Bytes left over mean that the layout was not the one assumed, so the text built so far
        // is thrown away too.
        if (!in.done()) throw Malformed{};
        return out;
    } catch (const Malformed&) {
        // Only types with a describer can throw, so `what` is never empty here.
        return pad + "(not a valid " + (type == RESTYPE_MENU ? std::string("menu template") : std::string(what) + " resource") + ")\n";
    }
}

}  // namespace win16
