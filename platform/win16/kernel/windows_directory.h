// The session's Windows directory: a folder of its own on the host, made when first asked for and
// removed when the session ends, holding the INI files of a fresh Windows 3.1 install. Programs
// know it as C:\WINDOWS; nothing is ever written outside it.
#pragma once

#include <optional>
#include <string>

namespace win16 {

class WindowsDirectory {
public:
    static WindowsDirectory& get();
    ~WindowsDirectory();

    static constexpr const char* kDosName = "C:\\WINDOWS";
    static constexpr const char* kDosSystemName = "C:\\WINDOWS\\SYSTEM";

    // The host path of an INI file that a program names ("WIN.INI", "game.ini" or
    // "C:\WINDOWS\GAME.INI"), upper-cased; nothing for any other folder or a name that is no
    // MS-DOS file name.
    std::optional<std::string> profile_path(const std::string& dos_name);
    // The folder on the host; empty when it could not be made.
    const std::string& host_path();

private:
    WindowsDirectory() = default;
    std::string path_;
    bool tried_ = false;
};

}  // namespace win16
