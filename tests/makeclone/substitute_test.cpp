// Unit tests of the substitution routines, as tables of cases.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "makeclone.h"

namespace {

// A text buffer of exactly TEXT_SIZE bytes on the heap, so a write past it is caught at once.
struct TextBuffer {
    std::unique_ptr<char[]> bytes = std::make_unique<char[]>(TEXT_SIZE);
    explicit TextBuffer(const std::string& text) { std::memcpy(bytes.get(), text.data(), text.size() + 1); }
    char* get() { return bytes.get(); }
};

struct Replacement {
    const char* text;
    const char* old_name;
    const char* new_name;
    const char* expected;
};

const Replacement REPLACEMENTS[] = {
    {"all: prog.exe", "inp", "bm", "all: prog.exe"},               // no occurrence
    {"inp.obj inp", "inp", "bm", "bm.obj bm"},                     // at the very start and end
    {"aaa", "aa", "b", "ba"},                                       // leftmost, no overlap
    {"inp.obj", "inp", "inpinp", "inpinp.obj"},                    // inserted text not searched again
    {"inp.obj inp.exe", "inp", "", ".obj .exe"},                   // an empty new name deletes
    {"xin", "inp", "bm", "xin"},                                    // too few characters remain
    {"inp INP Inp", "inp", "bm", "bm INP Inp"},                    // case is exact
    {"inp INP Inp", "INP", "BM", "inp BM Inp"},
    {"inp.mak", "", "bm", "inp.mak"},                              // an empty old name changes nothing
    {"", "inp", "bm", ""},
    {"\xe9inp\xe9", "inp", "bm", "\xe9" "bm\xe9"},               // bytes above 0x7F are plain bytes
};

void PrintTo(const Replacement& r, std::ostream* os)
{
    *os << '"' << r.text << "\" " << r.old_name << " -> " << r.new_name;
}

class ReplaceAll : public testing::TestWithParam<Replacement> {};

TEST_P(ReplaceAll, ReplacesEveryOccurrence)
{
    const Replacement& r = GetParam();
    TextBuffer text(r.text);
    const int length = replaced_length(text.get(), r.old_name, r.new_name);
    replace_all(text.get(), r.old_name, r.new_name);
    EXPECT_STREQ(text.get(), r.expected);
    EXPECT_EQ(length, static_cast<int>(std::strlen(r.expected)));
}

INSTANTIATE_TEST_SUITE_P(Table, ReplaceAll, testing::ValuesIn(REPLACEMENTS));

TEST(ReplaceAllLimits, StopsAtTheFirstZeroByte)
{
    TextBuffer text("inp");
    std::memcpy(text.get() + 4, "inp", 4);  // a second text behind the zero byte
    replace_all(text.get(), "inp", "bm");
    EXPECT_STREQ(text.get(), "bm");
    EXPECT_STREQ(text.get() + 4, "inp");
}

TEST(ReplaceAllLimits, ResultOf999CharactersFits)
{
    TextBuffer text(std::string(995, 'x') + "inp");
    EXPECT_EQ(replaced_length(text.get(), "inp", "bmxx"), TEXT_SIZE - 1);
    replace_all(text.get(), "inp", "bmxx");
    EXPECT_EQ(std::string(text.get()), std::string(995, 'x') + "bmxx");
}

TEST(ReplaceAllLimits, LongerResultIsReportedAndNeverWrittenPastTheBuffer)
{
    const std::string original = std::string(500, 'x') + std::string(499, 'a');
    TextBuffer text(original);
    EXPECT_EQ(replaced_length(text.get(), "a", "bbb"), TEXT_SIZE);
    EXPECT_EQ(replaced_length(text.get(), "x", "yy"), TEXT_SIZE);
    replace_all(text.get(), "a", "bbb");
    EXPECT_EQ(std::strlen(text.get()), static_cast<std::size_t>(TEXT_SIZE - 1));
}

TEST(MatchesAt, ComparesTheFirstNCharacters)
{
    EXPECT_EQ(matches_at("inp.mak", "inp", 3), 1);
    EXPECT_EQ(matches_at("inp.mak", "inpx", 3), 1);
    EXPECT_EQ(matches_at("in", "inp", 3), 0);   // stops at the text's zero byte
    EXPECT_EQ(matches_at("Inp", "inp", 3), 0);
    EXPECT_EQ(matches_at("", "inp", 0), 1);
}

TEST(CopyUpper, RaisesOnlyTheLettersAToZ)
{
    const std::pair<const char*, const char*> cases[] = {
        {"inp", "INP"}, {"a1_z", "A1_Z"}, {"", ""}, {"Mixed.Case", "MIXED.CASE"},
        {"\xe9t\xe9", "\xe9T\xe9"}, {"`{@[", "`{@["},
    };
    for (const auto& [source, expected] : cases) {
        char destination[PATH_SIZE];
        std::memset(destination, '#', sizeof destination);
        copy_upper(destination, source);
        EXPECT_STREQ(destination, expected);
    }
}

}  // namespace
