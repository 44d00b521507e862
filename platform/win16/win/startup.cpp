// The start-up of every Windows program: it plays the part of the build environment's start-up
// code and of Windows itself starting a program. Started by `win`, it sets up the session the
// options ask for and calls WinMain; started any other way, it runs the MS-DOS stub.
#include <windows.h>

#include "module_description.h"
#include "options.h"
#include "script.h"
#include "session.h"
#include "session_loop.h"
#include "trace.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

using namespace win16;

namespace {

int dos_stub() {
    std::fputs("This program requires Microsoft Windows.\r\n", stdout);
    std::fflush(stdout);
    return 1;
}

[[noreturn]] void launcher_error(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "win: %s\n", message.c_str());
    std::_Exit(2);  // tasks may be waiting for their turn: nothing is left to tidy
}

}  // namespace

int main(int argc, char** argv) {
    const char* request = std::getenv(kSessionVariable);
    std::optional<SessionOptions> options;
    if (request) {
        std::vector<std::string> args = decode_options(request);
        unsetenv(kSessionVariable);
        std::string error;
        options = parse_options(args, error);
        if (!options) launcher_error(error);
    } else {
        // Not started by win: on a desktop the program opens a session of its own there; with
        // no desktop it is a Windows program under MS-DOS.
        if (!desktop_named()) return dos_stub();
        options.emplace();
        options->program = argc > 0 ? argv[0] : "";
        if (argc > 1) options->args.assign(argv + 1, argv + argc);
    }
    if (options->describe) {
        std::fputs(describe_module(win16_module).c_str(), stdout);
        return 0;
    }

    std::unique_ptr<InputSource> source;
    if (options->script) {
        std::unique_ptr<std::istream> in;
        if (*options->script == "-") {
            in = std::make_unique<std::istream>(std::cin.rdbuf());
        } else {
            auto file = std::make_unique<std::ifstream>(*options->script);
            if (!*file) launcher_error("cannot read the script " + *options->script);
            in = std::move(file);
        }
        source = std::make_unique<Script>(std::move(in), options->script == "-" ? std::string("script") : *options->script);
    }
    configure_session(*options);
    if (!source) {
        std::string program = options->program.substr(options->program.rfind('/') + 1);
        std::string why;
        source = open_desktop_session(program, why);
        if (!source && !request) return dos_stub();
        if (!source) launcher_error("no display to show the session on (" + why + "); give a script with --script FILE");
    }
    // A scripted session traces to standard output unless told otherwise; an interactive one
    // only when asked.
    std::FILE* trace_out = options->script ? stdout : nullptr;
    if (options->trace) trace_out = *options->trace == "-" ? stdout : std::fopen(options->trace->c_str(), "w");
    if (options->trace && !trace_out) launcher_error("cannot write the trace to " + *options->trace);
    Trace::get().set_output(trace_out);

    SessionLoop session(*source, options->script.has_value());
    std::string error = session.start("", options->args, options->show);
    if (!error.empty()) launcher_error(error);
    for (const SessionOptions::Program& p : options->more) {
        error = session.start(program_path(p.name), p.args, SW_SHOWNORMAL);
        if (!error.empty()) launcher_error(error);
    }
    int status = session.run();
    Trace::get().note("# exit status " + std::to_string(status));
    Trace::get().flush();
    if (trace_out && trace_out != stdout) std::fclose(trace_out);
    return status & 0xFF;
}
