// The test programs of this folder, each built by wincc from its sources in a scratch folder of
// its own.
#pragma once

#include "session_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace win16::test {

inline const std::string kHandle = "0x[0-9A-F]{4}";

// The program in the folder `dir` (under this folder), built from `source`.
inline std::shared_ptr<ScratchFolder> built_program(const std::string& dir, const std::string& source) {
    namespace fs = std::filesystem;
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : fs::directory_iterator(fs::path(INPUT_DIR) / dir))
        if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(folder->path()) / entry.path().filename());
    SessionResult r = run_session({.program = "wincc", .args = {source}, .direct = true, .folder = folder});
    EXPECT_EQ(r.status, 0) << r.err;
    return folder;
}

}  // namespace win16::test
