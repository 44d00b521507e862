// Messages: sent ones call the window procedure at once, posted ones wait in the task's queue,
// raw input becomes mouse and key messages when it is taken, and WM_PAINT is made when a window
// is invalid and nothing else is waiting.
#include "controls/combobox.h"
#include "kernel.h"
#include "key_state.h"
#include "keyboard.h"
#include "message_params.h"
#include "mouse.h"
#include "scheduler.h"
#include "screen.h"
#include "trace.h"
#include "timers.h"
#include "trace_format.h"
#include "user.h"

#include <functional>
#include <set>

namespace win16 {

HTASK current_task_handle() {
    Task* t = Kernel::get().current_task();
    return t ? t->handle : HTASK{};
}

namespace {

// The session's one kernel, found once: every message asks.
Kernel& kernel() {
    static Kernel& the_kernel = Kernel::get();
    return the_kernel;
}

// What the trace writes for a window procedure: "NAME(", padded for one fixed move, since every
// traced message to a program's window begins with it. Kept for a few procedures by address,
// each until the kernel's names may have changed (an instance starts or ends).
struct ProcedureName {
    WINDOWPROC proc = nullptr;
    unsigned version = 0;
    const char* name = nullptr;  // null: the system's own procedure, whose calls are not traced
    bool padded = false;         // "NAME(" fits in `call`
    TraceName call;
};

const ProcedureName& procedure_name(const Kernel& kernel, WINDOWPROC proc) {
    static ProcedureName known[8];
    ProcedureName& p = known[(reinterpret_cast<std::uintptr_t>(proc) >> 4) % std::size(known)];
    if (p.proc == proc && p.version == kernel.export_names_version()) return p;
    p.proc = proc;
    p.version = kernel.export_names_version();
    p.name = kernel.export_name(proc);
    p.padded = p.name && p.call.set(std::string(p.name) + '(');
    return p;
}

}  // namespace

LRESULT call_window_proc(WINDOWPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!proc) return 0;
    Kernel& kernel = win16::kernel();
    if (kernel.several_tasks()) {
        // A window's procedure runs in its own instance: on that instance's data.
        if (Window* w = User::get().window(hwnd)) proc = kernel.proc_for_instance(proc, w->instance);
    }
    Trace& trace = Trace::get();
    // Called through the integer types of the boundary, as every program's procedure is.
    auto call = [&] { return win16_abi::call_procedure<LRESULT>(proc, hwnd.value, msg, wp, lp); };
    if (!trace.enabled()) return call();
    const ProcedureName& name = procedure_name(kernel, proc);
    if (!name.name) return call();  // the system's own classes
    trace.begin_with([&](TraceLine& line) {
        if (name.padded) return write_message_call(line, name.call, hwnd, msg, wp, lp);
        line << name.name << '(';
        write_message_arguments(line, hwnd, msg, wp, lp);
        line << ')';
    });
    trace.message({hwnd.value, msg, std::uint16_t(wp), std::uint32_t(lp), true});
    LRESULT r = call();
    trace.end_with([&](TraceLine& line) { write_message_result(line << " = ", msg, wp, lp, r, hwnd); });
    return r;
}

void call_timer_proc(FARPROC proc, HWND hwnd, UINT id, DWORD time) {
    Kernel& kernel = Kernel::get();
    WINDOWPROC as_window_proc = win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(proc);
    if (kernel.several_tasks())
        if (Task* t = kernel.current_task()) as_window_proc = kernel.proc_for_instance(as_window_proc, t->instance->handle);
    auto call = [&] { win16_abi::call_procedure<void>(as_window_proc, hwnd.value, UINT(WM_TIMER), id, time); };
    Trace& trace = Trace::get();
    const char* name = trace.enabled() ? kernel.export_name(as_window_proc) : nullptr;
    if (!name) return call();
    trace.begin_with([&](TraceLine& line) {
        line << name << '(' << fmt::handle(hwnd) << ", WM_TIMER, " << fmt::integer(id) << ", " << fmt::integer(long(time)) << ')';
    });
    trace.message({hwnd.value, WM_TIMER, std::uint16_t(id), time, true});
    call();
    trace.end_with([](TraceLine&) {});
}

