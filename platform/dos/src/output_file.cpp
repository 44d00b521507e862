// Writing a text-mode file beside its target and moving it into place once it is complete.
#include "dos/output_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

mode_t current_umask() noexcept
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Where the text finally goes: through a symbolic link to the file it names, as an in-place
// rewrite would, so the link itself stays.
std::string resolve(const char* path)
{
    struct stat st {};
    if (::lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path, nullptr)) {
            std::string target(real);
            std::free(real);
            return target;
        }
    }
    return path;
}

// Gives the new file the old one's owner and group as far as this user may, as `sed -i` does:
// root keeps both; anyone else keeps at least a group they belong to.
void keep_owner(int fd, const struct stat& old) noexcept
{
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Not a group of this user: the file is theirs now, as any rewrite by them would make it.
    }
}

// Opens the file that will hold the new text, or gives -1 where the target cannot be written.
int prepare(const char* path, std::string& target, std::string& temp)
{
    target = resolve(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        if (!S_ISREG(st.st_mode)) return -1;
        // Ask the file system itself whether the target may be written (permissions, read-only
        // mounts); the probe changes nothing.
        const int probe = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (probe < 0) return -1;
        ::close(probe);
    }
    temp = target + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        temp.clear();
        return -1;
    }
    if (exists) {
        keep_owner(fd, st);
        ::fchmod(fd, st.st_mode & 07777);  // after the change of owner, which may clear set-id bits
    } else {
        ::fchmod(fd, 0666 & ~current_umask());
    }
    return fd;
}

}  // namespace

OutputFile::OutputFile(const char* path)
    : fd_(prepare(path, target_, temp_)), out_(fd_, TextOutput::Flushing::when_full)
{
}

OutputFile::~OutputFile()
{
    discard();
}

void OutputFile::discard() noexcept
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

bool OutputFile::close() noexcept
{
    if (fd_ < 0) return false;
    bool ok = out_.flush();
    if (::close(fd_) != 0) ok = false;
    fd_ = -1;
    if (ok && ::rename(temp_.c_str(), target_.c_str()) != 0) ok = false;
    if (ok) temp_.clear();
    discard();
    return ok;
}

}  // namespace dos
