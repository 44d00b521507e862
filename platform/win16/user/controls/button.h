// The BUTTON class: push buttons.
#pragma once

#include "control.h"

namespace win16 {

class Button : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

private:
    bool pressed_ = false;   // drawn pushed in
    bool tracking_ = false;  // the mouse went down on it and has not come up
};

}  // namespace win16
