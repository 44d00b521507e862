// Tasks by turns, and the end of a session.
#include "session_loop.h"

#include "kernel.h"
#include "scheduler.h"
#include "timers.h"
#include "trace.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace win16 {

namespace {
SessionLoop* g_current = nullptr;
std::optional<int> g_ending_status;  // set while the session asks its programs to end

std::string self_path() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    buf[n] = '\0';
    return buf;
}

std::string base_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
}  // namespace

std::string program_path(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    std::string dir = self_path();
    dir.erase(dir.rfind('/') + 1);
    return dir + name;
}

SessionLoop::SessionLoop(InputSource& input, bool scripted) : input_(input), scripted_(scripted) {
    g_current = this;
    User::get().source = &input_;
    User::get().wait_for_turn = [] { Scheduler::get().wait_for_turn(); };
    User::get().session_step = [this] { return step(); };
    if (!scripted_) {
        Kernel::get().use_real_clock();
        Timers::get().use_real_clock();
    }
}

SessionLoop::~SessionLoop() {
    if (g_current == this) g_current = nullptr;
    User::get().session_step = nullptr;
}

SessionLoop* SessionLoop::current() { return g_current; }

const ModuleDescriptor* SessionLoop::identity_of(const std::string& path, const ModuleDescriptor& module) {
    char real[PATH_MAX];
    std::string key = realpath(path.c_str(), real) ? std::string(real) : path;
    for (const auto& [known, identity] : programs_)
        if (known == key) return identity;
    programs_.emplace_back(key, &module);
    return &module;
}

namespace {
std::string command_line_of(const std::vector<std::string>& args) {
    std::string line;
    for (const std::string& a : args) line += (line.empty() ? "" : " ") + a;
    return line;
}
}  // namespace

std::string SessionLoop::start_own(const ModuleDescriptor& module, WinMainProc winmain, const std::vector<std::string>& args,
                                   int show) {
    std::string self = self_path();
    return begin(Kernel::get().start_task(module, *identity_of(self, module), base_name(self), command_line_of(args), winmain),
                 show);
}

std::string SessionLoop::start(const std::string& path, const std::vector<std::string>& args, int show) {
    if (access(path.c_str(), X_OK) != 0) return "program '" + path + "' not found";
    std::string error;
    auto image = ModuleImage::load(path, error);
    if (!image) return error;
    const ModuleDescriptor& module = image->module();
    WinMainProc winmain = image->winmain();
    return begin(Kernel::get().start_task(module, *identity_of(path, module), base_name(path), command_line_of(args), winmain,
                                          std::move(image)),
                 show);
}

// The task's thread, which calls the program's WinMain when the task first gets its turn.
std::string SessionLoop::begin(Task* task, int show) {
    if (!task) return "no room for another task";
    task->show = show;
    if (!first_) first_ = task;
    Scheduler::get().spawn(*task, [task] {
        Instance* self = task->instance;
        Instance* earlier = Kernel::get().earlier_instance(*self);
        if (Kernel::get().several_tasks())
            Trace::get().note("# " + instance_name(*self) + " starts, hPrevInstance " +
                              (earlier ? fmt::hex4(earlier->handle.value) : std::string("NULL")));
        std::string line = self->command_line;
        int status = win16_abi::call_procedure<int>(self->winmain, self->handle.value, WORD(earlier ? earlier->handle.value : 0),
                                                    line.data(), task->show);
        task->exit_status = std::int16_t(status);
    });
    return {};
}

void SessionLoop::finish(Task& task) {
    Kernel& kernel = Kernel::get();
    Trace& trace = Trace::get();
    int status = task.exit_status;
    if (&task == first_) {
        first_status_ = status;
        first_ = nullptr;
        first_started_ = true;
    }
    if (kernel.several_tasks())
        trace.note("# " + instance_name(*task.instance) + " ended: exit status " + std::to_string(status));
    end_task_windows(task.handle);
    // The program's classes stay while any instance of it runs.
    if (!kernel.other_instances(*task.instance)) User::get().classes.remove_module(task.instance->identity);
    kernel.end_task(task);
}

