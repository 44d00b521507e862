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
    return built_with_wincc((std::filesystem::path(INPUT_DIR) / dir).string(), {source});
}

}  // namespace win16::test
