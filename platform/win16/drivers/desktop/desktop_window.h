// The session's screen in a window of the desktop (X11 or Wayland, through SDL2): the framebuffer
// scaled by a whole factor so that its pixels stay crisp (or, for a screen larger than the
// monitor, made smaller to fit), redrawn only when the screen changed.
#pragma once

#include "drivers/display/framebuffer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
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

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::uint32_t id_ = 0;
    int width_ = 0, height_ = 0, scale_ = 1;
    std::string title_;
    std::string shrunk_;
    bool on_x11_ = false;
    bool shown_any_ = false;
    bool damaged_ = true;
    std::uint64_t shown_generation_ = 0;
    std::vector<Color> colors_;  // the screen as colours, as the texture takes them
    std::map<int, SDL_Cursor*> cursors_;
    int cursor_shown_ = -1;  // the key of the cursor shown, -1 for none
};

}  // namespace win16
