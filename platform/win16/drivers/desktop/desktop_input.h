// The person at the desktop as the session's input source: when the session is idle it shows
// the screen in the desktop window, waits for the mouse and keyboard, and hands what they did to
// USER's system queue as raw input, the same path that scripted input takes.
#pragma once

#include "desktop_window.h"
#include "input.h"

#include <functional>
#include <memory>
#include <set>

namespace win16 {

class DesktopInput : public InputSource {
public:
    // Asks the session to end because the person closed the window; it does not return when the
    // session ends, and returns when the program refused to end.
    using CloseRequest = std::function<void()>;

    // A key pressed with Ctrl and Alt held, offered to the session before the program sees it:
    // the session's own keys (starting a further program); true when it took the key.
    using SessionKey = std::function<bool(char letter)>;

    DesktopInput(std::unique_ptr<DesktopWindow> window, const Framebuffer& screen, CloseRequest on_close,
                 SessionKey on_session_key = {});

    bool feed() override;

    DesktopWindow& window() { return *window_; }

private:
    // Turns one SDL event into raw input; returns whether it queued any.
    bool take(const void* sdl_event);
    void deliver(InputEvent e);
    std::uint32_t stamp(std::uint32_t sdl_time);
    void mouse_to(int x, int y, std::uint32_t time);

    std::unique_ptr<DesktopWindow> window_;
    const Framebuffer& screen_;
    CloseRequest on_close_;
    SessionKey on_session_key_;
    int mouse_x_ = -1, mouse_y_ = -1;  // where the session last saw the mouse
    std::uint32_t last_time_ = 0;
    std::set<std::uint16_t> keys_down_;
};

}  // namespace win16
