// The COMBOBOX class: a selection field (an EDIT child for CBS_SIMPLE and CBS_DROPDOWN, the
// chosen item itself for CBS_DROPDOWNLIST) over a LISTBOX child that is always shown
// (CBS_SIMPLE) or drops down. While the list is down the combo box is as tall as it was made;
// closed, it is the field's height. The CB_ messages go to the list or the field, and the
// children's notifications come to the parent as CBN_ ones.
#pragma once

#include <windows.h>

#include "control.h"
#include "drivers/display/geometry.h"

#include <string>

namespace win16 {

class ComboBox : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;
    // A key down in the edit field that is the combo box's: F4 and Alt+Down open or close the
    // list and the arrows move its selection, as on the combo box itself. True when it took it.
    bool field_key(WPARAM key);
    // Opens or closes the list; closing, `chosen` tells CBN_SELENDOK from CBN_SELENDCANCEL, and
    // `changed` adds the CBN_SELCHANGE of a choice made in the list.
    void drop(bool down, bool chosen, bool changed = false);

private:
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    Window* window() const;
    Window* list() const;
    Window* edit() const;
    UINT kind() const { return style_ & 0x0003; }
    bool drops_down() const { return kind() != CBS_SIMPLE; }

    void create();
    void font_changed(Window* w) override;
    // The text the field shows: the edit control's, or the chosen item's of a drop-down list.
    std::string field_text() const;
    void place_children();
    void show_selection();
    void notify(int code);
    LRESULT combo_message(UINT msg, WPARAM wp, LPARAM lp);
    void child_command(WORD id, WORD code);
    LRESULT forward_owner_draw(UINT msg, WPARAM wp, LPARAM lp);
    void key_down(WPARAM key);
    void paint();

    HWND hwnd_{};
    DWORD style_ = 0;
    HWND list_{}, edit_{};
    int field_height_ = 0;
    int full_height_ = 0;   // the height the program gave: the field with its list down
    bool dropped_ = false;
    bool extended_ui_ = false;
};

// The list of the drop-down combo box that is down now, or null. Like a pop-up, it shows whole
// above every window of its top-level window (and past that window's edges) until it closes.
Window* dropped_list();

// A button going down on `target`: a drop-down list that is down elsewhere closes without a
// choice (CBN_SELENDCANCEL, CBN_CLOSEUP).
void close_drop_down_outside(const Window* target);

}  // namespace win16
