// The desktop window: SDL's video subsystem, a window and its picture (on X11 a shared-memory
// image that the X server reads), into which the screen is scaled by the session itself: a
// renderer would bring OpenGL, which without a graphics card is a software rasteriser of its
// own (a dozen threads, a hundred megabytes) scaling the whole screen at every change.
#include "desktop_window.h"

#include "sdl_library.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace win16 {

namespace {

// Room left for the desktop's own frame and panels when choosing the scale.
constexpr int kDecorationAllowance = 64;

bool named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// A relative WAYLAND_DISPLAY is a socket in XDG_RUNTIME_DIR; without that folder the Wayland
// library could only complain on standard error.
bool wayland_reachable() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    return display && (display[0] == '/' || named("XDG_RUNTIME_DIR"));
}

std::string display_names() {
    std::string out;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (named(variable)) out += (out.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
    return out;
}

// How the screen is shown on the monitor: enlarged by the largest whole factor that fits, so
// that its pixels stay sharp. A screen larger than the monitor is made as small as it must be
// to fit, smoothed: a window larger than the monitor would put part of the screen where the
// mouse cannot reach it, and a factor below 1 cannot be whole.
struct Fit {
    int scale = 1;  // the whole factor; 1 when shrunk
    int width = 0, height = 0;
    bool shrunk = false;
    SDL_Rect monitor{};
};

Fit fit_for(int width, int height) {
    Fit fit{1, width, height, false, {}};
    SDL_Rect& usable = fit.monitor;
    if (sdl().GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return fit;
    const int room_height = std::max(usable.h - kDecorationAllowance, 1);
    if (width <= usable.w && height <= usable.h) {
        fit.scale = std::max(1, std::min(usable.w / width, std::max(room_height, height) / height));
        fit.width = width * fit.scale;
        fit.height = height * fit.scale;
        return fit;
    }
    const double factor = std::min(double(usable.w) / width, double(room_height) / height);
    fit.width = std::max(1, int(width * factor));
    fit.height = std::max(1, int(height * factor));
    fit.shrunk = true;
    return fit;
}

std::string size_text(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

}  // namespace

bool DesktopWindow::display_named() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

std::unique_ptr<DesktopWindow> DesktopWindow::open(const std::string& title, int width, int height, std::string& why) {
    if (!display_named()) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    if (!SdlLibrary::get(why)) return nullptr;
    // Ctrl+C in the terminal ends the process as for any program; the session is left to the window.
    sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Closing the window is the person's request to end the session, which the session may refuse.
    sdl().SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates the window is a click in it, as in Windows (WM_MOUSEACTIVATE).
    sdl().SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Keep the desktop's compositor: the session is a window among others, not a game.
    sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Only a desktop's own display will do: SDL would otherwise fall back to drawing off the
    // screen, and the session would run where nobody sees it.
    std::string drivers = named("DISPLAY") ? "x11" : "";
    if (named("WAYLAND_DISPLAY") && wayland_reachable()) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) {
        why = "WAYLAND_DISPLAY names a display but XDG_RUNTIME_DIR is not set";
        return nullptr;
    }
    sdl().SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    if (sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = "cannot open the desktop display " + display_names() + ": " + sdl().GetError();
        return nullptr;
    }
    const char* driver = sdl().GetCurrentVideoDriver();
    const bool on_x11 = driver && std::string(driver) == "x11";
    // On X11 the window's picture is an image of its own, not a renderer's texture. (SDL has no
    // such image for Wayland: there it keeps a texture, drawn by the compositor's graphics card.)
    if (on_x11) sdl().SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<DesktopWindow> w(new DesktopWindow);
    w->on_x11_ = on_x11;
    w->width_ = width;
    w->height_ = height;
    const Fit fit = fit_for(width, height);
    w->scale_ = fit.scale;
    w->title_ = title;
    if (fit.shrunk) {
        int percent = std::max(1, fit.width * 100 / width);
        w->shrunk_ = "the " + size_text(width, height) + " screen is larger than the monitor (" +
                     size_text(fit.monitor.w, fit.monitor.h) + "): shown at " + std::to_string(percent) +
                     "% of its size, smoothed, so its pixels are not sharp";
    }
    w->window_ = sdl().CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fit.width,
                                    fit.height, SDL_WINDOW_RESIZABLE);
    if (!w->window_ || !w->take_surface(sdl().GetWindowSurface(w->window_))) {
        why = std::string("cannot open a window on the desktop: ") + sdl().GetError();
        return nullptr;
    }
    w->id_ = sdl().GetWindowID(w->window_);
    sdl().SetWindowMinimumSize(w->window_, fit.width / fit.scale, fit.height / fit.scale);
    // The keyboard is the session's while its window has the focus, so that a window manager's
    // own keys (Alt+F4, Alt+Space, Alt+Tab) reach the program as they do under Windows. SDL takes
    // the grab when the window gains the focus and gives it up when it loses it. (SDL's hint
    // SDL_HINT_GRAB_KEYBOARD is for SDL_SetWindowGrab, which would confine the mouse as well.)
    sdl().SetWindowKeyboardGrab(w->window_, SDL_TRUE);
    // The session reads keys, not composed text: no input method in between.
    sdl().StopTextInput();
    return w;
}

