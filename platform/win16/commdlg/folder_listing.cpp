// The file dialogs' view of a folder: one readdir, DOS names for every entry, then the lists.
#include "folder_listing.h"

#include "controls/dos_folders.h"
#include "drive_map.h"

#include <algorithm>
#include <cstdint>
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

namespace {

// The first 16 bytes of a name as two numbers that order as the bytes do (a shorter name first):
// a sort compares these, and the names only when they tie.
struct SortKey {
    std::uint64_t high = 0, low = 0;
    std::uint32_t index = 0;
};

SortKey sort_key(std::string_view name, std::size_t index) {
    SortKey key;
    key.index = std::uint32_t(index);
    for (std::size_t i = 0; i < 16 && i < name.size(); ++i) {
        const std::uint64_t byte = std::uint8_t(name[i]);
        if (i < 8) key.high |= byte << (56 - 8 * i);
        else key.low |= byte << (56 - 8 * (i - 8));
    }
    return key;
}

// The names' order in bytes, as indexes into them; each name's key made once.
std::vector<std::size_t> byte_order(const std::vector<std::string_view>& names) {
    std::vector<SortKey> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) keys.push_back(sort_key(names[i], i));
    std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.high != b.high) return a.high < b.high;
        if (a.low != b.low) return a.low < b.low;
        return names[a.index] < names[b.index];
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const SortKey& k : keys) order.push_back(k.index);
    return order;
}

// The names sorted, moved out of `names`.
std::vector<std::string> sorted(std::vector<std::string>&& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (std::size_t i : byte_order(std::vector<std::string_view>(names.begin(), names.end())))
        out.push_back(std::move(names[i]));
    return out;
}

}  // namespace

std::optional<Listing> read_folder(const std::string& host_folder, std::string_view patterns) {
    std::unique_ptr<DIR, DirCloser> dir(opendir(host_folder.c_str()));
    if (!dir) return std::nullopt;
    // The names one after another in one string, each entry its place there: no allocation each.
    std::string pool;
    struct Entry {
        std::size_t at, size;
        EntryKind kind;
    };
    std::vector<Entry> entries;
    while (const dirent* e = readdir(dir.get())) {  // an error ends the listing: what was read stays
        std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        // Hidden entries take part in the DOS names, as DriveMap gives them, but are never listed.
        entries.push_back({pool.size(), name.size(), name.front() == '.' ? EntryKind::other : entry_kind(dirfd(dir.get()), *e)});
        pool += name;
    }
    std::vector<std::string_view> names;
    names.reserve(entries.size());
    for (const Entry& e : entries) names.push_back(std::string_view(pool).substr(e.at, e.size));
    const std::vector<std::size_t> order = byte_order(names);
    std::vector<std::string_view> in_order;
    in_order.reserve(order.size());
    for (std::size_t i : order) in_order.push_back(names[i]);
    std::vector<std::string> dos = DriveMap::dos_names_among(in_order);
    const bool every_file = patterns == "*.*" || patterns == "*";
    std::vector<std::string> files, folders;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const EntryKind kind = entries[order[i]].kind;
        if (kind == EntryKind::folder)
            folders.push_back(lowered(std::move(dos[i])));
        else if (kind == EntryKind::file && (every_file || filter_match(patterns, dos[i])))
            files.push_back(lowered(std::move(dos[i])));
    }
    // The DOS names are unique in the folder.
    return Listing{sorted(std::move(files)), sorted(std::move(folders))};
}

}  // namespace win16::files
