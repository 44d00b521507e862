// The data of windows and classes as programs read and change it: the extra bytes that a class
// asks for (cbWndExtra for each window, cbClsExtra for the class), the window's own fields by
// their GWW_ and GWL_ index, the class's by GCW_ and GCL_, and a window procedure replaced
// (subclassing) through GWL_WNDPROC.
#include <windows.h>

#include "api_call.h"
#include "dialog_manager.h"
#include "far_pointers.h"
#include "procedure_values.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>

using namespace win16;

namespace {

// Lets programs read and change the data behind a window handle, either the window's own or that
// of its class. Each call looks the handle up, then treats a negative index as a named field and
// any other as a byte offset into the extra bytes, which is checked against their size. The
// setters fetch the old value before they write, since that is what they return, and an unknown
// handle or a refused index gives 0. Every call also describes its arguments and result for the
// trace, through the name tables and shown_ helpers. Class data is shared: a change made through
// one window is seen through all windows of that class.
constexpr fmt::Name window_fields[] = {
    {std::uint32_t(GWL_WNDPROC), "GWL_WNDPROC"},       {std::uint32_t(GWW_HINSTANCE), "GWW_HINSTANCE"},
    {std::uint32_t(GWW_HWNDPARENT), "GWW_HWNDPARENT"}, {std::uint32_t(GWW_ID), "GWW_ID"},
    {std::uint32_t(GWL_STYLE), "GWL_STYLE"},           {std::uint32_t(GWL_EXSTYLE), "GWL_EXSTYLE"},
};

constexpr fmt::Name class_fields[] = {
    {std::uint32_t(GCL_MENUNAME), "GCL_MENUNAME"},       {std::uint32_t(GCW_HBRBACKGROUND), "GCW_HBRBACKGROUND"},
    {std::uint32_t(GCW_HCURSOR), "GCW_HCURSOR"},         {std::uint32_t(GCW_HICON), "GCW_HICON"},
    {std::uint32_t(GCW_HMODULE), "GCW_HMODULE"},         {std::uint32_t(GCW_CBWNDEXTRA), "GCW_CBWNDEXTRA"},
    {std::uint32_t(GCW_CBCLSEXTRA), "GCW_CBCLSEXTRA"},   {std::uint32_t(GCL_WNDPROC), "GCL_WNDPROC"},
    {std::uint32_t(GCW_STYLE), "GCW_STYLE"},
};

// An index: a byte offset into the extra bytes, or a field by name.
std::string index_name(int index, std::span<const fmt::Name> fields) {
    // The cast must match the one in the tables, as the lookup compares unsigned values: GWW_ID,
    // -12, is 0xFFFFFFF4 on both sides.
    return index >= 0 ? fmt::integer(index) : fmt::named(std::uint32_t(index), fields);
}

// A dialog's first extra bytes are the dialog manager's: named by their DWL_ offset.
constexpr fmt::Name dialog_fields[] = {
    {std::uint32_t(DWL_MSGRESULT), "DWL_MSGRESULT"}, {std::uint32_t(DWL_DLGPROC), "DWL_DLGPROC"},
    {std::uint32_t(DWL_USER), "DWL_USER"},
};

bool is_dialog(HWND hwnd) {
    const Window* w = User::get().window(hwnd);
    // A handle with no window behind it counts as no dialog, so the trace helpers can ask before
    // the call has checked the handle.
    return w && w->cls && w->cls->name == kDialogClass;
}

std::string long_index_name(HWND hwnd, int index) {
    // The DWL_ offsets are not negative, so index_name would print them as plain numbers; they
    // have to be caught first, and only for dialogs, as in other windows the same offsets are the
    // program's own data.
    if (is_dialog(hwnd) && (index == DWL_MSGRESULT || index == DWL_DLGPROC || index == DWL_USER))
        return fmt::named(std::uint32_t(index), dialog_fields);
    return index_name(index, window_fields);
}

// The extra bytes at `offset` for `size` bytes, or null when they lie outside.
BYTE* extra_at(std::vector<BYTE>& extra, int offset, std::size_t size) {
    // With 4 extra bytes, a WORD at 2 fits (2 + 2 = 4) but a LONG at 1 does not (1 + 4 = 5).
    // Negative offsets are refused before the cast: as a std::size_t, -2 plus 2 would wrap round
    // to 0 and pass.
    if (offset < 0 || std::size_t(offset) + size > extra.size()) return nullptr;
    return extra.data() + offset;
}

template <class T>
T read_extra(const BYTE* at) {
    T v;
    // Programs may use any byte offset, odd ones too, so the value is copied out instead of read
    // through a T pointer that might be misaligned.
    std::memcpy(&v, at, sizeof v);
    return v;
}

// The style as Windows keeps it: the window's state (shown, minimized, maximized, disabled) in it.
DWORD full_style(const Window* w) {
    // The state bits are cleared and then rebuilt from the window's fields, so a stale bit in
    // w->style, such as the WS_DISABLED that create_window leaves there, cannot show through once
    // the window is enabled.
    DWORD s = w->style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED);
    if (w->visible) s |= WS_VISIBLE;
    if (w->minimized()) s |= WS_MINIMIZE;
    if (w->maximized()) s |= WS_MAXIMIZE;
    if (!w->enabled) s |= WS_DISABLED;
    return s;
}

