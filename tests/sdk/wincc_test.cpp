// Programs of the period built by wincc: the scribe (C without STRICT, _export, a pointer through
// LONG and back, its CREATESTRUCT, upper-case files with lower-case includes, CR LF and Ctrl-Z)
// and the hello example, run in scripted sessions; and what wincc says about bad input.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace win16::test;
namespace fs = std::filesystem;

// A scratch folder holding a copy of a folder's files.
std::shared_ptr<ScratchFolder> copy_of(const std::string& dir) {
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    return folder;
}

// wincc run in the folder with the arguments.
SessionResult wincc(const std::shared_ptr<ScratchFolder>& folder, std::vector<std::string> args) {
    return run_session({.program = "wincc", .args = std::move(args), .direct = true, .folder = folder});
}

// The scribe, built in a scratch folder; the test stops when it does not build.
std::shared_ptr<ScratchFolder> built_scribe() {
    auto folder = copy_of(SCRIBE_DIR);
    SessionResult r = wincc(folder, {"SCRIBE.C", "SCRIBE.DEF", "SCRIBE.RC"});
    EXPECT_EQ(r.status, 0) << r.err;
    return folder;
}

TEST(Wincc, BuildsTheScribeFromItsMsDosFilesUnderTheDefsName) {
    auto folder = built_scribe();
    EXPECT_TRUE(fs::is_regular_file(folder->path() + "/scribe"));
    EXPECT_FALSE(fs::exists(folder->path() + "/scribe.wincc-tmp"));
    // The module settings and the dialog from the .rc, carried in the executable.
    SessionResult d = run_session({.program = "./scribe", .options = {"--describe"}, .folder = folder});
    ASSERT_EQ(d.status, 0) << d.err;
    EXPECT_NE(d.out.find("Module SCRIBE"), std::string::npos) << d.out;
    EXPECT_NE(d.out.find("DIALOG"), std::string::npos) << d.out;
}

