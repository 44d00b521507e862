// The baton between the session's thread and the tasks' threads.
#include "scheduler.h"

#include "kernel.h"

namespace win16 {

namespace {
thread_local Task* g_self = nullptr;
}

Scheduler& Scheduler::get() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::spawn(Task& task, std::function<void()> body) {
    Task* t = &task;
    task.thread = std::thread([this, t, body = std::move(body)] {
        g_self = t;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return holder_ == t; });
        }
        body();
        std::unique_lock lock(mutex_);
        t->state = Task::State::ended;
        holder_ = nullptr;
        changed_.notify_all();
    });
}

void Scheduler::run(Task& task) {
    Kernel::get().set_current_task(&task);
    std::unique_lock lock(mutex_);
    holder_ = &task;
    changed_.notify_all();
    changed_.wait(lock, [&] { return holder_ == nullptr; });
}

void Scheduler::wait_for_turn() {
    Task* self = g_self;
    std::unique_lock lock(mutex_);
    holder_ = nullptr;
    changed_.notify_all();
    changed_.wait(lock, [&] { return holder_ == self; });
}

}  // namespace win16
