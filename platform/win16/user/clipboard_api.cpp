// USER's clipboard entry points: each traces the call and hands it to the clipboard.
#include <windows.h>

#include "api_call.h"
#include "clipboard.h"
#include "far_pointers.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>

using namespace win16;

namespace {

// Wraps the shared clipboard in the API's C functions. Each one builds an ApiCall from its name
// and a lambda that formats the arguments, calls one Clipboard method and passes the result with
// its text through call.returns(). Where call.failing() is consulted, a true answer returns the
// failure value before the clipboard is touched. Handles and pointers from the application are
// checked here, while the rules on opening and ownership stay in Clipboard.
#define N(x) fmt::Name{x, #x}
// The macro takes value and text from the same token, so the two cannot drift apart. A format left
// out of this table is traced in hex.
constexpr fmt::Name kFormats[] = {
    N(CF_TEXT),     N(CF_BITMAP), N(CF_METAFILEPICT), N(CF_SYLK),    N(CF_DIF),         N(CF_TIFF),
    N(CF_OEMTEXT),  N(CF_DIB),    N(CF_PALETTE),      N(CF_PENDATA), N(CF_RIFF),        N(CF_WAVE),
    N(CF_OWNERDISPLAY), N(CF_DSPTEXT), N(CF_DSPBITMAP), N(CF_DSPMETAFILEPICT),
};
#undef N

// A format by its CF_ name; a registered or private one in hex, as the numbers they are.
std::string format(UINT f) {
    // Zero matches no entry and prints as "0"; it is what starts and ends an enumeration.
    for (const fmt::Name& n : kFormats)
        if (n.value == f) return n.name;
    return f ? fmt::hex4(f) : "0";
}

std::string yes_no(BOOL b) { return fmt::integer(b); }

Clipboard& clipboard() { return Clipboard::get(); }

}  // namespace

BOOL WINAPI OpenClipboard(HWND hwnd) {
    ApiCall call("OpenClipboard", [&] { return fmt::handle(hwnd); });
    // A window that does not exist is turned down, but NULL passes: it opens the clipboard for the
    // calling task alone.
    if (call.failing() || (hwnd && !User::get().window(hwnd))) return call.returns<BOOL>(0, "0");
    BOOL ok = clipboard().open(hwnd);
    return call.returns(ok, yes_no(ok));
}

BOOL WINAPI CloseClipboard(void) {
    ApiCall call("CloseClipboard", [] { return std::string(); });
    if (call.failing()) return call.returns<BOOL>(0, "0");
    BOOL ok = clipboard().close();
    return call.returns(ok, yes_no(ok));
}

BOOL WINAPI EmptyClipboard(void) {
    ApiCall call("EmptyClipboard", [] { return std::string(); });
    if (call.failing()) return call.returns<BOOL>(0, "0");
    BOOL ok = clipboard().empty();
    return call.returns(ok, yes_no(ok));
}

HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hData) {
    ApiCall call("SetClipboardData", [&] { return format(uFormat) + ", " + fmt::handle(hData); });
    if (call.failing()) return call.returns(HANDLE{}, "NULL");
    // NULL comes back both for a refusal and for a promised format that was accepted, since
    // set_data() returns the handle it was given.
    HANDLE h = clipboard().set_data(uFormat, hData);
    return call.returns(h, fmt::handle(h));
}

HANDLE WINAPI GetClipboardData(UINT uFormat) {
    ApiCall call("GetClipboardData", [&] { return format(uFormat); });
    if (call.failing()) return call.returns(HANDLE{}, "NULL");
    // For a promised format this sends a message to the owner, so application code can run before
    // the call returns. The handle stays in the clipboard's list, which will free its block later.
    HANDLE h = clipboard().data(uFormat);
    return call.returns(h, fmt::handle(h));
}

BOOL WINAPI IsClipboardFormatAvailable(UINT uFormat) {
    ApiCall call("IsClipboardFormatAvailable", [&] { return format(uFormat); });
    // Works without opening the clipboard, and a format that is merely promised counts as
    // available.
    BOOL ok = clipboard().available(uFormat);
    return call.returns(ok, yes_no(ok));
}

int WINAPI CountClipboardFormats(void) {
    ApiCall call("CountClipboardFormats", [] { return std::string(); });
    int n = clipboard().count();
    return call.returns(n, fmt::integer(n));
}

UINT WINAPI EnumClipboardFormats(UINT uFormat) {
    ApiCall call("EnumClipboardFormats", [&] { return format(uFormat); });
    // The caller starts with 0 and passes each result back in. With CF_TEXT and then CF_BITMAP
    // stored, the replies are 1, 2 and 0.
    UINT f = clipboard().next_format(uFormat);
    return call.returns(f, format(f));
}

HWND WINAPI GetClipboardOwner(void) {
    ApiCall call("GetClipboardOwner", [] { return std::string(); });
    HWND h = clipboard().owner();
    return call.returns(h, fmt::handle(h));
}

HWND WINAPI GetOpenClipboardWindow(void) {
    ApiCall call("GetOpenClipboardWindow", [] { return std::string(); });
    HWND h = clipboard().open_window();
    return call.returns(h, fmt::handle(h));
}

UINT WINAPI RegisterClipboardFormat(LPCSTR lpszFormatName) {
    ApiCall call("RegisterClipboardFormat", [&] { return fmt::string(lpszFormatName); });
    // The pointer must be checked before the next call, where the conversion to a string view
    // reads up to the NUL.
    if (call.failing() || !lpszFormatName || !readable_string(lpszFormatName)) return call.returns<UINT>(0, "0");
    UINT f = clipboard().register_format(lpszFormatName);
    return call.returns(f, format(f));
}

int WINAPI GetClipboardFormatName(UINT uFormat, LPSTR lpszFormatName, int cbMax) {
    ApiCall call("GetClipboardFormatName", [&] { return format(uFormat) + ", &buffer, " + fmt::integer(cbMax); });
    std::optional<std::string> name = clipboard().format_name(uFormat);
    // A size of zero or less is rejected before the cast, which would turn -1 into a huge count.
    // The full cbMax bytes must be writable even if the name is shorter.
    if (!name || cbMax <= 0 || !writable(lpszFormatName, std::size_t(cbMax))) return call.returns(0, "0");
    // One byte is kept for the NUL: a nine-letter name with cbMax 5 is cut to four letters, and 4
    // is returned.
    std::size_t n = std::min(name->size(), std::size_t(cbMax - 1));
    std::memcpy(lpszFormatName, name->data(), n);
    lpszFormatName[n] = '\0';
    return call.returns(int(n), fmt::integer(long(n)), ", " + fmt::string(lpszFormatName));
}
