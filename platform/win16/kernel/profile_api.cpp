// KERNEL's profile entry points: WIN.INI and the private INI files, all in the session's Windows
// directory (see windows_directory.h), read and written whole on every call as Windows 3.1's
// cache would show them.
#include <windows.h>

#include "api_call.h"
#include "far_pointers.h"
#include "profile.h"
#include "trace_format.h"
#include "windows_directory.h"

#include <cstring>
#include <fstream>
#include <sstream>

using namespace win16;

namespace {

// Answers the profile calls by loading the named INI file whole, querying or changing the parsed
// copy and, for a write, putting the whole text back. The exported functions open an ApiCall for
// the trace and go through get_string, get_int or write_string; the WIN.INI forms differ from the
// private ones only in passing that fixed name. No parsed file is kept between calls, so each call
// starts from what is on disk. The two directory functions at the end touch no file: they copy a
// fixed DOS name into the caller's buffer.
std::optional<ProfileFile> read_profile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ProfileFile::parse("");  // a file not there yet reads as empty
    std::ostringstream text;
    text << in.rdbuf();
    return ProfileFile::parse(text.str());
}

bool write_profile(const std::string& path, const ProfileFile& file) {
    // Binary here and in read_profile, so line ends pass through as the bytes they are and a
    // rewrite does not alter them.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << file.text();
    // The flush pushes buffered bytes out while the result can still be reported; left to the
    // destructor, a failed write would go unnoticed. A file that did not open fails here too.
    return bool(out.flush());
}

// Names joined by NULs with a NUL after the last, cut to fit `size` bytes as Windows cuts them
// (the result is then size - 2); returns the bytes before the final NUL.
int copy_list(const std::vector<std::string>& names, char* out, int size) {
    std::string list;
    for (const std::string& n : names) list += n + '\0';
    // Below two bytes there is no room for the closing pair of NULs, and size - 2 further down
    // would be negative.
    if (size < 2) {
        if (size == 1) out[0] = '\0';
        return 0;
    }
    // The extra one is the NUL that ends the list. "ab" and "cd" make 6 bytes and need 7: a size
    // of 7 returns 6, while a size of 6 keeps "ab", NUL, "c", adds two NULs and returns 4.
    if (list.size() + 1 > std::size_t(size)) {
        std::memcpy(out, list.data(), std::size_t(size - 2));
        out[size - 2] = '\0';
        out[size - 1] = '\0';
        return size - 2;
    }
    std::memcpy(out, list.data(), list.size());
    out[list.size()] = '\0';
    return int(list.size());
}

int copy_string(const std::string& s, char* out, int size) {
    // `size` must be at least 1, which each caller checks first: at 0 the subtraction would turn
    // into a huge unsigned limit. A size of 4 cuts "hello" to "hel" and returns 3.
    std::size_t n = std::min(s.size(), std::size_t(size - 1));
    std::memcpy(out, s.data(), n);
    out[n] = '\0';
    return int(n);
}

int get_string(const char* section, const char* key, const char* fallback, char* out, int size, const char* file,
               std::string& shown) {
    // Set before any check, so the trace has an empty string to show when the call is refused.
    shown = "\"\"";
    // The size is tested first because the cast would make a negative one enormous. A refused call
    // returns 0 and leaves the buffer alone.
    if (size <= 0 || !writable(out, std::size_t(size)) || !readable_names(section, key, fallback, file)) return 0;
    // A null file name gives no path, hence no profile, and the call ends in the last branch with
    // the caller's default.
    auto path = file ? WindowsDirectory::get().profile_path(file) : std::nullopt;
    auto profile = path ? read_profile(*path) : std::nullopt;
    int n = 0;
    // A null section asks for the section names and a null key for the keys of one section.
    // Section is tested first, so keys() is not handed a null.
    if (profile && !section) {
        n = copy_list(profile->sections(), out, size);
        shown = fmt::string_list(out);
    } else if (profile && !key) {
        n = copy_list(profile->keys(section), out, size);
        shown = fmt::string_list(out);
    } else {
        std::optional<std::string> value = profile ? profile->get(section, key) : std::nullopt;
        // The value in the file wins, then the default, then an empty string when the default is
        // null. All three are cut to the buffer in the same way.
        n = copy_string(value ? *value : fallback ? std::string(fallback) : std::string(), out, size);
        shown = fmt::string(out);
    }
    return n;
}

UINT get_int(const char* section, const char* key, int fallback, const char* file) {
    // Unlike get_string, a null section or key here is no request for a list: it yields the
    // default.
    if (!section || !key || !readable_names(section, key, file)) return UINT(fallback);
    auto path = file ? WindowsDirectory::get().profile_path(file) : std::nullopt;
    auto profile = path ? read_profile(*path) : std::nullopt;
    std::optional<std::string> value = profile ? profile->get(section, key) : std::nullopt;
    if (!value) return UINT(fallback);
    // The digits the value starts with; 0 when it starts with none.
    UINT n = 0;
    for (char c : *value) {
        // Stops at the first character that is no digit, so "12abc" gives 12, and "-5" gives 0
        // because the sign already ends the loop.
        if (c < '0' || c > '9') break;
        n = UINT(n * 10 + UINT(c - '0'));
    }
    // Only the low 16 bits count: "70000" gives 70000 - 65536 = 4464. The default returned above
    // does not pass through this cut.
    return UINT(WORD(n));
}

