// Job names, however hostile, become one plain file name inside the spool folder.
#include <gtest/gtest.h>

#include "drivers/printer/spool_name.h"

namespace win16 {
namespace {

struct NameCase {
    std::string job_name;
    std::string stem;
};

class SpoolStem : public testing::TestWithParam<NameCase> {};

TEST_P(SpoolStem, MakesAPlainName) { EXPECT_EQ(spool_stem(GetParam().job_name), GetParam().stem); }

// "../x" becomes "_x": the slash turns into an underscore and the leading dots go; a name left
// empty becomes "Untitled". The literals are split after \x01 and \x7f because b and d would be
// read as further hex digits, and the name holding a NUL gives its length, 10, or it would end at
// "nul".
INSTANTIATE_TEST_SUITE_P(
    HostileNames, SpoolStem,
    testing::Values(NameCase{"TestDoc", "TestDoc"},
                    NameCase{"../x", "_x"},
                    NameCase{"/etc/passwd", "_etc_passwd"},
                    NameCase{".hidden", "hidden"},
                    NameCase{"..", "Untitled"},
                    NameCase{"", "Untitled"},
                    NameCase{"   ", "Untitled"},
                    NameCase{"a\x01" "b\tc\x7f" "d", "a_b_c_d"},
                    NameCase{std::string("nul\0inside", 10), "nul_inside"},
                    NameCase{"C:\\DOCS\\MEMO.TXT", "C__DOCS_MEMO.TXT"},
                    NameCase{"what? <now> | \"here\" *", "what_ _now_ _ _here_ _"},
                    NameCase{"Report.PDF", "Report"},
                    NameCase{"trailing dots...", "trailing dots"},
                    NameCase{"caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac"},
                    NameCase{"\x81\x8d", "__"},
                    NameCase{std::string(300, 'A'), std::string(spool_stem_limit, 'A')}));

TEST(SpoolStem, CutsLongNamesOnCharacterBoundaries) {
    // Each \xe9 becomes two UTF-8 bytes; an odd limit must not leave half of one behind.
    const std::string stem = spool_stem("x" + std::string(200, '\xe9'));
    EXPECT_LE(stem.size(), spool_stem_limit);
    // One byte for the x and two for each whole character make an odd length, as 1 + 2 * 3 = 7;
    // half a character would make it even.
    EXPECT_EQ(stem.size() % 2, 1u);
    EXPECT_EQ(stem.substr(stem.size() - 2), "\xc3\xa9");
}

// The first file has no number; later ones take theirs in plain decimal before the extension.
TEST(SpoolFileName, NumbersFromTheSecond) {
    EXPECT_EQ(spool_file_name("TestDoc", 1), "TestDoc.pdf");
    EXPECT_EQ(spool_file_name("TestDoc", 2), "TestDoc-2.pdf");
    EXPECT_EQ(spool_file_name("TestDoc", 10), "TestDoc-10.pdf");
}

}  // namespace
}  // namespace win16