namespace {

// The task whose thread a message to the window must run on, when that is not this thread's.
Task* receiver_elsewhere(const Window* w) {
    Task* receiver = kernel().find_task(w->task);
    if (!receiver || !receiver->has_thread || receiver == Scheduler::self()) return nullptr;
    return receiver;
}

// Waits, as the sender of `m`, until its receiver has replied. A task that waits takes the
// messages sent to it meanwhile; the session's thread goes on running the session, since the
// receiver may wait for input (a box opened inside the sent message).
void await_reply(SentMessage& m) {
    Task* self = Scheduler::self();
    while (!m.replied) {
        if (self) {
            if (!receive_sent_messages(false)) Scheduler::get().hand_over(nullptr);
        } else if (!User::get().session_step || !User::get().session_step()) {
            return;  // nothing can run any more: no reply will come
        }
    }
}

}  // namespace

LRESULT send_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (!w) return 0;
    Scheduler::get().assert_turn("SendMessage");
    return send_message_holding_turn(w, msg, wp, lp);
}

LRESULT send_message_holding_turn(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    Task* receiver = receiver_elsewhere(w);
    if (!receiver) return call_window_proc(w->proc, w->handle, msg, wp, lp);
    if (receiver->state == Task::State::ended) return 0;  // its program has ended; its windows go
    // Windows 3.1 runs a message sent to another task's window on that task: the receiver gets
    // the turn, and the sender waits in SendMessage.
    SentMessage m{w->handle, msg, wp, lp, Scheduler::self()};
    Kernel& kernel = Kernel::get();
    HTASK before = current_task_handle();
    User::get().queue(w->task).send(&m);
    Scheduler::get().hand_over(receiver);
    await_reply(m);
    // The session's thread writes no calls: the trace goes on with the task that ran before.
    if (Task* t = kernel.find_task(before); t && !m.sender) kernel.set_current_task(t);
    return m.result;
}

bool receive_sent_messages(bool waiting_for_messages) {
    Task* self = Scheduler::self();
    if (!self) return false;
    bool took = false;
    while (SentMessage* m = User::get().queue(self->handle).take_sent()) {
        took = true;
        MessageQueue::Answering answering{m};
        User::get().queue(self->handle).answering.push_back(&answering);
        Window* w = User::get().window(m->hwnd);
        LRESULT r = w ? call_window_proc(w->proc, m->hwnd, m->message, m->wParam, m->lParam) : 0;
        std::erase(User::get().queue(self->handle).answering, &answering);
        // Answered early by ReplyMessage: the sender has gone on, and this task holds a turn of its own.
        if (answering.replied) continue;
        m->result = r;
        m->replied = true;
        // The sender goes on; this task waits for its turn as it did before the message came.
        self->idle = waiting_for_messages;
        Scheduler::get().hand_over(m->sender);
        self->idle = false;
    }
    return took;
}

bool reply_early(LRESULT result) {
    Task* self = Scheduler::self();
    if (!self) return false;
    auto& answering = User::get().queue(self->handle).answering;
    if (answering.empty() || answering.back()->replied) return false;
    MessageQueue::Answering& a = *answering.back();
    a.replied = true;
    a.message->result = result;
    a.message->replied = true;
    // The sender runs on at once; this task gets its turn back when no other task has work.
    Task* sender = a.message->sender;
    self->pause = Task::Pause::yield;
    self->idle = true;
    Scheduler::get().hand_over(sender);
    self->idle = false;
    receive_sent_messages(true);
    self->pause = Task::Pause::none;
    return true;
}

bool answering_other_task() {
    Task* self = Scheduler::self();
    return self && !User::get().queue(self->handle).answering.empty();
}

namespace {
void pause_task(Task::Pause how) {
    Task* self = Scheduler::self();
    User& u = User::get();
    if (!self || !u.wait_for_turn) return;
    self->pause = how;
    u.wait_for_turn();
    receive_sent_messages(true);
    self->pause = Task::Pause::none;
}
}  // namespace

