// How the predefined controls look: push buttons, check boxes, radio buttons, group boxes, edit
// fields, list boxes, combo boxes and scroll bars, painted from their boxes and state.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/display/framebuffer.h"
#include "user/look/drawing.h"
#include "user/look/text_font.h"
#include "user/metrics.h"

namespace win16::look {

// The four corner pixels outside the rounded border take `background` (what WM_CTLCOLOR gives)
// when there is one, else stay as they are.
void paint_push_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool is_default,
                       bool has_focus, bool pressed, bool grayed = false, std::optional<Color> background = {},
                       const TextFont& text_font = system_text_font());

// An edit field with a border; the characters [selection_start, selection_end) are shown selected,
// and with the focus an empty selection shows the caret there.
inline constexpr int edit_margin = 2;
void paint_edit_field(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, int selection_start,
                      int selection_end, bool has_focus);

// A list box with a border; items one font line each, from `top_index`.
void paint_list_box(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<std::string>& items,
                    int top_index, int selected_index, bool has_focus);
// How many items a list box shows, and which item a point hits (-1 for none).
int list_box_visible_items(const Box& box);
int list_box_item_at(const Box& box, int top_index, int item_count, int x, int y);

// The controls' text is drawn in `face`, the system font unless the control was given another.

// Check boxes and radio buttons: the mark at the left (at the right with left_text, BS_LEFTTEXT),
// centred on the box's height, the text beside it. `check` 2 is a 3-state box's third state,
// filled grey; `pushed` (the mouse or Space held down on it) thickens the mark's outline.
inline constexpr int check_mark_size = 13;
inline constexpr int check_text_gap = 4;
void paint_check_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, int check,
                     bool has_focus, bool grayed = false, Color background = scheme::window, bool left_text = false,
                     Color text_color = scheme::window_text, bool pushed = false,
                     const TextFont& text_font = system_text_font());
void paint_radio_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                        bool has_focus, bool grayed = false, Color background = scheme::window, bool left_text = false,
                        Color text_color = scheme::window_text, bool pushed = false,
                        const TextFont& text_font = system_text_font());
// A group box: a frame whose top line runs through the middle of the first text line, the text
// interrupting it near the left.
void paint_group_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text,
                     Color background = scheme::window, Color text_color = scheme::window_text,
                     const TextFont& text_font = system_text_font());

// A drop-down combo box as it shows closed: the text field and the arrow button at its right.
Box combo_button_box(const Box& box);
void paint_combo_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool has_focus,
                     bool button_pressed = false, const TextFont& text_font = system_text_font());

// Scroll bars: arrows at both ends, the track between, and the thumb at pos within [min, max].
struct ScrollState {
    int min = 0, max = 0, pos = 0;
    bool back_grey = false, forward_grey = false;  // one arrow disabled (EnableScrollBar)
    bool enabled() const { return max > min; }
};
struct ScrollLayout {
    Box back_arrow, forward_arrow, track, thumb;  // thumb empty when the range is empty
};
ScrollLayout layout_scroll_bar(const Box& box, bool vertical, const ScrollState& state);
void paint_scroll_bar(Framebuffer& fb, const Region& clip, const Box& box, bool vertical, const ScrollState& state,
                      Color track = scheme::scroll_bar);

}  // namespace win16::look
