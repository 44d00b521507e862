// Hooks of the common dialogs (called on the program's instance, traced under their exported
// names) and the records that the trace shows behind the dialogs' registered messages.
#include "dialog_customizing.h"

#include <commdlg.h>

#include "dialog_manager.h"
#include "message_params.h"
#include "trace_format.h"
#include "user.h"

#include <utility>

namespace win16::commdlg {

namespace {

WINDOWPROC as_window_proc(HookProc hook) { return win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(hook); }

}  // namespace

UINT call_hook(HookProc hook, HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    return hook ? UINT(call_dialog_procedure(as_window_proc(hook), dialog, msg, wp, lp)) : 0;
}

std::string hook_name(HookProc hook) { return hook ? fmt::proc(as_window_proc(hook)) : std::string("NULL"); }

UINT common_message(const char* name) { return register_window_message(name); }

namespace {

// The record of the HELPMSGSTRING being sent now; the send it interrupts keeps its own (a help
// handler may open another dialog and press its Help).
struct HelpRecord {
    std::uint32_t far;
    RecordText text;
};
const HelpRecord* help_being_sent = nullptr;

std::string help_record(std::uint32_t far) {
    const HelpRecord* h = help_being_sent;
    return h && h->far == far ? h->text(far) : std::string();
}

}  // namespace

void describe_message(const char* name, RecordText text) {
    if (UINT msg = common_message(name)) add_registered_record(msg, text);
}

void send_help(HWND owner, HWND dialog, LPARAM record, RecordText text) {
    Window* w = User::get().window(owner);
    const UINT msg = common_message(HELPMSGSTRING);
    if (!w || !msg) return;
    add_registered_record(msg, help_record);
    const HelpRecord help{std::uint32_t(record), text};
    const HelpRecord* outer = std::exchange(help_being_sent, &help);
    send_message(w, msg, dialog.value, record);
    help_being_sent = outer;
}

void subclass_control(Window* dialog, WORD id, WINDOWPROC proc) {
    for (Window* c : dialog->children)
        if (c->id == id) {
            c->proc = proc;
            c->control.reset();
        }
}

}  // namespace win16::commdlg
