// DIALOG: the dialog's settings and its controls, as a Windows 3.1 dialog template. A control
// statement's defaults are the styles the resource compiler of Windows 3.1 gave it; a style
// written after it adds bits, and NOT takes them away.
#include <array>

#include "rc_readers.h"

namespace modc {
namespace {

constexpr std::uint32_t kPopup = 0x80000000, kChild = 0x40000000, kVisible = 0x10000000,
                        kCaption = 0x00C00000, kBorder = 0x00800000, kVScroll = 0x00200000,
                        kSysMenu = 0x00080000, kGroup = 0x00020000, kTabStop = 0x00010000,
                        kSetFont = 0x40;

// The values run on from 0x80 in the order of kClassNames, so kButton plus an index there is the
// class byte: SCROLLBAR, index 4, is 0x84. Change both together.
enum ControlClass : std::uint8_t { kButton = 0x80, kEdit, kStatic, kListBox, kScrollBar, kComboBox };

struct ControlStatement {
    const char* word;
    ControlClass cls;
    std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
    // When false the statement starts with the id, and an empty text is written to the template.
    bool has_text;
};

// The array size must equal the number of rows: a surplus element would have a null word, which
// read_control compares with a std::string.
constexpr std::array<ControlStatement, 17> kControls = {{
    {"LTEXT", kStatic, 0x0 | kGroup, true},           // SS_LEFT
    {"RTEXT", kStatic, 0x2 | kGroup, true},           // SS_RIGHT
    {"CTEXT", kStatic, 0x1 | kGroup, true},           // SS_CENTER
    {"ICON", kStatic, 0x3, true},                     // SS_ICON
    {"PUSHBUTTON", kButton, 0x0 | kTabStop, true},    // BS_PUSHBUTTON
    {"DEFPUSHBUTTON", kButton, 0x1 | kTabStop, true}, // BS_DEFPUSHBUTTON
    {"CHECKBOX", kButton, 0x2 | kTabStop, true},      // BS_CHECKBOX
    {"AUTOCHECKBOX", kButton, 0x3 | kTabStop, true},  // BS_AUTOCHECKBOX
    {"RADIOBUTTON", kButton, 0x4 | kTabStop, true},   // BS_RADIOBUTTON
    {"STATE3", kButton, 0x5 | kTabStop, true},        // BS_3STATE
    {"AUTO3STATE", kButton, 0x6 | kTabStop, true},    // BS_AUTO3STATE
    {"GROUPBOX", kButton, 0x7, true},                 // BS_GROUPBOX
    {"AUTORADIOBUTTON", kButton, 0x9 | kTabStop, true},  // BS_AUTORADIOBUTTON
    {"EDITTEXT", kEdit, 0x0 | kBorder | kTabStop, false},  // ES_LEFT
    {"LISTBOX", kListBox, 0x1 | kBorder | kVScroll, false},  // LBS_NOTIFY
    {"COMBOBOX", kComboBox, 0x1 | kTabStop, false},   // CBS_SIMPLE
    {"SCROLLBAR", kScrollBar, 0x0, false},            // SBS_HORZ
}};

constexpr std::array<const char*, 6> kClassNames = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// A text or a resource named by number: a string, or 0xFF and the number (an ICON control's
// icon, a dialog's menu).
void put_name_or_text(TokenCursor& in, Bytes& out, const std::string& what) {
    const Token& t = in.peek();
    if (t.kind == Kind::string) {
        put_string(out, text_without_nul(in, in.take()));
        return;
    }
    const std::string name = in.name(what);
    // Only an unquoted name gets here, so a quoted "#7" stays text while the name #7 becomes 0xFF
    // and the word 7.
    if (name[0] == '#') {
        out.push_back(0xFF);
        put_word(out, static_cast<std::uint32_t>(std::stoul(name.substr(1))));
    } else {
        put_string(out, name);
    }
}

void comma(TokenCursor& in, const std::string& what) { in.expect(Kind::comma, "',' and " + what); }

bool at_control_statement(const TokenCursor& in) {
    // CONTROL has no row in kControls because its operands come in another order and it has no
    // default style of its own.
    if (in.at_word("CONTROL")) return true;
    for (const ControlStatement& c : kControls) {
        if (in.at_word(c.word)) return true;
    }
    return false;
}

// [, style] at the end of a control; a trailing comma alone is let pass. A name there that is
// no control statement is taken as a style, so that an undefined one is said to be undefined.
std::uint32_t optional_style(TokenCursor& in, std::uint32_t defaults) {
    if (!in.take_if(Kind::comma)) return defaults;
    const Kind next = in.peek().kind;
    // After the comma a control keyword belongs to the next statement and is left for read_dialog,
    // as is END.
    if (next != Kind::number && next != Kind::open && next != Kind::op &&
        (next != Kind::word || at_control_statement(in))) {
        return defaults;
    }
    std::uint32_t cleared = 0;
    const std::uint32_t given = in.expression(nullptr, &cleared);
    in.take_if(Kind::comma);
    // The given bits are added last, so a bit both cleared and given stays set. With PUSHBUTTON's
    // defaults of 0x50010000, clearing 0x00010000 and giving nothing leaves 0x50000000.
    return (defaults & ~cleared) | given;
}

// Takes the three commas between the numbers; those before x and after the height are the
// caller's.
void put_rect(TokenCursor& in, Bytes& out) {
    static const char* const kParts[] = {"x", "y", "the width", "the height"};
    for (int i = 0; i < 4; ++i) {
        if (i) comma(in, kParts[i]);
        put_word(out, in.word_expression(kParts[i]));
    }
}

// One control: x, y, cx, cy, id, style, class, text, and no extra bytes.
void read_control(TokenCursor& in, const Token& keyword, Bytes& out) {
    // The source gives the text and id before the position, but the record starts with the
    // position, so the parts are gathered separately and joined at the end.
    Bytes text;
    std::uint16_t id = 0;
    std::uint32_t style = kChild | kVisible;
    Bytes cls;
    Bytes rect;
    const std::string word = upper(keyword.text);
    if (word == "CONTROL") {
        put_name_or_text(in, text, "the control's text");
        comma(in, "the control's id");
        id = in.word_expression("the control's id");
        comma(in, "the control's class");
        const Token& c = in.peek();
        const std::string name = c.kind == Kind::string || c.kind == Kind::word ? upper(in.take().text) : "";
        // c is still read after take() has moved on, here and for the class string below. An empty
        // quoted class ends up here too.
        if (name.empty()) in.fail(c, "expected the control's class, found " + TokenCursor::shown(c));
        std::size_t k = 0;
        while (k < kClassNames.size() && name != kClassNames[k]) ++k;
        // Predefined classes match in any case and shrink to one byte: "ListBox" is index 3, hence
        // 0x83. Another class keeps its spelling and is stored as a string.
        if (k < kClassNames.size()) cls.push_back(static_cast<std::uint8_t>(kButton + k));
        else put_string(cls, text_without_nul(in, c));
        comma(in, "the control's style");
        std::uint32_t cleared = 0;
        const std::uint32_t given = in.expression(nullptr, &cleared);
        // CONTROL starts from WS_CHILD | WS_VISIBLE alone, with no class defaults, and its style
        // is required and comes before the position.
        style = (style & ~cleared) | given;
        comma(in, "x");
        put_rect(in, rect);
        in.take_if(Kind::comma);
    } else {
        const ControlStatement* kind = nullptr;
        for (const ControlStatement& c : kControls) {
            if (word == c.word) kind = &c;
        }
        if (!kind) in.fail(keyword, "expected a control or END, found " + TokenCursor::shown(keyword));
        if (kind->has_text) {
            put_name_or_text(in, text, "the control's text");
            comma(in, "the control's id");
        } else {
            text.push_back(0);
        }
        id = in.word_expression("the control's id");
        comma(in, "x");
        cls.push_back(kind->cls);
        if (word == "ICON") {  // ICON text, id, x, y [, cx, cy, style]: the size is the icon's
            put_word(rect, in.word_expression("x"));
            comma(in, "y");
            put_word(rect, in.word_expression("y"));
            std::uint16_t size[2] = {0, 0};
            for (std::uint16_t& s : size) {
                // A size is taken only if a number follows the comma, which is why two tokens are
                // examined. In ICON "a", 1, 10, 20, WS_BORDER both sizes stay 0 and the comma is
                // left for optional_style.
                if (in.peek().kind == Kind::comma && in.peek(1).kind == Kind::number) {
                    in.take();
                    s = in.word_expression("the size");
                }
            }
            put_word(rect, size[0]);
            put_word(rect, size[1]);
        } else {
            put_rect(in, rect);
        }
        // The table's bits join the common ones before NOT applies, so any of them can be cleared;
        // LTEXT starts as 0x50020000.
        style = optional_style(in, style | kind->style);
    }
    out.insert(out.end(), rect.begin(), rect.end());
    put_word(out, id);
    put_dword(out, style);
    out.insert(out.end(), cls.begin(), cls.end());
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);  // no creation data
}

}  // namespace

