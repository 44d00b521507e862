// Which tasks have a message to take, from the queues and windows that may have one: the session
// asks on every turn it hands out, and the answer must not cost more as more tasks run.
#include "timers.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

void add_once(std::vector<HTASK>& tasks, HTASK t) {
    if (std::find(tasks.begin(), tasks.end(), t) == tasks.end()) tasks.push_back(t);
}

// Shown on the screen: it and every window it lies in are visible.
bool shown(const Window* w) {
    for (; w; w = w->parent)
        if (!w->visible) return false;
    return true;
}

}  // namespace

std::vector<HTASK> tasks_with_work() {
    User& u = User::get();
    std::vector<HTASK> tasks;
    // A queue found with nothing in it leaves the list until it is used again.
    std::erase_if(u.queues_listed, [&](std::uint16_t task) {
        auto it = u.queues.find(task);
        if (it == u.queues.end()) return true;
        MessageQueue& q = it->second;
        if (q.idle()) return !(q.listed = false);
        bool peeked = q.peeked_input && q.wanted.takes(*q.peeked_input);
        if (q.has_posted() || q.quitting() || peeked) add_once(tasks, HTASK(task));
        return false;
    });
    // A window found with nothing to paint leaves the list until it may need painting again; one
    // that needs painting stays, also while it does not show (a parent of it hidden).
    std::erase_if(windows_that_may_need_paint(), [&](Window* w) {
        if (!needs_paint(w)) return !(w->paint_listed = false);
        if (shown(w)) add_once(tasks, w->task);
        return false;
    });
    if (!u.input.empty())
        if (HTASK owner = input_owner(u.input.front())) add_once(tasks, owner);
    for (HTASK t : Timers::get().tasks_with_due_timers()) {
        auto it = u.queues.find(t.value);
        if (Timers::get().due(t, it == u.queues.end() ? MessageFilter{} : it->second.wanted)) add_once(tasks, t);
    }
    return tasks;
}

}  // namespace win16
