// KERNEL's modules as programs ask about them: handles, file names and usage counts. A module
// handle stands for a program (all its instances) or for one of the system's own modules; the
// calls that take one also take an instance handle, as in Windows.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "trace_format.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

using namespace win16;

namespace {

struct SystemModule {
    WORD handle;
    const char* name;
    const char* file;
};
constexpr SystemModule kSystemModules[] = {
    {0x010F, "KERNEL", "C:\\WINDOWS\\SYSTEM\\KRNL386.EXE"},
    {0x0207, "GDI", "C:\\WINDOWS\\SYSTEM\\GDI.EXE"},
    {0x0277, "USER", "C:\\WINDOWS\\SYSTEM\\USER.EXE"},
    {0x0417, "COMMDLG", "C:\\WINDOWS\\SYSTEM\\COMMDLG.DLL"},
};

// Each program's module handle, given the first time it is asked for and kept for the session.
std::map<const ModuleDescriptor*, WORD>& program_modules() {
    static std::map<const ModuleDescriptor*, WORD> modules;
    return modules;
}

WORD module_of(const ModuleDescriptor* identity) {
    auto& modules = program_modules();
    auto it = modules.find(identity);
    if (it != modules.end()) return it->second;
    WORD h = WORD(0x0F17 + 0x10 * modules.size());
    modules.emplace(identity, h);
    return h;
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The program that an instance or module handle stands for; null when neither.
const ModuleDescriptor* program_of(WORD h) {
    if (Instance* inst = Kernel::get().find_instance(HINSTANCE(h))) return inst->identity;
    for (const auto& [identity, handle] : program_modules())
        if (handle == h) return identity;
    return nullptr;
}

const SystemModule* system_module(WORD h) {
    for (const SystemModule& m : kSystemModules)
        if (m.handle == h) return &m;
    return nullptr;
}

// A running instance of the program, for its name and file.
const Instance* instance_of(const ModuleDescriptor* identity) {
    for (Task* t : Kernel::get().tasks())
        if (t->instance && t->instance->identity == identity && t->state != Task::State::ended) return t->instance;
    return nullptr;
}

// "C:\GENERAL.EXE": a program's file as MS-DOS names it, an 8.3 name in the root of C:.
std::string program_file(const Instance& inst) {
    std::string base = upper(inst.program.substr(0, 8));
    return "C:\\" + base + ".EXE";
}

// "GENERAL" from "general", "C:\GENERAL.EXE" or "GENERAL.EXE".
std::string module_name_of(const char* text) {
    std::string s = text;
    if (auto slash = s.find_last_of("\\/:"); slash != std::string::npos) s.erase(0, slash + 1);
    if (auto dot = s.find('.'); dot != std::string::npos) s.erase(dot);
    return upper(s);
}

std::string shown_name(LPCSTR name) {
    if (HIWORD(reinterpret_cast<std::uintptr_t>(name)) == 0 && name) return fmt::hex4(LOWORD(reinterpret_cast<std::uintptr_t>(name)));
    return fmt::string(name);
}

}  // namespace

HMODULE WINAPI GetModuleHandle(LPCSTR lpszModuleName) {
    ApiCall call("GetModuleHandle", [&] { return shown_name(lpszModuleName); });
    if (call.failing() || !lpszModuleName) return call.returns(HMODULE{}, "NULL");
    WORD h = 0;
    auto address = reinterpret_cast<std::uintptr_t>(lpszModuleName);
    if (HIWORD(address) == 0) {
        // An instance handle in the low word: its program's module.
        if (Instance* inst = Kernel::get().find_instance(HINSTANCE(WORD(address)))) h = module_of(inst->identity);
    } else if (readable_string(lpszModuleName, 260)) {
        const std::string wanted = module_name_of(lpszModuleName);
        for (const SystemModule& m : kSystemModules)
            if (wanted == m.name) h = m.handle;
        for (Task* t : Kernel::get().tasks()) {
            if (h || !t->instance || t->state == Task::State::ended) continue;
            if (upper(t->instance->identity->name) == wanted) h = module_of(t->instance->identity);
        }
    }
    HMODULE r(h);
    return call.returns(r, h ? fmt::handle(r) : "NULL");
}

int WINAPI GetModuleFileName(HINSTANCE hinst, LPSTR lpszFilename, int cbFileName) {
    ApiCall call("GetModuleFileName", [&] { return fmt::handle(hinst) + ", &buffer, " + fmt::integer(cbFileName); });
    if (call.failing() || cbFileName <= 0 || !writable(lpszFilename, std::size_t(cbFileName))) return call.returns(0, "0");
    std::string file;
    if (const SystemModule* m = system_module(hinst.value)) {
        file = m->file;
    } else if (const ModuleDescriptor* identity = program_of(hinst.value)) {
        if (const Instance* inst = instance_of(identity)) file = program_file(*inst);
    }
    if (file.empty()) return call.returns(0, "0");
    std::size_t n = std::min<std::size_t>(file.size(), std::size_t(cbFileName - 1));
    std::memcpy(lpszFilename, file.data(), n);
    lpszFilename[n] = '\0';
    return call.returns(int(n), fmt::integer(long(n)), ", " + fmt::string(lpszFilename));
}

int WINAPI GetModuleUsage(HINSTANCE hinst) {
    ApiCall call("GetModuleUsage", [&] { return fmt::handle(hinst); });
    if (call.failing()) return call.returns(0, "0");
    int count = 0;
    if (system_module(hinst.value)) {
        count = 1;
    } else if (const ModuleDescriptor* identity = program_of(hinst.value)) {
        for (Task* t : Kernel::get().tasks())
            if (t->instance && t->instance->identity == identity && t->state != Task::State::ended) ++count;
    }
    return call.returns(count, fmt::integer(count));
}
