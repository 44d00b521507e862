// Loading the printer's drawing half from beside this library, once.
#include "print_driver.h"

#include <dlfcn.h>

namespace win16 {

namespace {

constexpr const char* kLibrary = "libwin16_pdf.so";

using OpenJob = PrintSurface* (*)(const Printer*);

OpenJob load(std::string& why) {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&open_print_job), &self) || !self.dli_fname) {
        why = "cannot tell where the printer driver lies";
        return nullptr;
    }
    std::string path = self.dli_fname;
    path = path.substr(0, path.rfind('/') + 1) + kLibrary;
    // Never closed: fontconfig and cairo keep state until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = std::string("cannot load ") + kLibrary + (error ? std::string(": ") + error : std::string());
        return nullptr;
    }
    auto open = reinterpret_cast<OpenJob>(dlsym(handle, "win16_open_print_job"));
    if (!open) why = std::string(kLibrary) + " has no win16_open_print_job";
    return open;
}

}  // namespace

std::unique_ptr<PrintSurface> open_print_job(const Printer& printer, std::string& why) {
    static std::string failure;
    static const OpenJob open = load(failure);
    if (!open) {
        why = failure;
        return nullptr;
    }
    return std::unique_ptr<PrintSurface>(open(&printer));
}

}  // namespace win16
