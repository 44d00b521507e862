// Hooks of the common dialogs: a hook is called on the program's instance and traced under its
// exported name.
#include "dialog_customizing.h"

#include "far_pointers.h"
#include "kernel.h"
#include "message_params.h"
#include "trace.h"
#include "trace_format.h"
#include "user.h"

namespace win16::commdlg {

namespace {

WINDOWPROC as_window_proc(HookProc hook) { return win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(hook); }

}  // namespace

UINT call_hook(HookProc hook, HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    if (!hook) return 0;
    Kernel& kernel = Kernel::get();
    WINDOWPROC proc = as_window_proc(hook);
    if (kernel.several_tasks())
        if (Window* w = User::get().window(dialog)) proc = kernel.proc_for_instance(proc, w->instance);
    auto call = [&] { return win16_abi::call_procedure<UINT>(proc, dialog.value, msg, wp, lp); };
    Trace& trace = Trace::get();
    const char* name = trace.enabled() ? kernel.export_name(proc) : nullptr;
    if (!name) return call();
    trace.begin_with([&](TraceLine& line) {
        line << name << '(';
        write_message_arguments(line, dialog, msg, wp, lp);
        line << ')';
    });
    trace.message({dialog.value, msg, std::uint16_t(wp), std::uint32_t(lp), true});
    UINT r = call();
    trace.end_with([&](TraceLine& line) { line << " = " << fmt::integer(r); });
    return r;
}

std::string hook_name(HookProc hook) { return hook ? fmt::proc(as_window_proc(hook)) : std::string("NULL"); }

UINT common_message(const char* name) { return register_window_message(name); }

namespace {

std::map<DWORD, RecordText>& record_texts() {
    static std::map<DWORD, RecordText> texts;
    return texts;
}

std::string record_by_size(std::uint32_t far) {
    DWORD size = 0;
    if (!far_read_as(far, size)) return {};
    auto it = record_texts().find(size);
    return it == record_texts().end() ? std::string() : it->second(far);
}

}  // namespace

void describe_record(DWORD struct_size, RecordText text) { record_texts()[struct_size] = text; }

void describe_message(const char* name) {
    if (UINT msg = common_message(name)) add_registered_record(msg, record_by_size);
}

HINSTANCE caller_instance() {
    Task* task = Kernel::get().current_task();
    return task && task->instance ? task->instance->handle : HINSTANCE{};
}

void subclass_control(Window* dialog, WORD id, WINDOWPROC proc) {
    for (Window* c : dialog->children)
        if (c->id == id) {
            c->proc = proc;
            c->control.reset();
        }
}

}  // namespace win16::commdlg
