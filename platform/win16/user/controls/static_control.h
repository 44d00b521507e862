// The STATIC class: text that labels other controls, an icon, or a filled or framed rectangle.
#pragma once

#include "control.h"

namespace win16 {

class Icon;

class StaticControl : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;
    std::string_view message_name(UINT msg) const override;
    bool answers_handle(UINT msg) const override { return msg == STM_SETICON || msg == STM_GETICON; }

private:
    void paint_static(Window* w);
    const Icon* shown_icon(const Window* w) const;

    HICON icon_;  // an SS_ICON's icon given by STM_SETICON, in place of the one its text names
};

}  // namespace win16
