// The session's screen in a window of the desktop (X11 or Wayland, through SDL2): the framebuffer
// scaled by a whole factor so that its pixels stay crisp (or, for a screen larger than the
// monitor, made smaller to fit), drawn in software into the window's own picture, of which only
// the box that changed is sent to the desktop.
#pragma once

#include "drivers/display/framebuffer.h"
#include "drivers/display/scaled_copy.h"
#include "drivers/display/shown_screen.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Surface;
struct SDL_Cursor;

namespace win16 {

class DesktopWindow {
public:
    // Whether the environment names a desktop display at all (DISPLAY or WAYLAND_DISPLAY).
    static bool display_named();
    // Opens a window for a screen of width x height pixels. Null, with the reason in `why`, when
    // there is no desktop display to be had.
    static std::unique_ptr<DesktopWindow> open(const std::string& title, int width, int height, std::string& why);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Shows the framebuffer if it changed since it was last shown, or if the window needs its
    // picture again (uncovered, resized). Returns whether it presented a frame.
    bool present(const Framebuffer& fb);
    // The desktop uncovered or resized the window: show the last picture again at the next present.
    void damaged() { damaged_ = true; }
    void set_title(const std::string& title);
    // The screen's pixel under a point of the window, or nearest to it for a point beside the picture.
    void to_screen(int& x, int& y) const;
    // Takes the keyboard again while the window has the focus (see desktop_window.cpp).
    void hold_keyboard();

    // The session's cursor over the window, enlarged as the screen is: a 32 by 32 picture given by
    // its AND and XOR masks (one word a row, the leftmost pixel in the top bit) and hot spot, kept
    // under `key` for the next time; or none shown.
    void show_cursor(int key, const std::uint32_t* and_mask, const std::uint32_t* xor_mask, int hot_x, int hot_y);
    void hide_cursor();

    std::uint32_t id() const { return id_; }
    // The whole factor the screen is enlarged by; 1 also when it is shown smaller (see shrunk).
    int scale() const { return scale_; }
    // For a screen larger than the monitor, what the person should know: it is shown smaller,
    // and smoothed; empty otherwise.
    const std::string& shrunk() const { return shrunk_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    DesktopWindow() = default;

    // A new picture of the window (the first, or one of a new size): where the screen goes in it.
    bool take_surface(SDL_Surface* surface);
    // Draws the box of the screen into the picture; returns the part of the window it covers.
    Box draw(const Framebuffer& fb, const Box& box);

    SDL_Window* window_ = nullptr;
    std::uint32_t id_ = 0;
    int width_ = 0, height_ = 0, scale_ = 1;
    std::string title_;
    std::string shrunk_;
    bool on_x11_ = false;
    bool damaged_ = true;
    std::uint64_t shown_generation_ = 0;
    ShownScreen shown_;
    // The window's picture as last seen (SDL makes a new one when the window's size changes), and
    // the 32-bit picture drawn into: the window's own, or one converted into it.
    SDL_Surface* surface_ = nullptr;
    int surface_width_ = 0, surface_height_ = 0;
    SDL_Surface* canvas_ = nullptr;
    bool own_canvas_ = false;
    PixelLayout layout_;
    // Where the screen lies in the window, and its whole factor there (0: smoothed to fit, from
    // the screen at its own size in `unscaled_`).
    Box picture_;
    int picture_scale_ = 1;
    Box visible_;  // the part of the screen that the window has room for, whole factor or not
    SDL_Surface* unscaled_ = nullptr;
    std::map<int, SDL_Cursor*> cursors_;
    int cursor_shown_ = -1;  // the key of the cursor shown, -1 for none
};

}  // namespace win16
