// The person at the desktop as the session's input source: when the session is idle it shows
// the screen in the desktop window, waits for the mouse and keyboard, and hands what they did to
// USER's system queue as raw input, the same path that scripted input takes.
#pragma once

#include "desktop_speaker.h"
#include "desktop_window.h"
#include "input.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace win16 {

class DesktopInput : public InputSource {
public:
    // Asks the session to end because the person closed the window; it does not return when the
    // session ends, and returns when the program refused to end.
    using CloseRequest = std::function<void()>;

    // A key pressed with Ctrl and Alt held, offered to the session before the program sees it:
    // the session's own keys (starting a further program); true when it took the key.
    using SessionKey = std::function<bool(char letter)>;

    // The window's title for the session as it is now (it names the active program); empty to
    // keep the title it has.
    using Title = std::function<std::string()>;

    DesktopInput(std::unique_ptr<DesktopWindow> window, const Framebuffer& screen, CloseRequest on_close,
                 SessionKey on_session_key = {}, Title title = {});
    ~DesktopInput() override;
    bool feed() override;

    DesktopWindow& window() { return *window_; }

private:
    // Turns one SDL event into raw input; returns whether the session has work now (input queued,
    // or a program started by a session key).
    bool take(const void* sdl_event);
    bool take_key(const void* sdl_event);
    void deliver(InputEvent e);
    // Delivers the Ctrl and Alt presses held back so far, in the order they came.
    void release_held();
    std::uint32_t stamp(std::uint32_t sdl_time);
    void show_cursor(HCURSOR h);
    void mouse_to(int x, int y, std::uint32_t time);

    std::unique_ptr<DesktopWindow> window_;
    const Framebuffer& screen_;
    CloseRequest on_close_;
    SessionKey on_session_key_;
    int mouse_x_ = -1, mouse_y_ = -1;  // where the session last saw the mouse
    std::uint32_t last_time_ = 0;
    Title title_;
    std::set<std::uint16_t> keys_down_;  // pressed, as the session has seen them
    // Ctrl and Alt, pressed with no other key yet: held back until it is clear that they are no
    // start of a session key, which must reach no program, its Ctrl and Alt included.
    std::vector<InputEvent> held_;
    std::set<std::uint16_t> taken_;       // keys of a session key still down: their releases go nowhere
    DesktopSpeaker speaker_;              // the system's beeps, while this session runs
    bool take_keyboard_ = true;           // the next key press takes the keyboard again (see take_key)
};

}  // namespace win16
