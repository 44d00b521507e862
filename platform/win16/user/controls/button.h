// The BUTTON class: push buttons, check boxes, radio buttons (each also automatic and 3-state),
// group boxes, user buttons and owner-drawn buttons.
#pragma once

#include "control.h"

namespace win16 {

class Button : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;
    std::string_view message_name(UINT msg) const override;

    // The BS_ kind in the style's low bits.
    static UINT kind(const Window* w) { return UINT(w->style & 0x0F); }
    static bool is_push_button(const Window* w);
    // A push button, check box or radio button: what a script's `button LABEL` may click.
    static bool is_clickable(const Window* w);

    // What BM_GETSTATE answers: the check, 0x0004 while pushed, 0x0008 with the focus.
    int state(const Window* w) const;

private:
    void paint_button(Window* w);
    void set_highlight(Window* w, bool on);
    // The click's own effect (the automatic kinds change their check) and BN_CLICKED.
    void click(Window* w);
    void set_check(Window* w, int check);
    // An owner-drawn button's WM_DRAWITEM, on a DC of its own when it is not painting.
    void draw_item(Window* w, HDC hdc, UINT action);
    void redraw(Window* w, UINT owner_draw_action);

    int check_ = 0;             // 0 unchecked, 1 checked, 2 indeterminate (3-state)
    bool highlighted_ = false;  // drawn pushed in
    bool tracking_ = false;     // the mouse went down on it and has not come up
};

// The button among `parent`'s child controls with this text (without '&'), or null.
Window* child_button(Window* parent, std::string_view label);

}  // namespace win16