// A window's parent, or a pop-up's owner, as GWW_HWNDPARENT and GetParent give it.
HWND parent_or_owner(const Window* w) {
    // create_window sets an owner only when there is no parent, so the order here hides nothing; a
    // window with neither gives a null handle.
    const Window* p = w->parent ? w->parent : w->owner;
    return p ? p->handle : HWND{};
}

// How a word of the window's data looks in the trace.
std::string shown_word(int index, WORD v) {
    switch (index) {
    case GWW_ID: return fmt::integer(v);
    case GWW_HINSTANCE:
    // Wrapped as an HWND only to be printed as a handle; an instance is no window.
    case GWW_HWNDPARENT: return fmt::handle(HWND(v));
    default: return fmt::hex4(v);
    }
}

std::string shown_long(HWND hwnd, int index, LONG v) {
    // Comes before the switch because DWL_DLGPROC is an ordinary offset there: in a window that is
    // no dialog the same bytes are printed as hex.
    if (index == DWL_DLGPROC && is_dialog(hwnd)) return fmt::proc(procedure_of(v));
    switch (index) {
    case GWL_WNDPROC: return fmt::proc(procedure_of(v));
    case GWL_STYLE: return fmt::flags(std::uint32_t(v), fmt::window_styles);
    default: return fmt::hex8(std::uint32_t(v));
    }
}

std::string shown_class_word(int index, WORD v) {
    switch (index) {
    case GCW_HBRBACKGROUND:
    case GCW_HCURSOR:
    case GCW_HICON: return fmt::handle(HWND(v));
    case GCW_CBWNDEXTRA:
    case GCW_CBCLSEXTRA: return fmt::integer(v);
    case GCW_STYLE: return fmt::flags(v, fmt::class_styles);
    default: return fmt::hex4(v);
    }
}

std::string shown_class_long(int index, LONG v) {
    return index == GCL_WNDPROC ? fmt::proc(procedure_of(v)) : fmt::hex8(std::uint32_t(v));
}

// Returns 0 both for a stored zero and for a bad index; `ok` tells the two apart. The setter
// relies on it as its bounds check.
WORD window_word(Window* w, int index, bool& ok) {
    ok = true;
    switch (index) {
    case GWW_HINSTANCE: return w->instance.value;
    case GWW_HWNDPARENT: return parent_or_owner(w).value;
    // Only a child has an id, as create_window reads the menu argument as an id for children and
    // as a menu for the rest.
    case GWW_ID: return w->is_child() ? w->id : 0;
    }
    // Negative indexes with no case above land here too, such as GWL_STYLE asked for as a word,
    // and extra_at refuses them.
    BYTE* at = extra_at(w->extra, index, sizeof(WORD));
    ok = at != nullptr;
    return at ? read_extra<WORD>(at) : 0;
}

}  // namespace

