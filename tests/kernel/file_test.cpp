// KERNEL's files as a program of the period uses them: MS-DOS names on the session's drives,
// handles and error codes, the Windows directory found by a bare name, aliases of host names
// that are no 8.3 names, temporary names, and another instance's data.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

std::shared_ptr<ScratchFolder> built_filetest() {
    auto folder = built_with_wincc(KERNTEST_DIR, {"FILETEST.C", "FILETEST.DEF"});
    // The name has blanks and more than eight characters, so the program must ask for
    // ALONGF~1.TXT; its nine bytes are the 9 that _lread returns there.
    folder->write("a long file name.txt", "long name");
    fs::create_directory(folder->path() + "/sub");
    folder->write("sub/inside.txt", "inside");
    return folder;
}

// The session runs once, on the first call, and the tests share its result, so they can run alone
// or in any order.
const SessionResult& filetest() {
    // The script starts a second copy beside the first, which gives GetInstanceData an earlier
    // instance to read from.
    static const SessionResult r = run_session({.program = "./filetest", .script = "start ./filetest\nclose\n",
                                                .folder = built_filetest()});
    return r;
}

TEST(Files, WritesReadsAndSeeksByHandle) {
    const SessionResult& r = filetest();
    ASSERT_EQ(r.status, 0) << r.err;
    // Eleven bytes are written, so from offset 7 a read of 64 gets 4, and seeking 0 from the end
    // gives 11. The write fails on a handle opened with OF_READ, the second close on one already
    // released.
    EXPECT_TRUE(r.trace.in_order({
        "_lcreat(\"NOTES.TXT\", 0) = 5",
        "_lwrite(5, &buffer, 11) = 11",
        "_lclose(5) = 0",
        "_lopen(\"c:\\\\notes.txt\", OF_READ) = 5",
        "_llseek(5, 7, 0) = 7",
        "_lread(5, &buffer, 64) = 4",
        "_llseek(5, 0, 2) = 11",
        "_lwrite(5, &buffer, 1) = HFILE_ERROR",
        "_lclose(5) = 0",
        "_lclose(5) = HFILE_ERROR",
    })) << r.trace.excerpt(0, 30);
}

TEST(Files, OpenFileQualifiesSearchesAndReportsMsDosErrors) {
    const SessionResult& r = filetest();
    ASSERT_EQ(r.status, 0) << r.err;
    // Builds the tail of a trace line from the result, error and path. Each backslash of the path
    // is written four times here because the trace doubles it and the C++ literal doubles it
    // again.
    auto of = [](const std::string& result, int error, const std::string& path) {
        return " = " + result + ", {cBytes=136, fFixedDisk=1, nErrCode=" + std::to_string(error) + ", szPathName=\"" +
               path + "\"}";
    };
    // OF_EXIST reports 5 but leaves nothing open, since a later open gets 5 again; that one stays
    // open, so WIN.INI and the alias get 6. OF_REOPEN takes its path from the structure that the
    // alias's open filled, so those two must stay in this order. Errors 2, 3 and 15 are MS-DOS's
    // file not found, path not found and invalid drive.
    EXPECT_TRUE(r.trace.in_order({
        "OpenFile(\"notes.txt\", &ofstruct, OF_READ|OF_EXIST)" + of("5", 0, "C:\\\\NOTES.TXT"),
        // ".." never leads above the drive's root.
        "OpenFile(\"SUB\\\\..\\\\..\\\\NOTES.TXT\", &ofstruct, OF_READ|OF_PARSE)" + of("0", 0, "C:\\\\NOTES.TXT"),
        "OpenFile(\"C:\\\\NOSUCH\\\\X.TXT\", &ofstruct, OF_READ)" + of("HFILE_ERROR", 3, "C:\\\\NOSUCH\\\\X.TXT"),
        "OpenFile(\"MISSING.TXT\", &ofstruct, OF_READ)" + of("HFILE_ERROR", 2, "C:\\\\MISSING.TXT"),
        "OpenFile(\"D:\\\\X.TXT\", &ofstruct, OF_READ)" + of("HFILE_ERROR", 15, "D:\\\\X.TXT"),
        "OpenFile(\"SUB\\\\INSIDE.TXT\", &ofstruct, OF_READ|OF_SHARE_DENY_WRITE)" + of("5", 0, "C:\\\\SUB\\\\INSIDE.TXT"),
        "OpenFile(\"WIN.INI\", &ofstruct, OF_READ)" + of("6", 0, "C:\\\\WINDOWS\\\\WIN.INI"),
        "_lclose(6) = 0",
        // A host name that is no 8.3 name is known by its alias.
        "OpenFile(\"ALONGF~1.TXT\", &ofstruct, OF_READ)" + of("6", 0, "C:\\\\ALONGF~1.TXT"),
        "_lread(6, &buffer, 64) = 9",
        "_lclose(6) = 0",
        "OpenFile(&ofstruct, &ofstruct, OF_READ|OF_REOPEN)" + of("6", 0, "C:\\\\ALONGF~1.TXT"),
        "_lclose(6) = 0",
        "OpenFile(\"notes.txt\", &ofstruct, OF_READ|OF_DELETE)" + of("1", 0, "C:\\\\NOTES.TXT"),
        "OpenFile(\"notes.txt\", &ofstruct, OF_READ|OF_EXIST)" + of("HFILE_ERROR", 2, "C:\\\\NOTES.TXT"),
    })) << r.trace.excerpt(0, 40);
    // The trace shows what the program was told; these look at the host folder itself.
    EXPECT_FALSE(r.file("NOTES.TXT"));
    EXPECT_EQ(r.file("a long file name.txt"), "long name");
}

