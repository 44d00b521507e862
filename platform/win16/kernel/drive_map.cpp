// The session's drives and the MS-DOS names of host files (see drive_map.h).
#include "drive_map.h"

#include "windows_directory.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_map>

namespace fs = std::filesystem;

namespace win16 {

namespace {

// DOS names are ASCII: letters, digits and these marks.
bool dos_char(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-$~!#%&{}()@'`^").find(char(c)) != std::string_view::npos;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// The characters of `s` that a DOS name may hold, upper-cased, at most `n` of them.
std::string alias_part(std::string_view s, std::size_t n) {
    std::string out;
    for (char c : s) {
        if (out.size() == n) break;
        if (dos_char(static_cast<unsigned char>(c))) out += upper(c);
    }
    return out;
}

// The entries of a host folder in byte order, so that aliases come out the same every time.
std::vector<std::string> entries_of(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A set of names that only grows, as views of strings that stay where they are: open addressing
// in one array, so that thousands of names cost no allocation each.
class NameSet {
public:
    explicit NameSet(std::size_t expected) {
        std::size_t size = 16;
        while (size < 2 * expected) size *= 2;
        slots_.resize(size);
    }
    bool contains(std::string_view name) const { return !slots_[slot(name)].empty(); }
    void insert(std::string_view name) {  // a name not in the set, never empty
        slots_[slot(name)] = name;
        if (2 * ++count_ > slots_.size()) grow();
    }

private:
    // The slot holding the name, or the empty one where it would go.
    std::size_t slot(std::string_view name) const {
        std::uint32_t hash = 2166136261u;  // FNV-1a: DOS names are a dozen bytes at most
        for (char c : name) hash = (hash ^ std::uint8_t(c)) * 16777619u;
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (!slots_[i].empty() && slots_[i] != name) i = (i + 1) & mask;
        return i;
    }
    void grow() {
        std::vector<std::string_view> old(slots_.size() * 2);
        old.swap(slots_);
        for (std::string_view name : old)
            if (!name.empty()) slots_[slot(name)] = name;
    }

    std::vector<std::string_view> slots_;
    std::size_t count_ = 0;
};

// BASE~N.EXT: as much of the base as leaves room for the number in eight characters.
std::string alias_name(std::string_view base, std::string_view ext, int number) {
    char digits[16];
    digits[0] = '~';
    const std::size_t n = std::size_t(std::to_chars(digits + 1, digits + sizeof digits, number).ptr - digits);
    std::string name(base.substr(0, n < 8 ? 8 - n : 0));
    name.append(digits, n);
    if (!ext.empty()) {
        name += '.';
        name += ext;
    }
    return name;
}

}  // namespace

// The DOS name of each of a folder's names (given in byte order), index for index: 8.3 names as
// themselves (the first of names that differ only in case), then aliases BASE~N.EXT for the
// rest, N counting up past names already taken. Names only get taken, so each base and extension
// goes on from the number it reached last: thousands of long names cost one pass.
std::vector<std::string> DriveMap::dos_names_among(std::span<const std::string_view> names) {
    std::vector<std::string> out(names.size());
    // The names taken so far, as views of `out`, whose strings stay where they are.
    NameSet taken(names.size());
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string d = dos_file_name(names[i]);
        if (!d.empty() && !taken.contains(d)) {
            out[i] = std::move(d);
            taken.insert(out[i]);
        } else {
            rest.push_back(i);
        }
    }
    std::unordered_map<std::string, int> last_number;  // "BASE.EXT" -> the N given last
    for (std::size_t i : rest) {
        std::string_view n = names[i];
        std::size_t dot = n.find_last_of('.');
        bool has_ext = dot != std::string::npos && dot > 0;
        std::string base = alias_part(n.substr(0, has_ext ? dot : n.size()), 6);
        std::string ext = has_ext ? alias_part(n.substr(dot + 1), 3) : "";
        if (base.empty()) base = "_";
        int& k = last_number[base + "." + ext];
        for (++k;; ++k) {
            std::string d = alias_name(base, ext, k);
            if (!taken.contains(d)) {
                out[i] = std::move(d);
                taken.insert(out[i]);
                break;
            }
        }
    }
    return out;
}

namespace {

std::vector<std::pair<std::string, std::string>> dos_names_of(const std::string& folder) {
    std::vector<std::string> names = entries_of(folder);
    std::vector<std::string> dos = DriveMap::dos_names_among(std::vector<std::string_view>(names.begin(), names.end()));
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) out.emplace_back(std::move(names[i]), std::move(dos[i]));
    return out;
}

// The host entry in `folder` whose DOS name is `name`; empty when none has it.
std::string host_entry(const std::string& folder, const std::string& name) {
    for (const auto& [host, dos] : dos_names_of(folder))
        if (dos == name) return host;
    return {};
}

bool is_folder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string canonical(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

// `path` under `root` (both canonical): the parts after it; nullopt when it is not under it.
std::optional<std::vector<std::string>> parts_under(const std::string& root, const std::string& path) {
    fs::path r(root), p(path);
    auto ri = r.begin(), pi = p.begin();
    for (; ri != r.end(); ++ri, ++pi) {
        if (ri->empty()) continue;  // a trailing separator
        if (pi == p.end() || *ri != *pi) return std::nullopt;
    }
    std::vector<std::string> parts;
    for (; pi != p.end(); ++pi)
        if (!pi->empty() && *pi != ".") parts.push_back(pi->string());
    return parts;
}

}  // namespace

std::string dos_file_name(std::string_view name) {
    std::size_t dot = name.find('.');
    std::size_t base = dot == std::string_view::npos ? name.size() : dot;
    if (base == 0 || base > 8 || (dot != std::string_view::npos && name.size() - dot - 1 > 3)) return {};
    std::string out(name);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i == dot) continue;
        if (!dos_char(static_cast<unsigned char>(out[i]))) return {};
        out[i] = upper(out[i]);
    }
    if (dot != std::string_view::npos && dot + 1 == out.size()) out.pop_back();  // "NAME." is NAME
    return out;
}

