// The controls of a dialog by id: GetDlgItem, their texts and numbers, the check of buttons,
// SendDlgItemMessage, and the next control in a group or in the Tab order. Each sends the
// control the message that does the work (WM_GETTEXT, BM_SETCHECK, ...), so a control's own class
// or a subclass answers as it would to the program.
#include <windows.h>

#include "api_call.h"
#include "dialog_manager.h"
#include "far_pointers.h"
#include "message_params.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>

using namespace win16;

namespace {

// Only direct children are searched, in list order, so when two share an id the first one answers.
// The id is cut to 16 bits before the comparison: -1 finds the control whose id is 65535. A handle
// with no window gives null, which the callers treat like a missing control.
Window* item(HWND dialog, int id) {
    Window* d = User::get().window(dialog);
    if (!d) return nullptr;
    for (Window* c : d->children)
        if (c->id == WORD(id)) return c;
    return nullptr;
}

std::string args(HWND dialog, int id) { return fmt::handle(dialog) + ", " + fmt::integer(id); }

// The control's text through WM_GETTEXT, into the program's buffer; its length.
int item_text(Window* c, LPSTR buffer, int size) {
    // The size becomes a std::size_t here and a WPARAM below, so callers must pass a positive one.
    ScopedFarPointer far(buffer, std::size_t(size));
    return int(send_message(c, WM_GETTEXT, WPARAM(size), far.lparam()));
}

void set_item_text(Window* c, const char* text) {
    // The copy gives the far pointer writable storage that lives until the message returns; the
    // extra byte in its size is the terminating zero.
    std::string copy(text);
    ScopedFarPointer far(copy.data(), copy.size() + 1);
    send_message(c, WM_SETTEXT, 0, far.lparam());
}

// The text of GetDlgItemInt as a number: spaces around it, a sign when signed, digits only, and
// within 0 to 65535 (-32768 to 32767 when signed).
std::optional<long> number_in(std::string_view text, bool is_signed) {
    // Despite its name this only tests a character; the loops below do the removing.
    auto trim = [&](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && trim(text.front())) text.remove_prefix(1);
    while (!text.empty() && trim(text.back())) text.remove_suffix(1);
    // Only a minus is taken as a sign. A plus, a minus in an unsigned read, or a space after the
    // minus reaches the digit loop and fails there.
    bool negative = is_signed && !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    // Blank text and a lone "-" both end here, so neither is read as zero.
    if (text.empty()) return std::nullopt;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Testing after each digit keeps v at 655359 or less, so a long run of digits cannot
        // overflow it.
        if (v > 65535) return std::nullopt;
    }
    if (negative) v = -v;
    // The sign must be applied first: "-32768" passes as 32768 negated, while "32768" and "-40000"
    // are refused here.
    if (is_signed && (v < -32768 || v > 32767)) return std::nullopt;
    return v;
}

}  // namespace

HWND WINAPI GetDlgItem(HWND hwndDlg, int idControl) {
    ApiCall call("GetDlgItem", [&] { return args(hwndDlg, idControl); });
    Window* c = call.failing() ? nullptr : item(hwndDlg, idControl);
    HWND h = c ? c->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

int WINAPI GetDlgItemText(HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax) {
    ApiCall call("GetDlgItemText", [&] { return args(hwndDlg, idControl) + ", &buffer, " + fmt::integer(cbMax); });
    Window* c = item(hwndDlg, idControl);
    if (call.failing() || !c || cbMax <= 0 || !writable(lpsz, std::size_t(cbMax))) return call.returns(0, "0");
    // Emptied first, so a control that writes nothing leaves an empty string to be measured below.
    lpsz[0] = '\0';
    item_text(c, lpsz, cbMax);
    // The length is counted in the buffer, not taken from the control's answer, and stops at cbMax
    // - 1: a size of 3 reports at most 2, a size of 1 reports 0.
    int n = int(strnlen(lpsz, std::size_t(cbMax - 1)));
    return call.returns(n, fmt::integer(n), ", " + fmt::literal({lpsz, std::size_t(n)}));
}

void WINAPI SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz) {
    ApiCall call("SetDlgItemText", [&] { return args(hwndDlg, idControl) + ", " + fmt::string(lpsz); });
    Window* c = item(hwndDlg, idControl);
    // A null string is let through and clears the text; an unreadable one leaves the control as it
    // was.
    if (call.failing() || !c || (lpsz && !readable_string(lpsz))) return call.done();
    set_item_text(c, lpsz ? lpsz : "");
    call.done();
}

UINT WINAPI GetDlgItemInt(HWND hwndDlg, int idControl, BOOL* lpfTranslated, BOOL fSigned) {
    ApiCall call("GetDlgItemInt", [&] {
        return args(hwndDlg, idControl) + ", " + (lpfTranslated ? "&BOOL" : "NULL") + ", " + fmt::integer(fSigned);
    });
    // The flag is optional: with a null or unwritable pointer the number is still converted and
    // returned.
    bool out = lpfTranslated && writable(lpfTranslated, sizeof *lpfTranslated);
    // Set before the control is looked up, so the early return below also reports failure.
    if (out) *lpfTranslated = FALSE;
    Window* c = item(hwndDlg, idControl);
    if (call.failing() || !c) return call.returns<UINT>(0, "0", out ? ", FALSE" : "");
    char text[64] = {};
    item_text(c, text, sizeof text);
    std::optional<long> v = number_in({text, strnlen(text, sizeof text - 1)}, fSigned != 0);
    if (out) *lpfTranslated = v ? TRUE : FALSE;
    // A negative number comes back as its low 16 bits: "-5" returns 65531. Failure returns 0 just
    // as the text "0" does, and only the flag tells them apart.
    UINT value = v ? UINT(WORD(*v)) : 0;
    std::string shown = v ? fmt::integer(*v) : "0";
    return call.returns(value, shown, out ? (v ? ", TRUE" : ", FALSE") : "");
}

