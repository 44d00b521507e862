// KERNEL's state: the running instances and their tasks, global memory, and the session clock.
#pragma once

#include <windows.h>

#include "global_memory.h"
#include "handle_table.h"
#include "local_memory.h"
#include "module_descriptor.h"
#include "module_image.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <pthread.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace win16 {

// WinMain as the start-up calls it: through the integer types of the boundary.
using WinMainProc = win16_abi::WinMainProc;

// One running copy of a program. Each has its own data: the first instance of the program that
// the session was started with runs the executable's own code, every other one a copy of the
// program's module image (see module_image.h).
struct Instance {
    HINSTANCE handle;
    const ModuleDescriptor* module = nullptr;    // this copy's settings, resources and exports
    const ModuleDescriptor* identity = nullptr;  // the same for all instances of one program
    std::string program;                         // its name, e.g. "general"
    std::string command_line;
    WinMainProc winmain = nullptr;
    std::unique_ptr<ModuleImage> image;          // null for the executable's own code
    LocalHeap local_heap;                        // LocalAlloc's blocks, in its data segment
};

struct Task {
    enum class State { starting, running, ended };
    HTASK handle;
    Instance* instance = nullptr;
    State state = State::starting;
    int show = SW_SHOWNORMAL;
    int exit_status = 0;
    pthread_t thread{};
    bool has_thread = false;            // a task of the session's scheduler, not of a bare test
    std::condition_variable turn;       // its thread waits on this for the turn
    bool idle = false;                  // waits for messages (not for a reply): the session may wake it
    // Why a task gave up its turn without waiting for a message: PeekMessage found nothing (it
    // gets its turn again once the session has read input; `poll_alone`, for PM_NOYIELD, before
    // any other task's), or Yield or ReplyMessage let the others run (it gets its turn again as
    // soon as no other task has work).
    enum class Pause { none, poll, poll_alone, yield } pause = Pause::none;
};

class Kernel {
public:
    static Kernel& get();

    // A new instance of a program and the task that runs it; null when no more can run.
    // `identity` is the descriptor that stands for the program (its first loaded copy).
    Task* start_task(const ModuleDescriptor& module, const ModuleDescriptor& identity, std::string program,
                     std::string command_line, WinMainProc winmain = nullptr, std::unique_ptr<ModuleImage> image = {});
    void end_task(Task& task);
    // The task that holds the turn, or that held it last while the session's own thread has it.
    Task* current_task() const { return current_; }
    // The task that runs from now on; the trace follows it.
    void set_current_task(Task* task);
    const std::vector<Task*>& tasks() const { return order_; }
    bool several_tasks() const { return several_; }
    Instance* find_instance(HINSTANCE h) const { return instances_.find(h.value); }
    Task* find_task(HTASK h) const { return tasks_.find(h.value); }
    // The latest instance of the same program started before this one that still runs, or null:
    // what WinMain gets as hPrevInstance. The first instance of a program always gets null.
    Instance* earlier_instance(const Instance& self) const;
    // Whether any other instance of this program runs.
    bool other_instances(const Instance& self) const;

    // The exported name of a window procedure of any running instance, or null: the name its
    // .def gives it, or, for a procedure exported by _export alone, its own name in upper case, as
    // a FAR PASCAL name is in the executable's tables.
    const char* export_name(WINDOWPROC proc) const;
    // Changes whenever an answer of export_name may have changed, for callers that keep answers.
    unsigned export_names_version() const { return export_names_version_; }
    // The same window procedure in the given instance's own copy of its program, so that it
    // works on that instance's data; the procedure itself when it is no export of that program.
    WINDOWPROC proc_for_instance(WINDOWPROC proc, HINSTANCE instance) const;

    GlobalMemory& global() { return global_; }

    // Milliseconds since the session started: driven by the input source, so scripted runs see
    // the same times on every run; a desktop session's clock also runs on in real time.
    std::uint32_t now() const;
    void set_clock(std::uint32_t ms) { clock_ms_ = ms; }
    void use_real_clock();

private:
    // The instance whose code `proc` is and the procedure's symbol, found by the dynamic loader.
    const Instance* owner_of(WINDOWPROC proc, std::string& symbol) const;

    const char* find_export_name(WINDOWPROC proc) const;
    // The exports of every running instance by procedure, the first name of each: a lookup that
    // costs the same however many instances run.
    std::unordered_map<WINDOWPROC, const char*> exported_;
    void add_exports(const Instance& inst);
    void remove_exports(const Instance& inst);

    mutable std::map<WINDOWPROC, std::string> symbol_names_;  // procedures named by their symbol
    // Every procedure asked about, named or not (null): each traced message asks, and the search
    // goes through every instance. An instance that starts or ends may change the answers.
    mutable std::unordered_map<WINDOWPROC, const char*> export_names_;
    mutable WINDOWPROC last_named_ = nullptr;  // the last one asked about, and its answer
    mutable const char* last_name_ = nullptr;
    mutable unsigned export_names_version_ = 1;
    void forget_export_names() const {
        ++export_names_version_;
        export_names_.clear();
        last_named_ = nullptr;
        last_name_ = nullptr;
    }
    // Sixteen lanes of handles a 0x100 apart: room for well over a thousand tasks.
    HandleTable<Instance> instances_{0x1F06, 0x7FFE, 0x100, 0x10};
    HandleTable<Task> tasks_{0x2A0E, 0x7FFE, 0x100, 0x10};
    std::vector<Task*> order_;  // in the order they started
    Task* current_ = nullptr;
    bool several_ = false;      // more than one task has run in this session
    GlobalMemory global_;
    mutable std::uint32_t clock_ms_ = 0;  // never runs backwards
    bool real_clock_ = false;
    std::chrono::steady_clock::time_point real_start_;
};

// "general (instance 0x1F06)": how the trace names an instance.
std::string instance_name(const Instance& instance);

// A module's resource by type and name, names matched without regard to case; or null.
const ResourceEntry* find_resource(const ModuleDescriptor& module, std::uint16_t type, const char* name);

}  // namespace win16
