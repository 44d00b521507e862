// Instances, tasks and resources.
#include "kernel.h"

#include <strings.h>

namespace win16 {

Kernel& Kernel::get() {
    static Kernel kernel;
    return kernel;
}

Task* Kernel::start_task(const ModuleDescriptor& module, std::string command_line) {
    auto instance = std::make_unique<Instance>();
    Instance* inst = instance.get();
    inst->module = &module;
    inst->command_line = std::move(command_line);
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
    current_ = t;
    return t;
}

void Kernel::end_task(Task& task) {
    if (current_ == &task) current_ = nullptr;
    HINSTANCE inst = task.instance->handle;
    tasks_.remove(task.handle.value);
    instances_.remove(inst.value);
}

Instance* Kernel::earlier_instance(const ModuleDescriptor& module, const Instance& self) const {
    for (const auto& [handle, inst] : instances_)
        if (inst.get() != &self && inst->module == &module) return inst.get();
    return nullptr;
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
