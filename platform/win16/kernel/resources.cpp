#include "resources.h"

#include "kernel.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <strings.h>

namespace win16 {

namespace {

// A value of MAKEINTRESOURCE rather than a pointer to a string.
bool is_int_resource(const char* name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

}  // namespace

std::string resource_key(const char* name) {
    if (is_int_resource(name)) return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
    return name;
}

const ResourceEntry* lookup_resource(const ModuleDescriptor& module, const char* type, const char* name) {
    if (!type || !name) return nullptr;
    const std::string type_key = resource_key(type), name_key = resource_key(name);
    long type_number = 0;
    if (type_key[0] == '#') {
        char* end = nullptr;
        type_number = std::strtol(type_key.c_str() + 1, &end, 10);
        if (*end || type_number <= 0 || type_number > 0xFFFF) return nullptr;
    }
    for (std::size_t i = 0; i < module.resource_count; ++i) {
        const ResourceEntry& r = module.resources[i];
        bool type_matches = type_number ? r.type == type_number && !r.type_name
                                        : r.type_name && strcasecmp(r.type_name, type_key.c_str()) == 0;
        if (type_matches && strcasecmp(r.name, name_key.c_str()) == 0) return &r;
    }
    return nullptr;
}

Resources& Resources::get() {
    static Resources resources;
    return resources;
}

HRSRC Resources::find(HINSTANCE instance, const ResourceEntry& entry) {
    for (const auto& [h, found] : found_)
        if (found->instance == instance && found->entry == &entry) return HRSRC(h);
    return HRSRC(found_.add(std::make_unique<Found>(Found{instance, &entry})));
}

const ResourceEntry* Resources::entry(HINSTANCE instance, HRSRC resource) const {
    const Found* f = found_.find(resource.value);
    if (!f || f->instance != instance) return nullptr;
    // Only while the instance found it in the module it runs: an instance handle used again by
    // a later program does not reach the resources of one that has ended.
    const Instance* inst = Kernel::get().find_instance(instance);
    const ModuleDescriptor* m = inst ? inst->module : nullptr;
    std::less<const ResourceEntry*> before;
    bool current = m && m->resources && !before(f->entry, m->resources) && before(f->entry, m->resources + m->resource_count);
    return current ? f->entry : nullptr;
}

HGLOBAL Resources::load(HINSTANCE instance, HRSRC resource) {
    const ResourceEntry* e = entry(instance, resource);
    if (!e) return nullptr;
    Loaded& l = loaded_[{instance.value, e}];
    if (l.loads == 0) {
        GlobalMemory& memory = Kernel::get().global();
        // Whole paragraphs, as Windows loads a resource, with at least one zero byte after the
        // data: a text resource read as a string ends there.
        l.block = memory.alloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, DWORD((e->size + 16) & ~std::size_t(15)));
        void* bytes = l.block ? memory.lock(l.block) : nullptr;
        if (!bytes) {
            loaded_.erase({instance.value, e});
            return nullptr;
        }
        if (e->size) std::memcpy(bytes, e->data, e->size);
        memory.unlock(l.block);
    }
    ++l.loads;
    return l.block;
}

bool Resources::free(HGLOBAL block) {
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
        if (it->second.block != block) continue;
        if (--it->second.loads == 0) {
            Kernel::get().global().free(block);
            loaded_.erase(it);
        }
        return true;
    }
    return false;
}

}  // namespace win16
