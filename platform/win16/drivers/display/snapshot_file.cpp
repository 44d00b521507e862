// Snapshot files: the checks before a snapshot is made, and its bytes put in place whole.
#include "drivers/display/snapshot_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace win16 {

namespace {

std::string system_error(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool write_all(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// A file with other names too: written in place, so that every name shows the new picture.
bool write_in_place(const std::string& path, const struct stat& was, std::span<const unsigned char> bytes,
                    std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = system_error("cannot write", path);
        return false;
    }
    struct stat now{};
    bool ok = fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_ino == was.st_ino && now.st_dev == was.st_dev;
    if (!ok) error = path + " changed while it was being written";
    if (ok && (ftruncate(fd, 0) != 0 || !write_all(fd, bytes))) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = system_error("cannot write", path);
        ok = false;
    }
    return ok;
}

// A new file, or the only name of a file: written beside it and renamed over it, so that a
// reader never sees half a picture. A new file gets what the umask leaves of mode 0666; a
// replaced one keeps its mode and, where allowed, its owner.
bool write_beside(const std::string& path, const struct stat* was, std::span<const unsigned char> bytes,
                  std::string& error) {
    const mode_t mode = was ? (was->st_mode & 07777) : 0666;
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = system_error("cannot create", path);
        return false;
    }
    bool ok = true;
    if (was) {
        // Only root, or an owner in the file's group, may keep the owner: elsewhere it is ours.
        if (fchown(fd, was->st_uid, was->st_gid) != 0) errno = 0;
        ok = fchmod(fd, mode) == 0;  // the umask took bits that the old file had
    }
    if (!ok || !write_all(fd, bytes)) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = system_error("cannot write", path);
        ok = false;
    }
    if (!ok) unlink(tmp.c_str());
    return ok;
}

}  // namespace

bool find_snapshot_target(const std::string& path, SnapshotTarget& target, std::string& error) {
    // Only a regular file is ever replaced: a device, a FIFO or a folder at the path is refused,
    // and so is a file that may not be written (read-only binds root too).
    struct stat& was = target.was;
    target.exists = ::stat(path.c_str(), &was) == 0;
    if (!target.exists && errno != ENOENT) {
        error = system_error("cannot write", path);
        return false;
    }
    if (target.exists && S_ISDIR(was.st_mode)) {
        error = path + " is a folder";
        return false;
    }
    if (target.exists && !S_ISREG(was.st_mode)) {
        error = path + " is not a regular file";
        return false;
    }
    if (target.exists && ((was.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0)) {
        error = path + " is read-only";
        return false;
    }
    // A symbolic link to a file stays one: the file it leads to is the one replaced.
    target.path = path;
    struct stat link{};
    if (target.exists && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* real = ::realpath(path.c_str(), nullptr);
        if (!real) {
            error = system_error("cannot write", path);
            return false;
        }
        target.path = real;
        std::free(real);
    }
    return true;
}

bool replace_snapshot(const SnapshotTarget& target, std::span<const unsigned char> bytes, std::string& error) {
    if (target.exists && target.was.st_nlink > 1) return write_in_place(target.path, target.was, bytes, error);
    return write_beside(target.path, target.exists ? &target.was : nullptr, bytes, error);
}

}  // namespace win16
