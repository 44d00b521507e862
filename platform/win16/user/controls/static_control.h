// The STATIC class: text that labels other controls.
#pragma once

#include "control.h"

namespace win16 {

class StaticControl : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;
};

}  // namespace win16