BOOL write_string(const char* section, const char* key, const char* value, const char* file) {
    // Key and value may be null here, but without a section or a file there is nothing to change.
    if (!section || !file || !readable_names(section, key, value, file)) return FALSE;
    auto path = WindowsDirectory::get().profile_path(file);
    auto profile = path ? read_profile(*path) : std::nullopt;
    // Leaves before anything is opened for writing, so a file that gave no profile is not
    // truncated.
    if (!profile) return FALSE;
    // A null key drops the whole section, and the value is then ignored.
    if (!key)
        profile->remove_section(section);
    else
        profile->set(section, key, value);
    return write_profile(*path, *profile);
}

std::string args(const char* section, const char* key) { return fmt::string(section) + ", " + fmt::string(key); }

}  // namespace

int WINAPI GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                            int cbReturnBuffer) {
    ApiCall call("GetProfileString", [&] {
        return args(lpszSection, lpszEntry) + ", " + fmt::string(lpszDefault) + ", &buffer, " + fmt::integer(cbReturnBuffer);
    });
    // Tested before get_string runs, so a call made to fail leaves the caller's buffer as it was.
    if (call.failing()) return call.returns(0, "0");
    std::string shown;
    int n = get_string(lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer, cbReturnBuffer, "WIN.INI", shown);
    return call.returns(n, fmt::integer(n), ", " + shown);
}

int WINAPI GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer,
                                   int cbReturnBuffer, LPCSTR lpszFilename) {
    ApiCall call("GetPrivateProfileString", [&] {
        return args(lpszSection, lpszEntry) + ", " + fmt::string(lpszDefault) + ", &buffer, " +
               fmt::integer(cbReturnBuffer) + ", " + fmt::string(lpszFilename);
    });
    if (call.failing()) return call.returns(0, "0");
    std::string shown;
    int n = get_string(lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer, cbReturnBuffer, lpszFilename, shown);
    return call.returns(n, fmt::integer(n), ", " + shown);
}

UINT WINAPI GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault) {
    ApiCall call("GetProfileInt", [&] { return args(lpszSection, lpszEntry) + ", " + fmt::integer(nDefault); });
    UINT n = get_int(lpszSection, lpszEntry, nDefault, "WIN.INI");
    return call.returns(n, fmt::integer(long(n)));
}

UINT WINAPI GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename) {
    ApiCall call("GetPrivateProfileInt", [&] {
        return args(lpszSection, lpszEntry) + ", " + fmt::integer(nDefault) + ", " + fmt::string(lpszFilename);
    });
    UINT n = get_int(lpszSection, lpszEntry, nDefault, lpszFilename);
    return call.returns(n, fmt::integer(long(n)));
}

BOOL WINAPI WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString) {
    ApiCall call("WriteProfileString", [&] { return args(lpszSection, lpszEntry) + ", " + fmt::string(lpszString); });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = write_string(lpszSection, lpszEntry, lpszString, "WIN.INI");
    return call.returns(r, fmt::integer(r));
}

BOOL WINAPI WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename) {
    ApiCall call("WritePrivateProfileString", [&] {
        return args(lpszSection, lpszEntry) + ", " + fmt::string(lpszString) + ", " + fmt::string(lpszFilename);
    });
    if (call.failing()) return call.returns<BOOL>(FALSE, "0");
    BOOL r = write_string(lpszSection, lpszEntry, lpszString, lpszFilename);
    return call.returns(r, fmt::integer(r));
}

UINT WINAPI GetWindowsDirectory(LPSTR lpszSysPath, UINT cbSysPath) {
    ApiCall call("GetWindowsDirectory", [&] { return "&buffer, " + fmt::integer(long(cbSysPath)); });
    if (cbSysPath == 0 || !writable(lpszSysPath, cbSysPath)) return call.returns<UINT>(0, "0");
    std::string dir = WindowsDirectory::kDosName;
    // Too small a buffer gets nothing, and the size it needs.
    if (dir.size() + 1 > cbSysPath) return call.returns(UINT(dir.size() + 1), fmt::integer(long(dir.size() + 1)));
    // On success the count leaves out the final NUL, while the size returned for a short buffer
    // includes it; a caller tells the two apart by comparing the result with its buffer size.
    UINT n = UINT(copy_string(dir, lpszSysPath, int(cbSysPath)));
    return call.returns(n, fmt::integer(long(n)), ", " + fmt::string(lpszSysPath));
}

UINT WINAPI GetSystemDirectory(LPSTR lpszSysPath, UINT cbSysPath) {
    ApiCall call("GetSystemDirectory", [&] { return "&buffer, " + fmt::integer(long(cbSysPath)); });
    if (cbSysPath == 0 || !writable(lpszSysPath, cbSysPath)) return call.returns<UINT>(0, "0");
    std::string dir = WindowsDirectory::kDosSystemName;
    // For a name of 10 characters, a buffer of 10 returns 11 and stays untouched, while a buffer
    // of 11 is filled and returns 10.
    if (dir.size() + 1 > cbSysPath) return call.returns(UINT(dir.size() + 1), fmt::integer(long(dir.size() + 1)));
    UINT n = UINT(copy_string(dir, lpszSysPath, int(cbSysPath)));
    return call.returns(n, fmt::integer(long(n)), ", " + fmt::string(lpszSysPath));
}