WORD WINAPI GetWindowWord(HWND hwnd, int nOffset) {
    ApiCall call("GetWindowWord", [&] { return fmt::handle(hwnd) + ", " + index_name(nOffset, window_fields); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns<WORD>(0, "0");
    bool ok;
    WORD v = window_word(w, nOffset, ok);
    return call.returns(v, ok ? shown_word(nOffset, v) : "0");
}

WORD WINAPI SetWindowWord(HWND hwnd, int nOffset, WORD wNewWord) {
    ApiCall call("SetWindowWord", [&] {
        return fmt::handle(hwnd) + ", " + index_name(nOffset, window_fields) + ", " + shown_word(nOffset, wNewWord);
    });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns<WORD>(0, "0");
    bool ok;
    // Besides fetching the result, this proves that nOffset is a known field or lies inside the
    // extra bytes, so the copy below can use extra_at's pointer without testing it again.
    WORD old = window_word(w, nOffset, ok);
    // The parent can be read, so `ok` is true for it and it needs its own test to be refused.
    if (!ok || nOffset == GWW_HWNDPARENT) return call.returns<WORD>(0, "0");  // SetParent moves a window
    if (nOffset == GWW_HINSTANCE)
        w->instance = HINSTANCE(wNewWord);
    else if (nOffset == GWW_ID)
        w->id = wNewWord;
    else
        std::memcpy(extra_at(w->extra, nOffset, sizeof wNewWord), &wNewWord, sizeof wNewWord);
    return call.returns(old, shown_word(nOffset, old));
}

LONG WINAPI GetWindowLong(HWND hwnd, int nOffset) {
    ApiCall call("GetWindowLong", [&] { return fmt::handle(hwnd) + ", " + long_index_name(hwnd, nOffset); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns<LONG>(0, "0");
    LONG v = 0;
    if (nOffset == GWL_WNDPROC)
        v = value_of(w->proc);
    else if (nOffset == GWL_STYLE)
        v = LONG(full_style(w));
    else if (nOffset == GWL_EXSTYLE)
        v = LONG(w->ex_style);
    else if (BYTE* at = extra_at(w->extra, nOffset, sizeof(LONG)))
        v = read_extra<LONG>(at);
    else
        return call.returns<LONG>(0, "0");
    // The window is looked up again by handle for the trace, as the meaning of an offset depends
    // on whether this is a dialog.
    return call.returns(v, shown_long(hwnd, nOffset, v));
}

LONG WINAPI SetWindowLong(HWND hwnd, int nOffset, LONG lNewLong) {
    ApiCall call("SetWindowLong", [&] {
        return fmt::handle(hwnd) + ", " + long_index_name(hwnd, nOffset) + ", " + shown_long(hwnd, nOffset, lNewLong);
    });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns<LONG>(0, "0");
    LONG old = 0;
    if (nOffset == GWL_WNDPROC) {
        WINDOWPROC proc = procedure_of(lNewLong);
        // Tested before anything is written, so a value that yields no procedure leaves the
        // current one in place.
        if (!proc) return call.returns<LONG>(0, "0");  // a window always has a procedure
        // A subclassing program keeps this value to pass messages on to the procedure it replaced,
        // so it must be taken before w->proc changes.
        old = value_of(w->proc);
        w->proc = proc;
    } else if (nOffset == GWL_STYLE) {
        // The state bits stay the window's own (ShowWindow shows it); WS_DISABLED is EnableWindow's.
        old = LONG(full_style(w));
        // Setting WS_CHILD | WS_VISIBLE on a hidden window stores just WS_CHILD, and the next read
        // still lacks WS_VISIBLE, as full_style takes that bit from w->visible.
        w->style = DWORD(lNewLong) & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED);
        w->enabled = !(DWORD(lNewLong) & WS_DISABLED);
    } else if (nOffset == GWL_EXSTYLE) {
        old = LONG(w->ex_style);
        w->ex_style = DWORD(lNewLong);
    } else if (BYTE* at = extra_at(w->extra, nOffset, sizeof(LONG))) {
        // Read first, as the copy on the next line overwrites the same bytes.
        old = read_extra<LONG>(at);
        std::memcpy(at, &lNewLong, sizeof lNewLong);
    } else {
        return call.returns<LONG>(0, "0");
    }
    return call.returns(old, shown_long(hwnd, nOffset, old));
}

namespace {

// The class counterpart of window_word, with the same use of `ok`.
WORD class_word(WindowClass* c, int index, bool& ok) {
    ok = true;
    switch (index) {
    case GCW_HBRBACKGROUND: return c->background.value;
    case GCW_HCURSOR: return c->cursor.value;
    case GCW_HICON: return c->icon.value;
    case GCW_CBWNDEXTRA: return WORD(c->window_extra);
    // The byte count is not stored apart: the vector got its size from cbClsExtra at registration
    // and is not resized here.
    case GCW_CBCLSEXTRA: return WORD(c->extra.size());
    case GCW_STYLE: return WORD(c->style);
    }
    BYTE* at = extra_at(c->extra, index, sizeof(WORD));
    ok = at != nullptr;
    return at ? read_extra<WORD>(at) : 0;
}

// Gives the shared class record, not a copy, so what the setters write reaches every window of the
// class. Null when the handle names no window.
WindowClass* class_of(HWND hwnd) {
    Window* w = User::get().window(hwnd);
    return w ? w->cls : nullptr;
}

}  // namespace

WORD WINAPI GetClassWord(HWND hwnd, int nOffset) {
    ApiCall call("GetClassWord", [&] { return fmt::handle(hwnd) + ", " + index_name(nOffset, class_fields); });
    WindowClass* c = class_of(hwnd);
    if (call.failing() || !c) return call.returns<WORD>(0, "0");
    bool ok;
    WORD v = class_word(c, nOffset, ok);
    return call.returns(v, ok ? shown_class_word(nOffset, v) : "0");
}

WORD WINAPI SetClassWord(HWND hwnd, int nOffset, WORD wNewWord) {
    ApiCall call("SetClassWord", [&] {
        return fmt::handle(hwnd) + ", " + index_name(nOffset, class_fields) + ", " + shown_class_word(nOffset, wNewWord);
    });
    WindowClass* c = class_of(hwnd);
    if (call.failing() || !c) return call.returns<WORD>(0, "0");
    bool ok;
    // As in SetWindowWord, this also checks the offset for the write in the default case below.
    WORD old = class_word(c, nOffset, ok);
    // The sizes of the extra bytes are fixed once windows of the class exist.
    if (!ok || nOffset == GCW_CBWNDEXTRA || nOffset == GCW_CBCLSEXTRA)
        return call.returns<WORD>(0, "0");
    switch (nOffset) {
    case GCW_HBRBACKGROUND: c->background = HBRUSH(wNewWord); break;
    case GCW_HCURSOR: c->cursor = HCURSOR(wNewWord); break;
    case GCW_HICON: c->icon = HICON(wNewWord); break;
    // Existing windows feel this at once, as set_window_rect reads CS_HREDRAW and CS_VREDRAW from
    // the class at each change of size.
    case GCW_STYLE: c->style = wNewWord; break;
    default: std::memcpy(extra_at(c->extra, nOffset, sizeof wNewWord), &wNewWord, sizeof wNewWord);
    }
    return call.returns(old, shown_class_word(nOffset, old));
}

LONG WINAPI GetClassLong(HWND hwnd, int nOffset) {
    ApiCall call("GetClassLong", [&] { return fmt::handle(hwnd) + ", " + index_name(nOffset, class_fields); });
    WindowClass* c = class_of(hwnd);
    if (call.failing() || !c) return call.returns<LONG>(0, "0");
    LONG v;
    if (nOffset == GCL_WNDPROC)
        v = value_of(c->proc);
    else if (BYTE* at = extra_at(c->extra, nOffset, sizeof(LONG)))
        v = read_extra<LONG>(at);
    else
        return call.returns<LONG>(0, "0");  // GCL_MENUNAME: the class's name lies in the system's memory
    return call.returns(v, shown_class_long(nOffset, v));
}

LONG WINAPI SetClassLong(HWND hwnd, int nOffset, LONG lNewLong) {
    ApiCall call("SetClassLong", [&] {
        return fmt::handle(hwnd) + ", " + index_name(nOffset, class_fields) + ", " + shown_class_long(nOffset, lNewLong);
    });
    WindowClass* c = class_of(hwnd);
    if (call.failing() || !c) return call.returns<LONG>(0, "0");
    LONG old;
    if (nOffset == GCL_WNDPROC) {
        // Windows created from now on take the new procedure; those that exist keep theirs.
        WINDOWPROC proc = procedure_of(lNewLong);
        // Refused before the write, or create_window would hand a null procedure to each new
        // window.
        if (!proc) return call.returns<LONG>(0, "0");
        old = value_of(c->proc);
        // Each window has its own copy of the procedure, made in create_window, so this assignment
        // does not touch a window already subclassed.
        c->proc = proc;
    } else if (BYTE* at = extra_at(c->extra, nOffset, sizeof(LONG))) {
        old = read_extra<LONG>(at);
        std::memcpy(at, &lNewLong, sizeof lNewLong);
    } else {
        return call.returns<LONG>(0, "0");
    }
    return call.returns(old, shown_class_long(nOffset, old));
}

int WINAPI GetClassName(HWND hwnd, LPSTR lpszClassName, int cchClassName) {
    ApiCall call("GetClassName", [&] { return fmt::handle(hwnd) + ", &buffer, " + fmt::integer(cchClassName); });
    WindowClass* c = class_of(hwnd);
    if (call.failing() || !c || cchClassName <= 0 || !writable(lpszClassName, std::size_t(cchClassName)))
        return call.returns(0, "0");
    // One byte is held back for the terminator: with room for 5, "Button" gives min(6, 4) = 4, so
    // the buffer gets "Butt" and a zero, and the call returns 4. A size of 0 had to be refused
    // above, as 0 - 1 would become a huge std::size_t here.
    std::size_t n = std::min<std::size_t>(c->name.size(), std::size_t(cchClassName - 1));
    std::memcpy(lpszClassName, c->name.data(), n);
    lpszClassName[n] = '\0';
    // The count leaves out the terminator. The buffer is shown with the result, since it holds the
    // name only now.
    return call.returns(int(n), fmt::integer(long(n)), ", " + fmt::string(lpszClassName));
}

int WINAPI GetWindowTextLength(HWND hwnd) {
    ApiCall call("GetWindowTextLength", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    if (call.failing() || !w) return call.returns(0, "0");
    // The window answers WM_GETTEXTLENGTH itself, as it answers WM_GETTEXT.
    const int n = int(send_message(w, WM_GETTEXTLENGTH, 0, 0));
    // The length is whatever the window's procedure answered, which need not match the stored
    // w->text.
    return call.returns(n, fmt::integer(n));
}
