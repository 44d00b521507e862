// KERNEL's state: the running instances and their tasks, global memory, and the session clock.
#pragma once

#include <windows.h>

#include "global_memory.h"
#include "handle_table.h"
#include "module_descriptor.h"

#include <cstdint>
#include <string>

namespace win16 {

struct Instance {
    HINSTANCE handle;
    const ModuleDescriptor* module = nullptr;
    std::string command_line;
};

struct Task {
    HTASK handle;
    Instance* instance = nullptr;
};

class Kernel {
public:
    static Kernel& get();

    // A new instance of a module and the task that runs it; null when no more can run.
    Task* start_task(const ModuleDescriptor& module, std::string command_line);
    void end_task(Task& task);
    Task* current_task() const { return current_; }
    Instance* find_instance(HINSTANCE h) const { return instances_.find(h.value); }
    // An earlier instance of the same module that still runs, or null.
    Instance* earlier_instance(const ModuleDescriptor& module, const Instance& self) const;

    GlobalMemory& global() { return global_; }

    // Milliseconds since the session started: driven by the input source, so scripted runs see
    // the same times on every run.
    std::uint32_t now() const { return clock_ms_; }
    void advance_clock(std::uint32_t ms) { clock_ms_ += ms; }
    void set_clock(std::uint32_t ms) { clock_ms_ = ms; }

private:
    HandleTable<Instance> instances_{0x1F06, 0x7FFE, 0x100};
    HandleTable<Task> tasks_{0x2A0E, 0x7FFE, 0x100};
    Task* current_ = nullptr;
    GlobalMemory global_;
    std::uint32_t clock_ms_ = 0;
};

// A module's resource by type and name, names matched without regard to case; or null.
const ResourceEntry* find_resource(const ModuleDescriptor& module, std::uint16_t type, const char* name);

}  // namespace win16
