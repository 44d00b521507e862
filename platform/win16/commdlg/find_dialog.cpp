// FindText and ReplaceText: the modeless Find and Replace dialogs. Each request (Find Next,
// Replace, Replace All, and the dialog's closing) goes to the owner as the message registered
// as FINDMSGSTRING, with the FINDREPLACE's address in lParam and the request in its Flags; the
// owner's loop passes the dialog's messages through IsDialogMessage.
#include <commdlg.h>

#include "api_call.h"
#include "color_dialog.h"
#include "controls/edit.h"
#include "dialog_customizing.h"
#include "dialog_manager.h"
#include "extended_error.h"
#include "far_pointers.h"
#include "message_params.h"
#include "record_size.h"
#include "template_loader.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <map>
#include <memory>

using namespace win16;
using namespace win16::commdlg;

namespace {

// Control ids, those of Windows 3.1's templates.
constexpr WORD kReplaceOne = 0x0400;  // psh1
constexpr WORD kReplaceAll = 0x0401;  // psh2
constexpr WORD kHelp = 0x040E;        // pshHelp
constexpr WORD kWholeWord = 0x0410;   // chx1
constexpr WORD kMatchCase = 0x0411;   // chx2
constexpr WORD kUp = 0x0420;          // rad1
constexpr WORD kDown = 0x0421;        // rad2
constexpr WORD kDirection = 0x0430;   // grp1
constexpr WORD kFindField = 0x0480;   // edt1
constexpr WORD kReplaceField = 0x0481;  // edt2
// Shared by the labels, so item_of() could not tell them apart; use it only for controls that need
// no lookup.
constexpr WORD kLabel = 0xFFFF;

constexpr fmt::Name kFlagNames[] = {
    {FR_DOWN, "FR_DOWN"},
    {FR_WHOLEWORD, "FR_WHOLEWORD"},
    {FR_MATCHCASE, "FR_MATCHCASE"},
    {FR_FINDNEXT, "FR_FINDNEXT"},
    {FR_REPLACE, "FR_REPLACE"},
    {FR_REPLACEALL, "FR_REPLACEALL"},
    {FR_DIALOGTERM, "FR_DIALOGTERM"},
    {FR_SHOWHELP, "FR_SHOWHELP"},
    {FR_ENABLEHOOK, "FR_ENABLEHOOK"},
    {FR_ENABLETEMPLATE, "FR_ENABLETEMPLATE"},
    {FR_NOUPDOWN, "FR_NOUPDOWN"},
    {FR_NOMATCHCASE, "FR_NOMATCHCASE"},
    {FR_NOWHOLEWORD, "FR_NOWHOLEWORD"},
    {FR_ENABLETEMPLATEHANDLE, "FR_ENABLETEMPLATEHANDLE"},
    {FR_HIDEUPDOWN, "FR_HIDEUPDOWN"},
    {FR_HIDEMATCHCASE, "FR_HIDEMATCHCASE"},
    {FR_HIDEWHOLEWORD, "FR_HIDEWHOLEWORD"},
};

// A buffer of the record's: its text up to its length (or its first NUL), NULL, or its address
// when it cannot be read.
std::string buffer_text(const char* p, UINT length) {
    if (!p) return "NULL";
    // The whole length is tested before a byte is read, and the search for the NUL stops at that
    // length, so a buffer without a NUL is still shown within its bounds.
    if (!length || !readable(p, length)) return fmt::pointer(p);
    return fmt::literal(std::string(p, std::find(p, p + length, '\0')));
}

std::string findreplace(const FINDREPLACE& fr) {
    using namespace fmt;
    // With this flag the template comes from the handle in hInstance, so lpTemplateName has no
    // meaning and is shown as NULL without being looked at.
    const bool by_handle = fr.Flags & FR_ENABLETEMPLATEHANDLE;
    return "{lStructSize=" + integer(long(fr.lStructSize)) + ", hwndOwner=" + handle(fr.hwndOwner) +
           ", hInstance=" + handle(fr.hInstance) + ", Flags=" + flags(fr.Flags, kFlagNames) +
           ", lpstrFindWhat=" + buffer_text(fr.lpstrFindWhat, fr.wFindWhatLen) +
           ", lpstrReplaceWith=" + buffer_text(fr.lpstrReplaceWith, fr.wReplaceWithLen) +
           ", wFindWhatLen=" + integer(fr.wFindWhatLen) + ", wReplaceWithLen=" + integer(fr.wReplaceWithLen) +
           ", lCustData=" + lparam(fr.lCustData) + ", lpfnHook=" + hook_name(fr.lpfnHook) +
           ", lpTemplateName=" + (by_handle ? std::string("NULL") : resource(fr.lpTemplateName, {})) + "}";
}

// The record behind FINDMSGSTRING's and the dialog's HELPMSGSTRING's lParam, as the owner receives it.
std::string shown_record(std::uint32_t far) {
    // The record is copied through the far address before it is formatted; an address that cannot
    // be read gives an empty text.
    FINDREPLACE fr;
    if (!far_read_as(far, fr)) return {};
    return findreplace(fr);
}

DialogItemTemplate item(const char* cls, const char* text, WORD id, DWORD style, int x, int y, int cx, int cy) {
    DialogItemTemplate i;
    i.class_name = cls;
    i.text.text = text;
    i.id = id;
    i.style = WS_CHILD | WS_VISIBLE | style;
    i.x = std::int16_t(x), i.y = std::int16_t(y), i.cx = std::int16_t(cx), i.cy = std::int16_t(cy);
    return i;
}

// WS_VISIBLE is needed here: a modeless dialog is not shown by its creation without it.
constexpr DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kField = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | WS_GROUP;
constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// The dialogs in Windows 3.1's dialog units.
DialogTemplate find_template() {
    DialogTemplate t;
    t.style = kDialogStyle;
    t.x = 30, t.y = 73, t.cx = 236, t.cy = 62;
    t.caption = "Find";
    // Order and WS_GROUP carry meaning: Up starts a group, Down belongs to it, and Find Next
    // starts the next one. This makes the two radio buttons clear each other and keeps the arrow
    // keys between them.
    t.items = {
        item("STATIC", "Fi&nd What:", kLabel, SS_LEFT, 4, 8, 42, 8),
        item("EDIT", "", kFindField, kField, 47, 7, 128, 12),
        item("BUTTON", "Match &Whole Word Only", kWholeWord, kCheck | WS_GROUP, 4, 26, 100, 12),
        item("BUTTON", "Match &Case", kMatchCase, kCheck, 4, 42, 64, 12),
        item("BUTTON", "Direction", kDirection, BS_GROUPBOX | WS_GROUP, 107, 26, 68, 28),
        item("BUTTON", "&Up", kUp, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 111, 38, 20, 12),
        item("BUTTON", "&Down", kDown, BS_AUTORADIOBUTTON, 138, 38, 30, 12),
        item("BUTTON", "&Find Next", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 182, 5, 50, 14),
        item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 182, 23, 50, 14),
        item("BUTTON", "&Help", kHelp, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 182, 45, 50, 14),
    };
    return t;
}

