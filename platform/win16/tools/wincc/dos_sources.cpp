// Copies of sources and their headers, under the names their #include lines spell.
#include "dos_sources.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <strings.h>

namespace fs = std::filesystem;

namespace wincc {

namespace {

constexpr std::size_t kMaxFiles = 2000;  // headers copied for one program, at most

bool read_file(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// A #line string literal naming `path`.
std::string quoted(const std::string& path) {
    std::string out = "\"";
    for (char c : path) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string dos_text(std::string text) {
    std::size_t end = text.find('\x1A');
    if (end != std::string::npos) text.resize(end);
    return text;
}

fs::path find_without_case(const fs::path& dir, const std::string& name) {
    fs::path at = dir;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        std::string part = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? name.size() + 1 : end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return {};  // kept within the folders searched
        std::error_code ec;
        fs::path exact = at / part;
        if (fs::exists(exact, ec)) {
            at = exact;
            continue;
        }
        fs::path found;
        for (fs::directory_iterator it(at, ec), end_it; !ec && it != end_it; it.increment(ec)) {
            if (strcasecmp(it->path().filename().c_str(), part.c_str()) == 0) {
                found = it->path();
                break;
            }
        }
        if (found.empty()) return {};
        at = found;
    }
    std::error_code ec;
    return fs::is_regular_file(at, ec) ? at : fs::path();
}

DosSources::DosSources(fs::path work, std::vector<fs::path> include_dirs)
    : work_(std::move(work)), include_dirs_(std::move(include_dirs)) {}

bool DosSources::add(const fs::path& source, fs::path& copy, std::vector<std::string>& options, std::string& error) {
    std::string text;
    if (!read_file(source, text)) {
        error = source.string() + ": cannot read";
        return false;
    }
    fs::path folder = fs::absolute(source).parent_path();
    auto [root, fresh] = roots_.try_emplace(folder, work_ / ("src" + std::to_string(roots_.size())));
    if (fresh) fs::create_directories(root->second);
    copy = root->second / source.filename();
    copy_file(fs::absolute(source), copy);
    // Headers found as spelled come first from the copies, then from the program's own folders.
    options = {"-iquote", folder.string(), "-I", (work_ / "include").string()};
    return true;
}

void DosSources::copy_file(const fs::path& original, const fs::path& copy) {
    if (copied_.size() >= kMaxFiles || !copied_.emplace(copy, true).second) return;
    std::string text;
    if (!read_file(original, text)) return;  // the compiler says what is wrong with it
    text = dos_text(std::move(text));
    std::error_code ec;
    fs::create_directories(copy.parent_path(), ec);
    std::ofstream out(copy, std::ios::binary);
    out << "#line 1 " << quoted(original.string()) << "\n" << text;
    if (!text.empty() && text.back() != '\n') out << "\n";
    out.close();
    follow_includes(text, original, copy);
}

void DosSources::follow_includes(const std::string& text, const fs::path& original, const fs::path& copy) {
    static const std::regex include_line(R"(^[ \t]*#[ \t]*include[ \t]*(["<])([^">\r\n]+)[">])");
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const bool quoted_form = m[1] == "\"";
        const std::string name = m[2];
        if (name.empty() || name[0] == '/') continue;
        fs::path found;
        if (quoted_form) found = find_without_case(original.parent_path(), name);
        for (std::size_t i = 0; found.empty() && i < include_dirs_.size(); ++i)
            found = find_without_case(include_dirs_[i], name);
        if (found.empty()) continue;  // a header of the system, or one the compiler reports missing
        // A quoted include is looked for beside the including file first; an angle one in -I.
        fs::path target = (quoted_form ? copy.parent_path() : work_ / "include") / name;
        copy_file(found, target.lexically_normal());
    }
}

}  // namespace wincc