void poll_pause(bool alone) { pause_task(alone ? Task::Pause::poll_alone : Task::Pause::poll); }
void yield_pause() { pause_task(Task::Pause::yield); }

bool post_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    User& u = User::get();
    MSG m{};
    m.hwnd = w ? w->handle : HWND{};
    m.message = msg;
    m.wParam = wp;
    m.lParam = lp;
    m.time = Kernel::get().now();
    m.pt = {short(u.mouse_x), short(u.mouse_y)};
    u.queue(w ? w->task : current_task_handle()).post(m);
    return true;
}

void post_quit(int code) { User::get().queue(current_task_handle()).quit(code); }

void queue_input(const InputEvent& e) {
    KeyState::get().arrive(e);
    User::get().input.push_back(e);
}

namespace {

WPARAM mouse_keys() {
    User& u = User::get();
    WPARAM k = 0;
    if (u.buttons[0]) k |= MK_LBUTTON;
    if (u.buttons[1]) k |= MK_RBUTTON;
    if (u.buttons[2]) k |= MK_MBUTTON;
    if (u.shift) k |= MK_SHIFT;
    if (u.control) k |= MK_CONTROL;
    return k;
}

// The message number for a mouse event, client or non-client, down, up, double click or move.
UINT mouse_message(const InputEvent& e, bool client, bool dblclk) {
    if (e.kind == InputEvent::Kind::MouseMove) return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
    static constexpr UINT kClient[3][3] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK},
                                           {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK},
                                           {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK}};
    static constexpr UINT kNonClient[3][3] = {{WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK},
                                              {WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK},
                                              {WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK}};
    int kind = e.kind == InputEvent::Kind::ButtonDown ? (dblclk ? 2 : 0) : 1;
    return client ? kClient[e.button][kind] : kNonClient[e.button][kind];
}

bool mouse_to_message(const InputEvent& e, MSG& out) {
    User& u = User::get();
    u.mouse_x = e.x;
    u.mouse_y = e.y;
    if (e.kind != InputEvent::Kind::MouseMove) u.buttons[e.button] = e.kind == InputEvent::Kind::ButtonDown;
    KeyState::get().take(e);

    Window* target = u.capture ? u.capture : window_from_point(e.x, e.y);
    if (!target) return false;  // the desktop
    if (target->task != current_task_handle()) return false;
    if (!u.capture && !is_enabled_for_input(target)) {
        // A window disabled by a modal box or dialog takes no input: it hears of it only in
        // WM_SETCURSOR with HTERROR (where DefWindowProc beeps for a button going down).
        Window* disabled = target;
        for (Window* a = target; a; a = a->parent)
            if (!a->enabled) disabled = a;
        if (disabled->visible)
            send_message(disabled, WM_SETCURSOR, disabled->handle.value, MAKELPARAM(HTERROR, mouse_message(e, true, false)));
        return false;
    }

    if (e.kind == InputEvent::Kind::ButtonDown) {
        const HWND h = target->handle;
        close_drop_down_outside(target);
        if (!(target = u.window(h))) return false;
    }

    int hit = HTCLIENT;
    if (!u.capture) {
        hit = int(std::int16_t(send_message(target, WM_NCHITTEST, 0, MAKELPARAM(e.x, e.y))));
        if (!u.window(target->handle)) return false;
        // A child transparent to the mouse (a group box, a static) passes it to what lies under it.
        while (hit == HTTRANSPARENT && target->parent) {
            target = window_under(target, e.x, e.y);
            hit = int(std::int16_t(send_message(target, WM_NCHITTEST, 0, MAKELPARAM(e.x, e.y))));
            if (!u.window(target->handle)) return false;
        }
    }
    bool client = u.capture || hit == HTCLIENT;
    UINT plain = mouse_message(e, client, false);
    if (!u.capture) send_message(target, WM_SETCURSOR, target->handle.value, MAKELPARAM(hit, plain));
    if (!u.window(target->handle)) return false;

    if (e.kind == InputEvent::Kind::ButtonDown && !u.capture) {
        Window* top = target->top_level();
        if (top != u.active) {
            LRESULT how = send_message(target, WM_MOUSEACTIVATE, top->handle.value, MAKELPARAM(hit, plain));
            if (how == MA_ACTIVATE || how == MA_ACTIVATEANDEAT || how == 0) activate_window(top, WA_CLICKACTIVE);
            if (how == MA_ACTIVATEANDEAT || !u.window(target->handle)) return false;
        }
    }

    if (e.kind == InputEvent::Kind::ButtonDown && client && target->parent) {
        // A child's parents hear of a button going down on it, at the point in their own terms.
        const HWND h = target->handle;
        const Window* p = target->parent;
        notify_parents(target, mouse_message(e, true, false),
                       MAKELPARAM(e.x - p->client.left, e.y - p->client.top));
        if (!(target = u.window(h))) return false;
    }

    bool dblclk = false;
    if (e.kind == InputEvent::Kind::ButtonDown) {
        auto& last = u.last_click;
        std::uint32_t now = Kernel::get().now();
        bool close = std::abs(e.x - last.x) <= system_metric(SM_CXDOUBLECLK) / 2 + 1 &&
                     std::abs(e.y - last.y) <= system_metric(SM_CYDOUBLECLK) / 2 + 1;
        bool quick = last.button == e.button && last.hwnd == target->handle && last.hit == hit &&
                     now - last.time <= u.double_click_time && close;
        bool wants = !client || (target->cls->style & CS_DBLCLKS);
        if (quick && wants) {
            dblclk = true;
            last = {};
        } else {
            last = {target->handle, e.button, hit, now, e.x, e.y};
        }
    }

    out = {};
    out.hwnd = target->handle;
    out.message = mouse_message(e, client, dblclk);
    out.time = Kernel::get().now();
    out.pt = {short(e.x), short(e.y)};
    if (client) {
        out.wParam = mouse_keys();
        out.lParam = MAKELPARAM(e.x - target->client.left, e.y - target->client.top);
    } else {
        out.wParam = WPARAM(hit);
        out.lParam = MAKELPARAM(e.x, e.y);
    }
    return true;
}

