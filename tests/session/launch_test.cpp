// Where a scripted session runs: a program beside `win` in win's own process, any other program
// in a process of its own that win starts. The two must be the same session to the program and
// in the trace.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace win16::test;
namespace fs = std::filesystem;

namespace {

// Two programs, a further instance and a command that reaches the second instance: the names,
// identities and previous instances that the session gives each start.
constexpr const char* kScript = "start general\nclick right 100 100\nclose\nclose\nclose\n";

TEST(SessionLaunch, AProgramElsewhereRunsTheSameSessionAsOneBesideWin) {
    SessionResult beside = run_session({.program = "general", .args = {"+", "sulvo"}, .script = kScript});
    ASSERT_EQ(beside.status, 0) << beside.err;

    // A copy of the programs in a folder of its own, which finds the build's libraries as an
    // installed program finds them (bin/../lib).
    auto folder = std::make_shared<ScratchFolder>();
    fs::create_directory(*folder / "bin");
    fs::create_directory_symlink(fs::canonical(bin_dir() + "/../lib"), *folder / "lib");
    for (const char* program : {"general", "sulvo"})
        fs::copy_file(program_path(program), *folder / ("bin/" + std::string(program)));
    SessionResult elsewhere =
        run_session({.program = *folder / "bin/general", .args = {"+", "sulvo"}, .script = kScript, .folder = folder});
    ASSERT_EQ(elsewhere.status, 0) << elsewhere.err;

    EXPECT_EQ(elsewhere.out, beside.out);
    EXPECT_TRUE(beside.trace.in_order({"# general (instance 0x", "# sulvo (instance 0x", "# general (instance 0x"})) << beside.out;
}

}  // namespace