TEST(Files, NamesTemporaryFilesInTheWindowsTempFolderOrOnADrive) {
    const SessionResult& r = filetest();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The number chosen is not known beforehand, so this finds the call alone; its position then
    // anchors the last trace check, which wants the new file opened after it.
    std::size_t made = t.find(LineMatch::regex("^GetTempFileName\\(0, \"new\", 0, &buffer\\)"));
    ASSERT_NE(made, npos) << t.excerpt(0, 60);
    // The number becomes four hex digits after the prefix: 4660 is 0x1234, hence ~ABC1234.TMP, and
    // 7 is padded to 0007.
    EXPECT_TRUE(t.in_order({
        "GetTempFileName(0, \"abc\", 4660, &buffer) = 4660, \"C:\\\\WINDOWS\\\\TEMP\\\\~ABC1234.TMP\"",
        "GetTempFileName(TF_FORCEDRIVE|'C', \"WRK\", 7, &buffer) = 7, \"C:\\\\~WRK0007.TMP\"",
    })) << t.excerpt(0, 60);
    // A number of its own choosing, whose file it makes.
    EXPECT_TRUE(t.in_order({LineMatch::regex("^GetTempFileName\\(0, \"new\", 0, &buffer\\) = [1-9][0-9]*, "
                                             "\"C:\\\\\\\\WINDOWS\\\\\\\\TEMP\\\\\\\\~NEW[0-9A-F]{4}\\.TMP\"$"),
                            LineMatch::regex("^OpenFile\\(\"C:.*~NEW.*OF_EXIST\\) = [0-9]+, ")},
                           made))
        << t.excerpt(made, made + 3);
    EXPECT_FALSE(r.file("~WRK0007.TMP"));  // a number given: only the name
}

TEST(Files, ASecondInstanceReadsTheFirstOnesDataByHandle) {
    const SessionResult& r = filetest();
    ASSERT_EQ(r.status, 0) << r.err;
    // The first instance's handle may vary, so a pattern stands for it. All 32 bytes asked for are
    // copied, yet lstrlen stops at the terminator after 14 characters.
    EXPECT_TRUE(r.trace.in_order({
        LineMatch::regex("^GetInstanceData\\(0x[0-9A-F]{4}, &data, 32\\) = 32$"),
        "lstrlen(\"from the first\") = 14",
    })) << r.trace.excerpt(0, 80);
}

TEST(Files, ADriveIsAnyFolderThatWinIsGiven) {
    auto folder = std::make_shared<ScratchFolder>();
    // This folder exists so that the digit is what is wrong with 7=elsewhere below, while D= names
    // a folder that was never made.
    fs::create_directory(folder->path() + "/elsewhere");
    SessionResult bad = run_session({.program = "general", .options = {"--drive", "D=" + folder->path() + "/none"},
                                     .script = "", .folder = folder});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("is not a folder"), std::string::npos) << bad.err;
    SessionResult letter = run_session({.program = "general", .options = {"--drive", "7=elsewhere"}, .script = "",
                                        .folder = folder});
    EXPECT_EQ(letter.status, 2);
    EXPECT_NE(letter.err.find("--drive takes LETTER=FOLDER"), std::string::npos) << letter.err;
}

}  // namespace
