// Test helpers: a scratch folder of files, and running the built makeclone in it.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test {

// Path -> contents of every file under a folder; a folder itself is listed with the value FOLDER,
// a FIFO with FIFO, and a symbolic link (never followed) as symlink_to its target.
using Files = std::map<std::string, std::string>;
inline const std::string FOLDER = "<folder>";
inline const std::string FIFO = "<fifo>";
inline std::string symlink_to(const std::string& target) { return "<symlink>" + target; }
// For ScratchDir::put only: another name of an existing file, which files() lists by its contents.
inline std::string hard_link_to(const std::string& existing) { return "<hardlink>" + existing; }

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    void write(const std::string& name, const std::string& contents) const;
    void put(const Files& files) const;
    Files files() const;

private:
    std::string path_;
};

struct RunOptions {
    std::string input;           // piped to standard input, which is then closed
    long file_size_limit = -1;   // RLIMIT_FSIZE in bytes, or -1 for none
    uid_t user = 0;              // run as this user and group when not 0
    gid_t group = 0;
    std::vector<gid_t> groups;   // and with these supplementary groups
};

struct RunResult {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 + signal
};

RunResult run_makeclone(const std::string& dir, const RunOptions& options);

}  // namespace test
