// The page's data keeps every line's text as it was: bytes that JSON or the page's markup would
// read as something else are escaped wherever they fall in a line, short or long.
#include "trace_page.h"

#include "session_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The JSON string of `s` as the page writes it: quotes, backslashes and newlines by their
// escapes, other control bytes and < > & as \u00XX.
std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"') out += "\\\"";
        else if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", c);
            out += hex;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

TEST(PageText, EveryByteThatNeedsAnEscapeIsEscapedWhereverItFalls) {
    // Lines of 1 to 40 bytes with one such byte at each place, and lines of them only.
    std::vector<std::string> lines;
    for (char special : {'"', '\\', '\n', '\t', '\x01', '<', '>', '&'})
        for (std::size_t size = 1; size <= 40; ++size)
            for (std::size_t at = 0; at < size; ++at) {
                std::string line(size, 'a' + char(size % 26));
                line[at] = special;
                lines.push_back(line);
            }
    lines.push_back(std::string(37, '<'));
    lines.push_back("</script><b>&amp;</b>\"\\\"");
    win16::TracePage page("page");
    for (const std::string& line : lines) page.note(line);
    win16::test::ScratchFolder folder;
    std::string error;
    ASSERT_TRUE(page.write(folder / "page.html", error)) << error;
    std::optional<std::string> html = folder.read("page.html");
    ASSERT_TRUE(html);
    // Each line is a call of the first section, in order: [id,"TEXT","",4,-1,...].
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string expected = "[" + std::to_string(i) + "," + json(lines[i]) + ",\"\",4,";
        std::size_t found = html->find(expected, at);
        ASSERT_NE(found, std::string::npos) << "line " << i << ": " << json(lines[i]);
        at = found + expected.size();
    }
}

}  // namespace
