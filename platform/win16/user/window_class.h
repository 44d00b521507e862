// Window classes. A class belongs to the module that registered it; the system's own classes
// (dialogs, buttons, menus) belong to no module and are found by every program.
#pragma once

#include <windows.h>

#include "module_descriptor.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace win16 {

struct ClassMessage;

struct WindowClass {
    ATOM atom = 0;
    std::string name;
    const ModuleDescriptor* module = nullptr;  // null: a system class
    HINSTANCE instance;
    UINT style = 0;
    WINDOWPROC proc = nullptr;
    HICON icon;
    HCURSOR cursor;
    HBRUSH background;
    std::string menu_name;   // empty: no menu
    WORD menu_id = 0;        // a menu named by number (MAKEINTRESOURCE)
    std::vector<BYTE> extra; // cbClsExtra bytes, for Get/SetClassWord and Long
    int window_extra = 0;    // cbWndExtra: each window's own bytes
    // The class's own messages as the trace names them (message_params.cpp), looked up by name
    // when the tables' version moved on.
    std::span<const ClassMessage> messages;
    unsigned messages_version = 0;
};

class ClassRegistry {
public:
    // 0 when the module already has a class of that name or the record is bad.
    ATOM add(const WNDCLASS& wc, const ModuleDescriptor* module);
    // The system's classes take atoms of their own, so that a program's classes are numbered
    // alike whatever the system has registered; a "#NNNNN" name takes that number.
    ATOM add_system(const char* name, UINT style, WINDOWPROC proc, HBRUSH background, int window_extra = 0);
    // The module's own class of that name, else a system class of that name; or null.
    WindowClass* find(const char* name, const ModuleDescriptor* module) const;
    bool remove(const char* name, const ModuleDescriptor* module);
    void remove_module(const ModuleDescriptor* module);

private:
    ATOM insert(const WNDCLASS& wc, const ModuleDescriptor* module, ATOM atom);

    std::vector<std::unique_ptr<WindowClass>> classes_;
    ATOM next_atom_ = 0xC000;
    ATOM next_system_atom_ = 0xFF00;
};

}  // namespace win16
