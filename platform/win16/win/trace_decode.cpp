// Decoding messages' parameters: each message's Win16 packing, with the constants by name.
#include "trace_decode.h"

#include <windows.h>

#include "trace_format.h"

#include <array>
#include <charconv>
#include <span>
#include <string_view>

namespace win16 {

namespace {

// Turns a message's 16-bit wParam and 32-bit lParam into readable text appended to the caller's
// string. decode_message switches on the message number and knows which word holds a handle, a
// flag, a coordinate or a constant; Decoding formats each kind and returns itself, so a case reads
// as a chain that writes from left to right. The constexpr tables pair values with names and are
// searched by named or handed to fmt::flags. Nothing is kept between messages, and a message
// without a case leaves the string as it was.
#define N(x) fmt::Name{std::uint32_t(x), #x}
constexpr fmt::Name kSizeKinds[] = {N(SIZE_RESTORED), N(SIZE_MINIMIZED), N(SIZE_MAXIMIZED), {3, "SIZE_MAXSHOW"},
                                    {4, "SIZE_MAXHIDE"}};
constexpr fmt::Name kActivations[] = {N(WA_INACTIVE), N(WA_ACTIVE), N(WA_CLICKACTIVE)};
constexpr fmt::Name kMouseKeys[] = {N(MK_LBUTTON), N(MK_RBUTTON), N(MK_SHIFT), N(MK_CONTROL), N(MK_MBUTTON)};
// HTERROR and HTTRANSPARENT are -2 and -1, which arrive as 0xFFFE and 0xFFFF in a 16-bit word. N
// would widen them to 0xFFFFFFFE and 0xFFFFFFFF, which the zero-extended code from hit_test could
// never equal.
constexpr fmt::Name kHitTests[] = {
    {0xFFFE, "HTERROR"}, {0xFFFF, "HTTRANSPARENT"}, N(HTNOWHERE), N(HTCLIENT), N(HTCAPTION), N(HTSYSMENU),
    N(HTSIZE), N(HTMENU), N(HTHSCROLL), N(HTVSCROLL), N(HTMINBUTTON), N(HTMAXBUTTON), N(HTLEFT), N(HTRIGHT),
    N(HTTOP), N(HTTOPLEFT), N(HTTOPRIGHT), N(HTBOTTOM), N(HTBOTTOMLEFT), N(HTBOTTOMRIGHT), N(HTBORDER)};
constexpr fmt::Name kSysCommands[] = {
    N(SC_SIZE), N(SC_MOVE), N(SC_MINIMIZE), N(SC_MAXIMIZE), N(SC_NEXTWINDOW), N(SC_PREVWINDOW), N(SC_CLOSE),
    N(SC_VSCROLL), N(SC_HSCROLL), N(SC_MOUSEMENU), N(SC_KEYMENU), N(SC_ARRANGE), N(SC_RESTORE), N(SC_TASKLIST)};
// WM_MENUSELECT's flags: MF_HILITE and MF_END share a bit, and here it means the highlight.
constexpr fmt::Name kMenuFlags[] = {N(MF_GRAYED), N(MF_DISABLED), N(MF_CHECKED), N(MF_POPUP), N(MF_MENUBARBREAK),
                                    N(MF_MENUBREAK), N(MF_HILITE), {0x0100, "MF_OWNERDRAW"}, N(MF_SEPARATOR),
                                    N(MF_SYSMENU), {0x4000, "MF_HELP"}, N(MF_MOUSESELECT)};
constexpr fmt::Name kShowStatus[] = {{1, "SW_PARENTCLOSING"}, {2, "SW_OTHERZOOM"}, {3, "SW_PARENTOPENING"},
                                     {4, "SW_OTHERUNZOOM"}};
constexpr fmt::Name kControlTypes[] = {{0, "CTLCOLOR_MSGBOX"}, {1, "CTLCOLOR_EDIT"}, {2, "CTLCOLOR_LISTBOX"},
                                       {3, "CTLCOLOR_BTN"}, {4, "CTLCOLOR_DLG"}, {5, "CTLCOLOR_SCROLLBAR"},
                                       {6, "CTLCOLOR_STATIC"}};
constexpr fmt::Name kIdleSources[] = {{0, "MSGF_DIALOGBOX"}, {2, "MSGF_MENU"}};
#undef N

// Both halves come back unsigned; a field that can be negative goes through signed_number, so
// 0xFFF00010 read by point gives x=16 y=-16.
std::uint16_t low(std::uint32_t l) { return std::uint16_t(l & 0xFFFF); }
std::uint16_t high(std::uint32_t l) { return std::uint16_t(l >> 16); }

// A decoding is appended to a string a piece at a time: the page decodes every message of a
// session, and each piece made a string of its own would cost more than the decoding.
class Decoding {
public:
    explicit Decoding(std::string& out) : out_(out) {}

