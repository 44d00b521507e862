// The session's timers and the timer clock.
#include "timers.h"

#include "kernel.h"
#include "procedure_values.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {
// Windows 3.1 has room for 32 timers in the whole system; SetTimer fails once they are taken.
constexpr std::size_t kMostTimers = 32;
// The timer ticks 18.2 times a second: no interval is shorter than one tick.
constexpr UINT kShortestInterval = 55;

// A callback's value in a WM_TIMER's lParam is the same as a window procedure's as a LONG.
WINDOWPROC as_window_proc(FARPROC p) { return win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(p); }
}  // namespace

int input_wait_ms(int most) {
    // Polling tasks come before timers: one of them is enough to make the wait 0.
    for (const Task* t : Kernel::get().tasks())
        if (t->pause == Task::Pause::poll || t->pause == Task::Pause::poll_alone) return 0;
    Timers& timers = Timers::get();
    // With `most` 50 and the next timer 20 ms ahead, the wait is 20. Timers already due do not
    // shorten it, as next_due looks only ahead.
    if (auto next = timers.next_due()) return int(std::min<std::uint32_t>(std::uint32_t(most), *next - timers.now()));
    return most;
}

Timers& Timers::get() {
    static Timers timers;
    return timers;
}

std::uint32_t Timers::now() const { return real_ ? Kernel::get().now() : scripted_now_; }

void Timers::advance_to(std::uint32_t to) {
    if (real_ || to <= scripted_now_) return;
    Kernel& kernel = Kernel::get();
    // The session clock moves by the same step as the timer clock, measured before scripted_now_
    // changes: from 100 to 150, both gain 50.
    kernel.set_clock(kernel.now() + (to - scripted_now_));
    scripted_now_ = to;
}

std::optional<std::uint32_t> Timers::next_due() const {
    std::optional<std::uint32_t> next;
    std::uint32_t t = now();
    for (const Timer& timer : timers_)
        if (timer.due > t && (!next || timer.due < *next)) next = timer.due;
    return next;
}

// The kind is part of the key, so a program's timer and a system timer may share a window and id.
// The pointer holds only until timers_ next grows or shrinks.
Timers::Timer* Timers::find(HWND hwnd, UINT id, bool system) {
    for (Timer& t : timers_)
        if (t.hwnd == hwnd && t.id == id && t.system() == system) return &t;
    return nullptr;
}

// Ids of timers without a window count up from 1, as each must be told from the others.
UINT Timers::free_id() const {
    // The lowest free id is taken: with 1 and 3 in use it gives 2, and a killed timer's id can
    // come back.
    for (UINT id = 1;; ++id)
        if (std::none_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return !t.hwnd && t.id == id; }))
            return id;
}

UINT Timers::set(HWND hwnd, HTASK task, UINT id, UINT ms, FARPROC proc) {
    UINT interval = std::max(ms, kShortestInterval);
    if (hwnd) {
        // Replacing comes before the count below, so a window's timer can be set again even when
        // all 32 are taken.
        if (Timer* t = find(hwnd, id, false)) {
            t->interval = interval;
            t->due = now() + interval;
            t->proc = proc;
            // Id 0 is reported as 1 here, but the timer stays stored under 0 and its WM_TIMER
            // carries 0.
            return id ? id : 1;
        }
    } else {
        // The caller's id is ignored without a window, so each such call adds a new timer.
        id = free_id();
    }
    // System timers do not use up the programs' 32 places.
    auto program_timers = std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.system(); });
    if (std::size_t(program_timers) >= kMostTimers) return 0;
    timers_.push_back({hwnd, id, task, interval, now() + interval, proc, {}});
    return id ? id : 1;  // never 0, which says that no timer was left
}

bool Timers::kill(HWND hwnd, HTASK task, UINT id) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        // A program cannot kill a system timer, even one with the same window and id.
        if (it->system() || it->hwnd != hwnd || it->id != id) continue;
        if (!hwnd && it->task != task) continue;  // another program's timer
        timers_.erase(it);
        return true;
    }
    return false;
}

