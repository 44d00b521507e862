// Instances, tasks and resources.
#include "kernel.h"

#include "open_files.h"

#include "trace.h"
#include "trace_format.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <strings.h>

namespace win16 {

namespace {

// A procedure's name in the source: a C symbol as it is, a C++ one without its scope and
// parameters.
std::string plain_name(const std::string& symbol) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    std::string name = demangled && status == 0 ? demangled : symbol;
    std::free(demangled);
    name = name.substr(0, name.find('('));
    std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

Kernel& Kernel::get() {
    static Kernel kernel;
    return kernel;
}

std::uint32_t Kernel::now() const {
    if (real_clock_) {
        auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - real_start_);
        clock_ms_ = std::max(clock_ms_, std::uint32_t(ran.count()));
    }
    return clock_ms_;
}

// The desktop's events are stamped with the milliseconds since its start, which is about now.
void Kernel::use_real_clock() {
    real_clock_ = true;
    real_start_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(clock_ms_);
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
    inst->local_heap = LocalHeap(module.stack_size);
    inst->handle = HINSTANCE(instances_.add(std::move(instance)));
    if (!inst->handle) return nullptr;
    add_exports(*inst);
    forget_export_names();
    auto task = std::make_unique<Task>();
    Task* t = task.get();
    t->instance = inst;
    t->handle = HTASK(tasks_.add(std::move(task)));
    if (!t->handle) {
        remove_exports(*inst);
        instances_.remove(inst->handle.value);
        forget_export_names();
        return nullptr;
    }
    if (order_.empty() && !current_) {
        reserve_image_descriptors();  // before the first task's thread starts
        current_ = t;
        Trace::get().use_stack(t->handle.value);
    }
    if (!order_.empty()) several_ = true;
    order_.push_back(t);
    return t;
}

void Kernel::end_task(Task& task) {
    if (current_ == &task) current_ = nullptr;
    OpenFiles::get().close_all(task.handle.value);  // as MS-DOS closes a process's files
    std::erase(order_, &task);
    HINSTANCE inst = task.instance->handle;
    // The image stays loaded: windows of the session may still name its procedures in the trace
    // until they are gone, and a loaded copy costs nothing once its task has ended.
    static std::vector<std::unique_ptr<ModuleImage>> retired;
    if (task.instance->image) retired.push_back(std::move(task.instance->image));
    if (task.has_thread) pthread_join(task.thread, nullptr);  // its body has returned: the thread is ending
    remove_exports(*task.instance);
    tasks_.remove(task.handle.value);
    instances_.remove(inst.value);
    forget_export_names();
}

void Kernel::add_exports(const Instance& inst) {
    const ModuleDescriptor* m = inst.module;
    for (std::size_t i = 0; i < m->export_count; ++i) exported_.emplace(m->exports[i].proc, m->exports[i].name);
}

// An instance of the same copy (the executable's own code run twice) keeps them.
void Kernel::remove_exports(const Instance& inst) {
    for (const auto& [handle, other] : instances_)
        if (other.get() != &inst && other->module == inst.module) return;
    const ModuleDescriptor* m = inst.module;
    for (std::size_t i = 0; i < m->export_count; ++i) exported_.erase(m->exports[i].proc);
}

void Kernel::set_current_task(Task* task) {
    if (task == current_) return;
    current_ = task;
    Trace::get().use_stack(task ? task->handle.value : 0, several_ && task ? instance_name(*task->instance) : std::string());
}

Instance* Kernel::earlier_instance(const Instance& self) const {
    // Back from the latest started, which is most often `self`, with its predecessor near it.
    auto is_self = [&](const Task* t) { return t->instance == &self; };
    auto self_at = std::find_if(order_.rbegin(), order_.rend(), is_self);
    for (auto it = self_at == order_.rend() ? order_.rbegin() : std::next(self_at); it != order_.rend(); ++it)
        if ((*it)->instance->identity == self.identity) return (*it)->instance;
    return nullptr;
}

bool Kernel::other_instances(const Instance& self) const {
    for (const auto& [handle, inst] : instances_)
        if (inst.get() != &self && inst->identity == self.identity) return true;
    return false;
}

const char* Kernel::export_name(WINDOWPROC proc) const {
    if (proc == last_named_ && proc) return last_name_;
    auto known = export_names_.find(proc);
    if (known == export_names_.end()) known = export_names_.emplace(proc, find_export_name(proc)).first;
    last_named_ = proc;
    last_name_ = known->second;
    return last_name_;
}

const char* Kernel::find_export_name(WINDOWPROC proc) const {
    if (auto e = exported_.find(proc); e != exported_.end()) return e->second;
    if (!proc) return nullptr;
    if (auto known = symbol_names_.find(proc); known != symbol_names_.end()) return known->second.c_str();
    std::string symbol;
    const Instance* owner = owner_of(proc, symbol);
    if (!owner) return nullptr;
    std::string name = plain_name(symbol);
    const ModuleDescriptor* m = owner->module;
    std::string shown;
    for (std::size_t i = 0; i < m->export_count && shown.empty(); ++i)
        if (strcasecmp(m->exports[i].name, name.c_str()) == 0) shown = m->exports[i].name;
    if (shown.empty())
        for (char c : name) shown += char(std::toupper(static_cast<unsigned char>(c)));
    return symbol_names_.emplace(proc, shown).first->second.c_str();
}

const Instance* Kernel::owner_of(WINDOWPROC proc, std::string& symbol) const {
    // A procedure of the session's own object (a system class's) has no owner: that is told
    // quickly by the object that holds it, before a search of that object's many symbols.
    dl_find_object holder{}, session{};
    if (_dl_find_object(reinterpret_cast<void*>(proc), &holder) == 0 &&
        _dl_find_object(reinterpret_cast<void*>(&instance_name), &session) == 0 &&
        holder.dlfo_map_start == session.dlfo_map_start)
        return nullptr;
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(proc), &info) || !info.dli_sname || info.dli_saddr != reinterpret_cast<void*>(proc))
        return nullptr;
    for (const auto& [handle, inst] : instances_) {
        Dl_info own{};
        if (dladdr(inst->module, &own) && own.dli_fbase == info.dli_fbase) {
            symbol = info.dli_sname;
            return inst.get();
        }
    }
    return nullptr;  // the system's own procedure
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
        if (std::strcmp(own->exports[i].name, name) == 0 && own->exports[i].proc) return own->exports[i].proc;
    // A procedure exported by _export alone: the same symbol in the instance's own copy.
    std::string symbol;
    if (!owner_of(proc, symbol)) return proc;
    void* copy = dlsym(target->image ? target->image->handle() : RTLD_DEFAULT, symbol.c_str());
    return copy ? win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(reinterpret_cast<void (*)()>(copy)) : proc;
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
