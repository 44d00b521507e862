// The session's Windows directory, made private to the user (mode 0700) under the temporary folder.
#include "windows_directory.h"

#include "drive_map.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace win16 {

namespace {

// WIN.INI's sections as a fresh install writes them.
constexpr char kWinIni[] =
    "[windows]\r\n"
    "load=\r\n"
    "run=\r\n"
    "Beep=yes\r\n"
    "Spooler=yes\r\n"
    "NullPort=None\r\n"
    "device=\r\n"
    "BorderWidth=3\r\n"
    "KeyboardSpeed=31\r\n"
    "CursorBlinkRate=530\r\n"
    "DoubleClickSpeed=452\r\n"
    "Programs=com exe bat pif\r\n"
    "Documents=\r\n"
    "DeviceNotSelectedTimeout=15\r\n"
    "TransmissionRetryTimeout=45\r\n"
    "swapdisk=\r\n"
    "\r\n"
    "[intl]\r\n"
    "sLanguage=enu\r\n"
    "sCountry=United States\r\n"
    "iCountry=1\r\n"
    "iDate=0\r\n"
    "iTime=0\r\n"
    "iTLZero=0\r\n"
    "iCurrency=0\r\n"
    "iCurrDigits=2\r\n"
    "iNegCurr=0\r\n"
    "iLzero=1\r\n"
    "iDigits=2\r\n"
    "iMeasure=1\r\n"
    "s1159=AM\r\n"
    "s2359=PM\r\n"
    "sCurrency=$\r\n"
    "sThousand=,\r\n"
    "sDecimal=.\r\n"
    "sDate=/\r\n"
    "sTime=:\r\n"
    "sList=,\r\n"
    "sShortDate=M/d/yy\r\n"
    "sLongDate=dddd, MMMM dd, yyyy\r\n"
    "\r\n"
    "[fonts]\r\n"
    "Arial (TrueType)=ARIAL.FOT\r\n"
    "Courier New (TrueType)=COUR.FOT\r\n"
    "Times New Roman (TrueType)=TIMES.FOT\r\n"
    "Symbol (TrueType)=SYMBOL.FOT\r\n"
    "Wingdings (TrueType)=WINGDING.FOT\r\n"
    "MS Sans Serif 8,10,12,14,18,24 (VGA res)=SSERIFE.FON\r\n"
    "MS Serif 8,10,12,14,18,24 (VGA res)=SERIFE.FON\r\n"
    "Courier 10,12,15 (VGA res)=COURE.FON\r\n"
    "Symbol 8,10,12,14,18,24 (VGA res)=SYMBOLE.FON\r\n"
    "Small Fonts (VGA res)=SMALLE.FON\r\n"
    "Roman (All res)=ROMAN.FON\r\n"
    "Script (All res)=SCRIPT.FON\r\n"
    "Modern (All res)=MODERN.FON\r\n";

std::string upper(std::string s) {
    // The cast matters where char is signed: a byte of 0x80 or above would reach toupper as a
    // negative int, which is undefined.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

WindowsDirectory& WindowsDirectory::get() {
    // Built on the first call and destroyed at normal program exit, which is when the destructor
    // removes the folder.
    static WindowsDirectory directory;
    return directory;
}

// An empty path_ means no folder was made, so there is nothing to remove. The error_code overload
// keeps a failed removal from throwing out of the destructor, which would end the process.
WindowsDirectory::~WindowsDirectory() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

const std::string& WindowsDirectory::host_path() {
    if (tried_) return path_;
    // Set before the attempt, so that a failure is remembered too: later calls return the empty
    // path_ and don't try again.
    tried_ = true;
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "win16-windows-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable, NUL-terminated copy of the
    // pattern.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // ec is tested first: without a temporary folder the pattern would be a relative path, and
    // mkdtemp would create it in the current directory.
    if (ec || !mkdtemp(buf.data())) return path_;  // mkdtemp makes it 0700
    path_ = buf.data();
    std::ofstream(path_ + "/WIN.INI", std::ios::binary) << kWinIni;
    std::filesystem::create_directory(path_ + "/SYSTEM", ec);
    std::filesystem::create_directory(path_ + "/TEMP", ec);
    return path_;
}

// For "C:\windows\game.ini" the last separator is at 10, the folder upper-cases to "C:\WINDOWS"
// and matches, and "game.ini" goes on to dos_file_name. "C:\WINDOWS\SYSTEM\X.INI", "\X.INI" and
// "C:/WINDOWS/X.INI" are refused, since the folder must match with its backslashes.
std::optional<std::string> WindowsDirectory::profile_path(const std::string& dos_name) {
    std::string name = dos_name;
    std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) {
        // Only the Windows directory itself, as C:\WINDOWS or \WINDOWS.
        std::string folder = upper(name.substr(0, slash));
        if (folder != kDosName && folder != "\\WINDOWS") return std::nullopt;
        name.erase(0, slash + 1);
    }
    name = dos_file_name(name);
    // The name is tested first, so a refused one doesn't create the directory. The host_path()
    // call also fills path_, which the next line reads.
    if (name.empty() || host_path().empty()) return std::nullopt;
    return path_ + "/" + name;
}

}  // namespace win16
