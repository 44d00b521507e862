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

// The numbered resource types of Windows 3.1 (RT_CURSOR ... RT_GROUP_ICON).
enum ResourceType : std::uint16_t {
    RESTYPE_CURSOR = 1,
    RESTYPE_BITMAP = 2,
    RESTYPE_ICON = 3,
    RESTYPE_MENU = 4,
    RESTYPE_DIALOG = 5,
    RESTYPE_STRING = 6,
    RESTYPE_FONTDIR = 7,
    RESTYPE_FONT = 8,
    RESTYPE_ACCELERATOR = 9,
    RESTYPE_RCDATA = 10,
    RESTYPE_GROUP_CURSOR = 12,
    RESTYPE_GROUP_ICON = 14,
};

struct ResourceEntry {
    std::uint16_t type;          // ResourceType; 0 for a type named by a word (type_name)
    const char* name;            // "SULVO" (upper case, as the resource compiler stores names),
                                 // or "#5" for a resource named by number
    std::uint16_t flags;         // ResourceFlags
    const std::uint8_t* data;    // the resource in its Windows 3.1 binary format
    std::size_t size;
    const char* type_name;       // "POEM" for a user-defined type named by a word, else nullptr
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

// A segment that the SEGMENTS statement names, with its class and attributes as written.
struct NamedSegment {
    const char* name;        // "_TEXT2"
    const char* class_name;  // "CODE", or "" when none is given
    const char* attributes;  // "MOVEABLE DISCARDABLE"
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
    bool library;                     // LIBRARY in place of NAME
    bool real_mode;                   // REALMODE
    const NamedSegment* named_segments;  // the SEGMENTS statement's, in order
    std::size_t named_segment_count;
};

}  // namespace win16

// Every program executable defines exactly one, generated from its .def and .rc.
extern const win16::ModuleDescriptor win16_module;
