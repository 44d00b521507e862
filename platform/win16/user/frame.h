// A window's frame, the non-client area: the one place that knows where its parts lie (from the
// window's style, at a given place), what a screen point hits, and what the painter is given.
// Painting, DefWindowProc, menu tracking and the script's locators all ask it.
#pragma once

#include "look.h"

#include <optional>
#include <vector>

namespace win16 {

struct Window;

// Which parts a window's style gives its frame (a menu bar of one line).
look::FrameStyle frame_style(const Window* w);
// What the bar's layout needs of the items of a window's menu.
std::vector<look::MenuBarEntry> menu_bar_entries(const Window* w);

class Frame {
public:
    explicit Frame(const Window* w);       // where the window is
    Frame(const Window* w, const Box& rect);  // where it would be (WM_NCCALCSIZE)

    const look::FrameStyle& style() const { return style_; }
    const look::FrameLayout& layout() const { return layout_; }
    const Box& client() const { return layout_.client; }

    // The items of the menu bar, in its order; none for a window without one or an icon.
    std::vector<Box> menu_bar_items() const;
    int menu_bar_item_at(int x, int y) const;  // -1 for none
    // The system-menu box, for which an icon stands when the window is minimized.
    std::optional<Box> system_menu_box() const;
    // WM_NCHITTEST's answer for a screen point.
    int hit_test(int x, int y) const;
    // All the painter needs, in the active or inactive colours.
    look::FrameLook look(bool active) const;

private:
    const Window* window_;
    Box rect_;
    look::FrameStyle style_;
    look::FrameLayout layout_;
};

// The minimize or maximize box pressed (caption_buttons.cpp): tracked until the button comes up,
// drawn pressed while the mouse is on it, its command sent when it comes up there.
void track_caption_button(Window* w, int hit);
look::CaptionButton pressed_caption_button(const Window* w);

}  // namespace win16
