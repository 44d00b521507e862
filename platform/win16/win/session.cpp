// A session's set-up, shared by every program's start-up.
#include "session.h"

#include "failures.h"
#include "printing.h"
#include "screen.h"
#include "user.h"

namespace win16 {

void configure_session(const SessionOptions& options) {
    Screen::get().resize(options.screen_width, options.screen_height);
    paint_desktop(Region(Screen::get().box()));
    for (const std::string& name : options.fail) Failures::get().add(name);
    printer_settings().installed = !options.no_printer;
    printer_settings().spool = options.spool;
}

}  // namespace win16
