// A file being written in the spool folder. Until it is committed it has no name that anyone
// sees, so a job that is dropped, fails, or dies with the session leaves nothing behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace win16 {

class SpoolFile {
public:
    // Opens the file in folder; on failure returns null and says why in error.
    static std::unique_ptr<SpoolFile> create(const std::filesystem::path& folder, std::string& error);

    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;
    ~SpoolFile();  // an uncommitted file is removed

    // Appends; after the first failure every write fails and error_number() keeps its errno.
    bool write(const void* data, std::size_t size);
    int error_number() const { return errno_; }

    // Flushes the file to disk and links it under a free name made from stem ("stem.pdf",
    // "stem-2.pdf", ... with no upper limit): the first free one for the first job of a stem in
    // a folder, after that the first free one after the name the last job got, so that a job
    // costs the same however many came before. A name is taken only if no file has it, checked
    // by the link itself, so two sessions spooling at once cannot overwrite each other. On
    // failure returns an empty path and says why in error; the file is then gone.
    std::filesystem::path commit(const std::string& stem, std::string& error);

    // Flushes the file and gives it exactly this name in its folder, replacing a file of that
    // name (Print to File). On failure returns an empty path and says why; the file is gone.
    std::filesystem::path commit_as(const std::string& name, std::string& error);

    // Drops the file; later writes fail.
    void discard();

    // True when the file has no name at all until commit (O_TMPFILE); false when the system
    // only allowed a hidden temporary name, which a killed session would leave behind.
    bool unnamed() const { return temp_name_.empty(); }

private:
    SpoolFile(int folder_fd, int fd, std::string temp_name, std::filesystem::path folder);
    bool link_as(const std::string& name);
    // fsync; false, with the file discarded and the reason in error, once a write has failed.
    bool flush(std::string& error);

    int folder_fd_ = -1;
    int fd_ = -1;
    std::string temp_name_;  // empty for an unnamed file
    std::filesystem::path folder_;
    int errno_ = 0;
};

}  // namespace win16