void SessionLoop::end_windows_session(int status, bool refusal_counts) {
    Trace& trace = Trace::get();
    if (g_ending_status) return;  // already asked: the programs are answering
    g_ending_status = status;
    std::vector<HWND> tops;
    for (Window* w : User::get().top_levels)
        if (w->cls->module) tops.push_back(w->handle);
    std::vector<HWND> asked;
    bool agreed = true;
    for (HWND h : tops) {
        Window* w = User::get().window(h);
        if (!w) continue;
        asked.push_back(h);
        if (!send_message(w, WM_QUERYENDSESSION, 0, 0) && refusal_counts) {
            agreed = false;
            break;
        }
    }
    for (HWND h : asked)
        if (Window* w = User::get().window(h)) send_message(w, WM_ENDSESSION, agreed ? TRUE : FALSE, 0);
    g_ending_status.reset();
    if (!agreed) {
        trace.note("# the program refused to end the session");
        trace.flush();
        return;
    }
    exit_session(status);
}

void SessionLoop::exit_session(int status) {
    Trace& trace = Trace::get();
    trace.abandon();
    trace.note("# exit status " + std::to_string(status));
    if (before_exit) before_exit();
    trace.flush();
    std::fflush(stdout);
    std::_Exit(status);
}

bool SessionLoop::step() {
    Kernel& kernel = Kernel::get();
    const std::vector<Task*>& tasks = kernel.tasks();
    for (std::size_t i = 0; i < tasks.size();)
        if (Task* t = tasks[i]; t->state == Task::State::ended) finish(*t);  // which takes it out
        else ++i;
    if (tasks.empty()) return false;
    // The first task in starting order that is starting, or waits for messages and has one to
    // take. (A task that waits for the reply to a message it sent gets its turn with the reply.)
    // A task polling with PM_NOYIELD lets no other task run, only the input come.
    std::vector<HTASK> with_work = tasks_with_work();
    Task* waiting = nullptr;  // the first that waits for messages and has one
    Task* starting = nullptr;
    Task* yielded = nullptr;  // in Yield or ReplyMessage: runs on when no other task has work
    Task* polling = nullptr;  // in PeekMessage: runs on once more input has been read
    std::vector<Task*> pollers;
    for (Task* t : tasks)
        if (t->pause == Task::Pause::poll_alone) polling = t;
    for (Task* t : tasks) {
        if (polling && polling->pause == Task::Pause::poll_alone && t != polling) continue;
        if (t->state == Task::State::starting) {
            starting = t;
            break;
        }
        if (t->idle && !waiting && std::find(with_work.begin(), with_work.end(), t->handle) != with_work.end()) waiting = t;
        if (t->pause == Task::Pause::yield && !yielded) yielded = t;
        if (t->pause == Task::Pause::poll) pollers.push_back(t);
    }
    // Tasks that poll take turns: the first after the one that polled last.
    if (!polling && !pollers.empty()) {
        auto last = std::find(pollers.begin(), pollers.end(), last_polled_);
        polling = last == pollers.end() || last + 1 == pollers.end() ? pollers.front() : *(last + 1);
    }
    Task* next = waiting ? waiting : starting ? starting : yielded;
    if (!next && polling && read_since_poll_) next = polling;
    if (next) {
        if (next->state == Task::State::starting) next->state = Task::State::running;
        if (next == polling) {
            read_since_poll_ = false;
            last_polled_ = polling;
        }
        Scheduler::get().run(*next);
        return true;
    }
    if (drop_unowned_input()) return true;
    read_since_poll_ = true;
    if (input_.feed()) return true;
    if (g_ending_status) {
        // A program answers the end of the session with a box or a dialog, and no more input
        // will come to answer it: the session ends without waiting.
        Trace::get().note("# no input is left to answer the program: the session ends");
        exit_session(*g_ending_status);
    }
    // The script has ended while programs still run: the session ends, as Windows' does.
    if (scripted_) Trace::get().note("# end of script: the program still runs; ending the session");
    end_windows_session(3, false);
    return true;
}

int SessionLoop::run() {
    while (step()) {
    }
    return first_status_;
}

}  // namespace win16
