// GetFileTitle: the name of a file without its folder, as the file dialogs give it in
// lpstrFileTitle.
#include <commdlg.h>

#include "api_call.h"
#include "far_pointers.h"
#include "trace_format.h"

#include <cstring>
#include <string>

using namespace win16;

short WINAPI GetFileTitle(LPCSTR lpszFile, LPSTR lpszTitle, UINT cbBuf) {
    bool ok = readable_string(lpszFile, 0xFFFF);
    ApiCall call("GetFileTitle", [&] {
        return (ok ? fmt::literal(lpszFile) : fmt::pointer(lpszFile)) + ", &buffer, " + fmt::integer(long(cbBuf));
    });
    if (call.failing() || !ok) return call.returns<short>(-1, "-1");
    std::string path(lpszFile);
    // No name: empty, a folder (ending in '\' or ':'), or a pattern.
    if (path.empty() || path.back() == '\\' || path.back() == ':' || path.find_first_of("*?[]|<>\"") != std::string::npos)
        return call.returns<short>(-1, "-1");
    std::size_t cut = path.find_last_of("\\:/");
    std::string title = cut == std::string::npos ? path : path.substr(cut + 1);
    // A buffer too small (or none) is told the size it needs, with its NUL.
    if (title.size() + 1 > cbBuf || !writable(lpszTitle, cbBuf)) {
        short need = short(std::min<std::size_t>(title.size() + 1, 0x7FFF));
        return call.returns(need, fmt::integer(need));
    }
    std::memcpy(lpszTitle, title.c_str(), title.size() + 1);
    return call.returns<short>(0, "0", ", " + fmt::literal(title));
}