DesktopWindow::~DesktopWindow() {
    for (auto& [key, cursor] : cursors_) sdl().FreeCursor(cursor);
    if (own_canvas_) sdl().FreeSurface(canvas_);
    if (unscaled_) sdl().FreeSurface(unscaled_);
    if (window_) sdl().DestroyWindow(window_);
    // SDL stays up until the process ends, which follows at once: shutting it down would unload
    // the desktop's libraries, and memory they keep could then no longer be told from the session's.
}

// SDL's monochrome cursor: data 1 with mask 1 is black, data 0 with mask 1 white, data 1 with
// mask 0 the screen inverted, data 0 with mask 0 the screen; each pixel of the picture a square
// of scale by scale pixels.
void DesktopWindow::show_cursor(int key, const std::uint32_t* and_mask, const std::uint32_t* xor_mask, int hot_x, int hot_y) {
    if (cursor_shown_ < 0) sdl().ShowCursor(SDL_ENABLE);
    if (key == cursor_shown_) return;
    SDL_Cursor*& cursor = cursors_[key];
    if (!cursor) {
        const int size = 32 * scale_, row_bytes = size / 8;
        std::vector<Uint8> data(std::size_t(row_bytes * size)), mask(data.size());
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                std::uint32_t bit = 0x80000000u >> (x / scale_);
                bool and_bit = and_mask[y / scale_] & bit, xor_bit = xor_mask[y / scale_] & bit;
                std::size_t at = std::size_t(y * row_bytes + x / 8);
                auto b = Uint8(0x80 >> (x % 8));
                if (!and_bit) mask[at] |= b;
                if (and_bit == xor_bit) data[at] |= b;
            }
        cursor = sdl().CreateCursor(data.data(), mask.data(), size, size, hot_x * scale_, hot_y * scale_);
        if (!cursor) return;
    }
    sdl().SetCursor(cursor);
    cursor_shown_ = key;
}

void DesktopWindow::hide_cursor() {
    if (cursor_shown_ == -2) return;
    sdl().ShowCursor(SDL_DISABLE);
    cursor_shown_ = -2;
}

// SDL takes the keyboard when the window gains the focus, but the X server refuses while another
// client holds it at that moment (a window manager's Alt+Tab hands the focus over before it
// lets the keyboard go), and SDL does not try again. A key that reaches the window shows that it
// has the focus: taking the keyboard at the first key after the focus came makes sure that the keys
// after it are the session's.
// (Under Wayland the grab is a request to the compositor, which stands once granted.)
void DesktopWindow::hold_keyboard() {
    if (!on_x11_) return;
    sdl().SetWindowKeyboardGrab(window_, SDL_FALSE);
    sdl().SetWindowKeyboardGrab(window_, SDL_TRUE);
}

void DesktopWindow::set_title(const std::string& title) {
    if (title.empty() || title == title_) return;
    title_ = title;
    sdl().SetWindowTitle(window_, title_.c_str());
}

