// The session's own loop, on the process's main thread: it starts programs as tasks, gives each
// task its turn while it has messages to take, reads more input when every task waits, and ends
// when the last program has ended.
#pragma once

#include "input.h"
#include "kernel.h"
#include "options.h"

#include <functional>
#include <string>
#include <vector>

namespace win16 {

struct ModuleDescriptor;
struct Task;

class SessionLoop {
public:
    SessionLoop(InputSource& input, bool scripted);
    ~SessionLoop();
    static SessionLoop* current();

    // Starts the program that the executable running the session carries itself: its module
    // descriptor and WinMain. Empty on success, else why not.
    std::string start_own(const ModuleDescriptor& module, WinMainProc winmain, const std::vector<std::string>& args, int show);
    // Starts the program at `path` from a fresh copy of its module image. Empty on success, else
    // why not.
    std::string start(const std::string& path, const std::vector<std::string>& args, int show);
    // Runs until every program has ended; the exit status of the first one started.
    int run();

    // Ends the session as Windows ends its session: every program's top-level windows are asked
    // (WM_QUERYENDSESSION), then told the outcome (WM_ENDSESSION). When all agree, or when a
    // refusal does not count, the process ends with `status`; else it returns, and runs on.
    static void end_windows_session(int status, bool refusal_counts);
    // What must still be done when the session ends the process that way (the page is written).
    static inline std::function<void()> before_exit;

    // One step of the session: a task that has work gets its turn, or more input is read. False
    // once every program has ended. The session's thread also runs it while it waits for the
    // reply to a message it sent.
    bool step();

private:
    std::string begin(Task* task, int show);
    void finish(Task& task);
    [[noreturn]] static void exit_session(int status);
    const ModuleDescriptor* identity_of(const std::string& path, const ModuleDescriptor& module);

    InputSource& input_;
    bool scripted_;
    bool first_started_ = false;
    int first_status_ = 0;
    Task* first_ = nullptr;
    bool read_since_poll_ = false;  // input was read since a task that polls last had its turn
    Task* last_polled_ = nullptr;
    std::vector<std::pair<std::string, const ModuleDescriptor*>> programs_;  // executable -> identity
};

// Where a program named on the command line or in a script is: a path as given, or a name beside
// this executable (the programs are built side by side).
std::string program_path(const std::string& name);

}  // namespace win16