    Decoding& operator()(std::string_view s) {
        out_ += s;
        return *this;
    }
    Decoding& number(long v) {
        // to_chars writes no terminator and returns the end, which bounds the append. A 64-bit
        // long needs at most 20 characters, so the conversion cannot run out of room.
        char digits[24];
        out_.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
        return *this;
    }
    Decoding& signed_number(std::uint16_t v) { return number(std::int16_t(v)); }
    // 0x and `n` upper-case hexadecimal digits.
    Decoding& hex(std::uint32_t v, int n) {
        static constexpr char digits[] = "0123456789ABCDEF";
        char text[10] = {'0', 'x'};
        // Takes the top digit first: for v=0x1F06 and n=4 the shifts are 12, 8, 4 and 0, giving 1,
        // F, 0 and 6. Digits above n are dropped, and n must not exceed 8, since text has room for
        // the prefix and eight digits.
        for (int i = 0; i < n; ++i) text[2 + i] = digits[(v >> (4 * (n - 1 - i))) & 15];
        out_.append(text, std::size_t(2 + n));
        return *this;
    }
    Decoding& handle(std::uint16_t h) { return h ? hex(h, 4) : (*this)("NULL"); }
    Decoding& pointer(std::uint32_t l) { return l ? hex(l, 8) : (*this)("NULL"); }
    Decoding& point(std::uint32_t l) { return (*this)("x=").signed_number(low(l))(" y=").signed_number(high(l)); }
    // The first entry with the value wins; an unlisted value is still shown, as a decimal number.
    // A 16-bit argument is zero-extended, so an unlisted 0xFFFF reads 65535, not -1.
    Decoding& named(std::uint32_t v, std::span<const fmt::Name> names) {
        for (const fmt::Name& n : names)
            if (n.value == v) return (*this)(n.name);
        return number(long(std::int32_t(v)));
    }
    Decoding& hit_test(std::uint16_t code) { return named(code, kHitTests); }
    Decoding& message(std::uint16_t m) {
        std::string_view name = fmt::message_name(m);
        return name.empty() ? hex(m, 4) : (*this)(name);
    }
    Decoding& key(std::uint16_t vk) { return (*this)(fmt::virtual_key(vk)); }
    // A character message's character, as a C character literal of the ANSI code.
    Decoding& character(std::uint16_t ch) {
        // The quote needs its escape, so it is handled before the printable range that also
        // contains it. Codes outside 0x20 to 0x7E are shown as numbers: a carriage return reads
        // ch=0x000D.
        if (ch == '\'') return (*this)("'\\''");
        const char text[] = {'\'', char(ch), '\''};
        if (ch >= 0x20 && ch < 0x7F) return (*this)(std::string_view(text, 3));
        return (*this)("ch=").hex(ch, 4);
    }
    // The key data of lParam: repeat count, scan code, extended key, context (Alt), previous
    // state (down before), transition (being released).
    Decoding& key_data(std::uint32_t l) {
        (*this)("repeat=").number(low(l))(" scan=").hex((l >> 16) & 0xFF, 2);
        // Releasing Enter with lParam 0xC01C0001 gives "repeat=1 scan=0x1C wasdown up": bits 30
        // and 31 are set, 24 and 29 are not.
        if (l & (1u << 24)) (*this)(" extended");
        if (l & (1u << 29)) (*this)(" alt");
        if (l & (1u << 30)) (*this)(" wasdown");
        if (l & (1u << 31)) (*this)(" up");
        return *this;
    }
    Decoding& mouse(std::uint16_t keys, std::uint32_t l) {
        return (*this)(keys ? fmt::flags(keys, kMouseKeys) : std::string("keys=0"))(" ").point(l);
    }
    Decoding& menu_select(std::uint16_t item, std::uint32_t l) {
        // Flags of 0xFFFF with a null menu signal that the menu has closed. This has to be tested
        // first: 0xFFFF contains MF_POPUP, so the code below would print the item as a popup's
        // handle and list all the flags.
        if (low(l) == 0xFFFF && high(l) == 0) return (*this)("menu closed");
        std::uint16_t flags = low(l);
        // The same word is a popup's menu handle or a command's identifier, and MF_POPUP decides
        // which.
        if (flags & MF_POPUP) (*this)("hPopup=").handle(item);
        else (*this)("id=").number(item);
        if (flags) (*this)(" ")(fmt::flags(flags, kMenuFlags));
        return (*this)(" hMenu=").handle(high(l));
    }

private:
    std::string& out_;
};

}  // namespace

std::string key_name(std::uint16_t vk) { return fmt::virtual_key(vk); }

void decode_message(std::string& out, std::uint16_t message, std::uint16_t w, std::uint32_t l) {
    Decoding d(out);
    switch (message) {
    case WM_CREATE:
    case WM_NCCREATE: d("lpCreateStruct=").pointer(l); return;
    case WM_MOVE: d.point(l); return;
    // The sizes are unsigned, unlike WM_MOVE's coordinates: a width of 40000 stays 40000.
    case WM_SIZE: d.named(w, kSizeKinds)(" cx=").number(low(l))(" cy=").number(high(l)); return;
    case WM_ACTIVATE:
        d("fActive=").named(w, kActivations)(" hwndPrev=").handle(low(l))(" fMinimized=").number(high(l));
        return;
    case WM_SETFOCUS: d("hwndLosing=").handle(w); return;
    case WM_KILLFOCUS: d("hwndGetting=").handle(w); return;
    case WM_ENABLE: d("fEnabled=").number(w); return;
    case WM_SETREDRAW: d("fRedraw=").number(w); return;
    case WM_SETTEXT: d("lpsz=").pointer(l); return;
    case WM_GETTEXT: d("cchTextMax=").number(w)(" lpsz=").pointer(l); return;
    case WM_QUIT: d("nExitCode=").signed_number(w); return;
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: d("hdc=").handle(w); return;
    case WM_ENDSESSION: d("fEndSession=").number(w); return;
    case WM_SHOWWINDOW:
        d("fShow=").number(w);
        // A zero lParam means that the message comes from a ShowWindow call; otherwise the low
        // word holds the reason.
        if (l) d(" ").named(low(l), kShowStatus);
        else d(" (ShowWindow)");
        return;
    case WM_CTLCOLOR: d("hdc=").handle(w)(" hwndChild=").handle(low(l))(" ").named(high(l), kControlTypes); return;
    case WM_ACTIVATEAPP: d("fActive=").number(w)(" htask=").handle(low(l)); return;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
        // Both messages carry the hit-test code in the low word and the mouse message that led to
        // them in the high word; a zero there is written as a number instead of being looked up.
        d(message == WM_SETCURSOR ? "hwnd=" : "hwndTopLevel=").handle(w)(" ").hit_test(low(l))(" ");
        if (high(l)) d.message(high(l));
        else d("msg=0");
        return;
    case WM_GETMINMAXINFO: d("lpmmi=").pointer(l); return;
    case WM_NEXTDLGCTL: d("hwndCtl=").handle(w)(" fHandle=").number(low(l)); return;
    case WM_SETFONT: d("hfont=").handle(w)(" fRedraw=").number(low(l)); return;
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: d("lpwp=").pointer(l); return;
    case WM_NCCALCSIZE: d("fCalcValidRects=").number(w)(" lpncsp=").pointer(l); return;
    case WM_NCHITTEST: d.point(l); return;
    case WM_NCPAINT: d("hrgn=").handle(w); return;
    case WM_NCACTIVATE: d("fActive=").number(w); return;
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK: d.hit_test(w)(" ").point(l); return;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: d.key(w)(" ").key_data(l); return;
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR: d.character(w)(" ").key_data(l); return;
    case WM_INITDIALOG: d("hwndFocus=").handle(w)(" lParam=").hex(l, 8); return;
    // Win16 leaves wParam wholly to the identifier and packs the control and its notification code
    // into lParam: w=101 with l=0x03000F34 gives id=101 hwndCtl=0x0F34 code=768.
    case WM_COMMAND: d("id=").number(w)(" hwndCtl=").handle(low(l))(" code=").number(high(l)); return;
    case WM_SYSCOMMAND:
        // The low four bits of wParam are used by the system and are not part of the command.
        // 0xF002 is looked up as 0xF000, and the 2 follows: SC_SIZE+2.
        d.named(w & 0xFFF0, kSysCommands);
        if (w & 0x000F) d("+").number(w & 0x000F);
        // For SC_KEYMENU the low word is the character typed, so it must not be read as a cursor
        // position; for the other commands a zero lParam prints nothing.
        if (w == SC_KEYMENU) d(" key=").character(low(l));
        else if (l) d(" ").point(l);
        return;
    case WM_TIMER: d("id=").number(w)(" lpfnTimer=").pointer(l); return;
    case WM_INITMENU: d("hMenu=").handle(w); return;
    case WM_INITMENUPOPUP: d("hPopup=").handle(w)(" index=").number(low(l))(" fSystemMenu=").number(high(l)); return;
    case WM_MENUSELECT: d.menu_select(w, l); return;
    case WM_MENUCHAR: d.character(w)(low(l) & MF_POPUP ? " MF_POPUP" : " MF_SYSMENU")(" hMenu=").handle(high(l)); return;
    case WM_ENTERIDLE: d.named(w, kIdleSources)(" hwnd=").handle(low(l)); return;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: d.mouse(w, l); return;
    case WM_PARENTNOTIFY:
        // wParam names the child's event, and lParam changes meaning with it: the child's handle
        // and identifier on creation or destruction, the cursor position for a mouse press.
        d.message(w)(" ");
        if (w == WM_CREATE || w == WM_DESTROY) d("hwndChild=").handle(low(l))(" id=").number(high(l));
        else d.point(l);
        return;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: d("fIsTrackPopupMenu=").number(w); return;
    case WM_RENDERFORMAT: d("uFormat=").number(w); return;
    default: return;
    }
}

std::string decode_message(std::uint16_t message, std::uint16_t wparam, std::uint32_t lparam) {
    std::string out;
    decode_message(out, message, wparam, lparam);
    return out;
}

}  // namespace win16
