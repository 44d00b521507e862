// The Open dialog's view of the file system: wildcards, paths and folder listings.
#include "folder_listing.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace win16::files {

namespace {

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

// Glob matching with '*' and '?', without regard to case; backtracks only to the last '*', so it
// runs in time proportional to the product of the lengths at worst.
bool glob(std::string_view p, std::string_view n) {
    std::size_t pi = 0, ni = 0, star = std::string_view::npos, mark = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && lower(p[pi]) == lower(n[ni])))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = ni;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            ni = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool showable(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// A name with its sort key, made once: the name in lower case. Equal keys fall back to the
// bytes, so that the order is total.
struct SortedName {
    std::string key;
    std::string name;
    bool operator<(const SortedName& o) const { return key != o.key ? key < o.key : name < o.name; }
};

SortedName sorted_name(std::string name) {
    std::string key(name);
    for (char& c : key) c = lower(c);
    return {std::move(key), std::move(name)};
}

std::vector<std::string> in_order(std::vector<SortedName>& names) {
    std::sort(names.begin(), names.end());
    std::vector<std::string> out;
    out.reserve(names.size());
    for (SortedName& n : names) out.push_back(std::move(n.name));
    return out;
}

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

}  // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
    if (glob(pattern, name)) return true;
    bool dotless = name.find('.') == std::string_view::npos;
    // DOS gives a name without an extension an empty one: "*.*" and "NAME.*" take it, as does "*.".
    if (dotless && pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
        return glob(pattern.substr(0, pattern.size() - 2), name);
    if (dotless && !pattern.empty() && pattern.back() == '.') return glob(pattern.substr(0, pattern.size() - 1), name);
    return false;
}

bool filter_match(std::string_view patterns, std::string_view name) {
    while (true) {
        std::size_t semi = patterns.find(';');
        std::string_view one = patterns.substr(0, semi);
        while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ') one.remove_suffix(1);
        if (!one.empty() && wildcard_match(one, name)) return true;
        if (semi == std::string_view::npos) return false;
        patterns.remove_prefix(semi + 1);
    }
}

bool has_wildcard(std::string_view text) { return text.find_first_of("*?") != std::string_view::npos; }

std::string resolve(const std::string& folder, std::string_view name) {
    fs::path p = (!name.empty() && name.front() == '/') ? fs::path(name) : fs::path(folder.empty() ? "/" : folder) / name;
    std::string s = p.lexically_normal().generic_string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    // ".." above the root stays at the root, as lexically_normal may leave "/.." parts behind.
    while (s.rfind("/..", 0) == 0 && (s.size() == 3 || s[3] == '/')) s = s.size() == 3 ? "/" : s.substr(3);
    return s.empty() ? "/" : s;
}

std::string_view base_name(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string folder_of(std::string_view path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {};
    return slash == 0 ? std::string("/") : std::string(path.substr(0, slash));
}

Listing read_folder(const std::string& folder, std::string_view patterns) {
    Listing out;
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
    if (!dir) {
        // A folder we may not read lists as empty, as one we may enter but not list.
        if (errno != EACCES) out.error = std::generic_category().message(errno);
        if (folder != "/" && errno == EACCES) out.folders.push_back("..");
        return out;
    }
    std::vector<SortedName> files, folders;
    while (const dirent* e = readdir(dir.get())) {  // an error ends the listing: what was read stays
        std::string_view name = e->d_name;
        if (!showable(name)) continue;
        EntryKind kind = entry_kind(dirfd(dir.get()), *e);
        if (kind == EntryKind::folder)
            folders.push_back(sorted_name(std::string(name)));
        else if (kind == EntryKind::file && filter_match(patterns, name))
            files.push_back(sorted_name(std::string(name)));
    }
    out.files = in_order(files);
    out.folders = in_order(folders);
    if (folder != "/") out.folders.insert(out.folders.begin(), "..");
    return out;
}

Kind kind_of(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return Kind::missing;
    if (ec) return Kind::other;
    if (st.type() == fs::file_type::directory) return Kind::folder;
    if (st.type() == fs::file_type::regular) return Kind::file;
    return Kind::other;
}

}  // namespace win16::files
