// KERNEL as a program of the period asks it: the system's version, mode and free memory, its own
// module, and global memory blocks discarded, resized and freed, each answer read from the trace.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// The questioner built by wincc in a scratch folder, then run; the test stops when it does not
// build.
SessionResult run_kerntest() {
    auto folder = built_with_wincc(KERNTEST_DIR, {"KERNTEST.C", "KERNTEST.DEF"});
    return run_session({.program = "./kerntest", .script = "", .folder = folder});
}

// One run is kept for the whole test process, so the tests that call this read different stretches
// of the same trace.
const SessionResult& kerntest() {
    static const SessionResult r = run_kerntest();
    return r;
}

TEST(Kernel, ReportsWindows310InEnhancedModeOnA386) {
    const SessionResult& r = kerntest();
    ASSERT_EQ(r.status, 0) << r.err;
    // The low word 0x0A03 holds 3 in its low byte and 10 in its high byte, Windows 3.10; the high
    // word 0x0500 is MS-DOS 5.0. 16777216 is 16 MB. The environment's strings each end in a zero,
    // and one more zero ends the block.
    EXPECT_TRUE(r.trace.in_order({
        "GetVersion() = 0x05000A03",
        "GetWinFlags() = WF_PMODE|WF_CPU386|WF_ENHANCED|WF_PAGING",
        "GetFreeSpace(0x0000) = 16777216",
        "GetFreeSystemResources(GFSR_SYSTEMRESOURCES) = 90",
        "GetFreeSystemResources(GFSR_USERRESOURCES) = 90",
        "GetFreeSystemResources(GFSR_GDIRESOURCES) = 94",
        // An environment of its own, never the host's.
        "GetDOSEnvironment() = \"COMSPEC=C:\\\\COMMAND.COM\\0PATH=C:\\\\WINDOWS;C:\\\\DOS\\0PROMPT=$P$G\\0"
        "TEMP=C:\\\\WINDOWS\\\\TEMP\\0\\0\"",
    })) << r.trace.excerpt(0, 20);
}

TEST(Kernel, NamesItsModulesByNameFileOrInstance) {
    const SessionResult& r = kerntest();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t first = t.find("GetModuleHandle(\"KERNTEST\")");
    ASSERT_NE(first, npos) << t.excerpt(0, 30);
    const std::string module = t[first].value();
    EXPECT_NE(module, "NULL");
    // The instance handle is taken from the argument of the fifth GetModuleHandle call, counted
    // from the start of the trace. An extra call before that one in KERNTEST.C would make this
    // pick the wrong argument.
    const std::string instance = t[t.calls("GetModuleHandle")[4]].args.at(0);
    // A name matches in any case, and a module answers to its path or an instance as well. Lengths
    // leave out the terminator: C:\KERNTEST.EXE is 15 characters, and a buffer of 6 holds 5 of
    // them, C:\KE, and the zero.
    EXPECT_TRUE(t.in_order({
        "GetModuleHandle(\"c:\\\\kerntest.exe\") = " + module,
        "GetModuleHandle(\"User\") = 0x0277",
        "GetModuleHandle(\"NOSUCH\") = NULL",
        "GetModuleHandle(" + instance + ") = " + module,
        "GetModuleFileName(" + instance + ", &buffer, 80) = 15, \"C:\\\\KERNTEST.EXE\"",
        "GetModuleFileName(" + module + ", &buffer, 6) = 5, \"C:\\\\KE\"",
        "GetModuleHandle(\"KERNEL\") = 0x010F",
        "GetModuleFileName(0x010F, &buffer, 80) = 29, \"C:\\\\WINDOWS\\\\SYSTEM\\\\KRNL386.EXE\"",
        "GetModuleFileName(NULL, &buffer, 80) = 0",
        "GetModuleUsage(" + instance + ") = 1",
        "GetModuleUsage(" + module + ") = 1",
    }, first)) << t.excerpt(first, first + 14);
}

