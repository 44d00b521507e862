// Folders as LB_DIR and DlgDirList see them: 8.3 names, DOS wildcards, DDL_ attributes, and paths
// of drive C: over a folder of this machine.
#include "dos_folders.h"

#include "drive_map.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace win16::dos {
namespace {

using Items = std::vector<std::string>;

TEST(DosFolders, WildcardsMatchNameAndExtensionApart) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "readme.txt", true}, {"*.*", "makefile", true}, {"*.txt", "READ.TXT", true}, {"*.txt", "a.tx", false},
        {"*", "makefile", true},     {"*", "a.c", false},       {"*.", "makefile", true},    {"a*.c", "abc.c", true},
        {"a*x.c", "abc.c", true},  // all after '*' in a part is ignored, as DOS does
        {"?.c", "a.c", true},        {"??.c", "a.c", true},     {"?.c", "ab.c", false},      {"read*", "readme", true},
        {"*.t?t", "a.txt", true},    {"*.t?t", "a.tt", false},   {"x.c", "x.c", true},        {"x.c", "x.cc", false},
    };
    for (const Case& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

TEST(DosFolders, AttributesChooseTheFilesAsDdlFlagsSay) {
    // io.sys carries three attributes, so it is listed when the flags allow all three and left out
    // when they name just one.
    std::vector<Entry> entries = {
        {"..", directory},      {"plain.txt", 0},     {"old.txt", read_only}, {"secret.txt", hidden},
        {"io.sys", system | hidden | read_only},      {"sub", directory},     {"note.doc", 0},
    };
    // Without DDL_EXCLUSIVE the flags add to the plain files; with it, plain files drop out. Files
    // come first, then directories, then drives, and the first two keep the order of the entries.
    struct Case {
        UINT flags;
        Items items;
    } cases[] = {
        {DDL_READWRITE, {"plain.txt", "note.doc"}},
        {DDL_READONLY, {"plain.txt", "old.txt", "note.doc"}},
        {DDL_HIDDEN, {"plain.txt", "secret.txt", "note.doc"}},
        {DDL_HIDDEN | DDL_SYSTEM | DDL_READONLY, {"plain.txt", "old.txt", "secret.txt", "io.sys", "note.doc"}},
        {DDL_EXCLUSIVE | DDL_READONLY, {"old.txt"}},
        {DDL_EXCLUSIVE | DDL_HIDDEN, {"secret.txt"}},  // io.sys is system and read-only too
        {DDL_EXCLUSIVE | DDL_DIRECTORY, {"[..]", "[sub]"}},
        {DDL_EXCLUSIVE | DDL_DRIVES, {"[-c-]", "[-d-]"}},
        {DDL_DIRECTORY | DDL_DRIVES, {"plain.txt", "note.doc", "[..]", "[sub]", "[-c-]", "[-d-]"}},
    };
    for (const Case& c : cases) EXPECT_EQ(dir_items(entries, "*.*", c.flags, "CD"), c.items) << std::hex << c.flags;
    // The pattern chooses files; directories are all listed, to move between them.
    EXPECT_EQ(dir_items(entries, "*.doc", DDL_DIRECTORY, ""), (Items{"note.doc", "[..]", "[sub]"}));
}

// Builds a real folder for each test and maps it as drive C:. DriveMap::get() is state shared
// between tests, so it is emptied before and after.
class HostFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on side by side apart; the removal below clears
        // what an interrupted run left.
        root = fs::temp_directory_path() / ("dos_folders_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sub" / "deeper");
        fs::create_directories(root / ".cache");
        // README.TXT and Readme.txt are two files on a file system that tells case apart, which
        // the alias test needs.
        for (const char* f : {"README.TXT", "Readme.txt", "prog.c", "makefile", "a_very_long_name.txt", ".profile",
                              "ro.txt", "Sub/inner.c"})
            std::ofstream(root / f) << "x";
        // Taking away all write permission is what makes the file read_only in the listing.
        fs::permissions(root / "ro.txt", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        DriveMap::get().clear();
        std::string error;
        ASSERT_TRUE(DriveMap::get().map('C', root.string(), error)) << error;
    }
    void TearDown() override {
        DriveMap::get().clear();
        fs::remove_all(root);
    }
    fs::path root;
};

