// The desktop's events as the session's raw input.
#include "desktop_input.h"

#include "caret.h"
#include "cursors.h"
#include "key_map.h"
#include "mouse.h"
#include "scheduler.h"
#include "timers.h"
#include "trace.h"
#include "user.h"

#include "sdl_library.h"

#include <algorithm>
#include <utility>
#include <cerrno>
#include <cstdint>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// The session at the desktop works in short bursts, one for each thing the person does, and each
// burst passes from thread to thread: from the one that reads the desktop to the task's, and back
// to show the screen. On a busy machine the kernel's default slice of a few milliseconds leaves a
// woken thread waiting behind whatever else runs there, at each of those steps. Asking for the
// shortest slice (Linux 6.12 and later grant it to any process; earlier kernels refuse, and the
// default works as before) lets a woken thread run at once, with no larger share of the
// processor. The tasks' threads, made by this one later, inherit it.
void ask_for_short_slices() {
    struct {
        std::uint32_t size, policy;
        std::uint64_t flags;
        std::int32_t nice;
        std::uint32_t priority;
        std::uint64_t runtime, deadline, period;
    } attr{};  // the kernel's struct sched_attr
    constexpr std::uint64_t kKeepPolicy = 0x08;  // SCHED_FLAG_KEEP_POLICY
    attr.size = sizeof attr;
    attr.flags = kKeepPolicy;
    errno = 0;
    attr.nice = getpriority(PRIO_PROCESS, 0);  // as it is: no higher priority asked for
    if (errno != 0) return;
    attr.runtime = 100'000;  // nanoseconds: the least the kernel grants
    syscall(SYS_sched_setattr, 0, &attr, 0);
}

}  // namespace

DesktopInput::DesktopInput(std::unique_ptr<DesktopWindow> window, const Framebuffer& screen, CloseRequest on_close,
                           SessionKey on_session_key, Title title)
    : window_(std::move(window)), screen_(screen), on_close_(std::move(on_close)),
      on_session_key_(std::move(on_session_key)), title_(std::move(title)) {
    ask_for_short_slices();
    set_speaker(&speaker_);
    // A program that keeps the turn long (busy in one message) shows the hourglass until the
    // session is idle again, where feed() puts back the program's cursor.
    Scheduler::get().while_busy = [this] {
        const CursorPicture& wait = system_cursor(2);
        window_->show_cursor(system_cursor_handle(2).value, wait.and_mask.data(), wait.xor_mask.data(), wait.hot_x, wait.hot_y);
    };
}

DesktopInput::~DesktopInput() {
    set_speaker(nullptr);
    Scheduler::get().while_busy = nullptr;
}

bool DesktopInput::feed() {
    for (;;) {
        // Carets blink on the real clock; the wait ends in time for the next blink.
        const unsigned until_blink = blink_carets(sdl().GetTicks());
        // The session is idle, so the screen is as the program left it: show it, and bring the
        // trace up to date for whoever watches it.
        if (title_) window_->set_title(title_());
        show_cursor(Mouse::get().cursor);
        window_->present(screen_);
        Trace::get().flush();
        SDL_Event ev;
        // A timer that falls due, or a program that polls, is work of the session's own; a
        // caret's blink only wakes the desktop.
        const int most = int(std::min<unsigned>(kWaitMilliseconds, until_blink));
        const int wait = input_wait_ms(most);
        bool got = wait == 0 ? sdl().PollEvent(&ev) != 0 : sdl().WaitEventTimeout(&ev, wait) != 0;
        if (!got) {
            if (wait < most) return true;
            continue;
        }
        bool work = take(&ev);
        while (sdl().PollEvent(&ev)) work = take(&ev) || work;
        if (work) return true;
    }
}

// The cursor the program set (none set yet: the arrow), unless ShowCursor hides it.
void DesktopInput::show_cursor(HCURSOR h) {
    if (Mouse::get().show_count < 0) return window_->hide_cursor();
    const CursorPicture* p = cursor_picture(h);
    if (!p) p = cursor_picture(h = User::get().arrow_cursor);
    window_->show_cursor(h.value, p->and_mask.data(), p->xor_mask.data(), p->hot_x, p->hot_y);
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

void DesktopInput::release_held() {
    std::vector<InputEvent> held;
    held.swap(held_);
    for (const InputEvent& e : held) deliver(e);
}

// A point of the window, as the screen's pixel under it (points beside the picture, in a window
// made larger than the scaled screen or a drag beyond the window, as the nearest pixel).
void DesktopInput::mouse_to(int x, int y, std::uint32_t time) {
    window_->to_screen(x, y);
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
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            take_keyboard_ = true;
            return false;
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            // Keys released while another window had the keyboard never reach us: let them go
            // now, so that the session does not hold Alt or Shift down for ever. Keys held back
            // or taken by the session never reached it, and go without a word.
            held_.clear();
            taken_.clear();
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
        // Ctrl or Shift with a click is the program's (MK_CONTROL), not a session key.
        release_held();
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
    case SDL_KEYUP: return take_key(sdl_event);
    default: return false;
    }
}

// Keys, with the session's own held apart: Ctrl and Alt wait until the next key shows whether
// they belong to Ctrl+Alt+letter; when the session takes the letter, none of the three, pressed
// or released, reaches a program (a lone Alt press let through would put the program that had
// the focus into its keyboard menu mode).
bool DesktopInput::take_key(const void* sdl_event) {
    const SDL_KeyboardEvent& key = static_cast<const SDL_Event*>(sdl_event)->key;
    // Once after each gain of the focus: taking the keyboard makes the X server tell SDL which keys
    // are down, and SDL brings its own up to date with the server's as they are then, which on a
    // busy machine are ahead of the keys read so far: keys typed quickly would come out of order.
    if (key.type == SDL_KEYDOWN && !key.repeat && std::exchange(take_keyboard_, false)) window_->hold_keyboard();
    std::uint16_t vk = virtual_key_for(key.keysym.sym);
    if (!vk) return false;
    const bool down = key.type == SDL_KEYDOWN;
    InputEvent e{down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp};
    e.vk = vk;
    e.time = stamp(key.timestamp);
    auto held = std::find_if(held_.begin(), held_.end(), [vk](const InputEvent& h) { return h.vk == vk; });
    if (!down) {
        if (taken_.erase(vk)) return false;
        // A Ctrl or Alt pressed and let go alone: the program gets both halves (Alt alone opens its menu).
        if (held != held_.end()) {
            release_held();
        } else if (!keys_down_.count(vk)) {
            return false;  // its press went to another window
        }
        deliver(e);
        return true;
    }
    if (taken_.count(vk)) return false;  // a session key held down repeats
    if ((vk == VK_CONTROL || vk == VK_MENU) && !keys_down_.count(vk)) {
        if (held == held_.end()) held_.push_back(e);
        return false;
    }
    if (on_session_key_ && !key.repeat && vk >= 'A' && vk <= 'Z' && (key.keysym.mod & KMOD_CTRL) &&
        (key.keysym.mod & KMOD_ALT) && on_session_key_(char(vk - 'A' + 'a'))) {
        taken_.insert(vk);
        for (const InputEvent& h : held_) taken_.insert(h.vk);
        held_.clear();
        return true;  // nothing queued, but a program to start: the session has work
    }
    release_held();
    deliver(e);
    return true;
}

}  // namespace win16