TEST(Wincc, TheScribeRunsAsAProgramOfThePeriod) {
    auto folder = built_scribe();
    SessionResult r = run_session({.program = "./scribe", .script = "close\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    // The .def's export keeps its spelling; the note's procedure, exported by _export alone, is
    // named as a FAR PASCAL name is: in upper case.
    EXPECT_TRUE(t.in_order({"RegisterClass({style=CS_HREDRAW|CS_VREDRAW, lpfnWndProc=WndProc,",
                            "MakeProcInstance(NOTEPROC, 0x", "RegisterClass({style=CS_HREDRAW|CS_VREDRAW, lpfnWndProc=NOTEPROC,",
                            "WndProc(0x", "NOTEPROC(0x"}));
    // WM_CREATE: the CREATESTRUCT read (its lpCreateParams is the string CreateWindow was given,
    // its hInstance the program's), a child id passed as HMENU, and the program's own buffer
    // handed to the note as a LONG and filled there.
    std::size_t create = t.find(LineMatch::regex("^WndProc\\(0x[0-9A-F]{4}, WM_CREATE, 0x0000, \\{lpCreateParams="));
    ASSERT_NE(create, npos);
    EXPECT_TRUE(t.in_order({"lstrcmp(\"Scribe\", \"Scribe\") = 0",
                            "CreateWindow(\"ScribeNote\", NULL, WS_CHILD|WS_VISIBLE, 0, 40, 200, 40, 0x", "NOTEPROC(0x",
                            LineMatch::regex("^SendMessage\\(0x[0-9A-F]{4}, 0x0401, 0x0050, "),
                            LineMatch::regex("^NOTEPROC\\(0x[0-9A-F]{4}, 0x0401, 0x0050, "),
                            "lstrcpy(&buffer, \"filled by the note\") = \"filled by the note\"",
                            "AnsiUpper(\"filled by the note\") = \"FILLED BY THE NOTE\""},
                           create));
    // WM_PAINT shows what came back, with wsprintf's 16-bit %d and %04X.
    EXPECT_TRUE(t.in_order({"wsprintf(&buffer, \"%s: %d, %04X\", ...) = 27, \"FILLED BY THE NOTE: 1, BEEF\"",
                            LineMatch::regex("^TextOut\\(0x[0-9A-F]{4}, 10, 10, \"FILLED BY THE NOTE: 1, BEEF\", 27\\) = 1$")}));
    EXPECT_TRUE(t.in_order({"# close", "PostQuitMessage(0)", "# exit status 0"}));
}

TEST(Wincc, TwoScribesShareTheClassesAndEachNoteRunsInItsOwnInstance) {
    auto folder = built_scribe();
    SessionResult r = run_session({.program = "./scribe", .args = {"+", "./scribe"}, .script = "close\nclick 300 300\nclose\n",
                                   .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const TraceView& t = r.trace;
    std::size_t second = t.find(LineMatch::regex("^# scribe \\(instance 0x[0-9A-F]{4}\\) starts, hPrevInstance 0x"));
    ASSERT_NE(second, npos) << r.out;
    EXPECT_EQ(t.calls("RegisterClass").size(), 2u);
    EXPECT_EQ(t.calls("RegisterClass", second).size(), 0u);
    // The second instance's note fills the second instance's buffer.
    EXPECT_TRUE(t.in_order({"NOTEPROC(0x", "lstrcpy(&buffer, \"filled by the note\")", "\"FILLED BY THE NOTE: 1, BEEF\""},
                           second));
    EXPECT_EQ(t.count("ended: exit status 0"), 2u);
}

TEST(Wincc, TheHelloExampleBuildsWithoutADefAndRunsUnderItsSourcesName) {
    auto folder = std::make_shared<ScratchFolder>();
    fs::copy_file(fs::path(HELLO_DIR) / "hello.c", fs::path(folder->path()) / "HELLO.C");
    SessionResult b = wincc(folder, {"HELLO.C"});
    ASSERT_EQ(b.status, 0) << b.err;
    // A second hello joins by the script's start, and both are closed.
    SessionResult r = run_session({.program = "./hello", .script = "start ./hello\nclose\nclose\n", .folder = folder});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.trace.in_order({"lpfnWndProc=WNDPROC,", LineMatch::regex("^TextOut\\(0x[0-9A-F]{4}, \\d+, \\d+, \"Hello, Windows!\", 15\\)"),
                                  "# start ./hello", "starts, hPrevInstance 0x",
                                  LineMatch::regex("^TextOut\\(0x[0-9A-F]{4}, \\d+, \\d+, \"Hello, Windows!\", 15\\)"),
                                  "ended: exit status 0", "ended: exit status 0", "# exit status 0"}));
}

TEST(Wincc, WarningsInTheProgramNeverFailItsBuild) {
    auto folder = std::make_shared<ScratchFolder>();
    folder->write("WARN.C", "#include <windows.h>\r\n"
                            "int PASCAL WinMain(HANDLE h, HANDLE p, LPSTR l, int n)\r\n"
                            "{ int unused; HWND hwnd = NULL; return hwnd; }\r\n\x1A");
    SessionResult r = wincc(folder, {"-Wall", "-o", "warn", "WARN.C"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("WARN.C:3"), std::string::npos) << r.err;  // the diagnostics name the source
    EXPECT_TRUE(fs::is_regular_file(folder->path() + "/warn"));
}

struct BadBuild {
    const char* what;
    std::vector<std::string> args;
    const char* file;       // written into the folder first, if any
    const char* contents;
    const char* message;    // what standard error says
};

void PrintTo(const BadBuild& c, std::ostream* os) { *os << c.what; }

class WinccRefuses : public ::testing::TestWithParam<BadBuild> {};

TEST_P(WinccRefuses, WithStatusOneAndNoProgram) {
    const BadBuild& c = GetParam();
    auto folder = copy_of(SCRIBE_DIR);
    if (c.file) folder->write(c.file, c.contents);
    SessionResult r = wincc(folder, c.args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(folder->path() + "/scribe"));
    EXPECT_FALSE(fs::exists(folder->path() + "/bad"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinccRefuses,
    ::testing::Values(
        BadBuild{"C error", {"-o", "bad", "BAD.C"}, "BAD.C", "int PASCAL WinMain(\r\n{\r\n", "BAD.C:1:"},
        BadBuild{"bad .def", {"SCRIBE.C", "BAD.DEF"}, "BAD.DEF", "NAME BAD\r\nFROBNICATE\r\n", "BAD.DEF:2:"},
        BadBuild{"missing source", {"NOSUCH.C"}, nullptr, nullptr, "NOSUCH.C: cannot read"},
        BadBuild{"two .def files", {"SCRIBE.C", "SCRIBE.DEF", "OTHER.DEF"}, nullptr, nullptr, "more than one .def"},
        BadBuild{"not a source", {"SCRIBE.C", "SCRIBE.OBJ"}, nullptr, nullptr, "SCRIBE.OBJ: not a C or C++ source"},
        BadBuild{"no source", {"SCRIBE.DEF"}, nullptr, nullptr, "no C or C++ source"},
        BadBuild{"unknown option", {"-x", "SCRIBE.C"}, nullptr, nullptr, "unknown option -x"},
        BadBuild{"link error", {"-o", "bad", "BAD.C"}, "BAD.C", "#include <windows.h>\r\nint f(void);\r\n"
                                                                 "int PASCAL WinMain(HANDLE h, HANDLE p, LPSTR l, int n)\r\n"
                                                                 "{ return f(); }\r\n", "undefined reference to"}),
    [](const ::testing::TestParamInfo<BadBuild>& param_info) {
        std::string name;
        for (const char* p = param_info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(Wincc, HelpPrintsTheUsage) {
    auto folder = std::make_shared<ScratchFolder>();
    SessionResult r = wincc(folder, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: wincc [-o PROGRAM] [-I DIR]... [-D NAME[=VALUE]]... [-W...]"), std::string::npos) << r.out;
}

}  // namespace
