// The trace's vocabulary: names of messages and constants, and the look of records.
#include "trace_format.h"

#include "far_pointers.h"
#include "kernel.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace win16::fmt {

// Only the low 16 bits are shown: 0x12345 gives 0x2345.
std::string hex4(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", unsigned(v & 0xFFFF));
    return buf;
}

std::string hex8(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", unsigned(v));
    return buf;
}

std::string integer(long v) { return std::to_string(v); }

// Quotes and escapes the bytes as C does, so that a text stays on one trace line and in plain
// ASCII: the byte 0xE9 becomes \xE9. The length comes from the view, so NULs inside it are shown
// as \0 and do not end the text.
std::string literal(std::string_view bytes) {
    std::string out = "\"";
    // Read as unsigned: a negative char would count as below 0x20 and print with its sign
    // extended, as FFFFFFE9 in place of E9.
    for (unsigned char c : bytes) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c < 0x20 || c >= 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

// Shows the low 32 bits of the address, whatever the host's pointer size.
std::string pointer(const void* p) {
    return p ? hex8(std::uint32_t(reinterpret_cast<std::uintptr_t>(p))) : std::string("NULL");
}

// A pointer that cannot be read as a string is shown by its address, so tracing a bad argument
// does not itself crash.
std::string string(const char* s) {
    if (!s) return "NULL";
    if (!readable_string(s)) return pointer(s);
    return literal(s);
}

// Shows a block of strings that ends with an empty one. For A=1 and B=2, n goes 0, 4, 8; the NUL
// at 8 ends the list, and 9 bytes are shown, both closing NULs included.
std::string string_list(const char* s) {
    if (!s) return "NULL";
    std::size_t n = 0;
    // Each string and its NUL, then the empty string that ends the list.
    for (;;) {
        // Checked before each string is measured. If a later one cannot be read, the whole list is
        // shown as the address of its start.
        if (!readable_string(s + n)) return pointer(s);
        if (s[n] == '\0') break;
        n += std::string_view(s + n).size() + 1;
    }
    return literal(std::string_view(s, n + 1));
}

// A resource is named by a string or by a number packed into the pointer, as MAKEINTRESOURCE does.
std::string resource(const char* s, std::span<const Name> names) {
    if (!s) return "NULL";
    auto v = reinterpret_cast<std::uintptr_t>(s);
    // This test must come before any read through s: a value below 0x10000 is a number and no
    // address. Without a matching name it is shown in decimal.
    if (v < 0x10000) return named(std::uint32_t(v), names);
    return string(s);
}

// Matches the whole value, and the first match wins. An unknown value is shown as signed decimal,
// so 0xFFFFFFFF reads as -1.
std::string named(std::uint32_t v, std::span<const Name> names) {
    for (const Name& n : names)
        if (n.value == v) return n.name;
    return std::to_string(long(std::int32_t(v)));
}

// Names a set of bits in the order of the table. Each name takes its bits out of what is left, so
// a composite must stand before its parts: WS_OVERLAPPEDWINDOW with WS_VISIBLE gives those two
// names, and the caption and border bits are not named again.
std::string flags(std::uint32_t v, std::span<const Name> names) {
    std::string out;
    std::uint32_t left = v;
    for (const Name& n : names) {
        // A name of several bits needs all of them: WS_BORDER alone is not taken for WS_CAPTION,
        // which also holds WS_DLGFRAME. Zero is left out because it would match every value.
        if (n.value != 0 && (left & n.value) == n.value) {
            if (!out.empty()) out += '|';
            out += n.name;
            left &= ~n.value;
        }
    }
    // Bits without a name are gathered in one hexadecimal number at the end, so nothing of the
    // value is lost.
    if (left != 0) {
        if (!out.empty()) out += '|';
        char buf[16];
        std::snprintf(buf, sizeof buf, "0x%X", unsigned(left));
        out += buf;
    }
    // Reached only when v is 0. The table may have a name for that, as WS_OVERLAPPED and
    // GMEM_FIXED are; otherwise it is a plain 0.
    if (out.empty()) {
        for (const Name& n : names)
            if (n.value == 0) return n.name;
        return "0";
    }
    return out;
}

namespace {

#define N(x) Name{std::uint32_t(x), #x}

// Serves both ways: message_name finds the name of a number here, and parse_message the number of
// a name. A message left out is shown in hexadecimal and can be given only by number.
constexpr Name kMessages[] = {
    N(WM_NULL), N(WM_CREATE), N(WM_DESTROY), N(WM_MOVE), N(WM_SIZE), N(WM_ACTIVATE), N(WM_SETFOCUS),
    N(WM_KILLFOCUS), N(WM_ENABLE), N(WM_SETREDRAW), N(WM_SETTEXT), N(WM_GETTEXT), N(WM_GETTEXTLENGTH),
    N(WM_PAINT), N(WM_CLOSE), N(WM_QUERYENDSESSION), N(WM_QUIT), N(WM_QUERYOPEN), N(WM_ERASEBKGND),
    N(WM_SYSCOLORCHANGE), N(WM_ENDSESSION), N(WM_SHOWWINDOW), N(WM_CTLCOLOR), N(WM_WININICHANGE),
    N(WM_ACTIVATEAPP), N(WM_CANCELMODE), N(WM_SETCURSOR), N(WM_MOUSEACTIVATE), N(WM_CHILDACTIVATE),
    N(WM_GETMINMAXINFO), N(WM_PAINTICON), N(WM_ICONERASEBKGND), N(WM_NEXTDLGCTL), N(WM_SETFONT),
    N(WM_GETFONT), N(WM_QUERYDRAGICON), N(WM_WINDOWPOSCHANGING), N(WM_WINDOWPOSCHANGED),
    N(WM_NCCREATE), N(WM_NCDESTROY), N(WM_NCCALCSIZE), N(WM_NCHITTEST), N(WM_NCPAINT),
    N(WM_NCACTIVATE), N(WM_GETDLGCODE), N(WM_NCMOUSEMOVE), N(WM_NCLBUTTONDOWN), N(WM_NCLBUTTONUP),
    N(WM_NCLBUTTONDBLCLK), N(WM_NCRBUTTONDOWN), N(WM_NCRBUTTONUP), N(WM_NCRBUTTONDBLCLK),
    N(WM_KEYDOWN), N(WM_KEYUP), N(WM_CHAR), N(WM_DEADCHAR), N(WM_SYSKEYDOWN), N(WM_SYSKEYUP),
    N(WM_SYSCHAR), N(WM_SYSDEADCHAR), N(WM_INITDIALOG), N(WM_COMMAND), N(WM_SYSCOMMAND), N(WM_TIMER),
    N(WM_INITMENU), N(WM_INITMENUPOPUP), N(WM_MENUSELECT), N(WM_MENUCHAR), N(WM_ENTERIDLE),
    N(WM_MOUSEMOVE), N(WM_LBUTTONDOWN), N(WM_LBUTTONUP), N(WM_LBUTTONDBLCLK), N(WM_RBUTTONDOWN),
    N(WM_RBUTTONUP), N(WM_RBUTTONDBLCLK), N(WM_MBUTTONDOWN), N(WM_MBUTTONUP), N(WM_MBUTTONDBLCLK),
    N(WM_PARENTNOTIFY), N(WM_ENTERMENULOOP), N(WM_EXITMENULOOP), N(WM_USER),
    N(WM_CUT), N(WM_COPY), N(WM_PASTE), N(WM_CLEAR), N(WM_UNDO), N(WM_RENDERFORMAT), N(WM_RENDERALLFORMATS),
    N(WM_DESTROYCLIPBOARD),
    N(WM_DRAWITEM), N(WM_MEASUREITEM), N(WM_DELETEITEM), N(WM_VKEYTOITEM), N(WM_CHARTOITEM), N(WM_COMPAREITEM),
    N(WM_HSCROLL), N(WM_VSCROLL),
};

constexpr Name kClassStyles[] = {
    N(CS_HREDRAW), N(CS_VREDRAW), N(CS_DBLCLKS), N(CS_OWNDC), N(CS_CLASSDC), N(CS_PARENTDC),
    N(CS_NOCLOSE), N(CS_SAVEBITS), N(CS_GLOBALCLASS),
};

// Composite styles first, so that flags() names them as a whole.
constexpr Name kWindowStyles[] = {
    N(WS_OVERLAPPEDWINDOW), N(WS_POPUPWINDOW), N(WS_CAPTION), N(WS_POPUP), N(WS_CHILD),
    N(WS_MINIMIZE), N(WS_VISIBLE), N(WS_DISABLED), N(WS_CLIPSIBLINGS), N(WS_CLIPCHILDREN),
    N(WS_MAXIMIZE), N(WS_BORDER), N(WS_DLGFRAME), N(WS_VSCROLL), N(WS_HSCROLL), N(WS_SYSMENU),
    N(WS_THICKFRAME), N(WS_MINIMIZEBOX), N(WS_MAXIMIZEBOX), N(WS_OVERLAPPED),
};

// These are values and not bits, so they suit named(). flags() would read SW_SHOWMAXIMIZED, which
// is 3, as SW_SHOWNORMAL|SW_SHOWMINIMIZED.
constexpr Name kShowStates[] = {
    N(SW_HIDE), N(SW_SHOWNORMAL), N(SW_SHOWMINIMIZED), N(SW_SHOWMAXIMIZED), N(SW_SHOWNOACTIVATE),
    N(SW_SHOW), N(SW_MINIMIZE), N(SW_SHOWMINNOACTIVE), N(SW_SHOWNA), N(SW_RESTORE),
};

constexpr Name kSystemMetrics[] = {
    N(SM_CXSCREEN), N(SM_CYSCREEN), N(SM_CXVSCROLL), N(SM_CYHSCROLL), N(SM_CYCAPTION), N(SM_CXBORDER),
    N(SM_CYBORDER), N(SM_CXDLGFRAME), N(SM_CYDLGFRAME), N(SM_CYVTHUMB), N(SM_CXHTHUMB), N(SM_CXICON),
    N(SM_CYICON), N(SM_CXCURSOR), N(SM_CYCURSOR), N(SM_CYMENU), N(SM_CXFULLSCREEN), N(SM_CYFULLSCREEN),
    N(SM_CYKANJIWINDOW), N(SM_MOUSEPRESENT), N(SM_CYVSCROLL), N(SM_CXHSCROLL), N(SM_DEBUG),
    N(SM_SWAPBUTTON), N(SM_CXMIN), N(SM_CYMIN), N(SM_CXSIZE), N(SM_CYSIZE), N(SM_CXFRAME),
    N(SM_CYFRAME), N(SM_CXMINTRACK), N(SM_CYMINTRACK), N(SM_CXDOUBLECLK), N(SM_CYDOUBLECLK),
    N(SM_CXICONSPACING), N(SM_CYICONSPACING), N(SM_MENUDROPALIGNMENT), N(SM_PENWINDOWS),
    N(SM_DBCSENABLED),
};

constexpr Name kStockObjects[] = {
    N(WHITE_BRUSH), N(LTGRAY_BRUSH), N(GRAY_BRUSH), N(DKGRAY_BRUSH), N(BLACK_BRUSH), N(NULL_BRUSH),
    N(WHITE_PEN), N(BLACK_PEN), N(NULL_PEN), N(OEM_FIXED_FONT), N(ANSI_FIXED_FONT), N(ANSI_VAR_FONT),
    N(SYSTEM_FONT), N(DEVICE_DEFAULT_FONT), N(DEFAULT_PALETTE), N(SYSTEM_FIXED_FONT),
};

#undef N
// The predefined icons and cursors are numbers cast to pointers, and this turns them back. A
// reinterpret_cast is not allowed in a constant expression, which is why the two tables that use
// it are const and not constexpr.
#define R(x) Name{std::uint32_t(reinterpret_cast<std::uintptr_t>(x)), #x}

const Name kIcons[] = {
    R(IDI_APPLICATION), R(IDI_HAND), R(IDI_QUESTION), R(IDI_EXCLAMATION), R(IDI_ASTERISK),
};

const Name kCursors[] = {
    R(IDC_ARROW), R(IDC_IBEAM), R(IDC_WAIT), R(IDC_CROSS), R(IDC_UPARROW), R(IDC_SIZE), R(IDC_ICON),
    R(IDC_SIZENWSE), R(IDC_SIZENESW), R(IDC_SIZEWE), R(IDC_SIZENS),
};

#undef R
#define N(x) Name{std::uint32_t(x), #x}

// Button sets are values, not bits: MB_OKCANCEL is 1, MB_YESNO 4. They are matched as a field.
constexpr Name kMessageBoxStyles[] = {
    N(MB_DEFBUTTON2), N(MB_DEFBUTTON3), N(MB_SYSTEMMODAL), N(MB_TASKMODAL),
};
// So are the icons: MB_ICONEXCLAMATION is 0x30, not MB_ICONHAND|MB_ICONQUESTION.
constexpr Name kMessageBoxIcons[] = {
    N(MB_ICONHAND), N(MB_ICONQUESTION), N(MB_ICONEXCLAMATION), N(MB_ICONASTERISK),
};
// MB_OK is 0, so a style without button bits still gets a button name.
constexpr Name kMessageBoxButtons[] = {
    N(MB_OK), N(MB_OKCANCEL), N(MB_ABORTRETRYIGNORE), N(MB_YESNOCANCEL), N(MB_YESNO), N(MB_RETRYCANCEL),
};

// GHND comes before GMEM_MOVEABLE and GMEM_ZEROINIT, the two flags it joins. As GMEM_FIXED is 0,
// GPTR equals GMEM_ZEROINIT, and its earlier place means 0x0040 is shown as GPTR.
constexpr Name kGlobalFlags[] = {
    N(GHND), N(GPTR), N(GMEM_MOVEABLE), N(GMEM_NOCOMPACT), N(GMEM_NODISCARD), N(GMEM_ZEROINIT),
    N(GMEM_MODIFY), N(GMEM_DISCARDABLE), N(GMEM_SHARE), N(GMEM_FIXED),
};

#undef N

}  // namespace

// The spans carry the length along with the table. They copy nothing, which is sound because the
// arrays last as long as the program.
const std::span<const Name> class_styles{kClassStyles};
const std::span<const Name> window_styles{kWindowStyles};
const std::span<const Name> show_states{kShowStates};
const std::span<const Name> system_metrics{kSystemMetrics};
const std::span<const Name> stock_objects{kStockObjects};
const std::span<const Name> icon_names{kIcons};
const std::span<const Name> cursor_names{kCursors};
const std::span<const Name> global_flags{kGlobalFlags};

std::string message_box_style(UINT style);

// The named messages are at most WM_USER: one table indexed by the message, made once.
std::string_view message_name(UINT msg) {
    // Built at the first call, which C++ makes safe when threads race for it. Numbers without a
    // name keep an empty view.
    static const auto names = [] {
        std::array<std::string_view, WM_USER + 1> table{};
        for (const Name& n : kMessages)
            if (n.value < table.size() && table[n.value].empty()) table[n.value] = n.name;  // the first name wins
        return table;
    }();
    // The bound comes first, since a program's own messages lie above WM_USER, past the table's
    // end.
    return msg < names.size() ? names[msg] : std::string_view();
}

// A message without a name shows its number, so WM_USER + 1 reads 0x0401, a form that
// parse_message takes back.
std::string message(UINT msg) {
    std::string_view name = message_name(msg);
    return name.empty() ? hex4(msg) : std::string(name);
}

// Takes a name in its exact case, a hexadecimal number after 0x, or a decimal one: 0x0401 and 1025
// give the same message. On failure `out` keeps its value.
bool parse_message(std::string_view text, UINT& out) {
    for (const Name& n : kMessages) {
        if (text == n.name) {
            out = UINT(n.value);
            return true;
        }
    }
    unsigned long v = 0;
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        // from_chars does not accept the 0x prefix itself, even in base 16.
        text.remove_prefix(2);
        base = 16;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    // The whole text must be the number: 12x stops early and is refused, as are a bare 0x, a minus
    // sign and anything above the 16 bits of a message.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || v > 0xFFFF) return false;
    out = UINT(v);
    return true;
}

// A procedure is shown by its exported name, and one without a name as <system>, so addresses that
// may differ between runs stay out of the trace.
std::string proc(WINDOWPROC p) {
    if (!p) return "NULL";
    const char* name = Kernel::get().export_name(p);
    return name ? name : "<system>";
}

std::string point(const POINT& p) {
    return "{x=" + integer(p.x) + ", y=" + integer(p.y) + "}";
}

std::string rect(const RECT& r) {
    return "{left=" + integer(r.left) + ", top=" + integer(r.top) + ", right=" + integer(r.right) +
           ", bottom=" + integer(r.bottom) + "}";
}

std::string msg(const MSG& m) {
    // A timer's callback rides in WM_TIMER's lParam: named, as every procedure is, never an address.
    std::string lp = lparam(m.lParam);
    // Only with real far pointers can the 32 bits of lParam be turned back into a procedure. One
    // that has no exported name keeps the usual look of an lParam.
    if (m.message == WM_TIMER && m.lParam && kRealFarPointers) {
        // The step through an unsigned 32-bit value keeps a negative lParam from being
        // sign-extended where pointers are wider.
        auto p = reinterpret_cast<WINDOWPROC>(reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(m.lParam))));
        if (const char* name = Kernel::get().export_name(p)) lp = name;
    }
    return "{hwnd=" + handle(m.hwnd) + ", message=" + message(m.message) + ", wParam=" + wparam(m.wParam) +
           ", lParam=" + lp + ", time=" + integer(long(m.time)) + ", pt=" + point(m.pt) + "}";
}