TEST_F(HostFolder, ListsDosNamesInLowerCaseWithTheirAttributes) {
    std::optional<std::vector<Entry>> entries = read_host_folder(root.string(), false);
    ASSERT_TRUE(entries);
    // An alias here keeps six characters of the name, adds ~1 and keeps the extension:
    // a_very_long_name.txt becomes a_very~1.txt. A leading dot is dropped, so .cache is cache~1.
    std::vector<std::pair<std::string, int>> got;
    for (const Entry& e : *entries) got.emplace_back(e.name, e.attributes);
    // "Readme.txt" differs from "README.TXT" only in case, so it has an alias, as the long name does;
    // dot names are hidden.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"a_very~1.txt", 0},
                                                             {"cache~1", hidden | directory},
                                                             {"makefile", 0},
                                                             {"profil~1", hidden},
                                                             {"prog.c", 0},
                                                             {"readme.txt", 0},
                                                             {"readme~1.txt", 0},
                                                             {"ro.txt", read_only},
                                                             {"sub", directory}}));
    // A missing folder gives no value, which is not the same as an empty list.
    EXPECT_FALSE(read_host_folder((root / "missing").string(), false));
}

TEST_F(HostFolder, SpecsResolveAgainstTheCurrentDirectory) {
    EXPECT_EQ(current_directory(), "c:\\");
    // ro.txt matches too but is read-only, and the flags do not ask for such files.
    EXPECT_EQ(list("*.txt", DDL_DIRECTORY | DDL_DRIVES), (Items{"a_very~1.txt", "readme.txt", "readme~1.txt", "[sub]", "[-c-]"}));
    EXPECT_EQ(list("r*.txt", DDL_READONLY | DDL_EXCLUSIVE), (Items{"ro.txt"}));
    // DDL_HIDDEN also lets the hidden directory in; the next call, without it, lists [sub] alone.
    EXPECT_EQ(list("*.*", DDL_HIDDEN | DDL_EXCLUSIVE | DDL_DIRECTORY), (Items{"profil~1", "[cache~1]", "[sub]"}));
    EXPECT_EQ(list("*.*", DDL_EXCLUSIVE | DDL_DIRECTORY), (Items{"[sub]"}));
    // Below the root [..] appears; the root's own listings have none.
    EXPECT_EQ(list("SUB\\*.*", DDL_DIRECTORY), (Items{"inner.c", "[..]", "[deeper]"}));
    EXPECT_EQ(list("c:/sub/deeper/*.*", DDL_DIRECTORY), (Items{"[..]"}));
    // An unmapped drive and a missing folder give no list at all, rather than one without items.
    EXPECT_FALSE(list("q:\\*.*", 0));
    EXPECT_FALSE(list("nowhere\\*.*", 0));

    EXPECT_TRUE(names_folder("sub"));
    EXPECT_TRUE(names_folder("c:"));
    EXPECT_FALSE(names_folder("prog.c"));
    EXPECT_FALSE(names_folder("*.c"));

    ASSERT_TRUE(change_directory("Sub"));
    EXPECT_EQ(current_directory(), "c:\\sub");
    EXPECT_EQ(list("*.c", 0), (Items{"inner.c"}));
    // From c:\sub, both .. and a leading backslash lead to the root, where prog.c lies.
    EXPECT_EQ(list("..\\*.c", 0), (Items{"prog.c"}));
    EXPECT_EQ(list("\\*.c", 0), (Items{"prog.c"}));
    // A failed change must leave the current directory as it was.
    EXPECT_FALSE(change_directory("nowhere"));
    EXPECT_EQ(current_directory(), "c:\\sub");
    ASSERT_TRUE(change_directory("c:\\"));
    EXPECT_EQ(current_directory(), "c:\\");
}

}  // namespace
}  // namespace win16::dos
