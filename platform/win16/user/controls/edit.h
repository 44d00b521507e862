// The EDIT class: a single-line field.
#pragma once

#include "control.h"

#include <cstddef>
#include <string_view>

namespace win16 {

class Edit : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    // Sets the text (cut to the limit), all of it selected or the caret at its end.
    void set_text(Window* w, std::string_view text, bool select_all);
    void set_limit(std::size_t limit) { limit_ = limit; }

private:
    void replace_selection(Window* w, std::string_view with);

    int sel_start_ = 0, sel_end_ = 0;
    std::size_t limit_ = 255;
};

// The same for any window: nothing when it is no edit control.
void edit_set_text(Window* edit, std::string_view text, bool select_all);

}  // namespace win16
