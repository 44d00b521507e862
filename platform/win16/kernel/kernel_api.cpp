// KERNEL's entry points as programs call them.
#include <windows.h>

#include "api_call.h"
#include "kernel.h"
#include "trace_format.h"

using namespace win16;

HGLOBAL WINAPI GlobalAlloc(UINT fuAlloc, DWORD cbAlloc) {
    ApiCall call("GlobalAlloc", [&] { return fmt::flags(fuAlloc, fmt::global_flags) + ", " + fmt::integer(long(cbAlloc)); });
    if (call.failing()) return call.returns(HGLOBAL{}, "NULL");
    HGLOBAL h = Kernel::get().global().alloc(fuAlloc, cbAlloc);
    return call.returns(h, fmt::handle(h));
}

LPVOID WINAPI GlobalLock(HGLOBAL hglb) {
    ApiCall call("GlobalLock", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns<LPVOID>(nullptr, "NULL");
    void* p = Kernel::get().global().lock(hglb);
    // The block's far address: its selector is the handle's, as for a moveable block.
    return call.returns(p, p ? fmt::hex4(hglb.value) + ":0000" : "NULL");
}

BOOL WINAPI GlobalUnlock(HGLOBAL hglb) {
    ApiCall call("GlobalUnlock", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns<BOOL>(0, "0");
    BOOL r = Kernel::get().global().unlock(hglb);
    return call.returns(r, fmt::integer(r));
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hglb) {
    ApiCall call("GlobalFree", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns(hglb, fmt::handle(hglb));
    HGLOBAL r = Kernel::get().global().free(hglb);
    return call.returns(r, fmt::handle(r));
}

DWORD WINAPI GlobalSize(HGLOBAL hglb) {
    ApiCall call("GlobalSize", [&] { return fmt::handle(hglb); });
    if (call.failing()) return call.returns<DWORD>(0, "0");
    DWORD n = Kernel::get().global().size(hglb);
    return call.returns(n, fmt::integer(long(n)));
}

// A procedure instance: in Windows 3.1 a thunk that loads the instance's data segment before the
// procedure runs. Here every instance already calls its own copy of the program (see
// Kernel::proc_for_instance), so the instance is the procedure itself.
FARPROC WINAPI (MakeProcInstance)(FARPROC lpProc, HINSTANCE hinst) {
    auto shown = [](FARPROC p) { return fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(p)); };
    ApiCall call("MakeProcInstance", [&] { return shown(lpProc) + ", " + fmt::handle(hinst); });
    if (call.failing() || !lpProc) return call.returns<FARPROC>(nullptr, "NULL");
    return call.returns(lpProc, shown(lpProc));
}

void WINAPI (FreeProcInstance)(FARPROC lpProc) {
    ApiCall call("FreeProcInstance", [&] {
        return fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(lpProc));
    });
    call.done();
}