TEST(Kernel, DiscardsOnlyUnlockedDiscardableBlocksAndGrowsOnlyWhatMayMove) {
    const SessionResult& r = kerntest();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t alloc = t.find(LineMatch::regex("^GlobalAlloc\\(GMEM_MOVEABLE\\|GMEM_DISCARDABLE, 100\\)"));
    ASSERT_NE(alloc, npos) << t.excerpt(0, 60);
    const std::string h = t[alloc].value();
    // Locked, the block may shrink to 50 but neither grow nor be resized to 0. Unlocked,
    // GlobalCompact discards it, and its handle lives on with size 0 until GlobalReAlloc gives it
    // 200 bytes. GMEM_MODIFY then ignores the size 0 and takes away the discardable flag, so the
    // second compaction leaves the block alone. The free totals fit sizes rounded up to 32 bytes:
    // 100 takes 128 and 200 takes 224. GlobalHandle repeats the handle in both words, so 0x1234
    // would give 0x12341234.
    EXPECT_TRUE(t.in_order({
        "GetFreeSpace(0x0000) = 16777088",
        "GlobalFlags(" + h + ") = GMEM_DISCARDABLE",
        "GlobalLock(" + h + ") = " + h + ":0000",
        "GlobalFlags(" + h + ") = GMEM_DISCARDABLE|1",
        "GlobalReAlloc(" + h + ", 0, GMEM_MOVEABLE) = NULL",
        "GlobalReAlloc(" + h + ", 4000, GMEM_MOVEABLE) = NULL",
        "GlobalReAlloc(" + h + ", 50, GMEM_MOVEABLE) = " + h,
        "GlobalSize(" + h + ") = 50",
        "GlobalUnlock(" + h + ") = 0",
        "GlobalCompact(-1) = 16777216",
        "GlobalFlags(" + h + ") = GMEM_DISCARDABLE|GMEM_DISCARDED",
        "GlobalLock(" + h + ") = NULL",
        "GlobalSize(" + h + ") = 0",
        "GlobalReAlloc(" + h + ", 200, GMEM_MOVEABLE) = " + h,
        "GlobalReAlloc(" + h + ", 0, GMEM_MODIFY) = " + h,
        "GlobalCompact(-1) = 16776992",
        "GlobalFlags(" + h + ") = 0",
        "GlobalSize(" + h + ") = 200",
        "GlobalHandle(" + h + ") = 0x" + h.substr(2) + h.substr(2),
        "GlobalFree(" + h + ") = NULL",
        "GlobalHandle(" + h + ") = 0",
        "GlobalReAlloc(" + h + ", 10, GMEM_MOVEABLE) = NULL",
    }, alloc)) << t.excerpt(alloc, alloc + 30);
    std::size_t fixed = t.find(LineMatch::regex("^GlobalAlloc\\(GMEM_FIXED, 16\\)"), alloc);
    ASSERT_NE(fixed, npos);
    const std::string f = t[fixed].value();
    // A fixed block grows if the call itself passes GMEM_MOVEABLE, and it keeps its handle.
    // Resizing it to 0 gives NULL, as it is not discardable, while NULL from GlobalFree means
    // success.
    EXPECT_TRUE(t.in_order({
        "GlobalReAlloc(" + f + ", 5000, GMEM_FIXED) = NULL",
        "GlobalReAlloc(" + f + ", 5000, GMEM_MOVEABLE) = " + f,
        "GlobalSize(" + f + ") = 5000",
        "GlobalReAlloc(" + f + ", 0, GMEM_MOVEABLE) = NULL",
        "GlobalFree(" + f + ") = NULL",
    }, fixed)) << t.excerpt(fixed, fixed + 10);
}

