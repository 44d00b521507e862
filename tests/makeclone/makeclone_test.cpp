// Black-box tests of the built makeclone: each case is a scratch folder of makefiles, the text
// typed on standard input, and the exact output, exit status and folder expected afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "scratch.h"

using namespace std::string_literals;
using test::FIFO;
using test::FOLDER;
using test::Files;
using test::hard_link_to;
using test::symlink_to;

namespace {

// Runs the built program on small folders of makefiles and checks what it prints, how it ends and
// what the folder then holds. Each row of CASES goes through one parameterised test: put builds
// the folder, run_makeclone feeds in the names, and files() reads the folder back for comparison
// with the expected map. The tests after it set up what a row cannot express: a file size limit,
// permission bits, owners and groups, and a run as another user. Every test makes its own
// ScratchDir, so their order does not matter.
const std::string PROMPTS = "Enter old name (e.g. inp): Enter new name (e.g. bm): ";
const std::string OLD_PROMPT = "Enter old name (e.g. inp): ";

// The same message has two meanings. For an old makefile it is a notice and the run goes on; for a
// new makefile that cannot be opened it ends the run with status 1, so a case must set its status
// to match.
std::string cannot_open(const std::string& path)
{
    return "Cannot open file " + path + "\r\n";
}

// Follows both prompts even when input ends at the first one: the program asks for the new name
// before it reports a missing old one.
const std::string NO_NAME = "No name given\r\n";

// The path is spelled as built from the new name: inp to ./inpb reports ./inpb.mak. The new
// makefiles are checked before the first is written, so a clash found at bmowl.mak leaves no
// bm.mak behind.
std::string old_makefile(const std::string& out_path)
{
    return "Cannot write file " + out_path + ": it is one of the old makefiles\r\n";
}

std::string holds_nul(const std::string& in_path)
{
    return "Input file holds a NUL byte: " + in_path + "\r\n";
}

// Lists the suffixes in the order the program works through them. Output is compared as one
// string, so the order of the messages matters as much as their text.
std::string cannot_open_family(const std::string& name)
{
    return cannot_open(name + ".mak") + cannot_open(name + "b.mak") + cannot_open(name + "mfc.mak") +
           cannot_open(name + "owl.mak");
}

// Filler for texts and names of an exact length: x(998) plus a line feed makes 999 characters, the
// most a makefile may hold.
std::string x(std::size_t n, char c = 'x')
{
    return std::string(n, c);
}

// Each line is two bytes on disk but counts as one character, so 999 lines are 1998 bytes and
// still fit the limit of 999 characters.
std::string crlf_lines(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

// Takes base by value, so the shared constant passed in stays unchanged. A name in both maps ends
// up with the contents from more.
Files with(Files base, const Files& more)
{
    for (const auto& [name, contents] : more) base[name] = contents;
    return base;
}

struct Case {
    // Becomes part of the test's name, for which GoogleTest accepts letters, digits and
    // underscores and wants no two alike.
    const char* name;
    Files before;
    std::string input;
    // Standard output byte for byte. Input comes through a pipe and is not echoed, so the two
    // prompts stand side by side.
    std::string out;
    int status;
    Files after;  // the whole folder: no stray file may be left
};

// Between them these mix LF and CR LF line ends, hold the name in lower, upper and mixed case, and
// have a CR with no LF after it. inpb.mak already has CR LF, so rewriting it under the same name
// changes nothing.
const Files FAMILY = {
    {"inp.mak", "# INP: the inp program\nall: inp.exe\r\ninp.exe: inp.obj\n\tlink inp.obj, inp.exe;\n# Inp stays\n"},
    {"inpb.mak", "PROJ = inp\r\n"},
    {"inpmfc.mak", "inp.res: INP.RC\n"},
    {"inpowl.mak", "lone\rCR\n"},
};

// FAMILY rewritten in place: CR LF line ends, lone CR dropped.
const Files FAMILY_REWRITTEN = {
    {"inp.mak", "# INP: the inp program\r\nall: inp.exe\r\ninp.exe: inp.obj\r\n\tlink inp.obj, inp.exe;\r\n# Inp stays\r\n"},
    {"inpb.mak", "PROJ = inp\r\n"},
    {"inpmfc.mak", "inp.res: INP.RC\r\n"},
    {"inpowl.mak", "loneCR\r\n"},
};

// Files named by the bare suffixes, as another project's or nobody's: an empty name must never reach them.
const Files BARE_SUFFIXES = {
    {".mak", "inp a\n\x1a" "junk"}, {"b.mak", "unrelated inp\n"}, {"mfc.mak", "INP\n"}, {"owl.mak", "inp\r\n"},
};

// Built at start-up from the constants above, which must stay above it because such objects in one
// file are initialised in order. Makefiles are handled one after another: an error leaves those
// already written and does not touch later ones. The length cases sit on both sides of the limit:
// 995 + 4 characters fit, 996 + 4 do not. The old name is replaced in two passes, as spelled and
// then in upper case, so with P1 to P1X the text P1 becomes P1X and then P1XX, while p1 stays.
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
    // A NUL byte behind the Ctrl-Z is never read.
    {"CtrlZEndsMakefile", {{"inp.mak", "inp\n\x1a\0"s + x(2000)}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n\x1a\0"s + x(2000)}, {"bm.mak", "bm\r\n"}}},
    {"NulByteStops", {{"inp.mak", "inp a\n\0rest inp\n"s}, {"inpb.mak", "inp\n"}}, "inp bm",
     PROMPTS + holds_nul("inp.mak"), 1, {{"inp.mak", "inp a\n\0rest inp\n"s}, {"inpb.mak", "inp\n"}}},
    {"NulByteKeepsEarlierMakefiles",
     {{"inp.mak", "inp\n"}, {"inpb.mak", "x\0"s + x(998)}, {"inpmfc.mak", "inp\n"}, {"bmb.mak", "keep\n"}}, "inp bm",
     PROMPTS + holds_nul("inpb.mak"), 1,
     {{"inp.mak", "inp\n"}, {"inpb.mak", "x\0"s + x(998)}, {"inpmfc.mak", "inp\n"}, {"bmb.mak", "keep\n"}, {"bm.mak", "bm\r\n"}}},
    {"SameNamesRewriteInPlace", {{"inp.mak", "a\nb\r\nc\rd\x1a" "junk"}}, "inp inp",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "a\r\nb\r\ncd"}}},
    {"SameNamesRewriteFamily", FAMILY, "inp inp", PROMPTS, 0, FAMILY_REWRITTEN},
    // Each makefile is its own new one, rewritten in place as with equal names.
    {"SameProjectByAnotherPath", {{"inp.mak", "inp\n"}, {"inpb.mak", "x\n"}}, "inp ./inp",
     PROMPTS + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0, {{"inp.mak", "./inp\r\n"}, {"inpb.mak", "x\r\n"}}},
    // The old project's own inpb.mak would be written by the first suffix before it is read.
    {"NewMainMakefileIsOldB", with(FAMILY, {{"inpbb.mak", "keep\n"}}), "inp inpb", PROMPTS + old_makefile("inpb.mak"), 1,
     with(FAMILY, {{"inpbb.mak", "keep\n"}})},
    {"NewMainMakefileIsMissingOldB", {{"inp.mak", "x inp\n"}}, "inp inpb", PROMPTS + old_makefile("inpb.mak"), 1,
     {{"inp.mak", "x inp\n"}}},
    {"SamePathSpelledOtherwise", {{"inp.mak", "x inp\n"}}, "inp ./inpb", PROMPTS + old_makefile("./inpb.mak"), 1,
     {{"inp.mak", "x inp\n"}}},
    {"NewBMakefileIsOldMain", {{"inpb.mak", "inpb\n"}, {"inpbb.mak", "INPB\n"}, {"inp.mak", "keep\n"}}, "inpb inp",
     PROMPTS + old_makefile("inpb.mak"), 1, {{"inpb.mak", "inpb\n"}, {"inpbb.mak", "INPB\n"}, {"inp.mak", "keep\n"}}},
    {"NewMakefileLinksToOldOne", with(FAMILY, {{"bm.mak", symlink_to("inpb.mak")}}), "inp bm",
     PROMPTS + old_makefile("bm.mak"), 1, with(FAMILY, {{"bm.mak", symlink_to("inpb.mak")}})},
    {"NewMakefileHardLinkedToOldOne", with(FAMILY, {{"bmowl.mak", hard_link_to("inpmfc.mak")}}), "inp bm",
     PROMPTS + old_makefile("bmowl.mak"), 1, with(FAMILY, {{"bmowl.mak", FAMILY.at("inpmfc.mak")}})},
    // Written through the link; the link stays.
    {"LinkedNewMakefile", {{"inp.mak", "inp\n"}, {"real.mak", "old\n"}, {"bm.mak", symlink_to("real.mak")}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n"}, {"real.mak", "bm\r\n"}, {"bm.mak", symlink_to("real.mak")}}},
    // Replaced by a new file, as `sed -i` replaces it: the other name keeps the old text.
    {"HardLinkedNewMakefileIsSplit", {{"inp.mak", "inp\n"}, {"other.mak", "old\n"}, {"bm.mak", hard_link_to("other.mak")}},
     "inp bm", PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n"}, {"other.mak", "old\n"}, {"bm.mak", "bm\r\n"}}},
    {"WhiteSpaceAroundNames", {{"inpb.mak", "inp\n"}}, " \t\r\n inp\f\v bm",
     PROMPTS + cannot_open("inp.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inpb.mak", "inp\n"}, {"bmb.mak", "bm\r\n"}}},
    {"InputEndsAtFirstPrompt", BARE_SUFFIXES, "", PROMPTS + NO_NAME, 1, BARE_SUFFIXES},
    {"BlankInputGivesNoName", BARE_SUFFIXES, "  \n", PROMPTS + NO_NAME, 1, BARE_SUFFIXES},
    {"InputEndsAtSecondPrompt", with(FAMILY, BARE_SUFFIXES), "inp", PROMPTS + NO_NAME, 1, with(FAMILY, BARE_SUFFIXES)},
    {"CtrlZEndsStandardInput", with(FAMILY, BARE_SUFFIXES), "inp\x1a bm\n", PROMPTS + NO_NAME, 1,
     with(FAMILY, BARE_SUFFIXES)},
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
    // Opening a FIFO for reading would wait for a writer for ever; the run is killed after 10 s of silence.
    {"FifoInputSkipped", {{"inp.mak", FIFO}, {"inpb.mak", "inp\n"}}, "inp bm",
     PROMPTS + cannot_open("inp.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", FIFO}, {"inpb.mak", "inp\n"}, {"bmb.mak", "bm\r\n"}}},
    {"DeviceInputSkipped", {{"inp.mak", "inp\n"}, {"inpmfc.mak", symlink_to("/dev/zero")}}, "inp bm",
     PROMPTS + cannot_open("inpb.mak") + cannot_open("inpmfc.mak") + cannot_open("inpowl.mak"), 0,
     {{"inp.mak", "inp\n"}, {"inpmfc.mak", symlink_to("/dev/zero")}, {"bm.mak", "bm\r\n"}}},
    {"OutputIsFifo", {{"inp.mak", "inp\n"}, {"bm.mak", FIFO}}, "inp bm", PROMPTS + cannot_open("bm.mak"), 1,
     {{"inp.mak", "inp\n"}, {"bm.mak", FIFO}}},
    {"OutputIsFolder", {{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", FOLDER}}, "inp bm",
     PROMPTS + cannot_open("bm.mak"), 1, {{"inp.mak", "inp\n"}, {"inpb.mak", "inp\n"}, {"bm.mak", FOLDER}}},
    {"OutputFolderMissing", {{"inp.mak", "inp\n"}}, "inp none/bm", PROMPTS + cannot_open("none/bm.mak"), 1,
     {{"inp.mak", "inp\n"}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must share a namespace with Case.
// Without it a failure would print the raw bytes of the struct.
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
    // Error messages belong on standard output too, so any text here is wrong, even in a failing
    // run.
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, c.status);
    // Comparing whole maps finds a leftover temporary file, a changed old makefile or a missing
    // clone alike.
    EXPECT_EQ(dir.files(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Makeclone, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

mode_t mode_of(const std::string& path)
{
    // Zeroed first, so a failed stat gives mode 0, which no test expects.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A full disk shows up as a failed write; here the file size limit makes every write past 100 bytes fail.
TEST(MakecloneWriteFailure, KeepsOldMakefileAndCreatesNoPartialOne)
{
    test::ScratchDir dir;
    // The size limit is set in the child alone, so put can still write these 501-byte makefiles.
    const Files before = {{"inp.mak", x(500) + "\n"}, {"inpb.mak", x(500) + "\n"}, {"bm.mak", "old bm\n"}};
    dir.put(before);

    test::RunResult r = test::run_makeclone(dir.path(), {.input = "inp bm", .file_size_limit = 100});
    // One message alone: the run ends at the first failed write, and inpb.mak is not tried.
    EXPECT_EQ(r.out, PROMPTS + "Cannot write file bm.mak\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    // bm.mak must still read "old bm", which it would lose if it were truncated before the new
    // text was known to fit.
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

// The source has mode 0600, which neither result shows: bm.mak keeps its own 0640, and bmb.mak,
// which is new, gets 0666 less the umask 022, that is 0644.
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

// Moving a new file over the name bm.mak would give the right contents but turn the link into a
// regular file, so the link and its target are checked separately.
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

struct stat stat_of(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Null when the tests do not run as root or there is no such user; callers then skip. The entry
// lives in storage that getpwnam owns and may overwrite on its next call, so it must not be freed.
const passwd* nobody_as_root()
{
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

// Root gives a replaced makefile back to its owner and group.
TEST(MakeclonePermissions, ReplacedMakefileKeepsOwnerAndGroup)
{
    const passwd* nobody = nobody_as_root();
    if (nobody == nullptr) GTEST_SKIP() << "needs root and the user nobody";
    test::ScratchDir dir;
    dir.put({{"inp.mak", "inp\n"}, {"bm.mak", "old\n"}});
    // The group differs from nobody's own, and chown takes the number without needing a group
    // entry for it. ASSERT stops here, since the later checks mean nothing without this start.
    ASSERT_EQ(::chown((dir / "bm.mak").c_str(), nobody->pw_uid, nobody->pw_gid + 1), 0);
    ::chmod((dir / "bm.mak").c_str(), 0640);

    const test::RunResult r = test::run_makeclone(dir.path(), {.input = "inp bm"});
    EXPECT_EQ(r.status, 0);
    const struct stat st = stat_of(dir / "bm.mak");
    EXPECT_EQ(st.st_uid, nobody->pw_uid);
    EXPECT_EQ(st.st_gid, nobody->pw_gid + 1);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.files().at("bm.mak"), "bm\r\n");
}

// An ordinary user cannot give the file away, but keeps its group where they are a member of it.
TEST(MakeclonePermissions, OrdinaryUserKeepsTheGroup)
{
    const passwd* nobody = nobody_as_root();
    if (nobody == nullptr) GTEST_SKIP() << "needs root and the user nobody";
    const gid_t shared_group = nobody->pw_gid + 1;
    test::ScratchDir dir;
    // mkdtemp gives the folder mode 0700 with root as its owner, so it is opened to all next;
    // otherwise the ordinary user could not enter it or create files there.
    dir.put({{"inp.mak", "inp\n"}, {"bm.mak", "old\n"}});
    ::chmod(dir.path().c_str(), 0777);
    ASSERT_EQ(::chown((dir / "bm.mak").c_str(), 0, shared_group), 0);
    ::chmod((dir / "bm.mak").c_str(), 0666);

    const test::RunResult r = test::run_makeclone(
        dir.path(), {.input = "inp bm", .user = nobody->pw_uid, .group = nobody->pw_gid, .groups = {shared_group}});
    EXPECT_EQ(r.status, 0);
    const struct stat st = stat_of(dir / "bm.mak");
    EXPECT_EQ(st.st_uid, nobody->pw_uid);
    EXPECT_EQ(st.st_gid, shared_group);
    // Wider than the 0644 that umask 022 leaves a new file, so the mode has to be set explicitly.
    EXPECT_EQ(st.st_mode & 07777, 0666u);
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

    // The folder is open to all, so this user could replace bm.mak by renaming a new file over it.
    // The file's own read-only mode must be respected all the same.
    const test::RunResult r =
        test::run_makeclone(dir.path(), {.input = "inp bm", .user = nobody->pw_uid, .group = nobody->pw_gid});
    EXPECT_EQ(r.out, PROMPTS + "Cannot open file bm.mak\r\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(dir.files(), before);
}

}  // namespace
