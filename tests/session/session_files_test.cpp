// The files a session reads and writes, and how `win` is started: the script (read whole and
// checked first, with its limits), the trace (never over the script, a failed write is an
// error), snapshots (only regular files, links and modes kept), the standard streams, --help,
// and options that hold any byte.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

using namespace win16::test;

namespace {

void expect_no_crash(const SessionResult& r) {
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.signal, 0) << "killed by signal " << r.signal;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
}

mode_t mode_of(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// Runs a shell command line in `folder` with $WIN naming win; returns the exit status, and
// standard error in `err`. For what the runner cannot set up: closed or odd standard streams.
int run_shell(const ScratchFolder& folder, const std::string& line, std::string& err) {
    const std::string command = "cd '" + folder.path() + "' && WIN='" + program_path("win") +
                                "' && unset WIN16_SESSION DISPLAY WAYLAND_DISPLAY && (" + line + ") 2>shell.err";
    const int status = std::system(command.c_str());
    err = folder.read("shell.err").value_or("");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScriptFile, IsCheckedWholeBeforeItsFirstLineRuns) {
    SessionResult r = run_session({.script = "click right 100 100\nclose\nclik 1 2\n"});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "session.script:3: unknown command 'clik'\n");
    EXPECT_EQ(r.out, "") << "a line ran before the script was checked";
}

TEST(ScriptFile, WhatDependsOnTheScreenIsAnErrorWhenItIsReached) {
    SessionResult r = run_session({.script = "click right 100 100\nmenu Nope\nclose\n"});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "session.script:2: no menu item 'Nope' on the menu bar\n");
    EXPECT_TRUE(r.trace.in_order({"# click right 100 100", "WM_RBUTTONDOWN", "# menu Nope"}));
    EXPECT_EQ(r.trace.count("# close"), 0u);
}

TEST(ScriptFile, AByteOrderMarkAtTheStartIsSkipped) {
    SessionResult r = run_session({.script = "\xEF\xBB\xBF" "click right 100 100\r\nclose\r\n"});
    expect_no_crash(r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"# click right 100 100", "# close", "# exit status 0"}));
}

TEST(ScriptFile, EndlessInputIsRefusedAtTheLimits) {
    SessionResult zeros = run_session({.script_file = "/dev/zero"});
    expect_no_crash(zeros);
    EXPECT_EQ(zeros.status, 2);
    EXPECT_EQ(zeros.err, "/dev/zero:1: the line is longer than 4096 bytes\n");

    // A line of exactly the limit is fine, a CR before its LF not counted.
    std::string at_limit = "type " + std::string(4096 - 5, 'a');
    SessionResult fits = run_session({.script = at_limit + "\r\n" + at_limit + "\n"});
    EXPECT_NE(fits.status, 2) << fits.err;

    std::string err;
    ScratchFolder folder;
    EXPECT_EQ(run_shell(folder, "yes 'move 1 1' 2>/dev/null | \"$WIN\" --script - general >/dev/null", err), 2);
    EXPECT_EQ(err, "win: cannot read the script from standard input: it is longer than 16 MiB\n");
}

TEST(ScriptFile, StandardInputThatCannotBeReadIsAnError) {
    ScratchFolder folder;
    std::string err;
    EXPECT_EQ(run_shell(folder, "\"$WIN\" --script - general <&-", err), 2);
    EXPECT_EQ(err, "win: cannot read the script from standard input: it is closed\n");
    EXPECT_EQ(run_shell(folder, "\"$WIN\" --script - general < .", err), 2);
    EXPECT_EQ(err, "win: cannot read the script from standard input: Is a directory\n");
}

TEST(TraceFile, IsNeverWrittenOverTheScript) {
    auto folder = std::make_shared<ScratchFolder>();
    const std::string script = "click right 100 100\nclose\n";
    folder->write("s.txt", script);
    SessionResult r = run_session({.options = {"--trace", "s.txt"}, .script_file = "s.txt", .folder = folder});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "win: the trace would be written over the script (s.txt)\n");
    EXPECT_EQ(folder->read("s.txt"), script);
    // Another name of the same file is the same file.
    ASSERT_EQ(::link((*folder / "s.txt").c_str(), (*folder / "again.txt").c_str()), 0);
    r = run_session({.options = {"--trace", "again.txt"}, .script_file = "s.txt", .folder = folder});
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(folder->read("s.txt"), script);
}