// Has no direction controls, so the steps in init() for kUp, kDown and kDirection find nothing and
// do nothing.
DialogTemplate replace_template() {
    DialogTemplate t;
    t.style = kDialogStyle;
    t.x = 36, t.y = 44, t.cx = 230, t.cy = 94;
    t.caption = "Replace";
    t.items = {
        item("STATIC", "Fi&nd What:", kLabel, SS_LEFT, 4, 9, 48, 8),
        item("EDIT", "", kFindField, kField, 54, 7, 114, 12),
        item("STATIC", "Re&place With:", kLabel, SS_LEFT, 4, 26, 48, 8),
        item("EDIT", "", kReplaceField, kField, 54, 24, 114, 12),
        item("BUTTON", "Match &Whole Word Only", kWholeWord, kCheck | WS_GROUP, 5, 46, 104, 12),
        item("BUTTON", "Match &Case", kMatchCase, kCheck, 5, 62, 59, 12),
        item("BUTTON", "&Find Next", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 174, 4, 50, 14),
        item("BUTTON", "&Replace", kReplaceOne, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 174, 21, 50, 14),
        item("BUTTON", "Replace &All", kReplaceAll, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 174, 38, 50, 14),
        item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 174, 55, 50, 14),
        item("BUTTON", "&Help", kHelp, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 174, 75, 50, 14),
    };
    return t;
}

