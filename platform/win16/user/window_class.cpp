// Class registration. Class names are matched without regard to case, as Windows does.
#include "window_class.h"

#include <cstdlib>
#include <strings.h>

namespace win16 {

// Keeps one list of window classes for programs and the system alike. Both ways of registering end
// in a shared insert, which checks the record, copies it and stores it under the atom its caller
// picked. Module and name together identify a class; a null module marks a system class, which
// lookup falls back to and removal leaves alone.
ATOM ClassRegistry::add(const WNDCLASS& wc, const ModuleDescriptor* module) {
    ATOM atom = insert(wc, module, next_atom_);
    // A refused record uses up no atom: after 0xC000, a duplicate returns 0 and the next good
    // class still gets 0xC001.
    if (atom) ++next_atom_;
    return atom;
}

ATOM ClassRegistry::add_system(const char* name, UINT style, WINDOWPROC proc, HBRUSH background, int window_extra) {
    WNDCLASS wc{};
    wc.cbWndExtra = short(window_extra);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hbrBackground = background;
    wc.lpszClassName = name;
    // "#32770" takes atom 32770 and leaves next_system_atom_ untouched.
    if (name[0] == '#') return insert(wc, nullptr, ATOM(std::strtoul(name + 1, nullptr, 10)));
    ATOM atom = insert(wc, nullptr, next_system_atom_);
    if (atom) ++next_system_atom_;
    return atom;
}

ATOM ClassRegistry::insert(const WNDCLASS& wc, const ModuleDescriptor* module, ATOM atom) {
    if (!wc.lpszClassName || !wc.lpfnWndProc) return 0;
    // A value below 0x10000 is a number in place of a pointer, which strcasecmp must not read.
    if (reinterpret_cast<std::uintptr_t>(wc.lpszClassName) < 0x10000) return 0;
    if (wc.cbClsExtra < 0 || wc.cbWndExtra < 0) return 0;
    // Only classes of the same module clash, so a program may register its own class under a
    // system class's name.
    for (const auto& c : classes_)
        if (c->module == module && strcasecmp(c->name.c_str(), wc.lpszClassName) == 0) return 0;
    auto cls = std::make_unique<WindowClass>();
    cls->atom = atom;
    cls->name = wc.lpszClassName;
    cls->module = module;
    cls->instance = wc.hInstance;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->icon = wc.hIcon;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    cls->extra.assign(std::size_t(wc.cbClsExtra), 0);
    cls->window_extra = wc.cbWndExtra;
    auto menu = reinterpret_cast<std::uintptr_t>(wc.lpszMenuName);
    if (menu >= 0x10000)
        cls->menu_name = wc.lpszMenuName;
    else
        cls->menu_id = WORD(menu);
    classes_.push_back(std::move(cls));
    return atom;
}

WindowClass* ClassRegistry::find(const char* name, const ModuleDescriptor* module) const {
    if (!name || reinterpret_cast<std::uintptr_t>(name) < 0x10000) return nullptr;
    WindowClass* system = nullptr;
    for (const auto& c : classes_) {
        if (strcasecmp(c->name.c_str(), name) != 0) continue;
        if (c->module == module) return c.get();
        // Kept as second choice while the search goes on, as the module's own class may come later
        // in the list.
        if (!c->module) system = c.get();
    }
    return system;
}

bool ClassRegistry::remove(const char* name, const ModuleDescriptor* module) {
    for (auto it = classes_.begin(); it != classes_.end(); ++it) {
        if ((*it)->module == module && module && strcasecmp((*it)->name.c_str(), name) == 0) {
            classes_.erase(it);
            return true;
        }
    }
    return false;
}

void ClassRegistry::remove_module(const ModuleDescriptor* module) {
    std::erase_if(classes_, [&](const auto& c) { return c->module == module && module; });
}

}  // namespace win16
