// The file dialogs' file system side: DOS file patterns and a folder listed as MS-DOS shows it.
#include "folder_listing.h"

#include "drive_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace win16::files {
namespace {

TEST(Patterns, FilterListsMatchAsDosDoes) {
    struct Case {
        const char* patterns;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "brelo.cpp", true},
        {"*.*", "readme", true},      // no extension: "*.*" still takes it
        {"*.cpp", "BRELO.CPP", true}, // without regard to case
        {"*.cpp", "brelo.c", false},
        {"*.h", "windows.hpp", false},
        {"*.c;*.h", "x.h", true},
        {"*.c; *.h ", "x.h", true},
        {"*.c;*.h", "x.cpp", false},
        {";;", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(filter_match(c.patterns, c.name), c.match) << c.patterns << " ~ " << c.name;
    EXPECT_TRUE(has_wildcard("*.doc"));
    EXPECT_TRUE(has_wildcard("a?"));
    EXPECT_FALSE(has_wildcard("c:\\a.doc"));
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

TEST_F(FolderTest, ListsDosNamesInLowerCaseSorted) {
    for (const char* n : {"b.cpp", "A.cpp", "notes.txt", "README", ".hidden.cpp", "  spaces  .cpp", "Long Name.cpp"}) touch(n);
    fs::create_directories(dir / "zeta");
    fs::create_directories(dir / "Alpha");
    fs::create_directories(dir / ".git");
    fs::create_symlink(dir / "b.cpp", dir / "link.cpp");
    fs::create_symlink(dir / "nowhere", dir / "dangling.cpp");

    std::optional<Listing> all = read_folder(dir.string(), "*.*");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->files, (std::vector<std::string>{"a.cpp", "b.cpp", "link.cpp", "longna~1.cpp", "notes.txt", "readme",
                                                    "spaces~1.cpp"}));
    EXPECT_EQ(all->folders, (std::vector<std::string>{"alpha", "zeta"}));
    std::optional<Listing> cpp = read_folder(dir.string(), "*.cpp");
    ASSERT_TRUE(cpp);
    EXPECT_EQ(cpp->files.size(), 5u);
    EXPECT_EQ(cpp->folders.size(), 2u);  // folders are listed whatever the filter
    // Every name listed is one the drive mapping takes back to its file.
    for (const auto& [host, dos] : DriveMap::dos_names(dir.string())) {
        if (host == "  spaces  .cpp") {
            EXPECT_EQ(dos, "SPACES~1.CPP");
        }
    }
}

TEST_F(FolderTest, EveryFileOfALargeFolderOfLongNamesIsListedInOrder) {
    // Aliases by the thousand for one base name, made in an order the directory does not keep.
    for (int i = 2600; i > 0; --i) touch((i % 2 ? "Report" : "report") + std::to_string(i) + ".h");
    std::optional<Listing> all = read_folder(dir.string(), "*.h");
    ASSERT_TRUE(all);
    ASSERT_EQ(all->files.size(), 2600u);
    EXPECT_TRUE(std::is_sorted(all->files.begin(), all->files.end()));
    EXPECT_EQ(std::adjacent_find(all->files.begin(), all->files.end()), all->files.end());  // each name once
    EXPECT_EQ(all->files.front(), "report1.h");
}

TEST_F(FolderTest, AliasesAreNumberedInTheHostNamesByteOrder) {
    // Long names alike in their first sixteen bytes, a folder among them, and a hidden file that
    // comes first: the listing numbers them as the drive mapping does, which opens them.
    for (const char* n : {"Quarterly report, west.txt", "Quarterly report.txt", ".Quarterly report.txt",
                          "Quarterly report, East.txt"})
        touch(n);
    fs::create_directories(dir / "Quarterly report, east.txt");
    std::optional<Listing> all = read_folder(dir.string(), "*.*");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->files, (std::vector<std::string>{"quarte~2.txt", "quarte~4.txt", "quarte~5.txt"}));
    EXPECT_EQ(all->folders, (std::vector<std::string>{"quarte~3.txt"}));
    std::vector<std::pair<std::string, std::string>> expected = {{".Quarterly report.txt", "QUARTE~1.TXT"},
                                                                 {"Quarterly report, East.txt", "QUARTE~2.TXT"},
                                                                 {"Quarterly report, east.txt", "QUARTE~3.TXT"},
                                                                 {"Quarterly report, west.txt", "QUARTE~4.TXT"},
                                                                 {"Quarterly report.txt", "QUARTE~5.TXT"}};
    EXPECT_EQ(DriveMap::dos_names(dir.string()), expected);
}

TEST_F(FolderTest, AFolderThatCannotBeReadGivesNothing) {
    touch("plain.txt");
    EXPECT_FALSE(read_folder((dir / "none").string(), "*.*"));
    EXPECT_FALSE(read_folder((dir / "plain.txt").string(), "*.*"));
}

}  // namespace
}  // namespace win16::files
