// The host's folders seen through MS-DOS for the lists: names, attributes and wildcards over the
// session's drive map.
#include "dos_folders.h"

#include "drive_map.h"

#include <algorithm>
#include <cctype>
#include <sys/stat.h>

namespace win16::dos {

namespace {

// Turns a DOS file pattern into the items of a directory list. list() splits the pattern at its
// last separator, has the drive map resolve the folder part, reads that host folder into entries
// with lower-case names and attribute bits, and leaves dir_items() to choose and bracket them.
// Names and patterns are compared as lower-case fields of 8 and 3 characters. The current
// directory is state of the drive map, so what names_folder() and list() make of a relative
// pattern depends on the last change_directory().
char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lower(c);
    return out;
}

// A part of a name as a DOS file control block holds it: `width` characters, '*' spread as '?'
// over the rest, blanks after.
std::string fcb_part(std::string_view part, std::size_t width) {
    std::string out;
    for (char c : part) {
        if (out.size() == width) break;
        if (c == '*') {
            out.resize(width, '?');
            break;
        }
        out += lower(c);
    }
    out.resize(width, ' ');
    return out;
}

std::string fcb_name(std::string_view name) {
    // The first dot divides the name, so "*.*" becomes eleven '?' and also matches a name without
    // extension, whose last three places are blanks.
    std::size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    return fcb_part(base, 8) + fcb_part(ext, 3);
}

bool is_folder(const std::string& host) {
    struct stat st {};
    return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A file pattern's folder part and its last part ("sub\\*.c": "sub\\", "*.c").
std::pair<std::string, std::string> split(std::string_view file_pattern) {
    std::string text(file_pattern);
    std::replace(text.begin(), text.end(), '/', '\\');
    // A colon cuts as well, so "c:*.txt" gives "c:" and "*.txt"; the separator stays with the
    // folder part.
    std::size_t cut = text.find_last_of("\\:");
    if (cut == std::string::npos) return {{}, text};
    return {text.substr(0, cut + 1), text.substr(cut + 1)};
}

}  // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    std::string p = fcb_name(pattern), n = fcb_name(name);
    // fcb_name() makes both strings 11 characters long, so one index serves for both.
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

std::optional<std::vector<Entry>> read_host_folder(const std::string& host_folder, bool below_root) {
    if (!is_folder(host_folder)) return std::nullopt;
    std::vector<Entry> out;
    for (const auto& [host, dos] : DriveMap::dos_names(host_folder)) {
        struct stat st {};
        if (stat((host_folder + "/" + host).c_str(), &st) != 0) continue;  // e.g. a dangling link
        BYTE hidden_bit = host.front() == '.' ? hidden : 0;
        if (S_ISDIR(st.st_mode))
            out.push_back({lowered(dos), BYTE(directory | hidden_bit)});
        else if (S_ISREG(st.st_mode))
            out.push_back({lowered(dos), BYTE(hidden_bit | ((st.st_mode & S_IWUSR) ? 0 : read_only))});
    }
    // The sort comes before ".." is put in front; sorted along with the rest, it would fall behind
    // a name such as "-a.txt".
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (below_root) out.insert(out.begin(), {"..", directory});
    return out;
}

std::vector<std::string> dir_items(const std::vector<Entry>& entries, std::string_view pattern, UINT flags,
                                   std::string_view drive_letters) {
    const BYTE special = read_only | hidden | system;
    const BYTE asked = BYTE(flags & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_ARCHIVE));
    bool exclusive = (flags & DDL_EXCLUSIVE) != 0;
    std::vector<std::string> out;
    for (const Entry& e : entries) {
        if (e.attributes & directory) continue;
        // Every special attribute of a file must have been asked for: a hidden read-only file
        // (0x03) with DDL_READONLY alone leaves 0x02 and is dropped. DDL_EXCLUSIVE also drops
        // files that have none of the asked bits, such as a plain file with attributes 0.
        bool listed = (e.attributes & special & ~asked) == 0 && (!exclusive || (e.attributes & asked) != 0);
        if (listed && wildcard_match(pattern, e.name)) out.push_back(e.name);
    }
    // Folders are listed whatever the pattern, so that one can move through them; hidden ones
    // only when asked for.
    if (flags & DDL_DIRECTORY)
        for (const Entry& e : entries)
            if ((e.attributes & directory) && (e.attributes & special & ~asked) == 0) out.push_back("[" + e.name + "]");
    if (flags & DDL_DRIVES)
        for (char letter : drive_letters) out.push_back(std::string("[-") + lower(letter) + "-]");
    return out;
}

bool names_folder(std::string_view file_pattern) {
    if (file_pattern.empty() || file_pattern.find_first_of("*?") != std::string_view::npos) return false;
    DriveMap::Resolved r = DriveMap::get().resolve(file_pattern);
    return r.error == 0 && is_folder(r.host);
}

std::string current_directory() {
    std::string dir = lowered(DriveMap::get().current_directory());
    // Three characters are a drive's root, "c:\", which must keep its backslash; "c:\sub\" loses
    // it.
    if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
    return dir;
}

bool change_directory(std::string_view dos_folder) { return DriveMap::get().set_current_directory(dos_folder); }

std::optional<std::vector<std::string>> list(std::string_view file_pattern, UINT flags) {
    auto [folder, pattern] = split(file_pattern);
    DriveMap::Resolved r = DriveMap::get().resolve(folder);
    if (r.error) return std::nullopt;
    // A resolved DOS path longer than the three characters of "c:\" lies below the root, and its
    // list then begins with "..".
    std::optional<std::vector<Entry>> entries = read_host_folder(r.host, r.dos.size() > 3);
    if (!entries) return std::nullopt;
    // A pattern that ends in a separator, such as "sub\", has no last part and lists every name.
    return dir_items(*entries, pattern.empty() ? "*.*" : pattern, flags, DriveMap::get().letters());
}

}  // namespace win16::dos