// Starts at x, after the DIALOG keyword, and ends past the closing END. The settings before BEGIN
// may come in any order, so each has its own buffer, and a repeated one replaces the earlier.
Bytes read_dialog(TokenCursor& in) {
    Bytes rect;
    put_rect(in, rect);
    in.take_if(Kind::comma);
    std::uint32_t style = kPopup | kBorder | kSysMenu;
    bool caption = false;
    // A single 0 byte means no menu, the default class or an empty title, and those fields are
    // present in every template. The font starts empty because its fields exist only when FONT is
    // given.
    Bytes menu{0}, cls{0}, title{0}, font;
    while (in.peek().kind != Kind::begin) {
        const Token& t = in.take();
        // A token that is not a word, end of file included, becomes "" and falls through to the
        // error below.
        const std::string word = t.kind == Kind::word ? upper(t.text) : "";
        if (word == "STYLE") {  // the dialog's whole style, in place of the default
            std::uint32_t cleared = 0;
            // The cleared bits are dropped, since no default remains to take them from.
            style = in.expression(nullptr, &cleared);
        } else if (word == "CAPTION") {
            title.clear();
            put_string(title, text_without_nul(in, in.expect(Kind::string, "the caption's text")));
            caption = true;
        } else if (word == "MENU") {
            menu.clear();
            put_name_or_text(in, menu, "the menu's name");
        } else if (word == "CLASS") {
            cls.clear();
            put_name_or_text(in, cls, "the class name");
        } else if (word == "FONT") {
            font.clear();
            put_word(font, in.word_expression("the point size"));
            comma(in, "the typeface");
            put_string(font, text_without_nul(in, in.expect(Kind::string, "the typeface")));
        } else {
            in.fail(t, "expected STYLE, CAPTION, MENU, CLASS, FONT or BEGIN, found " + TokenCursor::shown(t));
        }
    }
    in.take();
    // Applied after the loop so that a STYLE written after CAPTION or FONT cannot lose these bits:
    // CAPTION followed by STYLE 0x80000000 gives 0x80C00000.
    if (caption) style |= kCaption;
    // This bit tells whoever reads the template that a point size and typeface follow the title.
    if (!font.empty()) style |= kSetFont;
    Bytes controls;
    std::size_t count = 0;
    while (!in.take_if(Kind::end)) {
        const Token& keyword = in.take();
        if (keyword.kind == Kind::eof) in.fail(keyword, "expected END, found end of file");
        if (keyword.kind != Kind::word) in.fail(keyword, "expected a control or END, found " + TokenCursor::shown(keyword));
        // The template keeps the count in one byte, so a 256th control would wrap it to 0.
        if (++count > 255) in.fail(keyword, "a dialog holds at most 255 controls");
        read_control(in, keyword, controls);
    }
    // Assembled last because the header needs the final style and the control count, known only
    // once everything is read.
    Bytes out;
    put_dword(out, style);
    out.push_back(static_cast<std::uint8_t>(count));
    out.insert(out.end(), rect.begin(), rect.end());
    // The template has no tags for these fields; their order alone tells them apart.
    for (const Bytes* part : {&menu, &cls, &title, &font}) out.insert(out.end(), part->begin(), part->end());
    out.insert(out.end(), controls.begin(), controls.end());
    return out;
}

}  // namespace modc
