// Tasks run by turns, as in Windows 3.1. Each task has a thread of its own, for its own stack,
// but only the thread that holds the turn runs in the system: the session's own thread (which
// reads the input and hands the turn to a task that has work) or one task's. The turn passes
// only inside the system: to the session when a task waits for messages, to the receiver of a
// message sent across tasks and back to its sender with the reply. So one thing runs at a time,
// and a scripted run takes the same turns every time.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace win16 {

struct Task;

class Scheduler {
public:
    static Scheduler& get();

    // Starts the task's thread; `body` runs when the task first gets its turn.
    void spawn(Task& task, std::function<void()> body);
    // The session's thread: lets the task run until the turn comes back to the session.
    void run(Task& task);
    // A task's thread with nothing to do: the session's thread gets the turn, and this task
    // waits until it is handed the turn again. Only a task may wait so.
    void wait_for_turn();

    // The holder of the turn hands it to `next` (null: the session's thread) and waits until the
    // turn comes back to its own thread.
    void hand_over(Task* next);
    // The task whose thread this is; null on the session's thread.
    static Task* self();
    // Whether this thread holds the turn. The system asserts it wherever it is entered.
    bool holds_turn();
    void assert_turn(const char* where);

    // Called, on the session's thread and without the turn, once a task has kept the turn for a
    // while (a program busy in one message); it must touch nothing of the system's.
    std::function<void()> while_busy;

private:
    void give(Task* next);      // with mutex_ held
    void await(Task* self, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    // Written with mutex_ held; read without it by the holder itself, for whom it cannot change.
    std::atomic<Task*> holder_ = nullptr;  // null: the session's thread runs
};

}  // namespace win16