void Timers::set_system(HWND hwnd, HTASK task, UINT id, UINT ms, std::function<void()> tick) {
    // System timers may be faster than the 55 ms tick, but never 0: take() would then find the
    // timer due again at once and loop on it. `tick` must hold a function, since an empty one
    // would make this a program's timer.
    UINT interval = std::max<UINT>(ms, 1);
    if (Timer* t = find(hwnd, id, true)) {
        t->interval = interval;
        t->due = now() + interval;
        t->tick = std::move(tick);
        return;
    }
    timers_.push_back({hwnd, id, task, interval, now() + interval, nullptr, std::move(tick)});
}

void Timers::kill_system(HWND hwnd, UINT id) {
    std::erase_if(timers_, [&](const Timer& t) { return t.system() && t.hwnd == hwnd && t.id == id; });
}

void Timers::drop_window(HWND hwnd) {
    // A null handle removes nothing here, which keeps the timers without a window; those go with
    // their task.
    std::erase_if(timers_, [&](const Timer& t) { return hwnd && t.hwnd == hwnd; });
}

void Timers::drop_task(HTASK task) {
    std::erase_if(timers_, [&](const Timer& t) { return t.task == task; });
}

// The value is matched against the task's present timers, so an lParam that belongs to none of
// them yields null instead of a procedure to call.
FARPROC Timers::callback(HTASK task, LPARAM lparam) const {
    for (const Timer& t : timers_)
        if (t.task == task && t.proc && value_of(as_window_proc(t.proc)) == lparam) return t.proc;
    return nullptr;
}

std::vector<HTASK> Timers::tasks_with_due_timers() const {
    std::uint32_t t = now();
    std::vector<HTASK> tasks;
    for (const Timer& timer : timers_)
        if (timer.due <= t && std::find(tasks.begin(), tasks.end(), timer.task) == tasks.end()) tasks.push_back(timer.task);
    return tasks;
}

bool Timers::due(HTASK task, const MessageFilter& filter) const {
    std::uint32_t t = now();
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& timer) {
        if (timer.task != task || timer.due > t) return false;
        // System timers pass whatever the filter. Nothing ticks here, so this can be true for a
        // system timer alone, where take() would run the tick and may still return false.
        return timer.system() || ((!filter.hwnd || filter.hwnd == timer.hwnd) && filter.number(WM_TIMER));
    });
}

bool Timers::take(HTASK task, const MessageFilter& filter, bool remove, MSG& out) {
    for (;;) {
        // Each pass reads the clock and searches afresh, because a tick may have changed the list
        // and left `earliest` dangling.
        std::uint32_t t = now();
        Timer* earliest = nullptr;
        for (Timer& timer : timers_) {
            if (timer.task != task || timer.due > t) continue;
            if (!timer.system() && ((filter.hwnd && filter.hwnd != timer.hwnd) || !filter.number(WM_TIMER))) continue;
            // On equal due times the timer set first wins.
            if (!earliest || timer.due < earliest->due) earliest = &timer;
        }
        if (!earliest) return false;
        if (earliest->system()) {
            // The tick may set or kill timers: it runs on a copy, after the timer has moved on.
            earliest->due = t + earliest->interval;
            std::function<void()> tick = earliest->tick;
            tick();
            continue;
        }
        User& u = User::get();
        out = {};
        out.hwnd = earliest->hwnd;
        out.message = WM_TIMER;
        out.wParam = WPARAM(earliest->id);
        out.lParam = earliest->proc ? value_of(as_window_proc(earliest->proc)) : 0;
        // The message carries the session clock's time, not the timer clock's.
        out.time = Kernel::get().now();
        out.pt = {short(u.mouse_x), short(u.mouse_y)};
        // The next interval counts from now, not from the missed due time: due at 100 with
        // interval 55 but taken at 300, it is next due at 355. Without `remove` it stays due and
        // is found again.
        if (remove) earliest->due = t + earliest->interval;
        return true;
    }
}

}  // namespace win16
