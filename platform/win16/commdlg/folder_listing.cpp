// The Open dialog's view of the file system: wildcards, paths and folder listings.
#include "folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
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

bool name_order(const std::string& a, const std::string& b) {
    auto la = [](char c) { return lower(c); };
    std::string ka(a.size(), ' '), kb(b.size(), ' ');
    std::transform(a.begin(), a.end(), ka.begin(), la);
    std::transform(b.begin(), b.end(), kb.begin(), la);
    return ka != kb ? ka < kb : a < b;
}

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

Listing read_folder(const std::string& folder, std::string_view patterns, const ListingLimits& limits) {
    Listing out;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        out.error = ec.message();
        return out;
    }
    std::size_t looked = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;  // what was read so far stays listed
        if (++looked > limits.entries) {
            out.truncated = true;
            break;
        }
        std::string name = it->path().filename().string();
        if (!showable(name)) continue;
        std::error_code kind_ec;
        if (it->is_directory(kind_ec)) {
            if (out.folders.size() < limits.shown) out.folders.push_back(std::move(name));
            else out.truncated = true;
        } else if (it->is_regular_file(kind_ec) && filter_match(patterns, name)) {
            if (out.files.size() < limits.shown) out.files.push_back(std::move(name));
            else out.truncated = true;
        }
    }
    std::sort(out.files.begin(), out.files.end(), name_order);
    std::sort(out.folders.begin(), out.folders.end(), name_order);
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
