// Decoding messages' parameters: each message's Win16 packing, with the constants by name.
#include "trace_decode.h"

#include <windows.h>

#include "trace_format.h"

#include <array>

namespace win16 {

namespace {

#define N(x) fmt::Name{std::uint32_t(x), #x}
constexpr fmt::Name kSizeKinds[] = {N(SIZE_RESTORED), N(SIZE_MINIMIZED), N(SIZE_MAXIMIZED), {3, "SIZE_MAXSHOW"},
                                    {4, "SIZE_MAXHIDE"}};
constexpr fmt::Name kActivations[] = {N(WA_INACTIVE), N(WA_ACTIVE), N(WA_CLICKACTIVE)};
constexpr fmt::Name kMouseKeys[] = {N(MK_LBUTTON), N(MK_RBUTTON), N(MK_SHIFT), N(MK_CONTROL), N(MK_MBUTTON)};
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

std::uint16_t low(std::uint32_t l) { return std::uint16_t(l & 0xFFFF); }
std::uint16_t high(std::uint32_t l) { return std::uint16_t(l >> 16); }
std::string handle(std::uint16_t h) { return h ? fmt::hex4(h) : std::string("NULL"); }
std::string number(std::uint16_t v) { return std::to_string(v); }
std::string signed_number(std::uint16_t v) { return std::to_string(std::int16_t(v)); }
std::string pointer(std::uint32_t l) { return l ? fmt::hex8(l) : std::string("NULL"); }
std::string point(std::uint32_t l) { return "x=" + signed_number(low(l)) + " y=" + signed_number(high(l)); }
std::string hit_test(std::uint16_t code) { return fmt::named(code, kHitTests); }

}  // namespace

std::string key_name(std::uint16_t vk) { return fmt::virtual_key(vk); }

namespace {

std::string key(std::uint16_t vk) { return key_name(vk); }

// A character message's character, as a C character literal of the ANSI code.
std::string character(std::uint16_t ch) {
    if (ch == '\'') return "'\\''";
    if (ch >= 0x20 && ch < 0x7F) return std::string("'") + char(ch) + "'";
    return "ch=" + fmt::hex4(ch);
}

// The key data of lParam: repeat count, scan code, extended key, context (Alt), previous state
// (down before), transition (being released).
std::string key_data(std::uint32_t l) {
    char scan[8];
    std::snprintf(scan, sizeof scan, "0x%02X", unsigned((l >> 16) & 0xFF));
    std::string s = "repeat=" + number(low(l)) + " scan=" + scan;
    if (l & (1u << 24)) s += " extended";
    if (l & (1u << 29)) s += " alt";
    if (l & (1u << 30)) s += " wasdown";
    if (l & (1u << 31)) s += " up";
    return s;
}

std::string mouse(std::uint16_t keys, std::uint32_t l) {
    return (keys ? fmt::flags(keys, kMouseKeys) : std::string("keys=0")) + " " + point(l);
}

std::string menu_select(std::uint16_t item, std::uint32_t l) {
    if (low(l) == 0xFFFF && high(l) == 0) return "menu closed";
    std::uint16_t flags = low(l);
    std::string s = (flags & MF_POPUP) ? "hPopup=" + handle(item) : "id=" + number(item);
    if (flags) s += " " + fmt::flags(flags, kMenuFlags);
    return s + " hMenu=" + handle(high(l));
}

}  // namespace

std::string decode_message(std::uint16_t message, std::uint16_t w, std::uint32_t l) {
    switch (message) {
    case WM_CREATE:
    case WM_NCCREATE: return "lpCreateStruct=" + pointer(l);
    case WM_MOVE: return point(l);
    case WM_SIZE: return fmt::named(w, kSizeKinds) + " cx=" + number(low(l)) + " cy=" + number(high(l));
    case WM_ACTIVATE:
        return "fActive=" + fmt::named(w, kActivations) + " hwndPrev=" + handle(low(l)) +
               " fMinimized=" + number(high(l));
    case WM_SETFOCUS: return "hwndLosing=" + handle(w);
    case WM_KILLFOCUS: return "hwndGetting=" + handle(w);
    case WM_ENABLE: return "fEnabled=" + number(w);
    case WM_SETREDRAW: return "fRedraw=" + number(w);
    case WM_SETTEXT: return "lpsz=" + pointer(l);
    case WM_GETTEXT: return "cchTextMax=" + number(w) + " lpsz=" + pointer(l);
    case WM_QUIT: return "nExitCode=" + signed_number(w);
    case WM_ERASEBKGND:
    case WM_ICONERASEBKGND: return "hdc=" + handle(w);
    case WM_ENDSESSION: return "fEndSession=" + number(w);
    case WM_SHOWWINDOW:
        return "fShow=" + number(w) + (l ? " " + fmt::named(low(l), kShowStatus) : std::string(" (ShowWindow)"));
    case WM_CTLCOLOR:
        return "hdc=" + handle(w) + " hwndChild=" + handle(low(l)) + " " + fmt::named(high(l), kControlTypes);
    case WM_ACTIVATEAPP: return "fActive=" + number(w) + " htask=" + handle(low(l));
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
        return std::string(message == WM_SETCURSOR ? "hwnd=" : "hwndTopLevel=") + handle(w) + " " +
               hit_test(low(l)) + " " + (high(l) ? fmt::message(high(l)) : std::string("msg=0"));
    case WM_GETMINMAXINFO: return "lpmmi=" + pointer(l);
    case WM_NEXTDLGCTL: return "hwndCtl=" + handle(w) + " fHandle=" + number(low(l));
    case WM_SETFONT: return "hfont=" + handle(w) + " fRedraw=" + number(low(l));
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED: return "lpwp=" + pointer(l);
    case WM_NCCALCSIZE: return "fCalcValidRects=" + number(w) + " lpncsp=" + pointer(l);
    case WM_NCHITTEST: return point(l);
    case WM_NCPAINT: return "hrgn=" + handle(w);
    case WM_NCACTIVATE: return "fActive=" + number(w);
    case WM_NCMOUSEMOVE:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK: return hit_test(w) + " " + point(l);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return key(w) + " " + key_data(l);
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR: return character(w) + " " + key_data(l);
    case WM_INITDIALOG: return "hwndFocus=" + handle(w) + " lParam=" + fmt::hex8(l);
    case WM_COMMAND: return "id=" + number(w) + " hwndCtl=" + handle(low(l)) + " code=" + number(high(l));
    case WM_SYSCOMMAND: {
        std::string s = fmt::named(w & 0xFFF0, kSysCommands);
        if (w & 0x000F) s += "+" + number(w & 0x000F);
        if (w == SC_KEYMENU) return s + " key=" + character(low(l));
        return l ? s + " " + point(l) : s;
    }
    case WM_TIMER: return "id=" + number(w) + " lpfnTimer=" + pointer(l);
    case WM_INITMENU: return "hMenu=" + handle(w);
    case WM_INITMENUPOPUP:
        return "hPopup=" + handle(w) + " index=" + number(low(l)) + " fSystemMenu=" + number(high(l));
    case WM_MENUSELECT: return menu_select(w, l);
    case WM_MENUCHAR:
        return character(w) + (low(l) & MF_POPUP ? " MF_POPUP" : " MF_SYSMENU") + " hMenu=" + handle(high(l));
    case WM_ENTERIDLE: return fmt::named(w, kIdleSources) + " hwnd=" + handle(low(l));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return mouse(w, l);
    case WM_PARENTNOTIFY:
        if (w == WM_CREATE || w == WM_DESTROY)
            return fmt::message(w) + " hwndChild=" + handle(low(l)) + " id=" + number(high(l));
        return fmt::message(w) + " " + point(l);
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: return "fIsTrackPopupMenu=" + number(w);
    case WM_RENDERFORMAT: return "uFormat=" + number(w);
    default: return {};
    }
}

}  // namespace win16
