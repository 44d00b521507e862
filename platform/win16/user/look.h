// The Windows 3.1 look: pure painting functions over boxes and state that USER computes, and the
// layout helpers that say where each part of a frame, menu or control lies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drivers/display/font.h"
#include "drivers/display/framebuffer.h"
#include "user/metrics.h"

namespace win16::look {

// ---- The desktop ----

void paint_desktop(Framebuffer& fb, const Region& clip, const Box& screen);

// ---- Window frames ----

// Which parts a window's style gives it (WS_CAPTION, WS_THICKFRAME, WS_DLGFRAME, WS_BORDER, ...).
struct FrameStyle {
    bool caption = false;        // WS_CAPTION: a border line and the caption bar
    bool sizing_border = false;  // WS_THICKFRAME
    bool dialog_frame = false;   // WS_DLGFRAME without a caption, or a dialog's DS_MODALFRAME
    bool border = false;         // WS_BORDER alone: one black line
    bool system_menu = false;    // WS_SYSMENU
    bool minimize_box = false;   // WS_MINIMIZEBOX
    bool maximize_box = false;   // WS_MAXIMIZEBOX
    bool menu_bar = false;       // the window has a menu
};

// Where the parts of a frame lie, in the coordinates of the window box. Empty boxes for absent parts.
struct FrameLayout {
    Box window;
    Box caption;       // the coloured bar between the border lines; the line under it is row caption.bottom
    Box system_box;    // inside the caption, at its left
    Box minimize_box;  // inside the caption, at its right
    Box maximize_box;  // the rightmost; the restore box takes its place for a maximized window
    Box title;         // the caption between the boxes, where the title is centred
    Box menu_bar;      // cy_menu rows under the caption; the line under it is row menu_bar.bottom
    Box client;
};

// The frame thickness on each side before any border line: 4, 4, 1 or 0.
int frame_width(const FrameStyle& style);
FrameLayout layout_frame(const Box& window, const FrameStyle& style);
// The client box that a window box gives, and the window box a client box needs (AdjustWindowRect).
Box client_box(const Box& window, const FrameStyle& style);
Box window_box_for_client(const Box& client, const FrameStyle& style);

// Where the caption boxes sit inside a caption bar (as layout_frame gives it).
struct CaptionBoxes {
    Box system_box, minimize_box, maximize_box, title;
};
CaptionBoxes layout_caption(const Box& caption, bool system_menu, bool minimize_box, bool maximize_box);

struct MenuBarItem {
    std::string text;  // with '&' before the mnemonic
    Box box;           // as layout_menu_bar gives it
    bool grayed = false;
};

// Menu bar items side by side from the bar's left: text width + 2 * menu_item_padding each.
inline constexpr int menu_item_padding = 7;
int menu_bar_item_width(std::string_view text);
std::vector<Box> layout_menu_bar(const Box& menu_bar, const std::vector<std::string>& texts);

enum class CaptionButton { none, system, minimize, maximize };

// All a frame painter needs; `caption` and `menu_bar` as layout_frame gives them.
struct FrameLook {
    Box window;
    FrameStyle style;
    bool active = false;
    bool maximized = false;  // the restore box in place of the maximize box
    std::string title;
    Box caption;
    Box menu_bar;
    std::vector<MenuBarItem> menu_items;
    int highlighted_item = -1;  // index into menu_items, -1 for none
    CaptionButton pressed = CaptionButton::none;
};

// A FrameLook with the boxes filled in from layout_frame and layout_menu_bar.
FrameLook make_frame_look(const Box& window, const FrameStyle& style, bool active, std::string title,
                          const std::vector<std::string>& menu_texts = {});

// The whole non-client area: border, frame, caption, menu bar.
void paint_window_frame(Framebuffer& fb, const Region& clip, const FrameLook& look);
// Its parts, for the repaints that change only one of them (activation, menu tracking).
void paint_caption(Framebuffer& fb, const Region& clip, const FrameLook& look);
void paint_menu_bar(Framebuffer& fb, const Region& clip, const FrameLook& look);

// ---- Pop-up menus ----

struct PopupItem {
    std::string text;  // '&' before the mnemonic; "\t" before a shortcut shown in its own column
    bool separator = false;
    bool grayed = false;
    bool checked = false;
};

inline constexpr int popup_item_height = 18;
inline constexpr int popup_separator_height = 8;
// The menu box (its border included) when it opens with its top left at (x, y), and where each item lies.
Box popup_menu_box(int x, int y, const std::vector<PopupItem>& items);
std::vector<Box> layout_popup_menu(const Box& box, const std::vector<PopupItem>& items);
void paint_popup_menu(Framebuffer& fb, const Region& clip, const Box& box, const std::vector<PopupItem>& items,
                      int highlighted);

// ---- Controls ----

void paint_push_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool is_default,
                       bool has_focus, bool pressed);

enum class Align { left, center, right };
// Static text: word-wrapped into the box, lines broken at '\n' too; '&' marks a mnemonic unless
// no_prefix (SS_NOPREFIX). The box is filled with `background` first.
void paint_static_text(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text,
                       Align align = Align::left, bool no_prefix = false, Color background = scheme::window);
// The lines static text breaks into at a given width, and the size they take (for MessageBox layout).
std::vector<std::string> wrap_text(std::string_view text, int width, bool no_prefix = false);
struct Size {
    int width = 0, height = 0;
};
Size measure_text(std::string_view text, int max_width, bool no_prefix = false);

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

// A push button's bevel alone: face, highlight and shadow (the caption boxes and scroll arrows use it).
void paint_bevel(Framebuffer& fb, const Region& clip, const Box& face, bool pressed);

// Check boxes and radio buttons: the mark at the left, centred on the box's height, the text after it.
inline constexpr int check_mark_size = 13;
inline constexpr int check_text_gap = 4;
void paint_check_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                     bool has_focus, bool grayed = false, Color background = scheme::window);
void paint_radio_button(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool checked,
                        bool has_focus, bool grayed = false, Color background = scheme::window);
// A group box: a frame whose top line runs through the middle of the first text line, the text
// interrupting it near the left.
void paint_group_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text,
                     Color background = scheme::window);

// A drop-down combo box as it shows closed: the text field and the arrow button at its right.
Box combo_button_box(const Box& box);
void paint_combo_box(Framebuffer& fb, const Region& clip, const Box& box, std::string_view text, bool has_focus,
                     bool button_pressed = false);

// Scroll bars: arrows at both ends, the track between, and the thumb at pos within [min, max].
struct ScrollState {
    int min = 0, max = 0, pos = 0;
    bool enabled() const { return max > min; }
};
struct ScrollLayout {
    Box back_arrow, forward_arrow, track, thumb;  // thumb empty when the range is empty
};
ScrollLayout layout_scroll_bar(const Box& box, bool vertical, const ScrollState& state);
void paint_scroll_bar(Framebuffer& fb, const Region& clip, const Box& box, bool vertical, const ScrollState& state);

// ---- Icons ----

// The application icon at (x, y), the title centred under it as a minimized window shows it.
void paint_icon(Framebuffer& fb, const Region& clip, int x, int y, std::string_view title, bool active = false);
Box icon_title_box(int x, int y, std::string_view title);

}  // namespace win16::look
