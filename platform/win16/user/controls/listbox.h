// The LISTBOX class: a column of text items, one of them selected.
#pragma once

#include "control.h"

#include <string>
#include <vector>

namespace win16 {

class ListBox : public Control {
public:
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    // Replaces the items; `selected` (-1 for none) is selected without a notification.
    void set_items(Window* w, std::vector<std::string> items, int selected);
    int selected() const { return selected_; }
    // The item's text, empty for an index out of range.
    std::string text(int index) const;

private:
    void select(Window* w, int index, bool notify_parent);

    std::vector<std::string> items_;
    int top_ = 0, selected_ = -1;
};

// The same for any window: nothing (or -1, or "") when it is no list box.
void list_set_items(Window* list, std::vector<std::string> items, int selected);
int list_selected(const Window* list);
std::string list_text(const Window* list, int index);

}  // namespace win16
