// LoadString: a string of the program's string tables, which the resource compiler stores in
// blocks of 16 (block n + 1 holds the strings 16n ... 16n + 15, each a count byte and its text).
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "kernel.h"
#include "resources.h"
#include "trace_format.h"

#include <cstring>
#include <string_view>

using namespace win16;

namespace {

// The string's text in its block, or nothing when the table has none of that number.
std::string_view table_string(const ModuleDescriptor& module, UINT id) {
    const ResourceEntry* block = lookup_resource(module, MAKEINTRESOURCE(RESTYPE_STRING), MAKEINTRESOURCE((id >> 4) + 1));
    if (!block) return {};
    std::size_t at = 0;
    for (UINT i = 0; i < 16 && at < block->size; ++i) {
        std::size_t n = block->data[at++];
        if (n > block->size - at) return {};  // a block cut short
        if (i == (id & 15)) return {reinterpret_cast<const char*>(block->data + at), n};
        at += n;
    }
    return {};
}

}  // namespace

int WINAPI LoadString(HINSTANCE hinst, UINT idResource, LPSTR lpszBuffer, int cbBuffer) {
    ApiCall call("LoadString", [&] {
        return fmt::handle(hinst) + ", " + fmt::integer(long(idResource)) + ", " + (lpszBuffer ? "&buffer" : "NULL") +
               ", " + fmt::integer(cbBuffer);
    });
    Instance* inst = Kernel::get().find_instance(hinst);
    if (call.failing() || !inst || cbBuffer <= 0 || !writable(lpszBuffer, std::size_t(cbBuffer)))
        return call.returns(0, "0");
    std::string_view text = table_string(*inst->module, idResource);
    std::size_t n = std::min(text.size(), std::size_t(cbBuffer - 1));
    if (n) std::memcpy(lpszBuffer, text.data(), n);
    lpszBuffer[n] = '\0';
    return call.returns(int(n), fmt::integer(long(n)) + ", " + fmt::literal({lpszBuffer, n}));
}
