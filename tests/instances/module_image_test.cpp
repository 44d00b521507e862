// Module images: each load is a copy of its own, and the image a program's file carries is read
// again once the file at that path has changed.
#include "module_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace win16;
namespace fs = std::filesystem;

const fs::path kBin = WIN16_BIN_DIR;

// A folder of the test's own, gone with it.
class Scratch {
public:
    Scratch() : dir_(fs::temp_directory_path() / ("module_image_test." + std::to_string(getpid()))) {
        fs::create_directories(dir_);
    }
    ~Scratch() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// The file's bytes replaced in place, as a build writes a program again (a different size, so
// the change shows whatever the clock's resolution).
void rewrite(const fs::path& path, const fs::path& from) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
}

TEST(ModuleImages, EachLoadIsACopyAndAChangedFileIsReadAgain) {
    Scratch scratch;
    const fs::path program = scratch.dir() / "program";
    fs::copy_file(kBin / "general", program);
    std::string error;
    auto first = ModuleImage::load(program, error);
    ASSERT_TRUE(first) << error;
    auto second = ModuleImage::load(program, error);
    ASSERT_TRUE(second) << error;
    EXPECT_NE(&first->module(), &second->module());  // data of its own
    EXPECT_EQ(second->module().resource_count, 0u);  // general has none

    rewrite(program, kBin / "sulvo");
    auto changed = ModuleImage::load(program, error);
    ASSERT_TRUE(changed) << error;
    EXPECT_GT(changed->module().resource_count, 0u);  // sulvo's menu

    // What is no program fails, and the next good file at the path loads.
    { std::ofstream(program, std::ios::trunc) << "not a program"; }
    EXPECT_FALSE(ModuleImage::load(program, error));
    EXPECT_NE(error.find("is not a program of this machine"), std::string::npos) << error;
    rewrite(program, kBin / "general");
    auto again = ModuleImage::load(program, error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->module().resource_count, 0u);
}

}  // namespace
