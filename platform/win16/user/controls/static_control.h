// The STATIC class: text that labels other controls, an icon, or a filled or framed rectangle.
#pragma once

#include "control.h"

namespace win16 {

class StaticControl : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void paint_static(Window* w);
};

}  // namespace win16