TEST(TraceFile, AWriteThatFailsIsWinsErrorNotALostTrace) {
    ScratchFolder folder;
    folder.write("s.txt", "click right 100 100\nclose\n");
    std::string err;
    EXPECT_EQ(run_shell(folder, "\"$WIN\" --script s.txt general >/dev/full", err), 2);
    EXPECT_EQ(err, "win: cannot write the trace to standard output: No space left on device\n");
    EXPECT_EQ(run_shell(folder, "\"$WIN\" --script s.txt general >&-", err), 2);
    EXPECT_EQ(err, "win: cannot write the trace to standard output: it is closed\n");
    // With the trace elsewhere a closed standard output is no matter, and takes no file's place.
    EXPECT_EQ(run_shell(folder, "\"$WIN\" --trace t.txt --script s.txt general >&-", err), 0) << err;
    EXPECT_NE(folder.read("t.txt").value_or("").find("# exit status 0"), std::string::npos);
}

// What stands at the snapshot's path, made in the folder; the case's check of it afterwards.
struct NotAFile {
    const char* name;
    std::string error;  // after "session.script:1: snapshot: PATH "
};

class SnapshotRefuses : public ::testing::TestWithParam<NotAFile> {};

TEST_P(SnapshotRefuses, WhatIsNoWritableRegularFileAndLeavesItAsItWas) {
    const std::string what = GetParam().name;
    auto folder = std::make_shared<ScratchFolder>();
    const std::string path = *folder / "target";
    std::string before;
    if (what == "fifo") {
        ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    } else if (what == "device") {
        // The full device, made here when we may; else the system's own.
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            ASSERT_EQ(::symlink("/dev/full", path.c_str()), 0);
        }
    } else if (what == "folder") {
        ASSERT_EQ(::mkdir(path.c_str(), 0777), 0);
    } else {
        before = "an old picture";
        folder->write("target", before);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    }
    const mode_t type = mode_of(path) & S_IFMT;
    SessionResult r = run_session({.script = "snapshot target\n", .folder = folder});
    expect_no_crash(r);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "session.script:1: snapshot: target " + GetParam().error + "\n");
    EXPECT_EQ(mode_of(path) & S_IFMT, type) << "the thing at the path was replaced";
    if (!before.empty()) {
        EXPECT_EQ(folder->read("target"), before);
    }
}

const NotAFile kNotFiles[] = {
    {"fifo", "is not a regular file"},
    {"device", "is not a regular file"},
    {"folder", "is a folder"},
    {"readonly", "is read-only"},
};

INSTANTIATE_TEST_SUITE_P(Paths, SnapshotRefuses, ::testing::ValuesIn(kNotFiles),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SnapshotFile, KeepsLinksTheModeAndTheUmask) {
    auto folder = std::make_shared<ScratchFolder>();
    folder->write("shot.png", "old");
    ASSERT_EQ(::link((*folder / "shot.png").c_str(), (*folder / "other-name.png").c_str()), 0);
    folder->write("kept.png", "old");
    ASSERT_EQ(::chmod((*folder / "kept.png").c_str(), 0640), 0);
    folder->write("real.png", "old");
    ASSERT_EQ(::symlink("real.png", (*folder / "symlink.png").c_str()), 0);
    const mode_t old_mask = ::umask(077);
    SessionResult r = run_session(
        {.script = "snapshot shot.png\nsnapshot kept.png\nsnapshot new.png\nsnapshot symlink.png\nclose\n", .folder = folder});
    ::umask(old_mask);
    ASSERT_EQ(r.status, 0) << r.err;
    // Both names show the new picture.
    EXPECT_EQ(folder->read("other-name.png"), folder->read("new.png"));
    struct stat st{};
    ASSERT_EQ(::stat((*folder / "shot.png").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(mode_of(*folder / "kept.png") & 07777, 0640u);
    EXPECT_EQ(mode_of(*folder / "new.png") & 07777, 0600u);
    // A symbolic link stays one, and the file it leads to gets the picture.
    struct stat link{};
    ASSERT_EQ(::lstat((*folder / "symlink.png").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(folder->read("real.png"), folder->read("new.png"));
}

TEST(Launch, HelpPrintsTheUsageAndExitsZero) {
    SessionResult r = run_session({.program = "", .options = {"--help"}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* part : {"usage: win [OPTIONS] PROGRAM", "--script FILE", "--trace FILE", "--screen WxH", "--show",
                             "--fail OPERATION", "--describe", "--spool DIR", "--printer none", "--help", "Exit status"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part << " missing from:\n" << r.out;
}

// No byte of an argument changes how the options are read: a script named with the bytes that
// once separated the options is just a script of that name.
TEST(Launch, AnArgumentOfAnyBytesStaysOneArgument) {
    SessionResult r = run_session({.script = "snapshot shot.png\nclose\n", .script_name = "c.txt\x1f--screen\x1f" "320x200"});
    expect_no_crash(r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.snapshot("shot.png").width(), 640);
    SessionResult args = run_session({.args = {"a\x1f--fail\x1fRegisterClass", "7:b", "3:"}, .script = "close\n"});
    EXPECT_EQ(args.status, 0) << args.err;
}

}  // namespace
