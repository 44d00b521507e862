// What an executable carries about itself: its module settings and resources, made at build time
// from the program's module-definition file and resource script by the tool under tools/.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace win16 {

// Every export of these programs is a window procedure, so it is kept with that type.
struct ExportEntry {
    const char* name;        // "WNDPROC"
    std::uint16_t ordinal;   // 1
    WINDOWPROC proc;         // the function the name stands for
};

// Memory flags of a resource, as the resource table of a Windows 3.1 executable holds them.
enum ResourceFlags : std::uint16_t {
    RES_MOVEABLE = 0x0010,
    RES_PURE = 0x0020,
    RES_PRELOAD = 0x0040,
    RES_DISCARDABLE = 0x1000,
};

enum ResourceType : std::uint16_t {
    RESTYPE_MENU = 4,
};

struct ResourceEntry {
    std::uint16_t type;          // RESTYPE_MENU
    const char* name;            // "SULVO" (upper case, as the resource compiler stores names)
    std::uint16_t flags;         // ResourceFlags
    const std::uint8_t* data;    // the resource in its Windows 3.1 binary format
    std::size_t size;
};

// How the automatic data segment is shared among instances (the DATA statement's NONE, SINGLE,
// MULTIPLE).
enum class DataInstancing : std::uint8_t {
    none,      // no automatic data segment
    single,    // one, shared by all instances
    multiple,  // one per instance
};

struct SegmentSettings {
    std::uint16_t code_count;        // code segments: 1, a program of the session is one segment
    const char* code;                // attributes as the .def gives them, e.g. "PRELOAD MOVEABLE"
    DataInstancing data_instancing;  // from the DATA statement
    const char* data;                // e.g. "PRELOAD MOVEABLE MULTIPLE"
};

struct ModuleDescriptor {
    const char* name;                 // module name as written, "GENERAL" or "general"
    const char* description;          // DESCRIPTION text, or ""
    const char* exe_type;             // "WINDOWS"
    std::uint16_t expected_version;   // 0x030A for Windows 3.10
    bool protected_mode_only;         // PROTMODE
    SegmentSettings segments;
    std::uint16_t heap_size;          // bytes
    std::uint16_t stack_size;         // bytes
    const char* stub;                 // the STUB file named in the .def, e.g. "WINSTUB.EXE", or ""
    const ExportEntry* exports;
    std::size_t export_count;
    const char* const* imports;       // "KERNEL", "USER", "GDI", "COMMDLG", each once
    std::size_t import_count;
    const ResourceEntry* resources;
    std::size_t resource_count;
};

}  // namespace win16

// Every program executable defines exactly one, generated from its .def and .rc.
extern const win16::ModuleDescriptor win16_module;