TEST(Kernel, KeepsEachInstancesLocalHeapWithinItsSegment) {
    const SessionResult& r = kerntest();
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t alloc = t.find(LineMatch::regex("^LocalAlloc\\(LHND\\|LMEM_DISCARDABLE, 40\\) = 0x[0-9A-F]{4}$"));
    ASSERT_NE(alloc, npos) << t.excerpt(0, 90);
    const std::string h = t[alloc].value();
    // This relies on LocalLock being the very next call in the trace; the first expected line
    // below checks that it was.
    const std::string p = t[alloc + 1].value();  // the block's address, as LocalLock gave it
    // The lock blocks both the growth to 400 and the resize to 0; once it is released the same
    // growth succeeds, and a second unlock still returns 0. The 55296 is 65536 less 8192 of stack
    // and 2048 more, so another stack size or more static data can change it. The last LocalFree
    // returns the handle, its sign of failure, as the block is already freed.
    EXPECT_TRUE(t.in_order({
        "LocalLock(" + h + ") = " + p,
        "LocalFlags(" + h + ") = LMEM_DISCARDABLE|1",
        "LocalHandle(" + p + ") = " + h,
        "LocalReAlloc(" + h + ", 400, LMEM_MOVEABLE) = NULL",
        "LocalReAlloc(" + h + ", 0, LMEM_MOVEABLE) = NULL",
        "LocalUnlock(" + h + ") = 0",
        "LocalUnlock(" + h + ") = 0",
        "LocalReAlloc(" + h + ", 400, LMEM_MOVEABLE) = " + h,
        "LocalSize(" + h + ") = 400",
        // 64 KB less the 8 KB stack of the .def and the static data, once the block is gone.
        "LocalCompact(65535) = 55296",
        "LocalFlags(" + h + ") = LMEM_DISCARDABLE|LMEM_DISCARDED",
        "LocalLock(" + h + ") = NULL",
        "LocalFree(" + h + ") = NULL",
        "LocalFree(" + h + ") = " + h,
    }, alloc)) << t.excerpt(alloc, alloc + 16);
    // A fixed block has no lock count; a moveable one of no bytes starts discarded; nothing
    // larger than the segment is given.
    std::size_t fixed = t.find(LineMatch::regex("^LocalAlloc\\(LPTR, 10\\) = 0x"), alloc);
    ASSERT_NE(fixed, npos);
    const std::string f = t[fixed].value();
    // 60000 bytes are less than 64 KB but more than the 55296 that the compaction above found. The
    // exit status ends the list to show that the program ran to its end.
    EXPECT_TRUE(t.in_order({
        "LocalFlags(" + f + ") = 0",
        "LocalUnlock(" + f + ") = 0",
        "LocalAlloc(LMEM_FIXED, 0) = NULL",
        LineMatch::regex("^LocalAlloc\\(LMEM_MOVEABLE, 0\\) = 0x[0-9A-F]{4}$"),
        LineMatch::regex("^LocalFlags\\(0x[0-9A-F]{4}\\) = LMEM_DISCARDED$"),
        "LocalAlloc(LMEM_FIXED, 60000) = NULL",
        "LocalFree(" + f + ") = NULL",
        "# exit status 0",
    }, fixed)) << t.excerpt(fixed, fixed + 10);
}

// WIN.INI and a private INI file, in the session's own Windows directory.
SessionResult run_proftest() {
    auto folder = std::make_shared<ScratchFolder>();
    for (const char* name : {"PROFTEST.C", "PROFTEST.DEF"})
        fs::copy_file(fs::path(KERNTEST_DIR) / name, fs::path(folder->path()) / name);
    SessionResult built = run_session({.program = "wincc", .args = {"PROFTEST.C", "PROFTEST.DEF"}, .direct = true,
                                       .folder = folder});
    // ASSERT cannot be used in a function that returns a value, so a failed build is recorded here
    // and the run goes on; the caller's own check of the status is what can stop the test.
    EXPECT_EQ(built.status, 0) << built.err;
    return run_session({.program = "./proftest", .script = "", .folder = folder});
}

