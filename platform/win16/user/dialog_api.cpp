// The dialog box entry points: modal DialogBox* and EndDialog, DefDlgProc. A template comes from
// the program's DIALOG resources by name or number, or from a global block it filled itself; a
// template that does not read is refused like a missing one.
#include <windows.h>

#include "api_call.h"
#include "dialog_manager.h"
#include "far_pointers.h"
#include "kernel.h"
#include "message_params.h"
#include "resources.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

// Turns a program's dialog calls into requests to the dialog manager. A creating call opens its
// ApiCall, gets a parsed template or nullopt from a resource, a global block or a bare pointer,
// and hands both to modal or modeless, which refuse a bad request, create the window and report
// the result. A modal call returns only after run_dialog_box does, a modeless one right after
// creation. EndDialog leaves its outcome in the Dialog record; DefDlgProc and IsDialogMessage pass
// messages on to the manager.
std::string shown(DLGPROC p) {
    return p ? fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(p)) : "NULL";
}

// The template of the program's DIALOG resource of that name.
std::optional<DialogTemplate> resource_template(HINSTANCE hinst, LPCSTR name) {
    Instance* inst = Kernel::get().find_instance(hinst);
    // The instance must be found first, since the lookup goes through its module; a null or
    // unreadable name is refused before the lookup uses it.
    if (!inst || !name || !readable_names(name)) return std::nullopt;
    const ResourceEntry* r = lookup_resource(*inst->module, MAKEINTRESOURCE(RESTYPE_DIALOG), name);
    if (!r) return std::nullopt;
    return parse_dialog_template({r->data, r->size});
}

std::optional<DialogTemplate> block_template(HGLOBAL block) {
    GlobalMemory& memory = Kernel::get().global();
    auto* bytes = static_cast<const std::uint8_t*>(memory.lock(block));
    if (!bytes) return std::nullopt;
    // The parser reads the block in place, so the lock is held until it has finished. A template
    // that does not parse comes back as nullopt, so the unlock below runs in that case too.
    auto t = parse_dialog_template({bytes, memory.size(block)});
    memory.unlock(block);
    return t;
}

int modal(ApiCall& call, const std::optional<DialogTemplate>& t, HINSTANCE hinst, HWND owner, DLGPROC proc, LPARAM param) {
    // A null owner is allowed, but a handle that names no window is refused before anything is
    // created. The caller has already parsed the template, so a failed parse arrives here as an
    // empty t and also gives -1.
    if (call.failing() || !t || (owner && !User::get().window(owner))) return call.returns(-1, "-1");
    Window* w = create_dialog_from_template(*t, {hinst, owner, proc, param, true});
    if (!w) return call.returns(-1, "-1");
    // The loop gets the handle, not the pointer: the window can be destroyed while messages run,
    // so w must not be used after this call.
    int result = run_dialog_box(w->handle);
    return call.returns(result, fmt::integer(result));
}

// The template comes as ready text, because it may be a resource name, a block's handle or a fixed
// word for a pointer.
std::string template_arguments(HINSTANCE hinst, const std::string& what, HWND owner, DLGPROC proc) {
    return fmt::handle(hinst) + ", " + what + ", " + fmt::handle(owner) + ", " + shown(proc);
}

}  // namespace

int WINAPI DialogBox(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc) {
    ApiCall call("DialogBox", [&] { return template_arguments(hinst, fmt::resource(lpszDlgTemp, {}), hwndOwner, dlgprc); });
    // Without the Param form, the initial parameter is 0.
    return modal(call, resource_template(hinst, lpszDlgTemp), hinst, hwndOwner, dlgprc, 0);
}

int WINAPI DialogBoxParam(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
    ApiCall call("DialogBoxParam", [&] {
        return template_arguments(hinst, fmt::resource(lpszDlgTemp, {}), hwndOwner, dlgprc) + ", " + fmt::lparam(lParamInit);
    });
    return modal(call, resource_template(hinst, lpszDlgTemp), hinst, hwndOwner, dlgprc, lParamInit);
}

int WINAPI DialogBoxIndirect(HINSTANCE hinst, HGLOBAL hglbDlgTemp, HWND hwndOwner, DLGPROC dlgprc) {
    ApiCall call("DialogBoxIndirect", [&] { return template_arguments(hinst, fmt::handle(hglbDlgTemp), hwndOwner, dlgprc); });
    return modal(call, block_template(hglbDlgTemp), hinst, hwndOwner, dlgprc, 0);
}

int WINAPI DialogBoxIndirectParam(HINSTANCE hinst, HGLOBAL hglbDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
    ApiCall call("DialogBoxIndirectParam", [&] {
        return template_arguments(hinst, fmt::handle(hglbDlgTemp), hwndOwner, dlgprc) + ", " + fmt::lparam(lParamInit);
    });
    return modal(call, block_template(hglbDlgTemp), hinst, hwndOwner, dlgprc, lParamInit);
}

