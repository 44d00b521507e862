// KERNEL's file entry points: OpenFile and the _l functions on MS-DOS paths of the session's
// drives (see drive_map.h), with MS-DOS handles and error codes, and GetTempFileName.
#include <windows.h>

#include "api_call.h"
#include "drive_map.h"
#include "far_pointers.h"
#include "kernel.h"
#include "open_files.h"
#include "trace_format.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace win16;

namespace {

// The handle value of the running task, 0 when none runs. OpenFiles is given it with every handle
// added, looked up or closed, and Kernel::end_task passes the same value to close_all, so a task's
// files go when it ends.
WORD current_task() {
    const Task* t = Kernel::get().current_task();
    return t ? t->handle.value : 0;
}

// Turns errno into the code OpenFile leaves in nErrCode. Whatever has no case of its own, such as
// EACCES, EISDIR or ENOSPC, is reported as access denied.
int dos_error_of(int err) {
    switch (err) {
        case ENOENT: return dos_error::file_not_found;
        case ENOTDIR: return dos_error::path_not_found;
        case EMFILE:
        case ENFILE: return dos_error::too_many_open_files;
        default: return dos_error::access_denied;
    }
}

// The file's modification time as MS-DOS keeps it: the date word, then the time word.
void dos_stamp(int fd, BYTE out[4]) {
    struct stat st {};
    // Zeroed first, so a failed fstat or a year out of range leaves a stamp of four zero bytes.
    std::memset(out, 0, 4);
    if (fstat(fd, &st) != 0) return;
    std::tm tm{};
    time_t t = st.st_mtime;
    // tm_year counts from 1900 and the date word from 1980, so an earlier year would go negative
    // in the shift below.
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) return;
    // Seven bits of year, four of month from 1, five of day: tm_year 92, tm_mon 2, tm_mday 10 give
    // 12<<9 | 3<<5 | 10 = 0x186A.
    WORD date = WORD(((tm.tm_year - 80) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
    // Five bits of hour, six of minute, five of seconds halved, so odd seconds are lost: 3:10:20
    // gives 3<<11 | 10<<5 | 10 = 0x194A.
    WORD time = WORD((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
    // Low byte first in each word: 0x186A is stored as 6A 18.
    out[0] = BYTE(date), out[1] = BYTE(date >> 8), out[2] = BYTE(time), out[3] = BYTE(time >> 8);
}

// The result of open_host. A default one counts as a failure, which _lopen and _lcreat use when
// the path did not resolve.
struct Opened {
    int fd = -1;
    int error = 0;
};

// Opens a regular host file (never a folder, device or pipe, which could hang the session) with
// MS-DOS access 0 (read), 1 (write) or 2 (both); `create` truncates or makes it.
Opened open_host(const std::string& host, int access, bool create, mode_t mode = 0666) {
    // O_NONBLOCK keeps the open itself from waiting on a pipe with no other end, and O_NOCTTY
    // keeps a terminal from becoming the controlling one. Access 3 falls through to reading.
    int flags = (access == 1 ? O_WRONLY : access == 2 ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (create) flags |= O_CREAT | O_TRUNC;
    int fd = ::open(host.c_str(), flags, mode);
    if (fd < 0) return {-1, dos_error_of(errno)};
    struct stat st {};
    // The type is asked of the open descriptor, not of the path, so the answer is about the very
    // file that was opened.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {-1, dos_error::access_denied};
    }
    // Only the open needed O_NONBLOCK; the other status flags are kept.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, 0};
}

// A drive letter alone counts too: "C:A.TXT" has a colon, so find_file does not search for it.
bool has_folder(std::string_view name) { return name.find_first_of(":\\/") != std::string_view::npos; }

// Where OpenFile looks for a bare name: the current directory, then the Windows and system
// directories (the program's own folder is C:\ and the PATH names no other).
DriveMap::Resolved find_file(const std::string& name) {
    DriveMap& drives = DriveMap::get();
    DriveMap::Resolved first = drives.resolve(name);
    if (has_folder(name) || first.error) return first;
    // The loop tests `first` before each further folder, so a file in the current directory wins
    // over one of the same name in the other two.
    for (const char* folder : {"C:\\WINDOWS\\", "C:\\WINDOWS\\SYSTEM\\"}) {
        if (access(first.host.c_str(), F_OK) == 0) return first;
        DriveMap::Resolved r = drives.resolve(folder + name);
        if (!r.error && access(r.host.c_str(), F_OK) == 0) return r;
    }
    // Found nowhere: the caller gets the current-directory place, and its open then fails with
    // that path in the OFSTRUCT.
    return first;
}

// The trace text of a mode: bits 0-1 are the access, bits 4-6 the sharing, and the rest go to the
// action flags. 0x1042 splits into 2 (OF_READWRITE), 0x40 (OF_SHARE_DENY_NONE) and 0x1000
// (OF_CREATE).
std::string open_mode(UINT mode) {
    static const char* const access[] = {"OF_READ", "OF_WRITE", "OF_READWRITE", "0x0003"};
    static const fmt::Name shares[] = {{0x10, "OF_SHARE_EXCLUSIVE"}, {0x20, "OF_SHARE_DENY_WRITE"},
                                       {0x30, "OF_SHARE_DENY_READ"}, {0x40, "OF_SHARE_DENY_NONE"}};
    static const fmt::Name actions[] = {{OF_PARSE, "OF_PARSE"},   {OF_DELETE, "OF_DELETE"}, {OF_VERIFY, "OF_VERIFY"},
                                        {OF_CANCEL, "OF_CANCEL"}, {OF_CREATE, "OF_CREATE"}, {OF_PROMPT, "OF_PROMPT"},
                                        {OF_EXIST, "OF_EXIST"},   {OF_REOPEN, "OF_REOPEN"}};
    std::string s = access[mode & 3];
    if (UINT share = mode & 0x70) s += "|" + fmt::named(share, shares);
    if (UINT rest = UINT(mode & ~0x73u)) s += "|" + fmt::flags(rest, actions);
    return s;
}

// The path is measured with strnlen because the structure is the program's memory and may lack a
// terminator.
std::string ofstruct(const OFSTRUCT& o) {
    return ", {cBytes=" + fmt::integer(o.cBytes) + ", fFixedDisk=" + fmt::integer(o.fFixedDisk) +
           ", nErrCode=" + fmt::integer(o.nErrCode) + ", szPathName=" +
           fmt::literal(std::string_view(o.szPathName, strnlen(o.szPathName, sizeof o.szPathName))) + "}";
}

// A path too long for szPathName is cut to leave room for the terminator.
void set_path(OFSTRUCT& o, const std::string& dos) {
    std::size_t n = std::min(dos.size(), sizeof o.szPathName - 1);
    std::memcpy(o.szPathName, dos.data(), n);
    o.szPathName[n] = '\0';
}

std::string hfile(HFILE h) { return h == HFILE_ERROR ? "HFILE_ERROR" : fmt::integer(h); }

// Reads or writes up to `n` bytes at the file's position; -1 on a bad handle or buffer.
long transfer(HFILE hf, void* buffer, long n, bool write) {
    int fd = OpenFiles::get().fd(hf, current_task());
    // A negative count can come from the LONG sizes of _hread and _hwrite; it must stop here,
    // before the casts to size_t.
    if (fd < 0 || n < 0) return -1;
    if (n == 0 && write) {  // MS-DOS: a write of nothing cuts the file at the position
        off_t at = lseek(fd, 0, SEEK_CUR);
        return at >= 0 && ftruncate(fd, at) == 0 ? 0 : -1;
    }
    // A write reads the buffer and a read fills it, hence the opposite checks. The whole range is
    // checked before the first byte moves, so a bad buffer leaves the file position alone.
    if (write ? !readable(buffer, std::size_t(n)) : !writable(buffer, std::size_t(n))) return -1;
    long done = 0;
    // The host may move fewer bytes than asked, so the loop goes on until `n` or end of file. An
    // error after some progress returns the count so far: 500 of 600 bytes gives 500, not -1.
    while (done < n) {
        ssize_t k = write ? ::write(fd, static_cast<const char*>(buffer) + done, std::size_t(n - done))
                          : ::read(fd, static_cast<char*>(buffer) + done, std::size_t(n - done));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return done ? done : -1;
        if (k == 0) break;
        done += k;
    }
    return done;
}

}  // namespace

HFILE WINAPI OpenFile(LPCSTR lpszFileName, OFSTRUCT FAR* lpOpenBuff, UINT fuMode) {
    bool reopen = fuMode & OF_REOPEN;
    ApiCall call("OpenFile", [&] {
        return (reopen ? std::string("&ofstruct") : fmt::string(lpszFileName)) + ", &ofstruct, " + open_mode(fuMode);
    });
    OFSTRUCT& o = *lpOpenBuff;
    if (!writable(lpOpenBuff, sizeof(OFSTRUCT))) return call.returns(HFILE_ERROR, "HFILE_ERROR");
    // The name is copied out of the structure because set_path overwrites szPathName further down.
    // An unreadable name becomes empty and fails as not found.
    std::string name = reopen ? std::string(o.szPathName, strnlen(o.szPathName, sizeof o.szPathName))
                              : readable_string(lpszFileName) ? std::string(lpszFileName) : std::string();
    BYTE stamp[4];
    // OF_VERIFY compares with the stamp the caller passed in, which dos_stamp later replaces, so
    // it is saved first.
    std::memcpy(stamp, o.reserved, 4);
    o.cBytes = BYTE(sizeof(OFSTRUCT));
    o.fFixedDisk = 1;
    // Failures from here on leave their code in nErrCode, and the trace shows the structure as the
    // program will see it.
    auto fail = [&](int error) {
        o.nErrCode = UINT(error);
        return call.returns(HFILE_ERROR, "HFILE_ERROR", ofstruct(o));
    };
    if (call.failing()) return fail(dos_error::access_denied);
    if (name.empty()) return fail(dos_error::file_not_found);
    bool create = fuMode & OF_CREATE;
    // A file to be created goes where the name points, never over a namesake in the Windows or
    // system directory; OF_PARSE likewise only resolves. Other modes search.
    DriveMap::Resolved r = create || (fuMode & OF_PARSE) ? DriveMap::get().resolve(name) : find_file(name);
    // Set before the error check, so even a failed call reports the path whenever resolving
    // produced one.
    if (!r.dos.empty()) set_path(o, r.dos);
    if (r.error) return fail(r.error);
    o.nErrCode = 0;
    // The order of these tests decides between combined flags: OF_PARSE returns before any file is
    // touched, and OF_DELETE before anything is opened or created.
    if (fuMode & OF_PARSE) return call.returns(HFILE(0), "0", ofstruct(o));
    if (fuMode & OF_DELETE) {
        if (::unlink(r.host.c_str()) != 0) return fail(dos_error_of(errno));
        return call.returns(HFILE(1), "1", ofstruct(o));
    }
    Opened f = open_host(r.host, int(fuMode & 3), create);
    if (f.fd < 0) return fail(f.error);
    dos_stamp(f.fd, o.reserved);
    // A file changed since the caller's stamp counts as not found. The structure already holds the
    // new stamp by then.
    if ((fuMode & OF_VERIFY) && std::memcmp(stamp, o.reserved, 4) != 0) {
        ::close(f.fd);
        return fail(dos_error::file_not_found);
    }
    int handle = OpenFiles::get().add(f.fd, current_task());
    if (handle < 0) return fail(dos_error::too_many_open_files);
    if (fuMode & OF_EXIST) OpenFiles::get().close(handle, current_task());  // found, and closed again
    return call.returns(HFILE(handle), fmt::integer(handle), ofstruct(o));
}

HFILE WINAPI _lopen(LPCSTR lpszFileName, int fnOpenMode) {
    ApiCall call("_lopen", [&] { return fmt::string(lpszFileName) + ", " + open_mode(UINT(fnOpenMode) & 0x73); });
    // Access 3 is refused here, since open_host would take it for reading.
    if (call.failing() || !readable_string(lpszFileName) || (fnOpenMode & 3) == 3)
        return call.returns(HFILE_ERROR, "HFILE_ERROR");
    // Resolves the name as given, without OpenFile's search of the Windows and system directories.
    DriveMap::Resolved r = DriveMap::get().resolve(lpszFileName);
    Opened f = r.error ? Opened{} : open_host(r.host, fnOpenMode & 3, false);
    int handle = f.fd < 0 ? -1 : OpenFiles::get().add(f.fd, current_task());
    return call.returns(HFILE(handle), hfile(handle));
}

// The mode matters only for a file that is newly made; an existing one is truncated and keeps its
// permissions. With 0444 the handle returned can still write, because permissions are checked at
// later opens.
HFILE WINAPI _lcreat(LPCSTR lpszFileName, int fnAttribute) {
    ApiCall call("_lcreat", [&] { return fmt::string(lpszFileName) + ", " + fmt::integer(fnAttribute); });
    if (call.failing() || !readable_string(lpszFileName)) return call.returns(HFILE_ERROR, "HFILE_ERROR");
    DriveMap::Resolved r = DriveMap::get().resolve(lpszFileName);
    // Attribute 1 makes the file read-only once closed; hidden and system have no host form.
    Opened f = r.error ? Opened{} : open_host(r.host, 2, true, (fnAttribute & 1) ? 0444 : 0666);
    int handle = f.fd < 0 ? -1 : OpenFiles::get().add(f.fd, current_task());
    return call.returns(HFILE(handle), hfile(handle));
}

UINT WINAPI _lread(HFILE hf, void _huge* hpvBuffer, UINT cbBuffer) {
    ApiCall call("_lread", [&] { return fmt::integer(hf) + ", &buffer, " + fmt::integer(cbBuffer); });
    long n = call.failing() ? -1 : transfer(hf, hpvBuffer, cbBuffer, false);
    // Failure is tested on the signed count before the cast to UINT; 0 is a valid result and means
    // end of file or an empty request.
    return n < 0 ? call.returns(UINT(HFILE_ERROR), "HFILE_ERROR") : call.returns(UINT(n), fmt::integer(n));
}

UINT WINAPI _lwrite(HFILE hf, const void _huge* hpvBuffer, UINT cbBuffer) {
    ApiCall call("_lwrite", [&] { return fmt::integer(hf) + ", &buffer, " + fmt::integer(cbBuffer); });
    // transfer takes one pointer type for both directions; with `write` true it only reads the
    // buffer, so the const_cast changes nothing for the caller.
    long n = call.failing() ? -1 : transfer(hf, const_cast<void*>(hpvBuffer), cbBuffer, true);
    return n < 0 ? call.returns(UINT(HFILE_ERROR), "HFILE_ERROR") : call.returns(UINT(n), fmt::integer(n));
}

LONG WINAPI _hread(HFILE hf, void _huge* hpvBuffer, LONG cbBuffer) {
    ApiCall call("_hread", [&] { return fmt::integer(hf) + ", &buffer, " + fmt::integer(cbBuffer); });
    long n = call.failing() ? -1 : transfer(hf, hpvBuffer, cbBuffer, false);
    // On failure n is already -1, the value of HFILE_ERROR, so one return serves both cases.
    return call.returns(LONG(n), n < 0 ? "HFILE_ERROR" : fmt::integer(n));
}

LONG WINAPI _hwrite(HFILE hf, const void _huge* hpvBuffer, LONG cbBuffer) {
    ApiCall call("_hwrite", [&] { return fmt::integer(hf) + ", &buffer, " + fmt::integer(cbBuffer); });
    long n = call.failing() ? -1 : transfer(hf, const_cast<void*>(hpvBuffer), cbBuffer, true);
    return call.returns(LONG(n), n < 0 ? "HFILE_ERROR" : fmt::integer(n));
}

LONG WINAPI _llseek(HFILE hf, LONG lOffset, int nOrigin) {
    static const fmt::Name origins[] = {{0, "0"}, {1, "1"}, {2, "2"}};
    ApiCall call("_llseek", [&] { return fmt::integer(hf) + ", " + fmt::integer(lOffset) + ", " + fmt::named(UINT(nOrigin), origins); });
    int fd = call.failing() ? -1 : OpenFiles::get().fd(hf, current_task());
    // Origins 0, 1 and 2 equal the host's SEEK_SET, SEEK_CUR and SEEK_END and pass straight
    // through; others are refused, as the host may know more of them.
    off_t at = fd < 0 || nOrigin < 0 || nOrigin > 2 ? -1 : lseek(fd, off_t(lOffset), nOrigin);
    // A position above 0x7FFFFFFF does not fit the LONG result and would come out negative.
    if (at < 0 || at > 0x7FFFFFFF) return call.returns(LONG(HFILE_ERROR), "HFILE_ERROR");
    return call.returns(LONG(at), fmt::integer(long(at)));
}

HFILE WINAPI _lclose(HFILE hf) {
    ApiCall call("_lclose", [&] { return fmt::integer(hf); });
    if (call.failing() || !OpenFiles::get().close(hf, current_task())) return call.returns(HFILE_ERROR, "HFILE_ERROR");
    return call.returns(HFILE(0), "0");
}

// Returns the limit that set_limit reports for the current task, which the trace shows next to the
// count asked for.
UINT WINAPI SetHandleCount(UINT cHandles) {
    ApiCall call("SetHandleCount", [&] { return fmt::integer(cHandles); });
    UINT n = OpenFiles::get().set_limit(current_task(), cHandles);
    return call.returns(n, fmt::integer(n));
}
