// `win`'s command line: the session's options, then the program and its arguments. The launcher
// parses it, checks it, and hands it on to the program's start-up, which parses it again.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

struct SessionOptions {
    int screen_width = 640;
    int screen_height = 480;
    int show = 1;                        // SW_SHOWNORMAL
    std::optional<std::string> script;   // "-" for standard input
    std::optional<std::string> trace;    // "-" for standard output
    std::vector<std::string> fail;       // operations that return their failure result
    bool trace_decode = false;             // messages' parameters by name, as comments
    std::vector<std::string> trace_only;   // filter terms, each a comma-separated list
    std::vector<std::string> trace_omit;
    std::optional<std::string> trace_html;  // the session's page
    bool describe = false;
    bool help = false;                   // --help: print the usage and do nothing else
    std::string spool = ".";
    bool no_printer = false;
    // `--drive C=DIR`: drives the program sees as host folders; C: is the current folder unless
    // named here.
    struct Drive {
        char letter;
        std::string folder;
    };
    std::vector<Drive> drives;
    std::string program;
    std::vector<std::string> args;
    // Further programs to start in the same session, each after the one before waits for input:
    // `win general + sulvo + general` (each with its own arguments before the next '+').
    struct Program {
        std::string name;
        std::vector<std::string> args;
    };
    std::vector<Program> more;
};

// Parses argv[1..]; on a bad option returns nullopt and says why in `error`.
std::optional<SessionOptions> parse_options(const std::vector<std::string>& argv, std::string& error);

// What `win --help` prints.
extern const char* const kUsage;

// The options as one string for the environment of the program's process, and back. Each
// argument travels as its length in decimal, a ':' and its bytes, so that no byte of an
// argument can end it or start another. Decoding refuses anything else (nullopt).
std::string encode_options(const std::vector<std::string>& argv);
std::optional<std::vector<std::string>> decode_options(std::string_view encoded);


inline constexpr const char* kSessionVariable = "WIN16_SESSION";

}  // namespace win16
