// Comparing two paths by the file they lead to, or by where that file would be made.
#include "dos/same_file.h"

#include <string>
#include <sys/stat.h>

namespace dos {

namespace {

// The folder a path's last part lives in: "sub/inp.mak" -> "sub", "inp.mak" -> ".".
std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string last_part(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool same_inode(const struct stat& a, const struct stat& b) noexcept
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool same_file(const char* a, const char* b) noexcept
{
    try {
        struct stat sa {}, sb {};
        const bool a_exists = ::stat(a, &sa) == 0;
        const bool b_exists = ::stat(b, &sb) == 0;
        if (a_exists || b_exists) return a_exists && b_exists && same_inode(sa, sb);

        // Neither is there yet: one file once made if both would be made as one name in one folder.
        const std::string pa(a), pb(b);
        if (last_part(pa) != last_part(pb)) return false;
        const bool folders_exist = ::stat(folder_of(pa).c_str(), &sa) == 0 && ::stat(folder_of(pb).c_str(), &sb) == 0;
        return folders_exist ? same_inode(sa, sb) : pa == pb;
    } catch (...) {
        return true;  // out of memory: when in doubt, the caller must not write
    }
}

}  // namespace dos