// Menu and class names may be numbers in place of strings. No table of names goes with them, so
// resource() shows such a number in decimal.
std::string wndclass(const WNDCLASS& wc) {
    return "{style=" + flags(wc.style, class_styles) + ", lpfnWndProc=" + proc(wc.lpfnWndProc) +
           ", cbClsExtra=" + integer(wc.cbClsExtra) + ", cbWndExtra=" + integer(wc.cbWndExtra) +
           ", hInstance=" + handle(wc.hInstance) + ", hIcon=" + handle(wc.hIcon) + ", hCursor=" +
           handle(wc.hCursor) + ", hbrBackground=" + handle(wc.hbrBackground) + ", lpszMenuName=" +
           resource(wc.lpszMenuName, {}) + ", lpszClassName=" + resource(wc.lpszClassName, {}) + "}";
}

// The count decides the length, so zero bytes are shown too: 0 and 1 give "\0\x01".
std::string bytes(const BYTE* data, std::size_t n) {
    return literal(std::string_view(reinterpret_cast<const char*>(data), n));
}

std::string paintstruct(const PAINTSTRUCT& ps) {
    return "{hdc=" + handle(ps.hdc) + ", fErase=" + integer(ps.fErase) + ", rcPaint=" + rect(ps.rcPaint) +
           ", fRestore=" + integer(ps.fRestore) + ", fIncUpdate=" + integer(ps.fIncUpdate) +
           ", rgbReserved=" + bytes(ps.rgbReserved, sizeof ps.rgbReserved) + "}";
}