// The state of one open dialog, owned by the map in open_dialogs() from before the window is made
// until its WM_NCDESTROY.
struct FindDialog {
    // The program's own record, not a copy: requests write into it, so it and its buffers must
    // outlive the dialog.
    FINDREPLACE* record = nullptr;
    // Null unless FR_ENABLEHOOK was given.
    HookProc hook = nullptr;
    bool hook_started = false;  // the hook hears nothing before its WM_INITDIALOG
    bool replace = false;
};

// The dialogs open now, by window; under 0 the one being made, until WM_INITDIALOG.
std::map<WORD, std::unique_ptr<FindDialog>>& open_dialogs() {
    static std::map<WORD, std::unique_ptr<FindDialog>> dialogs;
    return dialogs;
}

// Null for a window that has no entry. The pointer is good only until the entry is erased, so look
// it up again after any call that can run the program's code.
FindDialog* from_handle(HWND h) {
    auto it = open_dialogs().find(h.value);
    return it == open_dialogs().end() ? nullptr : it->second.get();
}

// Searches direct children and returns the first match, or null: a program's own template may
// leave a control out.
Window* item_of(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

std::string field_text(Window* dialog, WORD id) {
    const Edit* e = control_of<Edit>(item_of(dialog, id));
    return e ? e->model().text() : std::string();
}

// Sends a message, so the dialog may be gone on return; callers that go on using it look the
// window up again by its handle.
bool checked(Window* dialog, WORD id) {
    Window* c = item_of(dialog, id);
    return c && send_message(c, BM_GETCHECK, 0, 0) == 1;
}

// Find Next, Replace and Replace All are there to press only while there is something to find.
void enable_requests(Window* dialog) {
    // Enabling a control sends messages that may destroy the dialog. The handle is kept and the
    // window found afresh for each button, and the loop ends if it has gone.
    const HWND h = dialog->handle;
    const bool some = !field_text(dialog, kFindField).empty();
    for (WORD id : {WORD(IDOK), kReplaceOne, kReplaceAll}) {
        if (!(dialog = User::get().window(h))) return;
        if (Window* b = item_of(dialog, id)) enable_window(b, some);
    }
}

// Fills the controls from the record: texts first, then options, then what is hidden or disabled.
void init(Window* dialog, FindDialog& d) {
    const HWND h = dialog->handle;
    const FINDREPLACE& fr = *d.record;
    // Runs f only if the dialog still exists and has the control, so each step below survives both
    // a dialog destroyed midway and a template without that control.
    auto each = [&](WORD id, auto f) {
        if (!(dialog = User::get().window(h))) return;
        if (Window* c = item_of(dialog, id)) f(c);
    };
    auto set_field = [&](WORD id, const char* text, UINT length) {
        each(id, [&](Window* c) {
            // One place is kept for the NUL: a buffer of 80 lets the user type 79 characters.
            if (Edit* e = control_of<Edit>(c)) e->set_limit(length ? length - 1u : 0u);
            edit_set_text(c, std::string(text, std::find(text, text + length, '\0')), true);
        });
    };
    set_field(kFindField, fr.lpstrFindWhat, fr.wFindWhatLen);
    if (d.replace) set_field(kReplaceField, fr.lpstrReplaceWith, fr.wReplaceWithLen);
    each(kWholeWord, [&](Window* c) { send_message(c, BM_SETCHECK, (fr.Flags & FR_WHOLEWORD) ? 1 : 0, 0); });
    each(kMatchCase, [&](Window* c) { send_message(c, BM_SETCHECK, (fr.Flags & FR_MATCHCASE) ? 1 : 0, 0); });
    // Exactly one direction is chosen, Up being the case without FR_DOWN. Hiding or disabling the
    // buttons later does not change their check, so request() still reports the direction the
    // program set.
    each((fr.Flags & FR_DOWN) ? kDown : kUp, [&](Window* c) { send_message(c, BM_SETCHECK, 1, 0); });
    // FR_NO... disables a control, FR_HIDE... hides it; the Help button shows with FR_SHOWHELP.
    auto hide = [&](Window* c) { show_window(c, SW_HIDE); };
    auto disable = [&](Window* c) { enable_window(c, false); };
    // Hiding wins where both kinds of flag are given.
    if (fr.Flags & FR_HIDEUPDOWN) {
        each(kDirection, hide), each(kUp, hide), each(kDown, hide);
    } else if (fr.Flags & FR_NOUPDOWN) {
        each(kDirection, disable), each(kUp, disable), each(kDown, disable);
    }
    if (fr.Flags & FR_HIDEMATCHCASE) each(kMatchCase, hide);
    else if (fr.Flags & FR_NOMATCHCASE) each(kMatchCase, disable);
    if (fr.Flags & FR_HIDEWHOLEWORD) each(kWholeWord, hide);
    else if (fr.Flags & FR_NOWHOLEWORD) each(kWholeWord, disable);
    if (!(fr.Flags & FR_SHOWHELP)) each(kHelp, hide);
    // Comes after the fields are filled, since the buttons' state depends on the text to find.
    if ((dialog = User::get().window(h))) enable_requests(dialog);
}

// A request to the owner: the fields and options into the record, then FINDMSGSTRING.
void request(Window* dialog, FindDialog& d, DWORD what) {
    const HWND h = dialog->handle;
    FINDREPLACE& fr = *d.record;
    // Closing reports nothing but the end: the program's buffers and search options stay as the
    // last request left them.
    if (what != FR_DIALOGTERM) {
        // Copies a field cut to its buffer, NUL included: 90 characters into a buffer of 80 give
        // 79 and a NUL at index 79. The length must be at least 1, or the subtraction wraps;
        // check() refuses 0 when the dialog is opened.
        auto put = [&](WORD id, char* buffer, UINT length) {
            const std::string text = field_text(dialog, id);
            const std::size_t n = std::min<std::size_t>(text.size(), length - 1u);
            std::copy_n(text.data(), n, buffer);
            buffer[n] = '\0';
        };
        put(kFindField, fr.lpstrFindWhat, fr.wFindWhatLen);
        if (d.replace) put(kReplaceField, fr.lpstrReplaceWith, fr.wReplaceWithLen);
        DWORD options = 0;
        if (checked(dialog, kWholeWord)) options |= FR_WHOLEWORD;
        // Asking the button ran a message, so the dialog is found again before the next control is
        // read.
        if (!(dialog = User::get().window(h))) return;
        if (checked(dialog, kMatchCase)) options |= FR_MATCHCASE;
        if (!(dialog = User::get().window(h))) return;
        // Replace has no direction: it searches down.
        if (d.replace || checked(dialog, kDown)) options |= FR_DOWN;
        // Replaces just the three search options; the hook, template and hide flags in the record
        // are kept.
        fr.Flags = (fr.Flags & ~DWORD(FR_WHOLEWORD | FR_MATCHCASE | FR_DOWN)) | options;
    }
    // The four requests exclude each other, so the previous one is cleared: FR_DOWN | FR_FINDNEXT
    // followed by Replace becomes FR_DOWN | FR_REPLACE.
    fr.Flags = (fr.Flags & ~DWORD(FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM)) | what;
    // The record is complete before the message goes out, because the owner reads it while
    // handling it. The owner may also close the dialog there, so neither `dialog` nor `d` may be
    // used after this call.
    if (Window* owner = User::get().window(fr.hwndOwner)) send_message(owner, common_message(FINDMSGSTRING), 0, record_lparam(&fr));
}

// Returns true when the command is dealt with. The buttons act on their id alone; the notification
// code matters only for the field.
bool command(Window* dialog, FindDialog& d, WORD id, WORD code) {
    const HWND h = dialog->handle;
    switch (id) {
        case IDOK: request(dialog, d, FR_FINDNEXT); return true;
        case kReplaceOne: request(dialog, d, FR_REPLACE); return true;
        case kReplaceAll: request(dialog, d, FR_REPLACEALL); return true;
        case IDCANCEL:
            // The owner hears of the end while the dialog is still there, then it goes.
            request(dialog, d, FR_DIALOGTERM);
            // The owner may have destroyed the dialog while handling FR_DIALOGTERM, so it is
            // looked up before it is destroyed here.
            if ((dialog = User::get().window(h))) destroy_window(dialog);
            return true;
        case kHelp: send_help(d.record->hwndOwner, h, record_lparam(d.record), shown_record); return true;
        case kFindField:
            if (code == EN_CHANGE) enable_requests(dialog);
            return false;
        default: return false;
    }
}

// Takes over the pending state at WM_INITDIALOG, then offers each message to the hook before
// handling it.
BOOL CALLBACK find_dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        auto pending = open_dialogs().find(0);
        if (pending == open_dialogs().end()) return TRUE;
        // The state moves from key 0 to the window's handle before init() runs, since the messages
        // init() causes come back to this procedure and must find it. The object itself does not
        // move, so `d` stays valid.
        std::unique_ptr<FindDialog> held = std::move(pending->second);
        open_dialogs().erase(pending);
        FindDialog* d = held.get();
        open_dialogs()[hwnd.value] = std::move(held);
        if (Window* w = User::get().window(hwnd)) init(w, *d);
        // init() may have led to the dialog's end, which erases the state, so the pointer is
        // fetched again.
        if (!(d = from_handle(hwnd))) return TRUE;
        if (!d->hook) return TRUE;
        // Set before the call, so that messages caused by the hook's own WM_INITDIALOG work reach
        // it too.
        d->hook_started = true;
        // The hook receives the record's address in lParam in place of the value that came with
        // the message, and its answer becomes the procedure's.
        return BOOL(call_hook(d->hook, hwnd, msg, wp, record_lparam(d->record)));
    }
    // Messages that arrive before WM_INITDIALOG find no entry under the handle and are left to the
    // default handling.
    FindDialog* d = from_handle(hwnd);
    if (!d) return FALSE;
    if (d->hook_started && call_hook(d->hook, hwnd, msg, wp, lp)) return TRUE;
    if (msg == WM_NCDESTROY) {
        // Frees the state, so `d` must not be used past this point.
        open_dialogs().erase(hwnd.value);
        return FALSE;
    }
    // The hook may have destroyed the dialog and still returned 0.
    if (!(d = from_handle(hwnd))) return FALSE;
    Window* w = User::get().window(hwnd);
    // In Win16 the control's id is the whole of wParam and the notification code is the high word
    // of lParam.
    if (w && msg == WM_COMMAND) return command(w, *d, WORD(wp), HIWORD(lp));
    return FALSE;
}