TEST(Kernel, ReadsAndWritesProfilesAsWindows31Does) {
    const SessionResult r = run_proftest();
    ASSERT_EQ(r.status, 0) << r.err;
    // A buffer too small for the directory gets the size needed, 11 for ten characters and a zero,
    // while a profile value is cut to fit: 7 characters in 8. The default stands in for a missing
    // key; Beep is there and reads as 0, not 7. Writing under another case replaces the same key,
    // and a NULL value deletes it.
    EXPECT_TRUE(r.trace.in_order({
        "GetWindowsDirectory(&buffer, 200) = 10, \"C:\\\\WINDOWS\"",
        "GetSystemDirectory(&buffer, 200) = 17, \"C:\\\\WINDOWS\\\\SYSTEM\"",
        "GetWindowsDirectory(&buffer, 8) = 11",
        // A fresh install's WIN.INI, sections and keys in any case.
        "GetProfileString(\"Intl\", \"SCOUNTRY\", \"\", &buffer, 200) = 13, \"United States\"",
        "GetProfileString(\"intl\", \"sLongDate\", \"\", &buffer, 8) = 7, \"dddd, M\"",
        "GetProfileString(\"windows\", \"NoSuchKey\", \"fallback\", &buffer, 200) = 8, \"fallback\"",
        "GetProfileString(\"NoSuchSection\", \"key\", NULL, &buffer, 200) = 0, \"\"",
        "GetProfileInt(\"windows\", \"CursorBlinkRate\", 500) = 530",
        "GetProfileInt(\"windows\", \"NoSuchKey\", 7) = 7",
        "GetProfileInt(\"windows\", \"Beep\", 7) = 0",
        // The keys of a section, cut as Windows cuts a list: size - 2.
        "GetProfileString(\"intl\", NULL, \"\", &buffer, 8) = 6, \"sLangu\\0\\0\"",
        // One pair of quotes and the blanks around the value are no part of it.
        "WriteProfileString(\"Scores\", \"Best\", \"  \\\"  42 \\\"  \") = 1",
        "GetProfileString(\"SCORES\", \"best\", \"\", &buffer, 200) = 5, \"  42 \"",
        "WriteProfileString(\"scores\", \"BEST\", \"43\") = 1",
        "GetProfileInt(\"Scores\", \"Best\", 0) = 43",
        "WriteProfileString(\"scores\", \"Best\", NULL) = 1",
        "GetProfileString(\"Scores\", \"Best\", \"gone\", &buffer, 200) = 4, \"gone\"",
    })) << r.trace.excerpt(0, 25);
    // A bare name and the full path under C:\WINDOWS reach one file, so both keys are listed
    // together. A list's length counts the zero after each name but not the final one: Level and
    // Name give 6 + 5 = 11. A NULL key removes the whole Sound section, leaving 5 for Game.
    EXPECT_TRUE(r.trace.in_order({
        "WritePrivateProfileString(\"Game\", \"Level\", \"3\", \"proftest.ini\") = 1",
        "WritePrivateProfileString(\"Game\", \"Name\", \"Knight\", \"C:\\\\WINDOWS\\\\PROFTEST.INI\") = 1",
        "GetPrivateProfileString(\"game\", NULL, \"\", &buffer, 200, \"PROFTEST.INI\") = 11, \"Level\\0Name\\0\\0\"",
        "GetPrivateProfileString(NULL, NULL, \"\", &buffer, 200, \"PROFTEST.INI\") = 11, \"Game\\0Sound\\0\\0\"",
        "GetPrivateProfileInt(\"GAME\", \"level\", 0, \"proftest.ini\") = 3",
        "WritePrivateProfileString(\"Sound\", NULL, NULL, \"PROFTEST.INI\") = 1",
        "GetPrivateProfileString(NULL, NULL, \"\", &buffer, 200, \"PROFTEST.INI\") = 5, \"Game\\0\\0\"",
        // Nothing is written outside the Windows directory.
        "WritePrivateProfileString(\"Game\", \"Level\", \"4\", \"..\\\\..\\\\ESCAPE.INI\") = 0",
        "WritePrivateProfileString(\"Game\", \"Level\", \"4\", \"C:\\\\OTHER\\\\GAME.INI\") = 0",
        "WritePrivateProfileString(\"Game\", \"Level\", \"4\", \"much_too_long.ini\") = 0",
        "GetPrivateProfileString(\"Game\", \"Level\", \"none\", &buffer, 200, \"/etc/passwd\") = 4, \"none\"",
        "# exit status 0",
    })) << r.trace.excerpt(20, 45);
    // Two steps up from C:\WINDOWS lead to the root at most, which is the session's folder, so a
    // file written in spite of the 0 would show here.
    EXPECT_FALSE(fs::exists(r.folder->path() + "/ESCAPE.INI"));
}

}  // namespace
