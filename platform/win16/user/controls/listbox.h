// The LISTBOX class: a ListModel shown in rows (or columns, LBS_MULTICOLUMN), drawn by the
// system or by its parent (LBS_OWNERDRAWFIXED/VARIABLE), driven by the LB_ messages, the mouse,
// the keyboard and its scroll bar, telling its parent through LBN_ notifications.
#pragma once

#include <windows.h>

#include "control.h"
#include "drivers/display/geometry.h"
#include "list_model.h"

#include <string>
#include <vector>

namespace win16 {

class ListBox : public Control {
public:
    // Every message of the class; the window is looked up again after anything it sends.
    LRESULT on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) override;

    const ListModel& model() const { return model_; }
    // The system's own dialogs fill and read lists without messages.
    void set_items(std::vector<std::string> items, int selected);

    // Where item `index` is, in client coordinates (also for items out of view).
    Box item_box(int index) const;
    // The item under a client point, or -1.
    int item_at(int x, int y) const;

private:
    void start(Window* w);  // at the window's first message: its style decides the rest
    void font_changed(Window* w) override;
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    Window* window() const;
    bool owner_draw() const { return (style_ & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
    bool variable() const { return (style_ & LBS_OWNERDRAWVARIABLE) != 0; }
    bool multicolumn() const { return (style_ & LBS_MULTICOLUMN) != 0; }
    Box client() const;

    LRESULT list_message(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT add_item(int index, LPARAM lp, bool sorted);
    LRESULT delete_item(int index);
    LRESULT reset();
    LRESULT get_text(int index, LPARAM lp) const;
    LRESULT set_tab_stops(int count, LPARAM lp);
    LRESULT dir(UINT flags, LPARAM lp);
    bool text_argument(LPARAM lp, std::string& out) const;
    void measure(int index);
    void send_delete_item(int index);
    int compare_items(const ListModel::Item& a, const ListModel::Item& b);

    // Layout and the scroll bar.
    int height_of(int index) const;
    int rows() const;
    void relayout();
    void scroll_to(int top);
    void on_scroll(WORD code, int pos, bool vertical);

    // Input.
    void key_down(WPARAM key);
    void char_typed(unsigned char c);
    void mouse_down(int x, int y, WPARAM keys, bool double_click);
    void mouse_move(int x, int y);
    void caret_moved(bool changed);
    void notify(int code);  // to the parent, as Control::notify

    void redraw();
    void paint();
    void paint_item(struct ItemPainter& painter, int index);
    int tab_x(int x, int left) const;

    HWND hwnd_{};
    DWORD style_ = 0;
    ListModel model_;
    int item_height_ = 16;
    int column_width_ = 0;
    std::vector<int> tab_stops_;  // pixels from the item's left edge
    int horizontal_extent_ = 0;
    int x_offset_ = 0;
    bool redraw_ = true;
    bool tracking_ = false;
};

// The system's own dialogs' use of a list box window: nothing (or -1, or "") when it is none.
void list_set_items(Window* list, std::vector<std::string> items, int selected);
int list_selected(const Window* list);
std::string list_text(const Window* list, int index);

}  // namespace win16
