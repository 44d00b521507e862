// Tasks run by turns, as in Windows 3.1. Each task has a thread of its own, for its own stack,
// but only the one that holds the baton runs: a task gives it up only inside the system, when it
// waits for messages, and the session's own thread (which reads the input) hands it on. So one
// thing runs at a time, and a scripted run takes the same turns every time.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

namespace win16 {

struct Task;

class Scheduler {
public:
    static Scheduler& get();

    // Starts the task's thread; `body` runs when the task first gets its turn.
    void spawn(Task& task, std::function<void()> body);
    // The session's thread: lets the task run until it waits or ends.
    void run(Task& task);
    // A task's thread: gives the turn back to the session's thread and waits for the next one.
    void wait_for_turn();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    Task* holder_ = nullptr;  // null: the session's thread runs
};

}  // namespace win16
