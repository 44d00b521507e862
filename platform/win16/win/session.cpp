// A session's set-up, shared by every program's start-up.
#include "session.h"

#include "drivers/desktop/desktop_input.h"
#include "drive_map.h"
#include "failures.h"
#include "kernel.h"
#include "printing.h"
#include "screen.h"
#include "session_loop.h"
#include "trace.h"
#include "user.h"

#include <cstdio>

namespace win16 {

namespace {

// The person closed the session's window: the session ends as a Windows session does, and runs
// on if a program refuses.
void end_session_on_close() {
    Trace::get().note("# the session's window was closed: ending the session");
    SessionLoop::end_windows_session(0, true);
}

// "Windows 3.1 session - sulvo" while sulvo is the active program; empty (the title stays) while
// no program is active.
std::string session_title() {
    const Task* task = Kernel::get().find_task(User::get().active_task);
    if (!task || !task->instance || task->state == Task::State::ended) return "";
    return "Windows 3.1 session - " + task->instance->program;
}

}  // namespace

void configure_session(const SessionOptions& options) {
    Screen::get().resize(options.screen_width, options.screen_height);
    paint_desktop(Region(Screen::get().box()));
    for (const std::string& name : options.fail) Failures::get().add(name);
    printer_settings().installed = !options.no_printer;
    printer_settings().spool = options.spool;
    std::string ignored;  // the launcher has checked each folder
    for (const SessionOptions::Drive& d : options.drives) DriveMap::get().map(d.letter, d.folder, ignored);
}

bool desktop_named() { return DesktopWindow::display_named(); }

std::unique_ptr<InputSource> open_desktop_session(const std::string& program, std::string& why) {
    Framebuffer& screen = Screen::get().framebuffer();
    auto window = DesktopWindow::open("Windows 3.1 session - " + program, screen.width(), screen.height(), why);
    if (!window) return nullptr;
    if (!window->shrunk().empty()) std::fprintf(stderr, "win: %s\n", window->shrunk().c_str());
    // The session's keys: Ctrl+Alt+G, +S and +B start a further general, sulvo or brelo.
    auto start_key = [](char letter) {
        const char* name = letter == 'g' ? "general" : letter == 's' ? "sulvo" : letter == 'b' ? "brelo" : nullptr;
        SessionLoop* session = SessionLoop::current();
        if (!name || !session) return false;
        Trace::get().note(std::string("# Ctrl+Alt+") + char(letter - 'a' + 'A') + ": start " + name);
        std::string error = session->start(program_path(name), {}, SW_SHOWNORMAL);
        if (!error.empty()) Trace::get().note("# " + error);
        return true;
    };
    return std::make_unique<DesktopInput>(std::move(window), screen, end_session_on_close, start_key,
                                          session_title);
}

}  // namespace win16
