// Instances, tasks and resources.
#include "kernel.h"

#include "trace.h"
#include "trace_format.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win16 {

Kernel& Kernel::get() {
    static Kernel kernel;
    return kernel;
}

Task* Kernel::start_task(const ModuleDescriptor& module, const ModuleDescriptor& identity, std::string program,
                         std::string command_line, WinMainProc winmain, std::unique_ptr<ModuleImage> image) {
    auto instance = std::make_unique<Instance>();
    Instance* inst = instance.get();
    inst->module = &module;
    inst->identity = &identity;
    inst->program = std::move(program);
    inst->command_line = std::move(command_line);
    inst->winmain = winmain;
    inst->image = std::move(image);
    inst->handle = HINSTANCE(instances_.add(std::move(instance)));
    if (!inst->handle) return nullptr;
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->instance = inst;
    t->handle = HTASK(tasks_.add(std::move(task)));
    if (!t->handle) {
        instances_.remove(inst->handle.value);
        return nullptr;
    }
    if (order_.empty() && !current_) {
        current_ = t;
        Trace::get().use_stack(t->handle.value);
    }
    if (!order_.empty()) several_ = true;
    order_.push_back(t);
    return t;
}

void Kernel::end_task(Task& task) {
    if (current_ == &task) current_ = nullptr;
    std::erase(order_, &task);
    HINSTANCE inst = task.instance->handle;
    // The image stays loaded: windows of the session may still name its procedures in the trace
    // until they are gone, and a loaded copy costs nothing once its task has ended.
    static std::vector<std::unique_ptr<ModuleImage>> retired;
    if (task.instance->image) retired.push_back(std::move(task.instance->image));
    if (task.has_thread) pthread_join(task.thread, nullptr);  // its body has returned: the thread is ending
    tasks_.remove(task.handle.value);
    instances_.remove(inst.value);
}

void Kernel::set_current_task(Task* task) {
    if (task == current_) return;
    current_ = task;
    Trace::get().use_stack(task ? task->handle.value : 0, several_ && task ? instance_name(*task->instance) : std::string());
}

Instance* Kernel::earlier_instance(const Instance& self) const {
    Instance* latest = nullptr;
    for (const Task* t : order_) {  // in starting order
        if (t->instance == &self) break;
        if (t->instance->identity == self.identity) latest = t->instance;
    }
    return latest;
}

bool Kernel::other_instances(const Instance& self) const {
    for (const auto& [handle, inst] : instances_)
        if (inst.get() != &self && inst->identity == self.identity) return true;
    return false;
}

const char* Kernel::export_name(WINDOWPROC proc) const {
    for (const auto& [handle, inst] : instances_) {
        const ModuleDescriptor* m = inst->module;
        for (std::size_t i = 0; i < m->export_count; ++i)
            if (m->exports[i].proc == proc) return m->exports[i].name;
    }
    return nullptr;
}

WINDOWPROC Kernel::proc_for_instance(WINDOWPROC proc, HINSTANCE instance) const {
    Instance* target = find_instance(instance);
    if (!target || !several_) return proc;
    const ModuleDescriptor* own = target->module;
    for (std::size_t i = 0; i < own->export_count; ++i)
        if (own->exports[i].proc == proc) return proc;  // already this instance's copy
    const char* name = export_name(proc);
    if (!name) return proc;
    for (std::size_t i = 0; i < own->export_count; ++i)
        if (std::strcmp(own->exports[i].name, name) == 0) return own->exports[i].proc;
    return proc;
}

std::string instance_name(const Instance& instance) {
    return instance.program + " (instance " + fmt::hex4(instance.handle.value) + ")";
}

const ResourceEntry* find_resource(const ModuleDescriptor& module, std::uint16_t type, const char* name) {
    if (!name) return nullptr;
    for (std::size_t i = 0; i < module.resource_count; ++i) {
        const ResourceEntry& r = module.resources[i];
        if (r.type == type && strcasecmp(r.name, name) == 0) return &r;
    }
    return nullptr;
}

}  // namespace win16
