// The message queue beyond GetMessage: PeekMessage and the idle loop of the period, WaitMessage,
// Yield, messages to a task (PostAppMessage), the sender's side of a message from another task
// (ReplyMessage, InSendMessage), the extra word of input (GetMessageExtraInfo) and messages
// registered by name (RegisterWindowMessage).
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "message_params.h"
#include "trace_format.h"
#include "user.h"

#include <cctype>
#include <map>
#include <string>

using namespace win16;

namespace {

std::string remove_flags(UINT f) {
    std::string s = (f & PM_REMOVE) ? "PM_REMOVE" : "PM_NOREMOVE";
    if (f & PM_NOYIELD) s += "|PM_NOYIELD";
    if (UINT rest = f & ~UINT(PM_REMOVE | PM_NOYIELD)) s += "|" + fmt::hex4(rest);
    return s;
}

// Registered messages, by name without regard to case; ids count up from 0xC000 as Windows 3.1
// gives them, shared by every program of the session.
struct RegisteredMessages {
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
                return std::toupper(x) < std::toupper(y);
            });
        }
    };
    std::map<std::string, UINT, NoCase> ids;
    UINT next = 0xC000;
};

RegisteredMessages& registered() {
    static RegisteredMessages r;
    return r;
}

}  // namespace

BOOL WINAPI PeekMessage(MSG* lpmsg, HWND hwnd, UINT uFilterFirst, UINT uFilterLast, UINT fuRemove) {
    ApiCall call("PeekMessage", [&] {
        return std::string("&MSG, ") + fmt::handle(hwnd) + ", " + fmt::integer(uFilterFirst) + ", " +
               fmt::integer(uFilterLast) + ", " + remove_flags(fuRemove);
    });
    if (!writable(lpmsg, sizeof *lpmsg) || call.failing()) return call.returns<BOOL>(FALSE, "0");
    MSG m{};
    bool found = peek_message(m, MessageFilter{hwnd, uFilterFirst, uFilterLast}, fuRemove & PM_REMOVE, !(fuRemove & PM_NOYIELD));
    if (!found) return call.returns<BOOL>(FALSE, "0");
    *lpmsg = m;
    return call.returns_lazily<BOOL>(TRUE, [&] { return "1, " + fmt::msg(m); });
}

void WINAPI WaitMessage(void) {
    ApiCall call("WaitMessage", [] { return std::string(); });
    wait_for_message();
    call.done();
}

void WINAPI Yield(void) {
    ApiCall call("Yield", [] { return std::string(); });
    yield_pause();
    call.done();
}

HTASK WINAPI GetWindowTask(HWND hwnd) {
    ApiCall call("GetWindowTask", [&] { return fmt::handle(hwnd); });
    Window* w = User::get().window(hwnd);
    HTASK t = w ? w->task : HTASK{};
    return call.returns(t, fmt::handle(t));
}

BOOL WINAPI PostAppMessage(HTASK htask, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ApiCall call("PostAppMessage", [&](TraceLine& line) {
        line << fmt::handle(htask) << ", " << fmt::message(uMsg) << ", " << fmt::wparam(wParam) << ", " << fmt::lparam(lParam);
    });
    Task* task = Kernel::get().find_task(htask);
    if (call.failing() || !task || task->state == Task::State::ended) return call.returns<BOOL>(FALSE, "0");
    MSG m{};
    m.message = uMsg;
    m.wParam = wParam;
    m.lParam = lParam;
    m.time = Kernel::get().now();
    m.pt = {short(User::get().mouse_x), short(User::get().mouse_y)};
    User::get().queue(htask).post(m);
    return call.returns<BOOL>(TRUE, "1");
}

void WINAPI ReplyMessage(LRESULT lResult) {
    ApiCall call("ReplyMessage", [&] { return fmt::integer(long(lResult)); });
    reply_early(lResult);
    call.done();
}

BOOL WINAPI InSendMessage(void) {
    ApiCall call("InSendMessage", [] { return std::string(); });
    BOOL r = answering_other_task();
    return call.returns(r, fmt::integer(r));
}

// The extra word that an input device gives with its events: none of the session's does.
LONG WINAPI GetMessageExtraInfo(void) {
    ApiCall call("GetMessageExtraInfo", [] { return std::string(); });
    return call.returns<LONG>(0, "0");
}

UINT win16::register_window_message(const char* name) {
    if (!name || !*name) return 0;
    RegisteredMessages& r = registered();
    auto [it, fresh] = r.ids.try_emplace(name, r.next);
    if (fresh) {
        if (r.next == 0xFFFF) {  // every id is taken
            r.ids.erase(it);
            return 0;
        }
        ++r.next;
    }
    return it->second;
}

UINT WINAPI RegisterWindowMessage(LPCSTR lpsz) {
    bool ok = readable_string(lpsz, 255);
    ApiCall call("RegisterWindowMessage", [&] { return ok ? fmt::literal(lpsz) : fmt::pointer(lpsz); });
    if (call.failing() || !ok || !*lpsz) return call.returns<UINT>(0, "0");
    UINT id = register_window_message(lpsz);
    return call.returns(id, id ? fmt::hex4(id) : std::string("0"));
}
