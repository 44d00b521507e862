// A driver's heavy half, loaded when first needed from the folder of the library that asks for it
// (build/lib, or PREFIX/lib once installed), so that runs which never use it never load it.
#pragma once

#include <dlfcn.h>

#include <string>

namespace win16 {

// The entry point `symbol` of `library`, found beside the library that holds `anchor`; null, with
// `why` saying what failed, otherwise. `asker` names that library in the message. The library is
// never closed: what it loads keeps state until the process ends.
inline void* load_sibling_entry(const void* anchor, const char* asker, const char* library, const char* symbol,
                                std::string& why) {
    Dl_info self{};
    if (!dladdr(anchor, &self) || !self.dli_fname) {
        why = std::string("cannot tell where ") + asker + " lies";
        return nullptr;
    }
    std::string path = self.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + library;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("cannot load ") + library + (error ? std::string(": ") + error : std::string());
        return nullptr;
    }
    void* entry = dlsym(handle, symbol);
    if (!entry) why = std::string(library) + " has no " + symbol;
    return entry;
}

}  // namespace win16