bool key_to_message(const InputEvent& e, MSG& out) {
    User& u = User::get();
    bool down = e.kind == InputEvent::Kind::KeyDown;
    const bool was_down = KeyState::get().state(e.vk) < 0;
    KeyState::get().take(e);
    if (e.vk == VK_SHIFT) u.shift = down;
    if (e.vk == VK_CONTROL) u.control = down;
    if (e.vk == VK_MENU) {
        if (down) u.alt_alone = !u.alt;
        u.alt = down;
    } else if (down) {
        u.alt_alone = false;
    }
    Window* target = u.focus ? u.focus : u.active;
    if (!target || target->task != current_task_handle()) return false;
    // Keys with Alt, F10, and any key while no window has the focus go as system keys.
    bool sys = u.alt || e.vk == VK_MENU || e.vk == VK_F10 || !u.focus;
    out = {};
    out.hwnd = target->handle;
    out.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    out.wParam = e.vk;
    DWORD lp = 1 | (DWORD(scan_code(e.vk)) << 16);
    if (is_extended_key(e.vk)) lp |= 1u << 24;
    if (down && was_down) lp |= 1u << 30;  // a repeat
    if (u.alt) lp |= 1u << 29;  // the context code: Alt is down (for the Alt key's own press too)
    if (!down) lp |= (1u << 30) | (1u << 31);
    out.lParam = LPARAM(lp);
    out.time = Kernel::get().now();
    out.pt = {short(u.mouse_x), short(u.mouse_y)};
    return true;
}

// The first window of the task, front to back and parents before children, that needs painting.
Window* paint_candidate(const std::vector<Window*>& list, HTASK task) {
    for (Window* w : list) {
        if (!w->visible) continue;
        if (w->task == task && needs_paint(w)) return w;
        if (Window* c = paint_candidate(w->children, task)) return c;
    }
    return nullptr;
}

bool is_mouse(const InputEvent& e) {
    return e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::ButtonDown ||
           e.kind == InputEvent::Kind::ButtonUp;
}

}  // namespace

