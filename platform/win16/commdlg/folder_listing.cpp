// The file dialogs' view of a folder: one readdir, DOS names for every entry, then the lists.
#include "folder_listing.h"

#include "controls/dos_folders.h"
#include "drive_map.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace win16::files {

namespace {

enum class EntryKind { file, folder, other };

// The entry's kind from the directory itself where it says; links are followed.
EntryKind entry_kind(int dir_fd, const dirent& e) {
    if (e.d_type == DT_REG) return EntryKind::file;
    if (e.d_type == DT_DIR) return EntryKind::folder;
    if (e.d_type != DT_LNK && e.d_type != DT_UNKNOWN) return EntryKind::other;
    struct stat st {};
    if (fstatat(dir_fd, e.d_name, &st, 0) != 0) return EntryKind::other;  // e.g. a dangling link
    if (S_ISREG(st.st_mode)) return EntryKind::file;
    if (S_ISDIR(st.st_mode)) return EntryKind::folder;
    return EntryKind::other;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// DOS names are ASCII.
std::string lowered(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

bool filter_match(std::string_view patterns, std::string_view name) {
    while (true) {
        std::size_t semi = patterns.find(';');
        std::string_view one = patterns.substr(0, semi);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (!one.empty() && dos::wildcard_match(one, name)) return true;
        if (semi == std::string_view::npos) return false;
        patterns.remove_prefix(semi + 1);
    }
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::optional<Listing> read_folder(const std::string& host_folder, std::string_view patterns) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(host_folder.c_str()));
    if (!dir) return std::nullopt;
    struct Entry {
        std::string name;
        EntryKind kind;
        bool operator<(const Entry& o) const { return name < o.name; }
    };
    std::vector<Entry> entries;
    while (const dirent* e = readdir(dir.get())) {  // an error ends the listing: what was read stays
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        // Hidden entries take part in the DOS names, as DriveMap gives them, but are never listed.
        entries.push_back({std::string(name), name.front() == '.' ? EntryKind::other : entry_kind(dirfd(dir.get()), *e)});
    }
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (Entry& e : entries) names.push_back(std::move(e.name));
    std::vector<std::string> dos = DriveMap::dos_names_among(names);
    const bool every_file = patterns == "*.*" || patterns == "*";
    Listing out;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == EntryKind::folder)
            out.folders.push_back(lowered(std::move(dos[i])));
        else if (entries[i].kind == EntryKind::file && (every_file || filter_match(patterns, dos[i])))
            out.files.push_back(lowered(std::move(dos[i])));
    }
    // The DOS names are their own sort keys: lower case, and unique in the folder.
    std::sort(out.files.begin(), out.files.end());
    std::sort(out.folders.begin(), out.folders.end());
    return out;
}

}  // namespace win16::files
