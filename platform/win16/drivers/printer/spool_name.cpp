// Making job names safe as file names.
#include "spool_name.h"

#include <algorithm>
#include <cctype>

#include "ansi_text.h"

namespace win16 {
namespace {

// Characters replaced: separators of this system and of DOS, and those that other file
// systems refuse, so that a spool folder can be copied anywhere.
bool is_unsafe(char c) {
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    }
}

bool ends_with_pdf(const std::string& s) {
    if (s.size() < 4) return false;
    std::string tail = s.substr(s.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".pdf";
}

// Cuts at most limit bytes without splitting a UTF-8 sequence.
void truncate_utf8(std::string& s, std::size_t limit) {
    if (s.size() <= limit) return;
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    s.resize(cut);
}

void trim(std::string& s) {
    const auto first = s.find_first_not_of(". ");
    if (first == std::string::npos) {
        s.clear();
        return;
    }
    s.erase(0, first);
    s.erase(s.find_last_not_of(". ") + 1);
}

}  // namespace

std::string spool_stem(std::string_view job_name) {
    std::string ansi(job_name);
    std::replace_if(ansi.begin(), ansi.end(), is_unsafe, '_');
    std::string stem = ansi_to_utf8(ansi, U'_');
    trim(stem);
    if (ends_with_pdf(stem)) {
        stem.resize(stem.size() - 4);
        trim(stem);
    }
    truncate_utf8(stem, spool_stem_limit);
    trim(stem);
    return stem.empty() ? "Untitled" : stem;
}

std::string spool_file_name(const std::string& stem, std::uint64_t n) {
    return n <= 1 ? stem + ".pdf" : stem + "-" + std::to_string(n) + ".pdf";
}

}  // namespace win16