// Whether GetMessage's filter lets the next input through: its window must be the one the input
// goes to, and its range must hold some of the messages of the input's kind (keys, or the mouse
// in the client area or the frame), as which of them it becomes is only known once it is taken.
static bool input_passes(const InputEvent& e, const MessageFilter& filter) {
    if (filter.any_number() && !filter.hwnd) return true;
    User& u = User::get();
    bool mouse = is_mouse(e);
    if (mouse ? !filter.numbers(WM_MOUSEMOVE, WM_MBUTTONDBLCLK) && !filter.numbers(WM_NCMOUSEMOVE, 0x00A9 /* WM_NCMBUTTONDBLCLK */)
              : !filter.numbers(WM_KEYDOWN, WM_SYSKEYUP))
        return false;
    if (!filter.hwnd) return true;
    Window* target = mouse ? (u.capture ? u.capture : window_from_point(e.x, e.y)) : (u.focus ? u.focus : u.active);
    return target && target->handle == filter.hwnd;
}

HTASK input_owner(const InputEvent& e) {
    User& u = User::get();
    bool mouse = e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::ButtonDown ||
                 e.kind == InputEvent::Kind::ButtonUp;
    Window* target = mouse ? (u.capture ? u.capture : window_from_point(e.x, e.y)) : (u.focus ? u.focus : u.active);
    return target ? target->task : HTASK{};
}

bool drop_unowned_input() {
    User& u = User::get();
    bool dropped = false;
    while (!u.input.empty() && !input_owner(u.input.front())) {
        const InputEvent& e = u.input.front();
        if (e.kind != InputEvent::Kind::KeyDown && e.kind != InputEvent::Kind::KeyUp) {
            u.mouse_x = e.x;
            u.mouse_y = e.y;
        }
        u.input.pop_front();
        dropped = true;
    }
    return dropped;
}

bool look_for_message(MSG& out, const MessageFilter& filter, bool remove) {
    User& u = User::get();
    HTASK task = current_task_handle();
    for (;;) {
        MessageQueue& q = u.queue(task);
        if (q.take_posted(out, filter, remove)) return true;
        if (q.quitting()) {
            out = {};
            out.message = WM_QUIT;
            out.wParam = WPARAM(q.quit_code());
            out.time = Kernel::get().now();
            out.pt = {short(u.mouse_x), short(u.mouse_y)};
            if (remove) q.clear_quit();
            return true;
        }
        if (q.peeked_input && filter.takes(*q.peeked_input)) {
            out = *q.peeked_input;
            if (remove) q.peeked_input.reset();
            return true;
        }
        // Input goes to the task whose window takes it; another task's input waits for its turn
        // (and all of it waits behind input that PeekMessage looked at).
        HTASK owner = u.input.empty() ? HTASK{} : input_owner(u.input.front());
        if (!q.peeked_input && !u.input.empty() && (!owner || owner == task || !Kernel::get().several_tasks()) &&
            input_passes(u.input.front(), filter)) {
            InputEvent e = u.input.front();
            u.input.pop_front();
            if (is_mouse(e)) Mouse::get().adjust(e);
            if (e.time > Kernel::get().now()) Kernel::get().set_clock(e.time);
            if (!(is_mouse(e) ? mouse_to_message(e, out) : key_to_message(e, out))) continue;
            if (!remove) u.queue(task).peeked_input = out;
            return true;
        }
        Window* w = filter.number(WM_PAINT) ? paint_candidate(u.top_levels, task) : nullptr;
        if (filter.hwnd && w) {
            Window* only = u.window(filter.hwnd);
            w = only && only->task == task && needs_paint(only) ? only : nullptr;
        }
        if (w) {
            if (w->minimized() && w->frame_dirty) {
                paint_frame(w);  // the system writes an icon's title itself
                if (!needs_paint(w)) continue;
            }
            out = {};
            out.hwnd = w->handle;
            out.message = paint_message(w);
            out.time = Kernel::get().now();
            out.pt = {short(u.mouse_x), short(u.mouse_y)};
            return true;
        }
        // A timer's message comes only when nothing else waits.
        return Timers::get().take(task, filter, remove, out);
    }
}

