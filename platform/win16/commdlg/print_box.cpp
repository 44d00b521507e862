// The printing boxes' common ground: binding a dialog to its request, the hooks, and reading and
// setting the controls by id through their messages (as a dialog procedure would).
#include "print_request.h"

#include "controls/far_send.h"
#include "dialog_customizing.h"
#include "dialog_manager.h"
#include "kernel.h"
#include "print_records.h"
#include "user.h"

#include <algorithm>
#include <cctype>
#include <list>

namespace win16 {

namespace {

// The boxes open now, innermost last, and the one being made, which its first message binds.
// (A list: a box's address stays while boxes inside it come and go.)
std::list<PrintBox>& boxes() {
    static std::list<PrintBox> open;
    return open;
}
std::optional<PrintBox>& pending() {
    static std::optional<PrintBox> box;
    return box;
}

}  // namespace

// With a device named Laser on LPT1:, a specific printer reads "Laser on LPT1:" and any other
// choice "Default Printer (Laser on LPT1:)".
std::string PrintRequest::printer_line() const {
    const std::string name = printer.device_name() + " on " + printer.port_name();
    return specific ? name : "Default Printer (" + name + ")";
}

// Finds the box by its window. When no open box matches, the first unknown window to ask claims
// the pending box and moves it into the list, so a box is bound once. Null means the window
// belongs to neither.
PrintBox* print_box_of(HWND dialog) {
    for (PrintBox& b : boxes())
        if (b.dialog == dialog) return &b;
    if (!pending()) return nullptr;
    PrintBox b = *pending();
    pending().reset();
    b.dialog = dialog;
    boxes().push_back(b);
    return &boxes().back();
}

int run_print_dialog(const BoxTemplate& t, HWND owner, DLGPROC proc, PrintRequest* request, WINDOWPROC hook) {
    // This has to be in place before the window is created, because messages that arrive during
    // creation find their request through print_box_of.
    pending() = PrintBox{HWND{}, request, hook};
    Window* w = create_dialog_from_template(t.dialog, {t.instance, owner, proc, 0, true});
    // If creation failed before any message came, the box is still pending. Left there, it would
    // bind the next unknown window to this request.
    pending().reset();
    const int result = w ? run_dialog_box(w->handle) : -1;
    // Entries go by whether their window still exists, so the boxes around this one, whose windows
    // are still open, keep theirs.
    boxes().remove_if([](const PrintBox& b) { return !User::get().window(b.dialog); });
    return result;
}

BOOL call_print_hook(PrintBox& box, UINT msg, WPARAM wp, LPARAM lp) {
    if (!box.hook) return FALSE;
    return call_dialog_procedure(box.hook, box.dialog, msg, wp, lp);
}

// On WM_INITDIALOG the controls are filled first and the hook comes after, so it sees them
// complete and gets the caller's record as its lp. Later messages go to the hook first, and a
// nonzero answer keeps them from command. Messages before WM_INITDIALOG never reach the hook.
BOOL print_box_message(HWND h, UINT msg, WPARAM wp, LPARAM lp, void (*init)(PrintBox&),
                       BOOL (*command)(PrintBox&, WORD, WORD)) {
    PrintBox* box = print_box_of(h);
    if (!box) return FALSE;
    if (msg == WM_INITDIALOG) {
        init(*box);
        // Set before the hook runs, so messages that the hook itself causes during WM_INITDIALOG
        // already go through it.
        box->initialised = true;
        return box->hook ? call_print_hook(*box, msg, wp, box->request->record_far) : TRUE;
    }
    if (box->initialised && call_print_hook(*box, msg, wp, lp)) return TRUE;
    // The hook may have run code that removed this box from the list, so the old pointer cannot be
    // used again without a new lookup.
    if (!(box = print_box_of(h))) return FALSE;
    if (msg == WM_COMMAND) return command(*box, WORD(wp), HIWORD(lp));
    return FALSE;
}

void send_help(const PrintBox& box) {
    commdlg::send_help(box.request->record.hwndOwner, box.dialog, box.request->record_far, printdlg_at);
}

// Only marks the dialog as ended and keeps the result; the window is not destroyed here.
void end_print_box(HWND dialog, int result) {
    Dialog* d = dialog_of(User::get().window(dialog));
    if (!d) return;
    d->ended = true;
    d->result = result;
}

// Searches direct children only. Null for a missing control makes the helpers below do nothing, so
// a caller's template may leave controls out.
Window* box_item(HWND dialog, WORD id) {
    Window* d = User::get().window(dialog);
    if (!d) return nullptr;
    for (Window* c : d->children)
        if (c->id == id) return c;
    return nullptr;
}

void set_item_text(HWND dialog, WORD id, std::string text) {
    if (Window* c = box_item(dialog, id)) send_text(c, WM_SETTEXT, 0, text);
}

std::string item_text(HWND dialog, WORD id) {
    Window* c = box_item(dialog, id);
    if (!c) return {};
    std::string buffer(256, '\0');
    const LRESULT n = send_text(c, WM_GETTEXT, WPARAM(buffer.size()), buffer);
    // The control's reply is clamped to 0..256, so a negative answer gives an empty string and a
    // too large one cannot grow the buffer.
    buffer.resize(std::size_t(std::clamp<LRESULT>(n, 0, LRESULT(buffer.size()))));
    return buffer;
}

void set_check(HWND dialog, WORD id, bool on) {
    if (Window* c = box_item(dialog, id)) send_message(c, BM_SETCHECK, on ? 1 : 0, 0);
}

// A missing control counts as unchecked, and so does the grayed state, 2.
bool checked(HWND dialog, WORD id) {
    Window* c = box_item(dialog, id);
    return c && send_message(c, BM_GETCHECK, 0, 0) == 1;
}

void enable_item(HWND dialog, WORD id, bool on) {
    if (Window* c = box_item(dialog, id)) enable_window(c, on);
}

void show_item(HWND dialog, WORD id, bool on) {
    if (Window* c = box_item(dialog, id)) show_window(c, on ? SW_SHOWNA : SW_HIDE);
}

void add_choice(HWND dialog, WORD id, std::string text) {
    if (Window* c = box_item(dialog, id)) send_text(c, CB_ADDSTRING, 0, text);
}

void select_choice(HWND dialog, WORD id, int index) {
    if (Window* c = box_item(dialog, id)) send_message(c, CB_SETCURSEL, WPARAM(index), 0);
}

int chosen(HWND dialog, WORD id) {
    Window* c = box_item(dialog, id);
    // Only the low word counts, read as signed: 0xFFFF becomes -1, which is CB_ERR.
    return c ? int(short(send_message(c, CB_GETCURSEL, 0, 0))) : CB_ERR;
}

void focus_item(HWND dialog, WORD id) {
    if (Window* c = box_item(dialog, id)) {
        set_dialog_focus(c);
        // Moving the focus sends messages that may remove the control, hence the second lookup.
        // The range 0 to 0x7FFF selects the whole text, so typing replaces it.
        if ((c = box_item(dialog, id))) send_message(c, EM_SETSEL, 0, MAKELPARAM(0, 0x7FFF));
    }
}

// Reads plain decimal digits with spaces allowed around them: " 12 " gives 12, while "", "-1" and
// "1 2" give nothing.
std::optional<unsigned long> item_number(HWND dialog, WORD id) {
    const std::string text = item_text(dialog, id);
    std::size_t i = 0, end = text.size();
    while (i < end && text[i] == ' ') ++i;
    while (end > i && text[end - 1] == ' ') --end;
    // Nine digits reach at most 999999999, which fits a 32-bit unsigned long, so the sum below
    // cannot overflow.
    if (i == end || end - i > 9) return std::nullopt;
    unsigned long v = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
        v = v * 10 + unsigned(text[i] - '0');
    }
    return v;
}

}  // namespace win16