// Splits the style into three fields. 0x134 has 4 for the buttons, 0x30 for the icon and 0x100
// left over, and gives MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2.
std::string message_box_style(UINT style) {
    std::string out = named(style & MB_TYPEMASK, kMessageBoxButtons);
    // No icon adds nothing to the text. The field is looked up as one value, so an icon that the
    // table lacks appears as a decimal number.
    if (UINT icon = style & MB_ICONMASK) out += "|" + named(icon, kMessageBoxIcons);
    UINT rest = style & ~UINT(MB_TYPEMASK | MB_ICONMASK);
    if (rest) out += "|" + flags(rest, kMessageBoxStyles);
    return out;
}

namespace {
#define N(x) Name{x, #x}
// Digits and letters are not listed, as virtual_key answers them from their codes.
constexpr Name kKeys[] = {
    N(VK_LBUTTON), N(VK_RBUTTON), N(VK_CANCEL), N(VK_MBUTTON), N(VK_BACK), N(VK_TAB), N(VK_CLEAR), N(VK_RETURN),
    N(VK_SHIFT), N(VK_CONTROL), N(VK_MENU), N(VK_PAUSE), N(VK_CAPITAL), N(VK_ESCAPE), N(VK_SPACE), N(VK_PRIOR),
    N(VK_NEXT), N(VK_END), N(VK_HOME), N(VK_LEFT), N(VK_UP), N(VK_RIGHT), N(VK_DOWN), N(VK_SELECT), N(VK_PRINT),
    N(VK_EXECUTE), N(VK_SNAPSHOT), N(VK_INSERT), N(VK_DELETE), N(VK_HELP), N(VK_NUMPAD0), N(VK_NUMPAD1),
    N(VK_NUMPAD2), N(VK_NUMPAD3), N(VK_NUMPAD4), N(VK_NUMPAD5), N(VK_NUMPAD6), N(VK_NUMPAD7), N(VK_NUMPAD8),
    N(VK_NUMPAD9), N(VK_MULTIPLY), N(VK_ADD), N(VK_SEPARATOR), N(VK_SUBTRACT), N(VK_DECIMAL), N(VK_DIVIDE),
    N(VK_F1), N(VK_F2), N(VK_F3), N(VK_F4), N(VK_F5), N(VK_F6), N(VK_F7), N(VK_F8), N(VK_F9), N(VK_F10),
    N(VK_F11), N(VK_F12), N(VK_F13), N(VK_F14), N(VK_F15), N(VK_F16), N(VK_NUMLOCK), N(VK_SCROLL)};
#undef N
}  // namespace

// 0x41 gives 'A', 0x70 gives VK_F1, and a code without a name gives its number, as in vk=0x00BA.
std::string virtual_key(std::uint16_t vk) {
    // The codes of these keys are their ASCII characters, for letters the capitals only. The
    // lower-case range belongs to other keys: 0x61 is VK_NUMPAD1 and not the letter a.
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return std::string("'") + char(vk) + "'";
    for (const Name& n : kKeys)
        if (n.value == vk) return n.name;
    return "vk=" + hex4(vk);
}

}  // namespace win16::fmt