bool peek_message(MSG& out, const MessageFilter& filter, bool remove, bool yield) {
    User& u = User::get();
    Scheduler::get().assert_turn("PeekMessage");
    Task* self = Scheduler::self();
    struct Wanted {
        MessageQueue& q;
        ~Wanted() { q.wanted = {}; }
    } wanted{u.queue(current_task_handle())};
    wanted.q.wanted = filter;
    // Messages sent meanwhile are answered as by a task that polls, which runs on afterwards.
    if (self) {
        self->pause = Task::Pause::poll;
        receive_sent_messages(true);
        self->pause = Task::Pause::none;
    }
    for (int look = 0; look < 2; ++look) {
        if (look_for_message(out, filter, remove)) {
            if (remove) remember_taken(out);
            return true;
        }
        // Nothing: the others run and the session reads input (a script's next step) before the
        // second look.
        if (look == 0) poll_pause(!yield);
    }
    return false;
}

bool wait_for_message() {
    User& u = User::get();
    for (;;) {
        receive_sent_messages(true);
        MSG m;
        if (look_for_message(m, {}, false)) return true;
        if (!u.wait_for_turn) return false;
        u.wait_for_turn();
    }
}

void remember_taken(const MSG& m) {
    MessageQueue& q = User::get().queue(current_task_handle());
    q.last_taken = {m.time, m.pt};
}

bool next_message(MSG& out, const std::function<void()>& on_idle, const MessageFilter& filter) {
    User& u = User::get();
    Scheduler::get().assert_turn("GetMessage");
    HTASK task = current_task_handle();
    bool idle_told = false;
    // While it waits, the scheduler sees work for the task only in what the filter lets through.
    struct Wanted {
        MessageQueue& q;
        ~Wanted() { q.wanted = {}; }
    } wanted{u.queue(task)};
    wanted.q.wanted = filter;
    for (;;) {
        receive_sent_messages(true);  // messages other tasks sent come before everything else
        if (look_for_message(out, filter, true)) {
            remember_taken(out);
            return out.message != WM_QUIT;
        }
        if (on_idle && !idle_told) {
            idle_told = true;
            on_idle();
            continue;  // what the idle message did is looked at first
        }
        if (u.wait_for_turn) {
            // Nothing for this task: the others get their turn, and the session reads more input.
            u.wait_for_turn();
            continue;
        }
        if (u.input_ended || !u.source || !u.source->feed()) {
            u.input_ended = true;
            // Nothing will come: hand out the quit message so every loop ends.
            out = {};
            out.message = WM_QUIT;
            return false;
        }
    }
}

bool translate_message(const MSG& m) {
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) return false;
    User& u = User::get();
    KeyState& keys = KeyState::get();
    const Typed typed = keys.type(m.wParam, keys.bytes());
    if (!typed.count) return false;
    Window* w = u.window(m.hwnd);
    if (!w) return false;
    const bool sys = m.message == WM_SYSKEYDOWN;
    MSG ch = m;
    ch.message = typed.dead ? (sys ? WM_SYSDEADCHAR : WM_DEADCHAR) : (sys ? WM_SYSCHAR : WM_CHAR);
    // A typed character is read before further input, as Windows puts it at the queue's head.
    for (int i = 0; i < typed.count; ++i) {
        ch.wParam = typed.chars[i];
        u.queue(w->task).post(ch);
    }
    return true;
}

LRESULT dispatch_message(const MSG& m) {
    // A timer's callback, when it is one the task set: any other lParam is no procedure to call.
    if (m.message == WM_TIMER && m.lParam) {
        if (FARPROC proc = Timers::get().callback(current_task_handle(), m.lParam)) {
            call_timer_proc(proc, m.hwnd, UINT(m.wParam), DWORD(m.time));
            return 0;
        }
    }
    Window* w = User::get().window(m.hwnd);
    if (!w) return 0;
    return call_window_proc(w->proc, w->handle, m.message, m.wParam, m.lParam);
}

}  // namespace win16
