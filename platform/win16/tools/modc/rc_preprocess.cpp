// Runs the preprocessor as a child process (no shell: no file name can become a command) and
// reads its line markers. Names in another case are made findable by a folder of links beside
// each searched folder, searched after the real ones; the links' paths are told as the real files' paths.
#include "rc_preprocess.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include "input_error.h"
#include "source_files.h"

namespace modc {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxOutput = 64u << 20;
constexpr int kMaxLinksPerFolder = 4096;
constexpr rlim_t kCpuSeconds = 60;
constexpr rlim_t kMaxMemory = rlim_t{1} << 30;

class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/win16_modc.XXXXXX";
        if (!::mkdtemp(pattern.data())) throw InputError("win16_modc", 0, std::string("cannot make a temporary folder: ") + std::strerror(errno));
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper_case(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A folder of links `sysmets.h -> DIR/SYSMETS.H` (and upper-case links to lower-case names).
void make_case_links(const std::string& dir, const fs::path& links) {
    std::error_code ec;
    fs::create_directory(links, ec);
    int made = 0;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end && made < kMaxLinksPerFolder;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const std::string& other : {lower(name), upper_case(name)}) {
            std::error_code link_ec;
            if (other == name || fs::exists(fs::path(dir.empty() ? "." : dir) / other, link_ec)) continue;
            fs::create_symlink(fs::absolute(it->path(), link_ec), links / other, link_ec);
            if (!link_ec) ++made;
        }
    }
}

bool is_header_or_c(const std::string& file) {
    const std::string ext = lower(fs::path(file).extension().string());
    return ext == ".h" || ext == ".c" || ext == ".hpp" || ext == ".cpp";
}

// A marker's file name with the preprocessor's escapes (\\, \", \ooo) undone.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
        } else if (s[i + 1] >= '0' && s[i + 1] <= '7') {
            unsigned v = 0;
            std::size_t n = 0;
            for (; n < 3 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++n, ++i) v = v * 8 + unsigned(s[i + 1] - '0');
            out += static_cast<char>(v);
        } else {
            out += s[++i];
        }
    }
    return out;
}

class MarkerReader {
public:
    MarkerReader(std::string rc_file, std::map<std::string, std::string> link_dirs)
        : rc_file_(std::move(rc_file)), link_dirs_(std::move(link_dirs)) {}

    // The file a path the preprocessor told names, a link folder's path turned into the real one.
    std::string real_name(const std::string& told) const {
        for (const auto& [links, dir] : link_dirs_) {
            if (told.size() > links.size() && told.compare(0, links.size(), links) == 0 && told[links.size()] == '/') {
                std::error_code ec;
                const fs::path target = fs::read_symlink(told, ec);
                return ec ? told : target.string();
            }
        }
        return told;
    }

    ScriptText read(const std::string& output, std::vector<std::string>& dependencies) {
        ScriptText out;
        std::map<std::string, int> index;
        bool keep = true;
        int file = 0;
        int line = 1;
        std::size_t pos = 0;
        while (pos < output.size()) {
            std::size_t end = output.find('\n', pos);
            if (end == std::string::npos) end = output.size();
            const std::string_view text(output.data() + pos, end - pos);
            pos = end + 1;
            if (text.size() > 3 && text[0] == '#' && text[1] == ' ' && std::isdigit(static_cast<unsigned char>(text[2]))) {
                const std::size_t quote = text.find('"');
                const std::size_t close = text.rfind('"');
                if (quote == std::string_view::npos || close <= quote) continue;
                line = std::atoi(std::string(text.substr(2, quote - 2)).c_str());
                const std::string name = real_name(unescape(text.substr(quote + 1, close - quote - 1)));
                const bool system = text.substr(close).find(" 3") != std::string_view::npos;
                if (name.empty() || name[0] == '<') {
                    keep = false;
                    continue;
                }
                const auto [it, added] = index.emplace(name, static_cast<int>(out.files.size()));
                if (added) {
                    out.files.push_back(name);
                    dependencies.push_back(name);
                }
                file = it->second;
                keep = name == rc_file_ || (!system && !is_header_or_c(name));
                continue;
            }
            if (keep && text.find_first_not_of(" \t\r") != std::string_view::npos) {
                out.lines.push_back({file, line, std::string(text)});
            }
            ++line;
        }
        return out;
    }

private:
    std::string rc_file_;
    std::map<std::string, std::string> link_dirs_;
};

