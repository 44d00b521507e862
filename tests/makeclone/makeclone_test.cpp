// Black-box tests of the built makeclone: each case is a scratch folder of makefiles, the text
// typed on standard input, and the exact output, exit status and folder expected afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scratch.h"

using namespace std::string_literals;
using test::FOLDER;
using test::Files;

namespace {

const std::string PROMPTS = "Enter old name (e.g. inp): Enter new name (e.g. bm): ";
const std::string OLD_PROMPT = "Enter old name (e.g. inp): ";

std::string cannot_open(const std::string& path)
{
    return "Cannot open file " + path + "\r\n";
}

std::string cannot_open_family(const std::string& name)
{
    return cannot_open(name + ".mak") + cannot_open(name + "b.mak") + cannot_open(name + "mfc.mak") +
           cannot_open(name + "owl.mak");
}

std::string x(std::size_t n, char c = 'x')
{
    return std::string(n, c);
}

std::string crlf_lines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

Files with(Files base, const Files& more)
{
    for (const auto& [name, contents] : more) base[name] = contents;
    return base;
}

struct Case {
    const char* name;
    Files before;
    std::string input;
    std::string out;
    int status;
    Files after;  // the whole folder: no stray file may be left
};

const Files FAMILY = {
    {"inp.mak", "# INP: the inp program\nall: inp.exe\r\ninp.exe: inp.obj\n\tlink inp.obj, inp.exe;\n# Inp stays\n"},
    {"inpb.mak", "PROJ = inp\r\n"},
    {"inpmfc.mak", "inp.res: INP.RC\n"},
    {"inpowl.mak", "lone\rCR\n"},
};

const Case CASES[] = {
    {"NoMakefileExists", {}, "inp\nbm\n", PROMPTS + cannot_open_family("inp"), 0, {}},
    {"WholeFamilyCloned", FAMILY, "inp\nbm\n", PROMPTS, 0,
     with(FAMILY, {{"bm.mak", "# BM: the bm program\r\nall: bm.exe\r\nbm.exe: bm.obj\r\n\tlink bm.obj, bm.exe;\r\n# Inp stays\r\n"},
                   {"bmb.mak", "PROJ = bm\r\n"},
                   {"bmmfc.mak", "bm.res: BM.RC\r\n"},
                   {"bmowl.mak", "loneCR\r\n"}})},
    {"OnlySomeExist", {{"inp.mak", "inp\n"}, {"inpmfc.mak", "INP\n"}}, "inp bm\n",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n"}, {"inpmfc.mak", "INP\n"}, {"bm.mak", "bm\r\n"}, {"bmmfc.mak", "BM\r\n"}}},
    {"LargestMakefilesFit", {{"inp.mak", x(999)}, {"inpb.mak", x(998) + "\n"}}, "inp bm",
     PROMPTS + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", x(999)}, {"inpb.mak", x(998) + "\n"}, {"bm.mak", x(999)}, {"bmb.mak", x(998) + "\r\n"}}},
    {"CrLfLinesCountOnce", {{"inp.mak", crlf_lines(999)}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", crlf_lines(999)}, {"bm.mak", crlf_lines(999)}}},
    {"ThousandCharactersTooLarge",
     {{"inp.mak", "inp\n"}, {"inpb.mak", x(1000)}, {"inpmfc.mak", "inp\n"}, {"bmb.mak", "keep\n"}}, "inp bm",
     PROMPTS + "Input file too large?\r\n", 1,
     {{"inp.mak", "inp\n"}, {"inpb.mak", x(1000)}, {"inpmfc.mak", "inp\n"}, {"bmb.mak", "keep\n"}, {"bm.mak", "bm\r\n"}}},
    {"CtrlZEndsMakefile", {{"inp.mak", "inp\n\x1a" + x(2000)}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n\x1a" + x(2000)}, {"bm.mak", "bm\r\n"}}},
    {"ZeroByteEndsText", {{"inp.mak", "inp\0inp\n"s}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\0inp\n"s}, {"bm.mak", "bm"}}},
    {"ZeroByteStillCounts", {{"inp.mak", "x\0"s + x(998)}}, "inp bm", PROMPTS + "Input file too large?\r\n", 1,
     {{"inp.mak", "x\0"s + x(998)}}},
    {"SameNamesRewriteInPlace", {{"inp.mak", "a\nb\r\nc\rd\x1a" "junk"}}, "inp inp",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "a\r\nb\r\ncd"}}},
    {"OutputFeedsLaterInput", {{"inp.mak", "x inp\n"}}, "inp inpb",
     PROMPTS + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "x inp\n"}, {"inpb.mak", "x inpb\r\n"}, {"inpbb.mak", "x inpbb\r\n"}}},
    {"WhiteSpaceAroundNames", {{"inpb.mak", "inp\n"}}, " \t\r\n inp\f\v bm",
     PROMPTS + cannot_open("inp.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inpb.mak", "inp\n"}, {"bmb.mak", "bm\r\n"}}},
    {"InputEndsAtFirstPrompt", {}, "", PROMPTS + cannot_open_family(""), 0, {}},
    {"EmptyOldNameLeavesText", {{"b.mak", "inp a\n"}}, "  \n",
     PROMPTS + cannot_open(".mak") + cannot_open("mfc.mak") + cannot_open("owl.mak"), 0, {{"b.mak", "inp a\r\n"}}},
    {"InputEndsAtSecondPrompt", {{"inp.mak", "inp.obj INP x\n"}}, "inp",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp.obj INP x\n"}, {".mak", ".obj  x\r\n"}}},
    {"CtrlZEndsStandardInput", {{"inp.mak", "inp\n"}}, "inp\x1a bm\n",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n"}, {".mak", "\r\n"}}},
    {"UpperCaseOldNamePassesTwice", {{"P1.mak", "P1 p1\n"}}, "P1 P1X",
     PROMPTS + cannot_open("P1b.mak") + cannot_open("P1mfc.mak") + cannot_open("P1owl.mak"), 0,
     {{"P1.mak", "P1 p1\n"}, {"P1X.mak", "P1XX p1\r\n"}}},
    {"NamesWithFolders", {{"sub/inp.mak", "sub/inp SUB/INP inp\n"}, {"out", FOLDER}}, "sub/inp out/bm",
     PROMPTS + cannot_open("sub/inpb.mak") + cannot_open("sub/inpmfc.mak") + cannot_open("sub/inpowl.mak"), 0,
     {{"sub", FOLDER}, {"sub/inp.mak", "sub/inp SUB/INP inp\n"}, {"out", FOLDER}, {"out/bm.mak", "out/bm OUT/BM inp\r\n"}}},
    {"LongestNames", {{x(19, 'a') + "owl.mak", x(19, 'a') + "\n"}}, x(19, 'a') + " " + x(19, 'b'),
     PROMPTS + cannot_open(x(19, 'a') + ".mak") + cannot_open(x(19, 'a') + "b.mak") +
         cannot_open(x(19, 'a') + "mfc.mak"),
     0, {{x(19, 'a') + "owl.mak", x(19, 'a') + "\n"}, {x(19, 'b') + "owl.mak", x(19, 'b') + "\r\n"}}},
    {"OldNameTooLong", {{"inp.mak", "inp\n"}}, x(20, 'a') + " bm\n", OLD_PROMPT + "Name too long: at most 19 characters\r\n",
     1, {{"inp.mak", "inp\n"}}},
    {"NewNameTooLong", {{"inp.mak", "inp\n"}}, "inp " + x(100000, 'b'), PROMPTS + "Name too long: at most 19 characters\r\n",
     1, {{"inp.mak", "inp\n"}}},
    {"FirstPassTooLarge", {{"inp.mak", "inp\n"}, {"inpb.mak", x(996) + "inp"}}, "inp bmxx",
     PROMPTS + "Output file too large: bmxxb.mak\r\n", 1,
     {{"inp.mak", "inp\n"}, {"inpb.mak", x(996) + "inp"}, {"bmxx.mak", "bmxx\r\n"}}},
    {"SecondPassTooLarge", {{"inpb.mak", x(996) + "INP"}}, "inp bmxx",
     PROMPTS + cannot_open("inp.mak") + "Output file too large: bmxxb.mak\r\n", 1, {{"inpb.mak", x(996) + "INP"}}},
    {"LargestRenamedTextFits", {{"inp.mak", x(995) + "INP"}}, "inp bmxx",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", x(995) + "INP"}, {"bmxx.mak", x(995) + "BMXX"}}},
    {"UnreadableInputSkipped", {{"inp.mak", FOLDER}, {"inpb.mak", "inp\n"}}, "inp bm",
     PROMPTS + cannot_open("inp.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", FOLDER}, {"inpb.mak", "inp\n"}, {"bmb.mak", "bm\r\n"}}},
    {"OutputIsFolder", {{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", FOLDER}}, "inp bm",
     PROMPTS + cannot_open("bm.mak"), 1, {{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", FOLDER}}},
    {"OutputFolderMissing", {{"inp.mak", "inp\n"}}, "inp none/bm", PROMPTS + cannot_open("none/bm.mak"), 1,
     {{"inp.mak", "inp\n"}}},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class Makeclone : public testing::TestWithParam<Case> {};

TEST_P(Makeclone, GivesExactOutputStatusAndFiles)
{
    const Case& c = GetParam();
    test::ScratchDir dir;
    dir.put(c.before);
    const test::RunResult r = test::run_makeclone(dir.path(), {.input = c.input});
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(dir.files(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Makeclone, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

mode_t mode_of(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A full disk shows up as a failed write; here the file size limit makes every write past 100 bytes fail.
TEST(MakecloneWriteFailure, KeepsOldMakefileAndCreatesNoPartialOne)
{
    test::ScratchDir dir;
    const Files before = {{"inp.mak", x(500) + "\n"}, {"inpb.mak", x(500) + "\n"}, {"bm.mak", "old bm\n"}};
    dir.put(before);

    test::RunResult r = test::run_makeclone(dir.path(), {.input = "inp bm", .file_size_limit = 100});
    EXPECT_EQ(r.out, PROMPTS + "Cannot write file bm.mak\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.files(), before);

    // Equal names rewrite in place: the makefile stays whole.
    r = test::run_makeclone(dir.path(), {.input = "inp inp", .file_size_limit = 100});
    EXPECT_EQ(r.out, PROMPTS + "Cannot write file inp.mak\r\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.files(), before);

    // No makefile stood there: none is created.
    r = test::run_makeclone(dir.path(), {.input = "inp new", .file_size_limit = 100});
    EXPECT_EQ(r.out, PROMPTS + "Cannot write file new.mak\r\n");
    EXPECT_EQ(dir.files(), before);
}

TEST(MakeclonePermissions, ExistingTargetKeepsItsModeAndNewOneFollowsTheUmask)
{
    test::ScratchDir dir;
    dir.put({{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", "old\n"}});
    ::chmod((dir / "bm.mak").c_str(), 0640);
    ::chmod((dir / "inp.mak").c_str(), 0600);

    const test::RunResult r = test::run_makeclone(dir.path(), {.input = "inp bm"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(mode_of(dir / "bm.mak"), 0640u);
    EXPECT_EQ(mode_of(dir / "bmb.mak"), 0644u);  // the child runs with umask 022
    EXPECT_EQ(dir.files().at("bm.mak"), "bm\r\n");
}

TEST(MakeclonePermissions, LinkedTargetStaysALink)
{
    test::ScratchDir dir;
    dir.put({{"inp.mak", "inp\n"}, {"real.mak", "old\n"}});
    std::filesystem::create_symlink("real.mak", dir / "bm.mak");

    const test::RunResult r = test::run_makeclone(dir.path(), {.input = "inp bm"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "bm.mak"));
    EXPECT_EQ(dir.files().at("real.mak"), "bm\r\n");
}

// Root may write a read-only file, so this runs as an ordinary user.
TEST(MakeclonePermissions, ReadOnlyTargetCannotBeOpened)
{
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr || ::geteuid() != 0) GTEST_SKIP() << "needs root and the user nobody";
    test::ScratchDir dir;
    const Files before = {{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", "old\n"}};
    dir.put(before);
    ::chmod(dir.path().c_str(), 0777);
    ::chmod((dir / "bm.mak").c_str(), 0444);

    const test::RunResult r =
        test::run_makeclone(dir.path(), {.input = "inp bm", .user = nobody->pw_uid, .group = nobody->pw_gid});
    EXPECT_EQ(r.out, PROMPTS + "Cannot open file bm.mak\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.files(), before);
}

}  // namespace
