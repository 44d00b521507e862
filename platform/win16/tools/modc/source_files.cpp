// Case-blind lookup and bounded reading of input files.
#include "source_files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "input_error.h"

namespace modc {
namespace {

namespace fs = std::filesystem;

// `dir/part`, or the one entry of `dir` whose name is `part` in another case (the first in
// name order, so that the choice does not depend on the folder's order).
std::optional<fs::path> child_any_case(const fs::path& dir, const std::string& part) {
    std::error_code ec;
    // The exact spelling wins without a scan of the folder. Dot parts are returned unchecked,
    // which is why find_any_case tests the final path again.
    if (part == "." || part == ".." || fs::exists(dir / part, ec)) return dir / part;
    std::optional<std::string> best;
    // A folder that cannot be listed sets ec and ends the loop, so it counts as having no match
    // instead of throwing.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Names compare by byte value, so capitals come first: for about.ico, ABOUT.ICO is chosen
        // over About.ico.
        if (strcasecmp(name.c_str(), part.c_str()) == 0 && (!best || name < *best)) best = name;
    }
    if (!best) return std::nullopt;
    return dir / *best;
}

// Each part is looked up in the folder found for the part before it, in its spelling on disk:
// RES/about.ico may lead to res and then res/ABOUT.ICO. The first part without a match ends the
// search.
std::optional<std::string> resolve(const fs::path& base, const fs::path& relative) {
    fs::path at = base;
    for (const fs::path& part : relative) {
        // A trailing slash gives an empty last part.
        if (part.empty()) continue;
        const auto next = child_any_case(at, part.string());
        if (!next) return std::nullopt;
        at = *next;
    }
    return at.string();
}

}  // namespace

std::optional<std::string> find_any_case(const std::string& name, const std::vector<std::string>& dirs) {
    std::string slashed = name;
    // Has to come before the path is built, since a POSIX path splits at '/' alone.
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.empty()) return std::nullopt;
    const fs::path path(slashed);
    if (path.is_absolute()) return resolve(path.root_path(), path.relative_path());
    for (const std::string& dir : dirs) {
        if (auto found = resolve(dir.empty() ? fs::path(".") : fs::path(dir), path)) {
            std::error_code ec;
            // An empty dir means the current folder; normalizing drops the "./" that the search
            // put in front.
            if (fs::exists(*found, ec)) return dir.empty() ? fs::path(*found).lexically_normal().string() : *found;
        }
    }
    return std::nullopt;
}

std::vector<std::uint8_t> read_whole_file(const std::string& path, std::size_t limit, const std::string& in_file,
                                          int line, const std::string& shown) {
    const std::string& name = shown.empty() ? path : shown;
    const auto fault = [&](const std::string& why) {
        return in_file.empty() ? InputError(name, 0, why) : InputError(in_file, line, name + ": " + why);
    };
    // O_NONBLOCK lets the open of a FIFO return at once instead of waiting for a writer; the check
    // on the open descriptor then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw fault(std::string("cannot open: ") + std::strerror(errno));
    // Closes the descriptor on every way out, including the throws below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) throw fault("is not a regular file");
    // Refuses an oversized file before reading it; a file of exactly limit bytes is accepted.
    if (static_cast<std::uintmax_t>(st.st_size) > limit) throw fault("file is too large");
    std::vector<std::uint8_t> data;
    std::uint8_t buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw fault(std::string("cannot read: ") + std::strerror(errno));
        if (n == 0) break;
        data.insert(data.end(), buf, buf + n);
        // Checked again because a file can grow while it is read, or hold more than its reported
        // size. The data exceeds the limit by at most one buffer before this throws.
        if (data.size() > limit) throw fault("file is too large");
    }
    return data;
}

}  // namespace modc