// "FILE:LINE:COL: error: MESSAGE" or "FILE:LINE: fatal error: MESSAGE" as an InputError.
InputError first_error(const std::string& errors, const std::string& rc_file, const MarkerReader& names) {
    std::size_t pos = 0;
    while (pos < errors.size()) {
        std::size_t end = errors.find('\n', pos);
        if (end == std::string::npos) end = errors.size();
        const std::string line = errors.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t tag = line.find("error: ");
        if (tag == std::string::npos) continue;
        const std::string message = line.substr(tag + 7);
        std::string where = line.substr(0, tag);
        while (!where.empty() && (where.back() == ' ' || where.back() == ':' || where.back() == '\t')) where.pop_back();
        if (where.size() > 6 && where.compare(where.size() - 6, 6, " fatal") == 0) where.resize(where.size() - 6);
        while (!where.empty() && where.back() == ':') where.pop_back();
        // FILE:LINE or FILE:LINE:COL
        std::vector<std::size_t> colons;
        for (std::size_t i = where.size(); i-- > 0 && colons.size() < 2;) {
            if (where[i] == ':') colons.push_back(i);
            else if (!std::isdigit(static_cast<unsigned char>(where[i]))) break;
        }
        if (!colons.empty()) {
            const std::size_t file_end = colons.back();
            const int number = std::atoi(where.c_str() + file_end + 1);
            return InputError(names.real_name(where.substr(0, file_end)), number, message);
        }
        return InputError(rc_file, 0, message);
    }
    // No "error:" line (the preprocessor ran out of memory, say): its first line says why.
    const std::size_t start = std::min(errors.size(), errors.find_first_not_of("\r\n"));
    const std::string first = errors.substr(start, errors.find('\n', start) - start);
    return InputError(rc_file, 0, "the C preprocessor failed" + (first.empty() ? "" : ": " + first));
}

// Lowers a limit to `value` (one already lower stays as it is).
bool lower_limit(int resource, rlim_t value) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return false;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < value) value = limit.rlim_max;
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < value) return true;
    limit.rlim_cur = value;
    limit.rlim_max = value;
    return ::setrlimit(resource, &limit) == 0;
}

// Runs `args` with stdout and stderr to new files and returns its wait status, or -errno when
// it could not be started. The child is bounded in time, memory and output, so that an
// #include of /dev/zero or an endless expansion ends with an error rather than the machine's
// memory; no shell is involved, so no name can become a command.
int run_bounded(std::vector<std::string>& args, const std::string& out_file, const std::string& err_file) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return -errno;
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        return -error;
    }
    if (pid == 0) {
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (in >= 0 && out >= 0 && err >= 0 && ::dup2(in, 0) == 0 && ::dup2(out, 1) == 1 && ::dup2(err, 2) == 2 &&
            lower_limit(RLIMIT_CPU, kCpuSeconds) && lower_limit(RLIMIT_AS, kMaxMemory) &&
            lower_limit(RLIMIT_FSIZE, kMaxOutput)) {
            ::execvp(argv[0], argv.data());
        }
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return got == sizeof error ? -error : status;
}

}  // namespace

ScriptText preprocess_script(const std::string& rc_file, const PreprocessOptions& options,
                             std::vector<std::string>& dependencies) {
    read_whole_file(rc_file, 1u << 20);  // refuses a missing or special file with a clear line
    TempDir temp;
    std::vector<std::string> args = {options.program, "-x", "c++", "-undef", "-w", "-DRC_INVOKED"};
    for (const std::string& d : options.defines) args.push_back("-D" + d);
    std::vector<std::string> dirs = {fs::path(rc_file).parent_path().string()};
    dirs.insert(dirs.end(), options.include_dirs.begin(), options.include_dirs.end());
    for (const std::string& dir : dirs) args.push_back("-I" + (dir.empty() ? std::string(".") : dir));
    std::map<std::string, std::string> link_dirs;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        const fs::path links = fs::path(temp.path()) / ("case" + std::to_string(i));
        make_case_links(dirs[i], links);
        link_dirs.emplace(links.string(), dirs[i]);
        args.push_back("-I" + links.string());  // after the real folders; not -idirafter, whose files count as system headers
    }
    // The preprocessor knows no "--": a name that starts with '-' is made a path.
    const std::string rc_arg = !rc_file.empty() && rc_file[0] == '-' ? "./" + rc_file : rc_file;
    args.push_back(rc_arg);

    const std::string out_file = temp.path() + "/out.i", err_file = temp.path() + "/errors";
    const int status = run_bounded(args, out_file, err_file);
    if (status < 0) {
        throw InputError(rc_file, 0, "cannot run the C preprocessor '" + options.program + "': " + std::strerror(-status));
    }
    MarkerReader markers(rc_arg, link_dirs);
    const auto text = [&](const std::string& path) {
        const std::vector<std::uint8_t> bytes = read_whole_file(path, kMaxOutput, "", 0, "the preprocessed " + rc_file);
        return std::string(bytes.begin(), bytes.end());
    };
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (WIFSIGNALED(status)) {
            throw InputError(rc_file, 0, "the C preprocessor was stopped at its limits (" +
                                             std::to_string(kMaxOutput >> 20) + " MB of output, " +
                                             std::to_string(kCpuSeconds) + " s)");
        }
        throw first_error(text(err_file), rc_file, markers);
    }
    return markers.read(text(out_file), dependencies);
}

}  // namespace modc