void WINAPI SetDlgItemInt(HWND hwndDlg, int idControl, UINT uValue, BOOL fSigned) {
    // Only the low 16 bits count: 65535 is written as "-1" when signed and as "65535" when not.
    long v = fSigned ? long(std::int16_t(uValue)) : long(WORD(uValue));
    ApiCall call("SetDlgItemInt", [&] { return args(hwndDlg, idControl) + ", " + fmt::integer(v) + ", " + fmt::integer(fSigned); });
    Window* c = item(hwndDlg, idControl);
    if (call.failing() || !c) return call.done();
    set_item_text(c, std::to_string(v).c_str());
    call.done();
}

void WINAPI CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck) {
    ApiCall call("CheckDlgButton", [&] { return args(hwndDlg, idButton) + ", " + fmt::integer(uCheck); });
    if (Window* c = item(hwndDlg, idButton); c && !call.failing()) send_message(c, BM_SETCHECK, uCheck, 0);
    call.done();
}

UINT WINAPI IsDlgButtonChecked(HWND hwndDlg, int idButton) {
    ApiCall call("IsDlgButtonChecked", [&] { return args(hwndDlg, idButton); });
    Window* c = item(hwndDlg, idButton);
    // A missing control gives 0, the same answer as a button that reports no check.
    UINT check = c && !call.failing() ? UINT(send_message(c, BM_GETCHECK, 0, 0)) : 0;
    return call.returns(check, fmt::integer(check));
}

void WINAPI CheckRadioButton(HWND hwndDlg, int idFirstButton, int idLastButton, int idCheckButton) {
    ApiCall call("CheckRadioButton", [&] {
        return args(hwndDlg, idFirstButton) + ", " + fmt::integer(idLastButton) + ", " + fmt::integer(idCheckButton);
    });
    if (call.failing()) return call.done();
    // Each id is looked up afresh, because a handler may destroy controls or the dialog between
    // messages; ids with no control are skipped. For 10 to 12 with 11 chosen the buttons get 0, 1,
    // 0. A chosen id outside the range clears them all, and a first id above the last sends
    // nothing.
    for (int id = idFirstButton; id <= idLastButton; ++id)
        if (Window* c = item(hwndDlg, id)) send_message(c, BM_SETCHECK, id == idCheckButton, 0);
    call.done();
}

LRESULT WINAPI SendDlgItemMessage(HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // The message shown as SendMessage shows it to the control, after the dialog and the id: a
    // control's own messages named by its class.
    Window* c = item(hwndDlg, idControl);
    // The handle is kept because the message may destroy the control, and the result is written
    // out after it returns.
    const HWND control = c ? c->handle : HWND{};
    ApiCall call("SendDlgItemMessage", [&](TraceLine& line) {
        line << args(hwndDlg, idControl) << ", ";
        write_message_to(line, control, uMsg, wParam, lParam);
    });
    if (call.failing() || !c) return call.returns<LRESULT>(0, "0");
    LRESULT r = send_message(c, uMsg, wParam, lParam);
    return call.returns_lazily(r, [&](TraceLine& line) { write_message_result(line, uMsg, wParam, lParam, r, control); });
}

namespace {

HWND next_item(const char* name, HWND hwndDlg, HWND hwndCtl, BOOL fPrevious, bool group) {
    ApiCall call(name, [&] { return fmt::handle(hwndDlg) + ", " + fmt::handle(hwndCtl) + ", " + fmt::integer(fPrevious); });
    Window* d = User::get().window(hwndDlg);
    Window* from = User::get().window(hwndCtl);
    // A control that is given must be a direct child of the dialog. A null one is allowed and
    // means there is no starting point.
    if (call.failing() || !d || (hwndCtl && (!from || from->parent != d))) return call.returns(HWND{}, "NULL");
    // These are the searches the Tab and arrow keys use, so hidden and disabled controls are
    // passed over here too.
    Window* next = group ? next_group_item(d, from, fPrevious != 0) : next_tab_item(d, from, fPrevious != 0);
    // A control alone in its group (or the Tab order) is its own next.
    if (!next) next = from;
    HWND h = next ? next->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

}  // namespace

// The search wraps inside the group and needs a starting control: a null hwndCtl gives NULL.
HWND WINAPI GetNextDlgGroupItem(HWND hwndDlg, HWND hwndCtl, BOOL fPrevious) {
    return next_item("GetNextDlgGroupItem", hwndDlg, hwndCtl, fPrevious, true);
}

// The search wraps around the whole child list. With a null hwndCtl it gives the first usable
// WS_TABSTOP control, or the last one when fPrevious is set.
HWND WINAPI GetNextDlgTabItem(HWND hwndDlg, HWND hwndCtl, BOOL fPrevious) {
    return next_item("GetNextDlgTabItem", hwndDlg, hwndCtl, fPrevious, false);
}
