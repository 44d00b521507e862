// A session's set-up, shared by every program's start-up.
#include "session.h"

#include "drivers/desktop/desktop_input.h"
#include "failures.h"
#include "printing.h"
#include "screen.h"
#include "session_loop.h"
#include "trace.h"
#include "user.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace win16 {

namespace {

// The person closed the session's window: as Windows ends its session, every program's
// top-level windows are asked, and told the outcome; when all agree, the programs end.
void end_session_on_close() {
    Trace& trace = Trace::get();
    trace.note("# the session's window was closed: ending the session");
    std::vector<HWND> tops;
    for (Window* w : User::get().top_levels)
        if (w->cls->module) tops.push_back(w->handle);
    std::vector<HWND> asked;
    bool agreed = true;
    for (HWND h : tops) {
        Window* w = User::get().window(h);
        if (!w) continue;
        asked.push_back(h);
        if (!send_message(w, WM_QUERYENDSESSION, 0, 0)) {
            agreed = false;
            break;
        }
    }
    for (HWND h : agreed ? tops : asked)
        if (Window* w = User::get().window(h)) send_message(w, WM_ENDSESSION, agreed ? TRUE : FALSE, 0);
    if (!agreed) {
        trace.note("# the program refused to end the session");
        trace.flush();
        return;
    }
    trace.abandon();
    trace.note("# exit status 0");
    trace.flush();
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

void configure_session(const SessionOptions& options) {
    Screen::get().resize(options.screen_width, options.screen_height);
    paint_desktop(Region(Screen::get().box()));
    for (const std::string& name : options.fail) Failures::get().add(name);
    printer_settings().installed = !options.no_printer;
    printer_settings().spool = options.spool;
}

bool desktop_named() { return DesktopWindow::display_named(); }

std::unique_ptr<InputSource> open_desktop_session(const std::string& program, std::string& why) {
    Framebuffer& screen = Screen::get().framebuffer();
    auto window = DesktopWindow::open("Windows 3.1 session - " + program, screen.width(), screen.height(), why);
    if (!window) return nullptr;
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
    return std::make_unique<DesktopInput>(std::move(window), screen, end_session_on_close, start_key);
}

}  // namespace win16
