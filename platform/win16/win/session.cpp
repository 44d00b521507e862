// A session's set-up, shared by every program's start-up.
#include "session.h"

#include "failures.h"
#include "screen.h"
#include "user.h"

namespace win16 {

void configure_session(const SessionOptions& options) {
    Screen::get().resize(options.screen_width, options.screen_height);
    paint_desktop(Region(Screen::get().box()));
    for (const std::string& name : options.fail) Failures::get().add(name);
}

}  // namespace win16
