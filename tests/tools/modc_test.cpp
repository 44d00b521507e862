// win16_modc as the build runs it: a source on success; on a fault one "file:line: message" line,
// exit status 1 and no output left behind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct ModcRun {
    int status = -1;
    std::string err;
};

class ModcTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("modc_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    std::string out() const { return (dir_ / "out.cpp").string(); }

    ModcRun modc(const std::string& args) const {
        const std::string err = (dir_ / "stderr").string();
        const std::string command = std::string("'") + WIN16_MODC + "' " + args + " -o '" + out() + "' 2>'" + err + "'";
        const int raw = std::system(command.c_str());
        std::stringstream text;
        text << std::ifstream(err).rdbuf();
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text.str()};
    }

    fs::path dir_;
};

const char* const kGoodDef = "NAME X\nEXETYPE WINDOWS 3.1\nEXPORTS WNDPROC @1\nIMPORTS KERNEL USER\n";

TEST_F(ModcTest, WritesTheDescriptorSource) {
    const std::string def = write("x.def", kGoodDef);
    const std::string rc = write("x.rc", "X MENU BEGIN MENUITEM \"a\", 1 END\n");
    const ModcRun run = modc("--def '" + def + "' --rc '" + rc + "' --imports USER,KERNEL");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::stringstream source;
    source << std::ifstream(out()).rdbuf();
    EXPECT_NE(source.str().find("LRESULT CALLBACK WNDPROC(HWND, UINT, WPARAM, LPARAM);"), std::string::npos);
    EXPECT_NE(source.str().find("const win16::ModuleDescriptor win16_module = {"), std::string::npos);
}

TEST_F(ModcTest, AFaultIsOneLineAndExitStatusOneAndNoOutput) {
    const std::string good_def = write("good.def", kGoodDef);
    const struct {
        const char* what;
        std::string args;
        std::string error;
    } cases[] = {
        {"bad .def", "--def '" + write("bad.def", "NAME X\nEXETYPE WINDOWS\nHEAPSIZE lots\n") + "'",
         (dir_ / "bad.def").string() + ":3: 'lots' is not a number\n"},
        {"bad .rc", "--def '" + good_def + "' --rc '" + write("bad.rc", "X MENU\nBEGIN\nEND\n") + "'",
         (dir_ / "bad.rc").string() + ":3: the menu has no items\n"},
        {"missing .rc", "--def '" + good_def + "' --rc '" + (dir_ / "none.rc").string() + "'",
         (dir_ / "none.rc").string() + ": cannot open: No such file or directory\n"},
        {"imports other than linked", "--def '" + good_def + "' --imports KERNEL,USER,GDI",
         good_def + ":1: IMPORTS names KERNEL,USER but the build links GDI,KERNEL,USER; configure the build again\n"},
    };
    for (const auto& c : cases) {
        write("out.cpp", "stale");
        const ModcRun run = modc(c.args);
        EXPECT_EQ(run.status, 1) << c.what;
        EXPECT_EQ(run.err, c.error) << c.what;
        EXPECT_FALSE(fs::exists(out())) << c.what;
    }
}

TEST_F(ModcTest, AMisusedCommandLineIsExitStatusTwo) {
    EXPECT_EQ(modc("--rc x.rc").status, 2);
    EXPECT_EQ(modc("--def x.def --frobnicate").status, 2);
}

}  // namespace
