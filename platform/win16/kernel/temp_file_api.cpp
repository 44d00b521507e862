// KERNEL's temporary file names: ~PPPNNNN.TMP in the folder that TEMP names (the session's
// C:\WINDOWS\TEMP), or in a drive's current directory when TF_FORCEDRIVE asks for that drive.
#include <windows.h>

#include "api_call.h"
#include "drive_map.h"
#include "far_pointers.h"
#include "kernel.h"
#include "trace_format.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace win16;

namespace {

// It ends in a backslash because temp_name joins folder and file name with nothing between. It is
// also the TEMP value that GetDOSEnvironment reports, so the two must change together.
constexpr const char* kTempFolder = "C:\\WINDOWS\\TEMP\\";

// The high bit is the flag and the low seven are the letter: 0xE3 shows as TF_FORCEDRIVE|'c', and
// a zero byte as 0.
std::string drive_text(BYTE b) {
    char letter = char(b & 0x7F);
    std::string s = letter ? "'" + std::string(1, letter) + "'" : "0";
    return b & TF_FORCEDRIVE ? "TF_FORCEDRIVE|" + s : s;
}

// The folder must already end in a backslash. With prefix "AB" and n = 26 the name is ~AB001A.TMP;
// a prefix of three letters fills the eight characters that DOS allows before the dot.
std::string temp_name(const std::string& folder, const std::string& prefix, UINT n) {
    char number[5];
    std::snprintf(number, sizeof number, "%04X", unsigned(n));
    return folder + "~" + prefix + number + ".TMP";
}

}  // namespace

int WINAPI GetTempFileName(BYTE bDriveLetter, LPCSTR lpszPrefixString, UINT uUnique, LPSTR lpszTempFileName) {
    ApiCall call("GetTempFileName", [&] {
        return drive_text(bDriveLetter) + ", " + fmt::string(lpszPrefixString) + ", " + fmt::integer(uUnique) + ", &buffer";
    });
    if (call.failing() || !readable_string(lpszPrefixString)) return call.returns(0, "0");
    std::string folder = kTempFolder;
    if (bDriveLetter & TF_FORCEDRIVE) {
        char letter = char(std::toupper(bDriveLetter & 0x7F));
        const std::string& current = DriveMap::get().current_directory();
        // Only the current drive has a known directory here; a request for another drive gets that
        // drive's root.
        folder = letter == current[0] ? current : std::string(1, letter) + ":\\";
    }
    std::string prefix;
    // At most three characters are taken. The cast matters because toupper is undefined for the
    // negative values that a signed char gives for bytes above 0x7F.
    for (const char* p = lpszPrefixString; *p && prefix.size() < 3; ++p) prefix += char(std::toupper(static_cast<unsigned char>(*p)));
    std::string name;
    UINT number = uUnique;
    if (uUnique) {
        // With a number from the caller the name is only composed: no file is made, and none is
        // looked for.
        name = temp_name(folder, prefix, uUnique);
    } else {
        // From the session's clock, as 3.1 starts from the system time, on past names in use;
        // the file is made, so that the name stays the caller's.
        UINT start = UINT(Kernel::get().now() & 0xFFFF);
        for (UINT k = 0; k < 0xFFFF && name.empty(); ++k) {
            // The number stays within 1 to 0xFFFF, since 0 is the answer for failure. A start of
            // 0xFFFF wraps to 1, and 0xFFFF rounds try each number once.
            UINT n = UINT((start + k) % 0xFFFF + 1);
            std::string candidate = temp_name(folder, prefix, n);
            DriveMap::Resolved r = DriveMap::get().resolve(candidate);
            if (r.error) break;
            // O_EXCL makes the test for an existing file and its creation one step, so no other
            // process can take the name in between.
            int fd = ::open(r.host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno == EEXIST) continue;
            // Only a name in use is worth another number. Other errors end the search with the
            // name still empty, which becomes the answer 0.
            if (fd < 0) break;
            ::close(fd);
            name = r.dos;
            number = n;
        }
        if (name.empty()) return call.returns(0, "0");
    }
    if (!writable(lpszTempFileName, name.size() + 1)) return call.returns(0, "0");
    std::memcpy(lpszTempFileName, name.c_str(), name.size() + 1);
    return call.returns(int(number), fmt::integer(number), ", " + fmt::string(lpszTempFileName));
}

// The argument is only traced: C is the answer for every drive, and it is the drive of
// kTempFolder.
BYTE WINAPI GetTempDrive(char chDriveLetter) {
    ApiCall call("GetTempDrive", [&] { return chDriveLetter ? "'" + std::string(1, chDriveLetter) + "'" : std::string("0"); });
    return call.returns(BYTE('C'), "'C'");
}
