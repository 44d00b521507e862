// Fuzzer over the substitution and the cloning of one makefile, each checked against a plain
// model of the replacement; ASan catches any write past the text and work buffers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include <dos/console.h>

#include "makeclone.h"

namespace {

struct Ended {
    int status;
};

// Leftmost, non-overlapping replacement; the text ends at its first zero byte.
std::string model_replace(const std::string& text, const std::string& from, const std::string& to)
{
    const std::string t = text.substr(0, text.find('\0'));
    if (from.empty()) return t;
    std::string out;
    for (std::size_t i = 0; i < t.size();) {
        if (t.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
        } else {
            out += t[i++];
        }
    }
    return out;
}

std::string model_upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Names from a small alphabet, so that they occur in the text often; letters of both cases.
const char NAME_CHARS[] = "abAB1p";

struct Input {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t byte() { return size > 0 ? (--size, *data++) : 0; }
    std::string name(std::size_t max)
    {
        std::string s(byte() % (max + 1), 'a');
        for (char& c : s) c = NAME_CHARS[byte() % (sizeof NAME_CHARS - 1)];
        return s;
    }
    // Low bytes mostly become name letters and the bytes that text mode treats specially.
    std::string text()
    {
        static const char TEXT_CHARS[] = "abAB1p \n\r\x1a";
        std::string s;
        while (size > 0) {
            const std::uint8_t b = byte();
            if (b >= 0x80 || b == 0) s += static_cast<char>(b);
            else s += TEXT_CHARS[b % (sizeof TEXT_CHARS - 1)];
        }
        return s;
    }
};

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "mismatch: %s\n", what);
        std::abort();
    }
}

void fuzz_replace_all(const std::string& text, const std::string& from, const std::string& to)
{
    // Exactly TEXT_SIZE bytes on the heap: one byte too far is an ASan report.
    auto buf = std::make_unique<char[]>(TEXT_SIZE);
    const std::size_t n = text.size() < TEXT_SIZE - 1 ? text.size() : TEXT_SIZE - 1;
    std::memcpy(buf.get(), text.data(), n);
    buf[n] = 0;
    const std::string expected = model_replace(std::string(buf.get(), n), from, to);

    const int length = replaced_length(buf.get(), from.c_str(), to.c_str());
    replace_all(buf.get(), from.c_str(), to.c_str());
    if (expected.size() < TEXT_SIZE) {
        check(length == static_cast<int>(expected.size()), "replaced_length");
        check(buf.get() == expected, "replace_all");
    } else {
        check(length == TEXT_SIZE, "replaced_length of a result too long");
        check(std::string(buf.get()) == expected.substr(0, TEXT_SIZE - 1), "replace_all cut");
    }
}

std::string contents(const std::string& path, bool& exists)
{
    std::ifstream in(path, std::ios::binary);
    exists = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool folder_is_empty()
{
    DIR* dir = ::opendir(".");
    int found = 0;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++found;
    ::closedir(dir);
    return found == 0;
}

void fuzz_clone(const std::string& bytes, const std::string& old_name, const std::string& new_name)
{
    const std::string in_path = old_name + ".mak";
    const std::string out_path = new_name + ".mak";
    ::unlink(out_path.c_str());
    std::ofstream(in_path, std::ios::binary) << bytes;

    // The model: text mode, both passes, and where the program must stop instead.
    std::string decoded;
    for (char c : bytes) {
        if (c == '\x1a') break;
        if (c != '\r') decoded += c;
    }
    // Reading stops at the 1000th character or at a NUL byte, whichever comes first.
    bool fatal = decoded.size() >= TEXT_SIZE || decoded.find('\0') != std::string::npos;
    std::string text;
    if (!fatal) {
        text = model_replace(decoded, old_name, new_name);
        fatal = text.size() >= TEXT_SIZE;
    }
    if (!fatal) {
        text = model_replace(text, model_upper(old_name), model_upper(new_name));
        fatal = text.size() >= TEXT_SIZE;
    }
    std::string encoded;
    for (char c : text) {
        if (c == '\n') encoded += '\r';
        encoded += c;
    }

    int status = 0;
    try {
        clone_makefile(old_name.c_str(), new_name.c_str(), ".mak");
    } catch (const Ended& e) {
        status = e.status;
    }
    bool exists = false;
    const std::string written = contents(out_path, exists);
    if (fatal) {
        check(status == 1, "exit status 1 on a text too large or holding a NUL byte");
        check(in_path == out_path ? written == bytes : !exists, "no output for a text refused");
    } else {
        check(status == 0, "no exit on a text that fits");
        check(exists && written == encoded, "cloned makefile");
    }
    ::unlink(in_path.c_str());
    ::unlink(out_path.c_str());
    // Nothing else may be left behind, such as a half-written replacement.
    check(folder_is_empty(), "nothing left in the folder");
}

std::string scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char templ[] = "/tmp/makeclone-fuzz-XXXXXX";
    if (::mkdtemp(templ) == nullptr || ::chdir(templ) != 0) std::abort();
    scratch = templ;
    std::atexit([] {
        ::chdir("/");
        ::rmdir(scratch.c_str());
    });
    // The program's messages are not the fuzzer's; its own reports go to standard error.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::close(null);
    dos::Console::set_exit_handler([](int status) { throw Ended{status}; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{data, size};
    const std::string old_name = in.name(NAME_SIZE - 1);
    const std::string new_name = in.name(NAME_SIZE - 1);
    const std::string text = in.text();
    fuzz_replace_all(text, old_name, new_name);
    fuzz_clone(text, old_name, new_name);
    return 0;
}
