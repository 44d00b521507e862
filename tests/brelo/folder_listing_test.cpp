// The Open dialog's file system side: DOS wildcards, paths with '/', and folder listings.
#include "folder_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace win16::files {
namespace {

TEST(Wildcards, MatchAsDosDoes) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "brelo.cpp", true},
        {"*.*", "README", true},          // no extension: "*.*" still takes it
        {"*.*", "archive.tar.gz", true},
        {"*.cpp", "brelo.cpp", true},
        {"*.cpp", "BRELO.CPP", true},     // without regard to case
        {"*.cpp", "brelo.cpp.bak", false},
        {"*.cpp", "brelo.c", false},
        {"*.h", "windows.h", true},
        {"*.h", "windows.hpp", false},
        {"brelo.*", "brelo", true},
        {"brelo.*", "brelo.rc", true},
        {"brelo.*", "brelox.rc", false},
        {"*.", "Makefile", true},
        {"*.", "make.mak", false},
        {"?.rc", "a.rc", true},
        {"?.rc", "ab.rc", false},
        {"a*b*c", "aXbYbZc", true},       // backtracking past a first partial match
        {"a*b*c", "aXbYbZ", false},
        {"*", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " ~ " << c.name;
}

TEST(Wildcards, FilterListsTakeAnyOfTheirPatterns) {
    EXPECT_TRUE(filter_match("*.c;*.h", "x.h"));
    EXPECT_TRUE(filter_match("*.c; *.h ", "x.h"));
    EXPECT_FALSE(filter_match("*.c;*.h", "x.cpp"));
    EXPECT_FALSE(filter_match(";;", "x"));
    EXPECT_TRUE(has_wildcard("*.doc"));
    EXPECT_TRUE(has_wildcard("a?"));
    EXPECT_FALSE(has_wildcard("/tmp/a.doc"));
}

TEST(Paths, ResolveAgainstTheCurrentFolder) {
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"/home/u", "a.cpp", "/home/u/a.cpp"},
        {"/home/u", "/etc/x", "/etc/x"},
        {"/home/u", "..", "/home"},
        {"/home/u", "../../..", "/"},
        {"/", "..", "/"},
        {"/", "a", "/a"},
        {"/home/u", "sub/", "/home/u/sub"},
        {"/home/u", "./sub//b.h", "/home/u/sub/b.h"},
        {"/home/u", "", "/home/u"},
        {"", "a", "/a"},
    };
    for (const Case& c : cases) EXPECT_EQ(resolve(c.folder, c.name), c.path) << c.folder << " + " << c.name;
    EXPECT_EQ(base_name("/a/b.cpp"), "b.cpp");
    EXPECT_EQ(folder_of("/a/b.cpp"), "/a");
    EXPECT_EQ(folder_of("/b.cpp"), "/");
}

class FolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brelo_listing_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
    fs::path dir;
};

TEST_F(FolderTest, ListsMatchingFilesAndFoldersSorted) {
    for (const char* n : {"b.cpp", "A.cpp", "notes.txt", "README", ".hidden.cpp", "with space.cpp"}) touch(n);
    fs::create_directories(dir / "zeta");
    fs::create_directories(dir / "Alpha");
    fs::create_directories(dir / ".git");
    fs::create_symlink(dir / "b.cpp", dir / "link.cpp");
    fs::create_symlink(dir / "nowhere", dir / "dangling.cpp");

    Listing all = read_folder(dir.string(), "*.*");
    EXPECT_EQ(all.error, "");
    EXPECT_EQ(all.files, (std::vector<std::string>{"A.cpp", "b.cpp", "link.cpp", "notes.txt", "README", "with space.cpp"}));
    EXPECT_EQ(all.folders, (std::vector<std::string>{"..", "Alpha", "zeta"}));

    Listing cpp = read_folder(dir.string(), "*.cpp");
    EXPECT_EQ(cpp.files, (std::vector<std::string>{"A.cpp", "b.cpp", "link.cpp", "with space.cpp"}));
    EXPECT_EQ(cpp.folders.size(), 3u);  // folders are listed whatever the filter
}

TEST_F(FolderTest, LeavesOutNamesThatCannotBeShown) {
    touch("tab\there.cpp");
    touch("line\nbreak.cpp");
    touch(std::string(250, 'n') + ".cpp");  // 254 bytes: still a name
    touch("ok.cpp");
    Listing l = read_folder(dir.string(), "*.cpp");
    ASSERT_EQ(l.files.size(), 2u);
    EXPECT_EQ(l.files[1], "ok.cpp");
}

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(FolderTest, EveryFileOfAHugeFolderIsListedInOrder) {
    // More names than any earlier cut, made in an order that the directory does not keep.
    for (int i = 2600; i > 0; --i) touch((i % 2 ? "F" : "f") + std::to_string(i) + ".h");
    Listing all = read_folder(dir.string(), "*.h");
    ASSERT_EQ(all.files.size(), 2600u);
    // Case is no part of the order.
    EXPECT_EQ(std::vector<std::string>(all.files.begin(), all.files.begin() + 3),
              (std::vector<std::string>{"F1.h", "f10.h", "f100.h"}));
    EXPECT_TRUE(std::is_sorted(all.files.begin(), all.files.end(), [](const std::string& a, const std::string& b) {
        return lowered(a) < lowered(b);
    }));
}

TEST_F(FolderTest, UnreadableFoldersSayWhy) {
    touch("plain.txt");
    Listing missing = read_folder((dir / "none").string(), "*.*");
    EXPECT_NE(missing.error, "");
    EXPECT_TRUE(missing.files.empty());
    EXPECT_NE(read_folder((dir / "plain.txt").string(), "*.*").error, "");
    EXPECT_EQ(read_folder("/", "*.*").folders.front() == "..", false);  // nothing above the root

    EXPECT_EQ(kind_of((dir / "plain.txt").string()), Kind::file);
    EXPECT_EQ(kind_of(dir.string()), Kind::folder);
    EXPECT_EQ(kind_of((dir / "none").string()), Kind::missing);
    EXPECT_EQ(kind_of((dir / "plain.txt" / "x").string()), Kind::missing);
    EXPECT_EQ(kind_of("/dev/null"), Kind::other);
}

}  // namespace
}  // namespace win16::files
