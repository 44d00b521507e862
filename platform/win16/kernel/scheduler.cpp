// The turn between the session's thread and the tasks' threads. Each thread waits on a condition
// of its own, so that handing the turn on wakes only the thread that gets it.
#include "scheduler.h"

#include "kernel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>

namespace win16 {

namespace {
// Initial-exec: the kernel is loaded with the program, and every call into the system asks.
[[gnu::tls_model("initial-exec")]] thread_local Task* g_self = nullptr;
std::condition_variable g_session_turn;  // the session's thread waits on this one

// A task's stack: Windows 3.1 gave a task a few kilobytes; a megabyte leaves room for the
// system's own frames and for hundreds of tasks in a 32-bit address space.
constexpr std::size_t kTaskStackBytes = std::size_t(1) << 20;

// How long a task keeps the turn before the session counts it busy.
constexpr std::chrono::milliseconds kBusyAfter{250};

[[noreturn]] void broken(const char* what, const char* where) {
    std::fflush(stdout);
    std::fprintf(stderr, "win: internal error: %s (%s)\n", what, where);
    std::abort();
}
}  // namespace

Scheduler& Scheduler::get() {
    static Scheduler scheduler;
    return scheduler;
}

Task* Scheduler::self() { return g_self; }

void Scheduler::give(Task* next) {
    holder_.store(next, std::memory_order_release);
    if (next)
        next->turn.notify_one();
    else
        g_session_turn.notify_one();
}

void Scheduler::await(Task* me, std::unique_lock<std::mutex>& lock) {
    std::condition_variable& mine = me ? me->turn : g_session_turn;
    auto mine_again = [&] { return holder_ == me; };
    if (me || !while_busy) return mine.wait(lock, mine_again);
    if (mine.wait_for(lock, kBusyAfter, mine_again)) return;
    std::function<void()> tell = while_busy;
    lock.unlock();
    tell();
    lock.lock();
    mine.wait(lock, mine_again);
}

void Scheduler::spawn(Task& task, std::function<void()> body) {
    struct Start {
        Scheduler* scheduler;
        Task* task;
        std::function<void()> body;
    };
    auto* start = new Start{this, &task, std::move(body)};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kTaskStackBytes);
    auto entry = [](void* arg) -> void* {
        std::unique_ptr<Start> s(static_cast<Start*>(arg));
        Task* t = s->task;
        g_self = t;
        {
            std::unique_lock lock(s->scheduler->mutex_);
            s->scheduler->await(t, lock);
        }
        Kernel::get().set_current_task(t);
        s->body();
        std::unique_lock lock(s->scheduler->mutex_);
        t->state = Task::State::ended;
        s->scheduler->give(nullptr);
        return nullptr;
    };
    if (pthread_create(&task.thread, &attr, entry, start) != 0) broken("cannot start a task's thread", "spawn");
    task.has_thread = true;
    pthread_attr_destroy(&attr);
}

void Scheduler::run(Task& task) {
    if (g_self) broken("a task hands out turns", "run");
    hand_over(&task);
}

void Scheduler::hand_over(Task* next) {
    Task* me = g_self;
    {
        std::unique_lock lock(mutex_);
        if (holder_ != me) broken("a thread without the turn hands it on", "hand_over");
        if (next == me) return;
        give(next);
        await(me, lock);
    }
    if (me) Kernel::get().set_current_task(me);
}

void Scheduler::wait_for_turn() {
    Task* me = g_self;
    if (!me) broken("wait_for_turn on a thread that is no task", "wait_for_turn");
    me->idle = true;
    hand_over(nullptr);
    me->idle = false;
}

// Without the lock: only the holder hands the turn on, so the holder sees holder_ unchanged, and
// a thread never finds its own task there before someone has handed it the turn.
bool Scheduler::holds_turn() { return holder_.load(std::memory_order_acquire) == g_self; }

void Scheduler::assert_turn(const char* where) {
    if (!holds_turn()) broken("the system is entered by a thread that does not hold the turn", where);
}

}  // namespace win16