DriveMap& DriveMap::get() {
    static DriveMap map;
    return map;
}

DriveMap::DriveMap() = default;

bool DriveMap::map(char letter, const std::string& host_folder, std::string& error) {
    letter = upper(letter);
    if (letter < 'A' || letter > 'Z') {
        error = "a drive is a letter from A to Z";
        return false;
    }
    if (!is_folder(host_folder)) {
        error = "'" + host_folder + "' is not a folder";
        return false;
    }
    std::string host = canonical(host_folder);
    for (Drive& d : drives_)
        if (d.letter == letter) {
            d.host = host;
            return true;
        }
    drives_.push_back({letter, host});
    std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    return true;
}

void DriveMap::clear() {
    drives_.clear();
    defaulted_ = false;
    current_ = "C:\\";
}

void DriveMap::ensure_default() const {
    if (defaulted_) return;
    defaulted_ = true;
    if (drive('C')) return;
    std::error_code ec;
    std::string here = fs::current_path(ec).string();
    if (!ec) {
        drives_.push_back({'C', canonical(here)});
        std::sort(drives_.begin(), drives_.end(), [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    }
}

const DriveMap::Drive* DriveMap::drive(char letter) const {
    for (const Drive& d : drives_)
        if (d.letter == letter) return &d;
    return nullptr;
}

std::string DriveMap::letters() const {
    ensure_default();
    std::string out;
    for (const Drive& d : drives_) out += d.letter;
    return out;
}

std::vector<std::pair<std::string, std::string>> DriveMap::dos_names(const std::string& host_folder) {
    return dos_names_of(host_folder);
}

std::string DriveMap::dos_name(const std::string& host_folder, const std::string& host_name) {
    for (const auto& [host, dos] : dos_names_of(host_folder))
        if (host == host_name) return dos;
    return dos_file_name(host_name);
}

DriveMap::Resolved DriveMap::resolve(std::string_view dos_path) const {
    ensure_default();
    Resolved r;
    std::string path(dos_path);
    std::replace(path.begin(), path.end(), '/', '\\');
    char letter = current_[0];
    if (path.size() >= 2 && path[1] == ':') {
        letter = upper(path[0]);
        path.erase(0, 2);
    }
    // The parts from the root: the current directory's first when the path is relative.
    std::vector<std::string> parts;
    auto add = [&](std::string_view text) {
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = std::min(text.find('\\', start), text.size());
            std::string_view part = text.substr(start, end - start);
            if (part == "..") {
                if (!parts.empty()) parts.pop_back();
            } else if (!part.empty() && part != ".") {
                parts.emplace_back(part);
            }
            start = end + 1;
        }
    };
    if (path.empty() || path[0] != '\\') {
        if (letter == current_[0]) add(std::string_view(current_).substr(2));
    }
    add(path);
    r.dos = std::string(1, letter) + ":\\";
    for (std::string& part : parts) {
        part = dos_file_name(part);
        if (part.empty()) {
            r.error = dos_error::path_not_found;
            return r;
        }
        if (&part != &parts.front()) r.dos += '\\';
        r.dos += part;
    }
    const Drive* d = drive(letter);
    if (!d) {
        r.error = dos_error::invalid_drive;
        return r;
    }
    std::string host = d->host;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i];
        bool last = i + 1 == parts.size();
        if (letter == 'C' && i == 0 && name == "WINDOWS" && !WindowsDirectory::get().host_path().empty()) {
            host = WindowsDirectory::get().host_path();
            continue;
        }
        std::string entry = host_entry(host, name);
        if (!last && (entry.empty() || !is_folder(host + "/" + entry))) {
            r.error = dos_error::path_not_found;
            return r;
        }
        host += "/" + (entry.empty() ? name : entry);
    }
    r.host = host;
    return r;
}

std::optional<std::string> DriveMap::dos_path(const std::string& host_path) const {
    ensure_default();
    std::string path = canonical(host_path);
    auto spell = [&](std::string dos, std::string host, const std::vector<std::string>& parts) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i) dos += '\\';
            dos += dos_name(host, parts[i]);
            host += "/" + parts[i];
        }
        return dos;
    };
    const std::string& windows = WindowsDirectory::get().host_path();
    if (!windows.empty())
        if (auto parts = parts_under(canonical(windows), path))
            return spell(parts->empty() ? "C:\\WINDOWS" : "C:\\WINDOWS\\", canonical(windows), *parts);
    for (const Drive& d : drives_)
        if (auto parts = parts_under(d.host, path)) return spell(std::string(1, d.letter) + ":\\", d.host, *parts);
    return std::nullopt;
}

bool DriveMap::set_current_directory(std::string_view dos_path) {
    Resolved r = resolve(dos_path);
    if (r.error || !is_folder(r.host)) return false;
    current_ = r.dos;
    if (current_.back() != '\\') current_ += '\\';
    return true;
}

}  // namespace win16