// The screen's place in a window of that size: enlarged by the largest whole factor that fits
// (at least 1) and centred, or for a screen shown smaller, as large as fits with its shape kept.
bool DesktopWindow::take_surface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return false;
    surface_ = surface;
    surface_width_ = surface->w;
    surface_height_ = surface->h;
    const SDL_PixelFormat* f = surface->format;
    if (own_canvas_) sdl().FreeSurface(canvas_);
    own_canvas_ = f->BytesPerPixel != 4;
    canvas_ = own_canvas_ ? sdl().CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888) : surface;
    if (!canvas_) return false;
    f = canvas_->format;
    layout_ = {f->Rshift, f->Gshift, f->Bshift, f->Rloss, f->Gloss, f->Bloss, f->Amask};
    if (shrunk_.empty()) {
        picture_scale_ = std::max(1, std::min(surface->w / width_, surface->h / height_));
        const int w = width_ * picture_scale_, h = height_ * picture_scale_;
        picture_ = Box{0, 0, w, h}.offset(std::max(0, (surface->w - w) / 2), std::max(0, (surface->h - h) / 2));
        // A window kept smaller than the screen (a tiling window manager may) shows its top left.
        const Box fits = picture_.intersect({0, 0, surface->w, surface->h});
        visible_ = {0, 0, fits.width() / picture_scale_, fits.height() / picture_scale_};
    } else {
        picture_scale_ = 0;
        const double factor = std::min(double(surface->w) / width_, double(surface->h) / height_);
        const int w = std::max(1, int(width_ * factor)), h = std::max(1, int(height_ * factor));
        picture_ = Box{0, 0, w, h}.offset((surface->w - w) / 2, (surface->h - h) / 2);
        if (!unscaled_) unscaled_ = sdl().CreateRGBSurfaceWithFormat(0, width_, height_, 32, f->format);
        if (!unscaled_) return false;
    }
    sdl().FillRect(canvas_, nullptr, layout_(vga::black));
    shown_.forget();
    return true;
}

void DesktopWindow::to_screen(int& x, int& y) const {
    const int dx = x - picture_.left, dy = y - picture_.top;
    if (picture_scale_ > 0) {
        x = dx < 0 ? -1 : dx / picture_scale_;
        y = dy < 0 ? -1 : dy / picture_scale_;
    } else {
        x = dx < 0 ? -1 : int(std::int64_t(dx) * width_ / picture_.width());
        y = dy < 0 ? -1 : int(std::int64_t(dy) * height_ / picture_.height());
    }
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
}

Box DesktopWindow::draw(const Framebuffer& fb, const Box& box) {
    if (picture_scale_ > 0) {
        auto* origin = static_cast<std::uint8_t*>(canvas_->pixels) + std::ptrdiff_t(picture_.top) * canvas_->pitch +
                       std::ptrdiff_t(picture_.left) * 4;
        const Box part = box.intersect(visible_);
        if (part.empty()) return {};
        copy_scaled(fb, part, picture_scale_, layout_, origin, canvas_->pitch);
        const int s = picture_scale_;
        return Box{part.left * s, part.top * s, part.right * s, part.bottom * s}.offset(picture_.left, picture_.top);
    }
    // Smoothing reads the pixels around each one: the whole picture is made again.
    copy_scaled(fb, box, 1, layout_, static_cast<std::uint8_t*>(unscaled_->pixels), unscaled_->pitch);
    SDL_Rect to{picture_.left, picture_.top, picture_.width(), picture_.height()};
    sdl().SoftStretchLinear(unscaled_, nullptr, canvas_, &to);
    return picture_;
}

bool DesktopWindow::present(const Framebuffer& fb) {
    if (fb.width() != width_ || fb.height() != height_) return false;  // the screen never changes size
    SDL_Surface* surface = sdl().GetWindowSurface(window_);
    if (!surface) return false;
    const bool fresh = surface != surface_ || surface->w != surface_width_ || surface->h != surface_height_;
    if (fresh && !take_surface(surface)) return false;
    if (!fresh && !damaged_ && fb.generation() == shown_generation_) return false;
    shown_generation_ = fb.generation();
    const Box changes = shown_.take_changes(fb);
    Box sent = changes.empty() ? Box{} : draw(fb, changes);
    // Uncovered or new, the window takes its whole picture again.
    if (fresh || damaged_) sent = {0, 0, surface->w, surface->h};
    damaged_ = false;
    if (sent.empty()) return false;
    SDL_Rect rect{sent.left, sent.top, sent.width(), sent.height()};
    if (own_canvas_) sdl().UpperBlit(canvas_, &rect, surface, &rect);
    sdl().UpdateWindowSurfaceRects(window_, &rect, 1);
    return true;
}

}  // namespace win16
