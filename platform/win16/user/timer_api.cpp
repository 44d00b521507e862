// Timers and the time of messages as programs ask for them: SetTimer and KillTimer, the
// system's millisecond count (GetTickCount, GetCurrentTime), and the time and the mouse position
// of the message the task took last (GetMessageTime, GetMessagePos).
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "timers.h"
#include "trace_format.h"
#include "user.h"

using namespace win16;

namespace {

// Puts the timer and message-time entry points over the system's own state, each opening an
// ApiCall with its arguments and closing it with the result. SetTimer and KillTimer act on Timers,
// the tick counts read the kernel's clock, and the message time and position come from the current
// task's queue.
std::string shown_proc(TIMERPROC p) { return fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(p)); }

const MessageQueue::Taken& last_taken() { return User::get().queue(current_task_handle()).last_taken; }

}  // namespace

UINT WINAPI SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc) {
    ApiCall call("SetTimer", [&] {
        return fmt::handle(hwnd) + ", " + fmt::integer(idTimer) + ", " + fmt::integer(uTimeout) + ", " + shown_proc(tmprc);
    });
    Window* w = User::get().window(hwnd);
    bool proc_ok = !tmprc || readable(reinterpret_cast<const void*>(tmprc), 1);
    // A null window is allowed, but a handle that finds no window fails, as does a callback that
    // cannot be read.
    if (call.failing() || (hwnd && !w) || !proc_ok) return call.returns<UINT>(0, "0");
    // A window's timer belongs to the window's task, even when another task sets it.
    HTASK task = w ? w->task : current_task_handle();
    UINT id = Timers::get().set(hwnd, task, idTimer, uTimeout, win16_abi::procedure_cast<int()>(tmprc));
    return call.returns(id, fmt::integer(id));
}

BOOL WINAPI KillTimer(HWND hwnd, UINT idTimer) {
    ApiCall call("KillTimer", [&] { return fmt::handle(hwnd) + ", " + fmt::integer(idTimer); });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    // The task counts just for timers without a window; a window's timer can be killed from
    // another task.
    BOOL ok = Timers::get().kill(hwnd, current_task_handle(), idTimer);
    return call.returns(ok, fmt::integer(ok));
}

DWORD WINAPI GetTickCount(void) {
    ApiCall call("GetTickCount", [] { return std::string(); });
    DWORD t = Kernel::get().now();
    return call.returns(t, fmt::integer(long(t)));
}

DWORD WINAPI GetCurrentTime(void) {
    ApiCall call("GetCurrentTime", [] { return std::string(); });
    DWORD t = Kernel::get().now();
    return call.returns(t, fmt::integer(long(t)));
}

LONG WINAPI GetMessageTime(void) {
    ApiCall call("GetMessageTime", [] { return std::string(); });
    LONG t = LONG(last_taken().time);
    return call.returns(t, fmt::integer(t));
}

DWORD WINAPI GetMessagePos(void) {
    ApiCall call("GetMessagePos", [] { return std::string(); });
    POINT pt = last_taken().pt;
    // x goes in the low word and y in the high one: (10, 3) gives 0x0003000A.
    DWORD pos = DWORD(MAKELONG(pt.x, pt.y));
    return call.returns(pos, fmt::hex8(pos));
}
