// The layouts; the build's own values come from wincc_config.h, which the build writes.
#include "sdk_layout.h"

#include "wincc_config.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace wincc {

namespace {

// Works out the paths and flags wincc runs with. The installed tree is tried first, by looking for
// windows.h under a prefix taken from the executable's own path; otherwise the build tree's paths
// apply. Lists come from the configuration as single strings split at whitespace, so no entry can
// contain a space.
std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

}  // namespace

SdkLayout find_layout(const std::string& self) {
    std::error_code ec;
    // Drops the file name, then its directory: /opt/w/bin/wincc gives /opt/w. Symbolic links are
    // resolved first, so a link to wincc from elsewhere still leads to the real prefix.
    fs::path prefix = fs::weakly_canonical(fs::path(self), ec).parent_path().parent_path();
    SdkLayout layout;
    if (fs::exists(prefix / WINCC_INSTALLED_INCLUDE / "windows.h", ec)) {
        fs::path sdk = prefix / WINCC_INSTALLED_SDK;
        layout.include_dir = (prefix / WINCC_INSTALLED_INCLUDE).string();
        layout.descriptor_dir = sdk.string();
        layout.module_dir = (prefix / WINCC_INSTALLED_LIB).string();
        layout.modc = (prefix / "bin" / "win16_modc").string();
        for (const std::string& name : words(WINCC_STARTUP_NAMES)) layout.startup_libraries.push_back((sdk / name).string());
        layout.image_entry = (sdk / WINCC_IMAGE_ENTRY_NAME).string();
        return layout;
    }
    layout.include_dir = WINCC_BUILD_INCLUDE;
    layout.descriptor_dir = WINCC_BUILD_DESCRIPTOR;
    layout.module_dir = WINCC_BUILD_LIB;
    layout.modc = WINCC_BUILD_MODC;
    layout.startup_libraries = words(WINCC_BUILD_STARTUP);
    layout.image_entry = WINCC_BUILD_IMAGE_ENTRY;
    return layout;
}

const Toolchain& toolchain() {
    // The initialisers go by position and must keep the order of Toolchain's members; swapping two
    // of the same type would still compile.
    static const Toolchain tools{WINCC_C_COMPILER,       WINCC_CXX_COMPILER,      WINCC_OBJCOPY,
                                 words(WINCC_COMPILE_FLAGS), words(WINCC_LINK_FLAGS), words(WINCC_LENIENT_C),
                                 words(WINCC_LENIENT_CXX)};
    return tools;
}

}  // namespace wincc