// The checks before the dialog is made: the code that fails the call, or 0.
DWORD check(const FINDREPLACE& fr, bool replace) {
    // The size comes first, as it tells whether the other fields can be taken as this record's.
    if (DWORD error = struct_size_error(fr)) return error;
    if (!User::get().window(fr.hwndOwner)) return CDERR_DIALOGFAILURE;
    // Even an empty text needs a byte for its NUL. The replacement buffer is checked for Replace
    // only; Find does not use it.
    if (fr.wFindWhatLen == 0 || (replace && fr.wReplaceWithLen == 0)) return FRERR_BUFFERLENGTHZERO;
    // The buffers must be writable, not just readable, because each request stores the fields back
    // into them.
    if (!fr.lpstrFindWhat || !writable(fr.lpstrFindWhat, fr.wFindWhatLen)) return CDERR_INITIALIZATION;
    if (replace && (!fr.lpstrReplaceWith || !writable(fr.lpstrReplaceWith, fr.wReplaceWithLen))) return CDERR_INITIALIZATION;
    if ((fr.Flags & FR_ENABLEHOOK) && !fr.lpfnHook) return CDERR_NOHOOK;
    return 0;
}

// Shared by FindText and ReplaceText. `ok` says whether the record can be written, and it is
// tested before `lpfr` is followed. Every failure sets the extended error and returns a null
// handle.
HWND open_dialog(ApiCall& call, FINDREPLACE* lpfr, bool ok, bool replace) {
    set_extended_error(0);
    auto fail = [&](DWORD error) {
        set_extended_error(error);
        return call.returns(HWND{}, "NULL");
    };
    if (call.failing()) return fail(CDERR_DIALOGFAILURE);
    if (!ok) return fail(CDERR_INITIALIZATION);
    FINDREPLACE& fr = *lpfr;
    if (DWORD error = check(fr, replace)) return fail(error);
    DWORD error = 0;
    // hInstance serves two purposes: the module that holds a named template, or, with
    // FR_ENABLETEMPLATEHANDLE, the handle of the template itself, hence its second appearance as
    // an HGLOBAL.
    const TemplateSource source = template_source(fr.Flags, FR_ENABLETEMPLATE, FR_ENABLETEMPLATEHANDLE, fr.hInstance,
                                                  fr.lpTemplateName, HGLOBAL(fr.hInstance.value));
    const std::optional<DialogTemplate> t = load_template(replace ? replace_template() : find_template(), source, error);
    if (!t) return fail(error);

    auto d = std::make_unique<FindDialog>();
    d->record = &fr;
    d->hook = (fr.Flags & FR_ENABLEHOOK) ? fr.lpfnHook : nullptr;
    d->replace = replace;
    // Must precede the creation: WM_INITDIALOG arrives inside that call, and the procedure finds
    // its state under key 0.
    open_dialogs()[0] = std::move(d);
    DLGPROC proc = win16_abi::procedure_cast<std::remove_pointer_t<DLGPROC>>(&find_dialog_proc);
    Window* w = create_dialog_from_template(*t, {dialog_instance(source), fr.hwndOwner, proc, 0, false});
    // Does nothing when WM_INITDIALOG has claimed the state; otherwise it drops the state so that
    // a later dialog cannot pick it up.
    open_dialogs().erase(0);
    if (!w) return fail(CDERR_INITIALIZATION);
    return call.returns(w->handle, fmt::handle(w->handle));
}

// The trace shows the record behind FINDMSGSTRING's lParam.
void describe_messages() {
    // Both entry points call this, and the flag limits the registration to the first time.
    static bool described = false;
    if (described) return;
    described = true;
    describe_message(FINDMSGSTRING, shown_record);
}

}  // namespace

HWND WINAPI FindText(FINDREPLACE FAR* lpfr) {
    // sizeof does not evaluate its operand, so a bad pointer is not followed here.
    const bool ok = writable(lpfr, sizeof *lpfr);
    describe_messages();
    // The fields are shown only for a record that passed the test; otherwise the trace gives the
    // bare address.
    ApiCall call("FindText", [&] { return ok ? findreplace(*lpfr) : fmt::pointer(lpfr); });
    return open_dialog(call, lpfr, ok, false);
}

HWND WINAPI ReplaceText(FINDREPLACE FAR* lpfr) {
    const bool ok = writable(lpfr, sizeof *lpfr);
    describe_messages();
    ApiCall call("ReplaceText", [&] { return ok ? findreplace(*lpfr) : fmt::pointer(lpfr); });
    // The last argument selects the Replace template and makes the second buffer required.
    return open_dialog(call, lpfr, ok, true);
}