void WINAPI EndDialog(HWND hwndDlg, int nResult) {
    ApiCall call("EndDialog", [&] { return fmt::handle(hwndDlg) + ", " + fmt::integer(nResult); });
    Window* w = User::get().window(hwndDlg);
    Dialog* d = dialog_of(w);
    // A handle with no Dialog behind it ends the call with nothing changed.
    if (call.failing() || !d) return call.done();
    // Flag and result are both stored before the window may be hidden, and d is not touched after
    // show_window.
    d->ended = true;
    d->result = nResult;
    // A modeless dialog has no loop to end: it is hidden, and DestroyWindow is the program's to call.
    if (!d->modal) show_window(w, SW_HIDE);
    call.done();
}

LRESULT WINAPI DefDlgProc(HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ApiCall call("DefDlgProc", [&](TraceLine& line) { write_message_arguments(line, hwndDlg, uMsg, wParam, lParam); });
    // Recorded before the handle is checked and before the default handling, so a call refused
    // below still leaves its message in the trace.
    if (call.traced()) Trace::get().message({hwndDlg.value, uMsg, std::uint16_t(wParam), std::uint32_t(lParam), false});
    if (call.failing() || !User::get().window(hwndDlg)) return call.returns<LRESULT>(0, "0");
    LRESULT r = default_dialog_proc(hwndDlg, uMsg, wParam, lParam, true);
    return call.returns_lazily(r, [&](TraceLine& line) { write_message_result(line, uMsg, wParam, lParam, r); });
}

namespace {

// The bytes a program's pointer reaches, up to the 64 KB of a segment: a template is read only
// as far as they go.
std::span<const std::uint8_t> readable_template(const void* p) {
    // Invariant: low bytes are known to be readable (0 trivially) and high is the limit not
    // reached. With 100 readable bytes, high falls by halves to 128, low climbs through 64 and 96
    // to 100, and high closes in to 101. The range halves from 65536 to 1 in 16 probes; high
    // itself is never probed at the start, so the result is at most 65535.
    std::size_t low = 0, high = 0x10000;
    if (!p) return {};
    while (high - low > 1) {  // the longest readable run, by halves
        // With a gap of at least 2, mid lies strictly between the bounds, so each pass narrows
        // them and the loop ends.
        std::size_t mid = (low + high) / 2;
        if (readable(p, mid)) low = mid;
        else high = mid;
    }
    return {static_cast<const std::uint8_t*>(p), low};
}

HWND modeless(ApiCall& call, const std::optional<DialogTemplate>& t, HINSTANCE hinst, HWND owner, DLGPROC proc, LPARAM param) {
    // The same refusals as in modal, but answered with NULL instead of -1.
    if (call.failing() || !t || (owner && !User::get().window(owner))) return call.returns(HWND{}, "NULL");
    Window* w = create_dialog_from_template(*t, {hinst, owner, proc, param, false});
    // Creation can fail and leave w null, which becomes a NULL handle.
    HWND h = w ? w->handle : HWND{};
    return call.returns(h, fmt::handle(h));
}

}  // namespace

HWND WINAPI CreateDialog(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc) {
    ApiCall call("CreateDialog", [&] { return template_arguments(hinst, fmt::resource(lpszDlgTemp, {}), hwndOwner, dlgprc); });
    return modeless(call, resource_template(hinst, lpszDlgTemp), hinst, hwndOwner, dlgprc, 0);
}

HWND WINAPI CreateDialogParam(HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit) {
    ApiCall call("CreateDialogParam", [&] {
        return template_arguments(hinst, fmt::resource(lpszDlgTemp, {}), hwndOwner, dlgprc) + ", " + fmt::lparam(lParamInit);
    });
    return modeless(call, resource_template(hinst, lpszDlgTemp), hinst, hwndOwner, dlgprc, lParamInit);
}

HWND WINAPI CreateDialogIndirect(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc) {
    ApiCall call("CreateDialogIndirect", [&] { return template_arguments(hinst, "&template", hwndOwner, dlgprc); });
    // A bare pointer carries no size, unlike a global block, so the readable run serves as the
    // parser's bound. A null pointer gives it an empty span.
    return modeless(call, parse_dialog_template(readable_template(lpvDlgTmp)), hinst, hwndOwner, dlgprc, 0);
}

HWND WINAPI CreateDialogIndirectParam(HINSTANCE hinst, const void* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc,
                                      LPARAM lParamInit) {
    ApiCall call("CreateDialogIndirectParam", [&] {
        return template_arguments(hinst, "&template", hwndOwner, dlgprc) + ", " + fmt::lparam(lParamInit);
    });
    return modeless(call, parse_dialog_template(readable_template(lpvDlgTmp)), hinst, hwndOwner, dlgprc, lParamInit);
}

BOOL WINAPI IsDialogMessage(HWND hwndDlg, MSG* lpmsg) {
    // Tested once, ahead of the ApiCall, because both the trace text and the check below depend on
    // it: an unreadable message is shown as a pointer and is not dereferenced. The sizeof does not
    // evaluate lpmsg, so null is fine there.
    bool readable_msg = readable(lpmsg, sizeof *lpmsg);
    ApiCall call("IsDialogMessage", [&] { return fmt::handle(hwndDlg) + ", " + (readable_msg ? fmt::msg(*lpmsg) : fmt::pointer(lpmsg)); });
    if (call.failing() || !readable_msg) return call.returns<BOOL>(FALSE, "0");
    BOOL r = is_dialog_message(hwndDlg, *lpmsg);
    return call.returns(r, fmt::integer(r));
}
