// A program's own resources at run time: found by type and name (FindResource's HRSRC), loaded
// into a global block shared by every load of the same resource (LoadResource's HGLOBAL, with
// a count of its loads), and freed with the last FreeResource.
#pragma once

#include <windows.h>

#include "handle_table.h"
#include "module_descriptor.h"

#include <map>
#include <span>
#include <string>
#include <utility>

namespace win16 {

// A type or a name as a program passes it: MAKEINTRESOURCE(n), "#n" (the same) or a word.
// The resource compiler stores words in upper case and numbers as "#n".
std::string resource_key(const char* name);

// The module's resource of that type and name, or null. A type is matched by its number or,
// for a user-defined type named by a word, by that word.
const ResourceEntry* lookup_resource(const ModuleDescriptor& module, const char* type, const char* name);

class Resources {
public:
    static Resources& get();

    // The handle FindResource gives for the instance's resource; 0 when none is left.
    HRSRC find(HINSTANCE instance, const ResourceEntry& entry);
    // The resource behind a handle of that instance, or null.
    const ResourceEntry* entry(HINSTANCE instance, HRSRC resource) const;
    // The resource loaded into global memory: the same block while it is loaded.
    HGLOBAL load(HINSTANCE instance, HRSRC resource);
    // One load undone; the block is freed with the last. False for a block no load gave.
    bool free(HGLOBAL block);

private:
    struct Found {
        HINSTANCE instance;
        const ResourceEntry* entry;
    };
    struct Loaded {
        HGLOBAL block;
        int loads = 0;
    };
    HandleTable<Found> found_{0x0BA6, 0x0FFE, 8};
    std::map<std::pair<WORD, const ResourceEntry*>, Loaded> loaded_;
};

}  // namespace win16
