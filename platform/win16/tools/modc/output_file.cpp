/*
 * Replaces a file in one step: the text goes to a temporary file in the same directory, is flushed
 * to disk, and only then is renamed over the target. Once a step fails the rename is skipped, the
 * temporary is removed and the system's message for the first error is returned.
 */
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace modc {

std::string replace_file(const std::string& path, const std::string& text) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // O_CREAT | O_EXCL, mode 0600
    if (fd < 0) return std::strerror(errno);
    // The file gets the mode a newly created file gets under the umask, as an editor's would.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
    std::size_t done = 0;
    while (ok && done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Saved here because close and unlink below may overwrite errno.
    int error = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) ok = false, error = errno;
    if (::close(fd) != 0 && ok) ok = false, error = errno;
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        ::unlink(temp.c_str());
        // EIO stands in when no error number was set, as strerror(0) would describe success.
        return std::strerror(error ? error : EIO);
    }
    return {};
}

}  // namespace modc
