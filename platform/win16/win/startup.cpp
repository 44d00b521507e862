// The start-up of every Windows program: it plays the part of the build environment's start-up
// code and of Windows itself starting a program. Started by `win`, it sets up the session the
// options ask for and calls WinMain; started any other way, it runs the MS-DOS stub.
#include <windows.h>

#include "far_pointers.h"
#include "kernel.h"
#include "module_description.h"
#include "options.h"
#include "screen.h"
#include "script.h"
#include "session.h"
#include "trace.h"
#include "user.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

using namespace win16;

namespace {

int dos_stub() {
    std::fputs("This program requires Microsoft Windows.\r\n", stdout);
    std::fflush(stdout);
    return 1;
}

[[noreturn]] void launcher_error(const std::string& message) {
    std::fprintf(stderr, "win: %s\n", message.c_str());
    std::exit(2);
}

// The input has run out while the program still runs: the session ends as a Windows session
// does, asking each window first and telling it the session is over, then ending the program.
void end_of_input() {
    Trace& trace = Trace::get();
    trace.note("# end of script: the program still runs; ending the session");
    HTASK task = current_task_handle();
    std::vector<HWND> tops;
    for (Window* w : User::get().top_levels)
        if (w->task == task && w->cls->module) tops.push_back(w->handle);
    for (HWND h : tops)
        if (Window* w = User::get().window(h)) send_message(w, WM_QUERYENDSESSION, 0, 0);
    for (HWND h : tops)
        if (Window* w = User::get().window(h)) send_message(w, WM_ENDSESSION, TRUE, 0);
    trace.abandon();
    trace.note("# exit status 3");
    trace.flush();
    std::fflush(stdout);
    std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    const char* request = std::getenv(kSessionVariable);
    if (!request) return dos_stub();
    std::vector<std::string> args = decode_options(request);
    unsetenv(kSessionVariable);
    std::string error;
    auto options = parse_options(args, error);
    if (!options) launcher_error(error);
    if (options->describe) {
        std::fputs(describe_module(win16_module).c_str(), stdout);
        return 0;
    }
    if (!options->script) launcher_error("no display to show the session on; give a script with --script FILE");

    std::unique_ptr<std::istream> in;
    if (*options->script == "-") {
        in = std::make_unique<std::istream>(std::cin.rdbuf());
    } else {
        auto file = std::make_unique<std::ifstream>(*options->script);
        if (!*file) launcher_error("cannot read the script " + *options->script);
        in = std::move(file);
    }
    std::FILE* trace_out = stdout;
    if (options->trace && *options->trace != "-") {
        trace_out = std::fopen(options->trace->c_str(), "w");
        if (!trace_out) launcher_error("cannot write the trace to " + *options->trace);
    }

    configure_session(*options);
    Trace::get().set_output(trace_out);
    Script script(std::move(in), options->script == "-" ? std::string("script") : *options->script);
    User::get().source = &script;
    User::get().on_input_end = end_of_input;

    std::string command_line;
    for (const std::string& a : options->args) command_line += (command_line.empty() ? "" : " ") + a;
    Task* task = Kernel::get().start_task(win16_module, command_line);
    if (!task) launcher_error("no room for another task");
    Instance* earlier = Kernel::get().earlier_instance(win16_module, *task->instance);
    int status = WinMain(task->instance->handle, earlier ? earlier->handle : HINSTANCE{}, command_line.data(), options->show);
    status = std::int16_t(status);
    Trace::get().note("# exit status " + std::to_string(status));
    Trace::get().flush();
    if (trace_out != stdout) std::fclose(trace_out);
    return status & 0xFF;
}
