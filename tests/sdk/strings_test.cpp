// KERNEL's and USER's string functions as a program calls them: wsprintf's conversions with
// Windows 3.1's 16-bit int, lstrcmp's dictionary order, the Windows character set's cases.
#include <windows.h>

#include <gtest/gtest.h>

#include "trace.h"

#include <cstdio>

#include <string>

namespace {

// Keeps wsprintf's return value apart from the text, which ends at the first NUL in the buffer, so
// a test can check the count and the text separately.
struct Formatted {
    std::string made;
    int length;
};

template <class... A>
Formatted format(const char* fmt, A... args) {
    // Larger than the 1024 bytes wsprintf may write, so the truncation test meets wsprintf's own
    // limit before the buffer's end.
    char buffer[1100];
    int n = wsprintf(buffer, fmt, args...);
    return {buffer, n};
}

TEST(Wsprintf, ConvertsAsWindows31Does) {
    EXPECT_EQ(format("%d", 0xFFFF).made, "-1");  // an int is 16 bits
    // Only the low word counts: 0x12345 keeps 0x2345, which is 9029.
    EXPECT_EQ(format("%u", 0x12345).made, "9029");
    // -70000 does not fit in 16 bits; the l makes wsprintf take the whole 32-bit value.
    EXPECT_EQ(format("%ld", LONG(-70000)).made, "-70000");
    EXPECT_EQ(format("%lu", DWORD(4000000000u)).made, "4000000000");
    EXPECT_EQ(format("%04X|%x|%#x|%lX", 0xBEEF, 0xAB, 0xAB, DWORD(0xDEADBEEF)).made, "BEEF|ab|0xab|DEADBEEF");
    // The width counts the sign: %05d gives -42 two zeros, five characters in all. A precision
    // pads with zeros to a number of digits.
    EXPECT_EQ(format("[%5d][%-5d][%05d][%.3d]", 42, 42, -42, 7).made, "[   42][42   ][-0042][007]");
    EXPECT_EQ(format("[%s][%.2s][%6s][%-6s]", "abc", "abc", "abc", "abc").made, "[abc][ab][   abc][abc   ]");
    EXPECT_EQ(format("%c%c 100%%", 'o', 'k').made, "ok 100%");
    EXPECT_EQ(format("%q stays", 1).made, "%q stays");  // no such conversion
    Formatted f = format("%d lines", 3);
    EXPECT_EQ(f.length, 7);
}

TEST(Wsprintf, WritesAtMost1024BytesWithTheNul) {
    std::string wide(2000, 'x');
    Formatted f = format("%s", wide.c_str());
    // 1023 characters and the NUL make 1024 bytes; the returned length leaves the NUL out.
    EXPECT_EQ(f.length, 1023);
    EXPECT_EQ(f.made.size(), 1023u);
}

TEST(Wvsprintf, TakesTheArgumentsAsTheyLieInMemory) {
    if (sizeof(void*) != 4) GTEST_SKIP() << "the arguments lie in 4-byte slots in the 32-bit build only";
    // Laid out as the 32-bit build passes variable arguments, one 4-byte slot each, so its address
    // can serve as the argument list.
    struct {
        int count;
        const char* name;
        LONG total;
    } args = {3, "files", 123456};
    char buffer[80];
    EXPECT_EQ(wvsprintf(buffer, "%d %s, %ld bytes", &args), 21);
    EXPECT_STREQ(buffer, "3 files, 123456 bytes");
}

// Letters are compared first without case, so "apple" precedes "Banana" although 'a' has the
// higher byte value. Case only breaks a tie, the lower-case word first. The results are matched
// exactly as -1, 0 or 1, not merely by sign.
TEST(Lstrcmp, OrdersAsADictionaryAndLstrcmpiIgnoresCase) {
    struct Case {
        const char* a;
        const char* b;
        int cmp, cmpi;
    } cases[] = {
        {"apple", "Banana", -1, -1}, {"apple", "Apple", -1, 0}, {"Apple", "apple", 1, 0},
        {"abc", "abcd", -1, -1},     {"", "", 0, 0},            {"\xE9t\xE9", "\xC9T\xC9", -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lstrcmp(c.a, c.b), c.cmp) << c.a << " " << c.b;
        EXPECT_EQ(lstrcmpi(c.a, c.b), c.cmpi) << c.a << " " << c.b;
    }
    // NULL compares and measures as an empty string.
    EXPECT_EQ(lstrcmp(NULL, ""), 0);
    EXPECT_EQ(lstrlen(NULL), 0);
}

TEST(Lstrcpy, CopiesConcatenatesAndRefusesANullDestination) {
    char buffer[16] = "";
    EXPECT_EQ(lstrcpy(buffer, "Hello"), buffer);
    EXPECT_EQ(lstrcat(buffer, ", you"), buffer);
    EXPECT_STREQ(buffer, "Hello, you");
    // The count includes the NUL: 4 leaves room for three characters.
    EXPECT_EQ(lstrcpyn(buffer, "abcdef", 4), buffer);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(lstrcpy(NULL, "x"), nullptr);
}

TEST(Lstrcpyn, ReadsNoFurtherThanItCopiesWhenTraced) {
    // A source without a NUL within cChars: the copy and its trace read only what is copied.
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    win16::Trace::get().set_output(out);
    const char source[4] = {'a', 'b', 'c', 'd'};
    char buffer[4];
    EXPECT_EQ(lstrcpyn(buffer, source, 4), buffer);
    // Flushed before the file is read back, and detached before it is closed, so that later calls
    // are not traced into a closed file.
    win16::Trace::get().flush();
    win16::Trace::get().set_output(nullptr);
    EXPECT_STREQ(buffer, "abc");
    std::rewind(out);
    char line[200] = "";
    ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
    std::fclose(out);
    EXPECT_STREQ(line, "lstrcpyn(&buffer, \"abc\", 4) = \"abc\"\n");
}

TEST(Ansi, ChangesCaseInTheWindowsCharacterSetAndStepsThroughText) {
    char text[] = "caf\xE9 \xF7 \xFF";
    AnsiUpper(text);
    EXPECT_STREQ(text, "CAF\xC9 \xF7 \xFF");  // divide and y-diaeresis have no upper case
    AnsiLower(text);
    EXPECT_STREQ(text, "caf\xE9 \xF7 \xFF");
    // A value below 64K is one character.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(std::uintptr_t('q')))), std::uintptr_t('Q'));
    const char* word = "ab";
    EXPECT_EQ(AnsiNext(word), word + 1);
    // word + 2 is the terminating NUL.
    EXPECT_EQ(AnsiNext(word + 2), word + 2);  // stays at the end
    EXPECT_EQ(AnsiPrev(word, word + 1), word);
    EXPECT_EQ(AnsiPrev(word, word), word);  // stays at the start
}

}  // namespace
