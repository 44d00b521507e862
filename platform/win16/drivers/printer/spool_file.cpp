// Spool files on POSIX: an O_TMPFILE file linked into place when complete, or, where the file
// system cannot make one, a hidden temporary name that is linked (never renamed, which would
// replace an existing file) and then removed.
#include "spool_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "spool_name.h"

namespace win16 {
namespace {

constexpr mode_t file_mode = 0644;

// The number each name of a folder is next tried with, so that the hundredth job of a name
// tries one name, not a hundred. A remembered number counts only while the name made with the
// one before it is there: a folder made anew (which may have the old one's inode) or emptied
// starts from 1 again.
class NextNumbers {
public:
    static NextNumbers& get() {
        static NextNumbers numbers;
        return numbers;
    }
    std::uint64_t first_to_try(int folder_fd, const std::string& stem) {
        std::lock_guard lock(mutex_);
        auto it = next_.find(key(folder_fd, stem));
        if (it == next_.end()) return 1;
        struct stat st{};
        const std::string last = spool_file_name(stem, it->second - 1);
        return ::fstatat(folder_fd, last.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? it->second : 1;
    }
    void taken(int folder_fd, const std::string& stem, std::uint64_t n) {
        std::lock_guard lock(mutex_);
        next_[key(folder_fd, stem)] = n + 1;
    }

private:
    using Key = std::tuple<dev_t, ino_t, std::string>;
    static Key key(int folder_fd, const std::string& stem) {
        struct stat st{};
        ::fstat(folder_fd, &st);
        return {st.st_dev, st.st_ino, stem};
    }
    std::mutex mutex_;
    std::map<Key, std::uint64_t> next_;
};

std::string describe(const std::string& what, const std::filesystem::path& where, int err) {
    return what + " " + where.string() + ": " + std::strerror(err);
}

}  // namespace

std::unique_ptr<SpoolFile> SpoolFile::create(const std::filesystem::path& folder, std::string& error) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    const int folder_fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0) {
        error = describe("cannot open the spool folder", dir, errno);
        return nullptr;
    }
    // Made now, not at the end, so that a folder that takes no file fails the job's start.
    int fd = ::openat(folder_fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, file_mode);
    std::string temp_name;
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // Created with the file's own mode, so that the umask applies as it does to the
        // unnamed file, under a name no other file has.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp_name = ".spool-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
            fd = ::openat(folder_fd, temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode);
            if (fd >= 0 || errno != EEXIST) break;
        }
        if (fd < 0) temp_name.clear();
    }
    if (fd < 0) {
        error = describe("cannot create a file in the spool folder", dir, errno);
        ::close(folder_fd);
        return nullptr;
    }
    return std::unique_ptr<SpoolFile>(new SpoolFile(folder_fd, fd, std::move(temp_name), dir));
}

SpoolFile::SpoolFile(int folder_fd, int fd, std::string temp_name, std::filesystem::path folder)
    : folder_fd_(folder_fd), fd_(fd), temp_name_(std::move(temp_name)), folder_(std::move(folder)) {}

SpoolFile::~SpoolFile() {
    discard();
    if (folder_fd_ >= 0) ::close(folder_fd_);
}

void SpoolFile::discard() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    if (!temp_name_.empty()) ::unlinkat(folder_fd_, temp_name_.c_str(), 0);
}

bool SpoolFile::write(const void* data, std::size_t size) {
    if (errno_ != 0 || fd_ < 0) {
        if (errno_ == 0) errno_ = EBADF;
        return false;
    }
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            errno_ = errno;
            return false;
        }
        bytes += n;
        size -= std::size_t(n);
    }
    return true;
}

bool SpoolFile::link_as(const std::string& name) {
    if (!temp_name_.empty()) return ::linkat(folder_fd_, temp_name_.c_str(), folder_fd_, name.c_str(), 0) == 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), folder_fd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    // No /proc: linking the descriptor itself works for a process allowed to do so.
    return ::linkat(fd_, "", folder_fd_, name.c_str(), AT_EMPTY_PATH) == 0;
}

bool SpoolFile::flush(std::string& error) {
    if (errno_ == 0 && fd_ >= 0 && ::fsync(fd_) != 0) errno_ = errno;
    if (errno_ != 0 || fd_ < 0) {
        error = describe("cannot write the spool file in", folder_, errno_ ? errno_ : EBADF);
        discard();
        return false;
    }
    return true;
}

std::filesystem::path SpoolFile::commit_as(const std::string& name, std::string& error) {
    if (!flush(error)) return {};
    // The file gets a name of its own first (an unnamed one), then takes the wanted name in one
    // rename, so that a file already there is replaced whole or not at all.
    if (temp_name_.empty()) {
        for (int attempt = 0; attempt < 100 && temp_name_.empty(); ++attempt) {
            const std::string candidate = ".print-" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
            if (link_as(candidate)) temp_name_ = candidate;
            else if (errno != EEXIST) break;
        }
        if (temp_name_.empty()) {
            errno_ = errno ? errno : EEXIST;
            error = describe("cannot name the file " + name + " in", folder_, errno_);
            discard();
            return {};
        }
    }
    if (::renameat(folder_fd_, temp_name_.c_str(), folder_fd_, name.c_str()) != 0) {
        errno_ = errno;
        error = describe("cannot write the file " + name + " in", folder_, errno_);
        discard();
        return {};
    }
    temp_name_.clear();  // the name is the file's now: discard keeps it
    discard();
    return folder_ / name;
}

std::filesystem::path SpoolFile::commit(const std::string& stem, std::string& error) {
    if (!flush(error)) return {};
    // Every name taken ends the loop with a link that fails otherwise, or with one that works:
    // a folder holds finitely many files.
    NextNumbers& numbers = NextNumbers::get();
    for (std::uint64_t n = numbers.first_to_try(folder_fd_, stem);; ++n) {
        const std::string name = spool_file_name(stem, n);
        if (link_as(name)) {
            numbers.taken(folder_fd_, stem, n);
            discard();  // closes the descriptor; a temporary name goes, the new one stays
            return folder_ / name;
        }
        if (errno != EEXIST) {
            errno_ = errno;
            error = describe("cannot name the spool file " + name + " in", folder_, errno_);
            discard();
            return {};
        }
    }
}

}  // namespace win16
