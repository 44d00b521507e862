// The desktop's events as the session's raw input.
#include "desktop_input.h"

#include "key_map.h"
#include "trace.h"
#include "user.h"

#include "sdl_library.h"

#include <algorithm>

namespace win16 {

namespace {

// How long one wait for the desktop lasts before the session looks again; nothing else happens
// in between, so this only bounds how long a wait can go unnoticed.
constexpr int kWaitMilliseconds = 1000;

int button_of(std::uint8_t sdl_button) {
    switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;  // further buttons: the session's mouse has three
    }
}

}  // namespace

DesktopInput::DesktopInput(std::unique_ptr<DesktopWindow> window, const Framebuffer& screen, CloseRequest on_close,
                           SessionKey on_session_key)
    : window_(std::move(window)), screen_(screen), on_close_(std::move(on_close)),
      on_session_key_(std::move(on_session_key)) {}

bool DesktopInput::feed() {
    for (;;) {
        // The session is idle, so the screen is as the program left it: show it, and bring the
        // trace up to date for whoever watches it.
        window_->present(screen_);
        Trace::get().flush();
        SDL_Event ev;
        if (!sdl().WaitEventTimeout(&ev, kWaitMilliseconds)) continue;
        bool queued = take(&ev);
        while (sdl().PollEvent(&ev)) queued = take(&ev) || queued;
        if (queued) return true;
    }
}

// SDL's timestamps count milliseconds from SDL's start, which is the session's start; the
// session's clock must never run backwards, so an event is never earlier than the one before.
std::uint32_t DesktopInput::stamp(std::uint32_t sdl_time) {
    last_time_ = std::max(last_time_, sdl_time);
    return last_time_;
}

void DesktopInput::deliver(InputEvent e) {
    if (e.kind == InputEvent::Kind::KeyDown) keys_down_.insert(e.vk);
    if (e.kind == InputEvent::Kind::KeyUp) keys_down_.erase(e.vk);
    queue_input(e);
}

// The renderer maps window points to the screen's, but points beside the picture (the window
// made larger than the scaled screen, a drag beyond the window) fall outside it.
void DesktopInput::mouse_to(int x, int y, std::uint32_t time) {
    x = std::clamp(x, 0, screen_.width() - 1);
    y = std::clamp(y, 0, screen_.height() - 1);
    if (x == mouse_x_ && y == mouse_y_) return;
    mouse_x_ = x;
    mouse_y_ = y;
    InputEvent e{InputEvent::Kind::MouseMove};
    e.x = x;
    e.y = y;
    e.time = time;
    deliver(e);
}

bool DesktopInput::take(const void* sdl_event) {
    const SDL_Event& ev = *static_cast<const SDL_Event*>(sdl_event);
    switch (ev.type) {
    case SDL_QUIT:
        if (on_close_) on_close_();
        return false;
    case SDL_WINDOWEVENT:
        switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            if (on_close_) on_close_();
            return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            window_->damaged();
            return false;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // Keys released while another window had the keyboard never reach us: let them go
            // now, so that the session does not hold Alt or Shift down for ever.
            if (keys_down_.empty()) return false;
            std::uint32_t t = stamp(ev.window.timestamp);
            for (std::uint16_t vk : std::set<std::uint16_t>(keys_down_)) {
                InputEvent e{InputEvent::Kind::KeyUp};
                e.vk = vk;
                e.time = t;
                deliver(e);
            }
            return true;
        }
        default: return false;
        }
    case SDL_MOUSEMOTION: {
        int before_x = mouse_x_, before_y = mouse_y_;
        mouse_to(ev.motion.x, ev.motion.y, stamp(ev.motion.timestamp));
        return before_x != mouse_x_ || before_y != mouse_y_;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = button_of(ev.button.button);
        if (button < 0) return false;
        std::uint32_t t = stamp(ev.button.timestamp);
        // A press comes where the mouse is: the session sees it move there first, as a script's click does.
        mouse_to(ev.button.x, ev.button.y, t);
        InputEvent e{ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp};
        e.x = mouse_x_;
        e.y = mouse_y_;
        e.button = button;
        e.time = t;
        deliver(e);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        std::uint16_t vk = virtual_key_for(ev.key.keysym.sym);
        if (!vk) return false;
        bool down = ev.type == SDL_KEYDOWN;
        if (!down && !keys_down_.count(vk)) return false;  // its press went to another window
        // Ctrl+Alt+letter belongs to the session, not the program (its release is then ignored).
        if (down && on_session_key_ && vk >= 'A' && vk <= 'Z' && (ev.key.keysym.mod & KMOD_CTRL) &&
            (ev.key.keysym.mod & KMOD_ALT) && on_session_key_(char(vk - 'A' + 'a')))
            return false;
        InputEvent e{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
        e.vk = vk;
        e.time = stamp(ev.key.timestamp);
        deliver(e);
        return true;
    }
    default: return false;
    }
}

}  // namespace win16
