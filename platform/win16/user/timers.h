// The session's timers: a program's (SetTimer: WM_TIMER to a window, or a TIMERPROC called by
// DispatchMessage) and the system's own (a caret's blink, a scroll bar's repeat). A timer falls
// due on the timer clock; the WM_TIMER it makes is low priority, made only when its task has
// nothing else to take, and never more than one waits per timer: a task that is late gets one.
//
// The timer clock: in a person's desktop session it is the session clock, real time; in a
// scripted session only the script's `wait` moves it (see Script), so that a script's other
// commands take no time as far as timers are concerned and every run delivers the same timers.
#pragma once

#include <windows.h>

#include "message_queue.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace win16 {

// How long the desktop may wait for input before the session has work of its own, at most
// `most` ms: until the next timer falls due, and not at all while a task polls (PeekMessage).
int input_wait_ms(int most);

class Timers {
public:
    static Timers& get();

    // A desktop session: the timer clock is the session's real clock.
    void use_real_clock() { real_ = true; }
    // The timer clock, in milliseconds.
    std::uint32_t now() const;
    // A scripted session's `wait`: moves the timer clock (and the session clock with it) forward
    // to `to`, never back.
    void advance_to(std::uint32_t to);
    // When the next timer falls due after the timer clock's now, if any does.
    std::optional<std::uint32_t> next_due() const;

    // A program's timer (SetTimer). A window's timer is named by the window and `id`, and setting
    // it again replaces it; a timer without a window gets a new id. `proc` (a TIMERPROC, or
    // null) goes in the WM_TIMER's lParam. Returns the id, or 0 when no timer is left.
    UINT set(HWND hwnd, HTASK task, UINT id, UINT ms, FARPROC proc);
    bool kill(HWND hwnd, HTASK task, UINT id);

    // A timer of the system's own for a window: `tick` runs on the window's task each time the
    // timer falls due while the task takes messages, untraced and without a message of its own.
    // Setting it again (same window and id) replaces it.
    void set_system(HWND hwnd, HTASK task, UINT id, UINT ms, std::function<void()> tick);
    void kill_system(HWND hwnd, UINT id);

    // The window or the task is gone: its timers go with it.
    void drop_window(HWND hwnd);
    void drop_task(HTASK task);

    // The tasks that have a timer due, whatever their filters, each once.
    std::vector<HTASK> tasks_with_due_timers() const;
    // Whether a timer of the task that the filter lets through is due.
    bool due(HTASK task, const MessageFilter& filter) const;
    // The WM_TIMER of the task's earliest due timer that the filter lets through, if one is due;
    // `remove` starts its next interval. System timers that are due tick on the way.
    bool take(HTASK task, const MessageFilter& filter, bool remove, MSG& out);

    // The TIMERPROC that a WM_TIMER's lParam names, when it is one of the task's timers'.
    FARPROC callback(HTASK task, LPARAM lparam) const;

private:
    struct Timer {
        HWND hwnd;
        UINT id;
        HTASK task;
        UINT interval;
        std::uint32_t due;
        FARPROC proc = nullptr;
        std::function<void()> tick;  // set for a system timer
        bool system() const { return bool(tick); }
    };
    Timer* find(HWND hwnd, UINT id, bool system);
    UINT free_id() const;

    std::vector<Timer> timers_;  // in the order they were set
    bool real_ = false;
    std::uint32_t scripted_now_ = 0;
};

}  // namespace win16
