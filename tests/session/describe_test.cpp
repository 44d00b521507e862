// `win --describe PROGRAM`: the module settings and resources that each executable carries, as
// the three programs' .def and .rc files give them, printed without starting WinMain.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

using namespace win16::test;

namespace {

struct Expected {
    const char* program;
    const char* module;
    bool protected_mode_only;
    const char* imports;
    std::vector<std::string> resource_lines;  // each must appear, in order
    std::vector<std::uint8_t> menu_bytes;     // the menu template, empty without one
};

// The menu templates in the Windows 3.1 format: a header of version 0 and size 0, then each item
// as its flags (a word), its id (a word, not for pop-ups) and its NUL-terminated text.
const std::vector<std::uint8_t> kSulvoMenu = {
    0x00, 0x00, 0x00, 0x00,                                          // header
    0x90, 0x00, '&', 'F', 'i', 'l', 'e', 0x00,                       // POPUP, MF_POPUP|MF_END
    0x00, 0x00, 0xE9, 0x03, '&', 'P', 'r', 'i', 'n', 't', 0x00,      // 1001
    0x80, 0x00, 0xEA, 0x03, '&', 'E', 'x', 'i', 't', 0x00};          // 1002, MF_END
const std::vector<std::uint8_t> kBreloMenu = {
    0x00, 0x00, 0x00, 0x00,
    0x90, 0x00, '&', 'F', 'i', 'l', 'e', 0x00,
    0x80, 0x00, 0xE9, 0x03, '&', 'O', 'p', 'e', 'n', 0x00};          // 1001, MF_END

const Expected kPrograms[] = {
    {"general", "GENERAL", true, "KERNEL, USER, GDI", {"Resources: 0"}, {}},
    {"sulvo", "general", false, "KERNEL, USER, GDI, COMMDLG",
     {"Resources: 1", "MENU SULVO: MOVEABLE PURE DISCARDABLE (0x1030), 33 bytes", "POPUP \"&File\"  flags MF_POPUP|MF_END",
      "MENUITEM \"&Print\", 1001  flags none", "MENUITEM \"&Exit\", 1002  flags MF_END"},
     kSulvoMenu},
    {"brelo", "GENERAL", false, "KERNEL, USER, GDI, COMMDLG",
     {"Resources: 1", "MENU BRELO: MOVEABLE PURE DISCARDABLE (0x1030), 22 bytes", "POPUP \"&File\"  flags MF_POPUP|MF_END",
      "MENUITEM \"&Open\", 1001  flags MF_END"},
     kBreloMenu},
};

// The bytes of the "bytes:" dump that follows a resource: lines of "OFFSET  HH HH ...".
std::vector<std::uint8_t> dumped_bytes(const TraceView& lines, std::size_t from) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = from + 1; i < lines.size(); ++i) {
        std::istringstream in(lines[i].text);
        std::string offset;
        if (!(in >> offset) || offset.size() != 4 || std::stoul(offset, nullptr, 16) != bytes.size()) break;
        for (std::string hex; in >> hex;) bytes.push_back(std::uint8_t(std::stoul(hex, nullptr, 16)));
    }
    return bytes;
}

// Named in test listings by its name alone, not by its bytes.
void PrintTo(const Expected& c, std::ostream* os) { *os << c.program; }

class Describe : public ::testing::TestWithParam<Expected> {};

TEST_P(Describe, PrintsTheModuleSettingsAndResourcesWithoutStartingTheProgram) {
    const Expected& e = GetParam();
    if (!program_built(e.program)) GTEST_SKIP() << e.program << " is not built yet";
    SessionResult r = run_session({.program = e.program, .options = {"--describe"}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const TraceView& t = r.trace;  // not a trace here: the description's lines
    EXPECT_EQ(t.find("GetSystemMetrics"), npos) << "WinMain ran";
    std::vector<LineMatch> settings = {
        LineMatch::regex(std::string("^Module ") + e.module + "$"),
        LineMatch::regex("^Executable type: +WINDOWS, expects Windows 3\\.10$"),
        LineMatch::regex(std::string("^Protected mode only: +") + (e.protected_mode_only ? "yes" : "no") + "$"),
        LineMatch::regex("^Code segments: +1 "),
        LineMatch::regex("^Data segment: +one automatic data segment per instance"),
        LineMatch::regex("^Local heap: +8192 bytes$"),
        LineMatch::regex("^Stack: +8192 bytes$"),
        LineMatch::regex("^Exports: +WNDPROC @1$"),
        LineMatch::regex(std::string("^Imports: +") + e.imports + "$"),
        LineMatch::regex("^MS-DOS stub: .*\"This program requires Microsoft Windows\\.\" and CR LF, exit status 1$"),
    };
    for (const std::string& l : e.resource_lines) settings.push_back(l);
    EXPECT_TRUE(t.in_order(settings)) << r.out;
    if (e.menu_bytes.empty()) {
        EXPECT_EQ(t.find("MENU "), npos);
        return;
    }
    std::size_t bytes = t.find(LineMatch::regex("^bytes:$"));
    ASSERT_NE(bytes, npos) << r.out;
    EXPECT_EQ(dumped_bytes(t, bytes), e.menu_bytes) << r.out;
}

INSTANTIATE_TEST_SUITE_P(ThreePrograms, Describe, ::testing::ValuesIn(kPrograms),
                         [](const auto& p) { return std::string(p.param.program); });

// A file without a module image is never run, whether to describe it or to start it.
TEST(Describe, AnExecutableThatIsNoWindowsProgramIsNotRun) {
    auto folder = std::make_shared<ScratchFolder>();
    folder->write("any.sh", "#!/bin/sh\necho ran > ran.txt\n");
    ASSERT_EQ(::chmod((*folder / "any.sh").c_str(), 0755), 0);
    for (const std::vector<std::string>& options : {std::vector<std::string>{"--describe"}, {"--script", "/dev/null"}}) {
        SessionResult r = run_session({.program = "./any.sh", .options = options, .folder = folder});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "win: ./any.sh is not a Windows program\n");
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(folder->read("ran.txt")) << "the script ran";
    }
}

// A program's executable cut short (its section table, or part of it, past the end of what is
// left) carries no module image that could be found, and is refused as no Windows program.
TEST(Describe, AWindowsProgramCutShortIsNotRun) {
    std::ifstream in(program_path("general"), std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(whole.size(), 4096u);
    auto folder = std::make_shared<ScratchFolder>();
    for (std::size_t size : {whole.size() - 8, whole.size() / 2}) {
        folder->write("cut", whole.substr(0, size));
        ASSERT_EQ(::chmod((*folder / "cut").c_str(), 0755), 0);
        SessionResult r = run_session({.program = "./cut", .options = {"--describe"}, .folder = folder});
        EXPECT_EQ(r.status, 2) << size;
        EXPECT_EQ(r.err, "win: ./cut is not a Windows program\n") << size;
    }
}

}  // namespace
