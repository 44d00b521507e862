// MS-DOS names for the host's files. Drives are host folders (`win --drive C=DIR`; C: is the
// folder `win` was started in unless mapped), C:\WINDOWS is always the session's Windows
// directory, and a host name that is no 8.3 name is known by an alias (LONGNA~1.TXT). A DOS path
// never leads out of its drive: ".." at a drive's root stays there, as MS-DOS keeps it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace win16 {

// MS-DOS error codes, as OpenFile's nErrCode reports them.
namespace dos_error {
constexpr int file_not_found = 2;
constexpr int path_not_found = 3;
constexpr int too_many_open_files = 4;
constexpr int access_denied = 5;
constexpr int invalid_handle = 6;
constexpr int invalid_drive = 15;
}  // namespace dos_error

class DriveMap {
public:
    static DriveMap& get();

    // Maps a drive letter to a host folder; false, with the reason, when it is no folder.
    bool map(char letter, const std::string& host_folder, std::string& error);
    // Forgets every drive, for a fresh session in tests.
    void clear();

    // A DOS path taken apart: its fully qualified DOS name ("C:\DIR\FILE.TXT") and the host path
    // it names. A last part that does not exist yet names the upper-cased name in its folder;
    // a folder on the way that does not exist is path_not_found.
    struct Resolved {
        std::string dos;
        std::string host;
        int error = 0;  // a dos_error code; 0 when resolved
    };
    Resolved resolve(std::string_view dos_path) const;

    // The DOS path of a host path under a drive (or the Windows directory); nullopt outside them.
    std::optional<std::string> dos_path(const std::string& host_path) const;

    // The DOS name that a host name has in `host_folder`: itself upper-cased when it is an 8.3
    // name no other entry already has, else an alias unique in that folder.
    static std::string dos_name(const std::string& host_folder, const std::string& host_name);
    // Every entry of `host_folder` with its DOS name (host name, DOS name), in one reading.
    static std::vector<std::pair<std::string, std::string>> dos_names(const std::string& host_folder);
    // The same for a folder's entries already read: every one of them, sorted in byte order; the
    // DOS name of each, index for index.
    static std::vector<std::string> dos_names_among(std::span<const std::string_view> sorted_host_names);

    // The current directory, fully qualified ("C:\"); relative paths start from it.
    const std::string& current_directory() const { return current_; }
    bool set_current_directory(std::string_view dos_path);

    // The letters of the mapped drives, in order ("C" by default).
    std::string letters() const;

private:
    DriveMap();
    struct Drive {
        char letter;
        std::string host;
    };
    const Drive* drive(char letter) const;
    void ensure_default() const;

    mutable std::vector<Drive> drives_;
    mutable bool defaulted_ = false;
    std::string current_ = "C:\\";
};

// The 8.3 form of a name, upper-cased; empty when it is none.
std::string dos_file_name(std::string_view name);

}  // namespace win16
