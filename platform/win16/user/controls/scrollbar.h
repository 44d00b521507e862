// The SCROLLBAR class: a horizontal or vertical bar (SBS_HORZ, SBS_VERT) or a size box
// (SBS_SIZEBOX), driven by the mouse or, when it has the focus, the keyboard.
#pragma once

#include "control.h"
#include "scroll_bars.h"

namespace win16 {

class ScrollBarControl : public Control {
public:
    ScrollBarControl() { bar.max = 0; }  // a control's range starts empty
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    ScrollBar bar;

private:
    void paint_bar(Window* w);
    // SBS_TOPALIGN and its kin: the bar of the standard thickness along one side of its box.
    void align(Window* w);
};

}  // namespace win16
