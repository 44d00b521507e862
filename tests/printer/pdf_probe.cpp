// pdftotext's bounding-box output parsed into pages and words.
#include "pdf_probe.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace printer_test {
namespace {

// Gathers what the command writes to its standard output. The exit status is not looked at, so a
// command that cannot start or fails early shows up as empty or short output.
std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) out.append(buf.data(), n);
    ::pclose(pipe);
    return out;
}

// Inside single quotes the shell takes everything literally except the quote itself. That one
// closes the string, adds an escaped quote and opens it again, so it's becomes 'it'\''s'.
std::string quoted(const std::filesystem::path& p) {
    std::string q = "'";
    for (char c : p.string()) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string unescape(std::string s) {
    // The ampersand entity comes last: decoded first, "&amp;lt;" would turn into "&lt;" and then
    // wrongly into "<".
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (auto [from, to] : entities)
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::string(from).size(), to);
    return s;
}

}  // namespace

std::vector<Page> read_pdf(const std::filesystem::path& pdf) {
    // The "-" sends the result to standard output, where run() picks it up, and error messages are
    // dropped.
    const std::string html = run("pdftotext -bbox " + quoted(pdf) + " - 2>/dev/null");
    std::vector<Page> pages;
    // One pattern for both, so that words fall to the page they follow.
    static const std::regex element(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re"
        R"re(|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), element); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // Groups 1 and 2 belong to the page alternative and 3 to 7 to the word alternative, so
        // group 1 tells which one matched.
        if (m[1].matched) {
            pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        } else if (!pages.empty()) {
            // The groups come as x min, y min, x max, y max, text, while Word wants its text
            // first.
            pages.back().words.push_back({unescape(m[7]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[6])});
        }
    }
    return pages;
}

std::vector<std::string> folder_entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code the iterator of a folder that cannot be opened equals the end, so the
    // list is empty and nothing is thrown.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "printer-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place. If it fails, path_ stays empty, which
    // a fixture can check.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // A test may have taken the write permission away, and without it the folder's contents could
    // not be removed. Errors go into ec, because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace printer_test
