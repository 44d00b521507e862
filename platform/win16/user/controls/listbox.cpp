// The LB_ messages of the LISTBOX class, and the owner-draw messages it sends to fill and order
// its items (WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM).
#include "listbox.h"

#include "dos_folders.h"
#include "far_pointers.h"
#include "far_send.h"
#include "look/drawing.h"
#include "user.h"

#include <algorithm>
#include <cstring>

namespace win16 {

namespace {

// Answers the LB_ messages by turning their raw arguments into calls on the ListModel, which holds
// the items, the selection and the caret. The first message a window gets runs start, which fixes
// the options from the style; later ones go through handle to list_message. Changes to the items
// or their heights are followed by relayout, so that the page size fits them, and then by redraw.
// Owner-drawn lists also send records to the parent to measure, compare and delete items, and
// since the parent's code runs during those calls, the window is found again from its handle.
ListModel::Options options_of(DWORD style) {
    ListModel::Options o;
    // Strings are stored unless the list is owner-drawn without LBS_HASSTRINGS; such a list keeps
    // just the 32-bit value its program passes for each item.
    o.has_strings = !(style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (style & LBS_HASSTRINGS);
    o.sort = (style & LBS_SORT) != 0;
    // LBS_EXTENDEDSEL is tested first, so it wins when a style carries both selection bits.
    o.selection = (style & LBS_EXTENDEDSEL)   ? ListModel::Selection::extended
                  : (style & LBS_MULTIPLESEL) ? ListModel::Selection::multiple
                                              : ListModel::Selection::single;
    return o;
}

// Windows 3.1's default: a tab stop every 32 dialog units (eight average characters).
constexpr int kDefaultTabUnits = 32;

// A horizontal dialog unit is a quarter of the average character width: 32 units at a width of 8
// give 64 pixels. Multiplying before dividing keeps the fraction until the end, so 3 units at a
// width of 7 give 5, not 3.
int dialog_units_to_x(int units) { return units * look::font().average_width() / 4; }

// Stops every `units` dialog units, in pixels.
std::vector<int> regular_stops(int units) {
    std::vector<int> stops;
    // The first stop is one step in, not at 0. The step must be positive or the loop would not
    // end; the callers pass the default or a value already checked. With 32 units the stops run
    // from 32 to 8160, which is 255 of them.
    for (int x = units; x < 32767 / 4; x += units) stops.push_back(dialog_units_to_x(x));
    return stops;
}

}  // namespace

void ListBox::start(Window* w) {
    hwnd_ = w->handle;
    style_ = w->style;
    model_ = ListModel(options_of(w->style));
    item_height_ = look::font().height();
    column_width_ = 16 * look::font().average_width();
    if (style_ & LBS_USETABSTOPS) tab_stops_ = regular_stops(kDefaultTabUnits);
    // Only items without text need the parent to order them. The callback keeps this pointer, so
    // the control must stay at the same address for as long as the model may call it.
    if (owner_draw() && !model_.options().has_strings)
        model_.set_compare([this](const ListModel::Item& a, const ListModel::Item& b) { return compare_items(a, b); });
}

Window* ListBox::window() const { return User::get().window(hwnd_); }

LRESULT ListBox::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    // An empty handle marks a control that has not started yet, so the setup runs once, before the
    // message itself is looked at.
    if (!hwnd_) start(w);
    if (LRESULT r; font_message(w, msg, wp, lp, r)) return r;
    return handle(msg, wp, lp);
}

// Items drawn by the list itself are one line of its font tall; an owner-drawn list keeps the
// heights its parent gave.
void ListBox::font_changed(Window*) {
    if (owner_draw()) return;
    item_height_ = text_font().height();
    relayout();
}

void ListBox::notify(int code) {
    if (Window* w = window()) Control::notify(w, WORD(code));
}

bool ListBox::text_argument(LPARAM lp, std::string& out) const { return far_string(std::uint32_t(lp), out); }

// Asks the parent for the order of two items through WM_COMPAREITEM and passes its answer back to
// the model. With no window or parent left to ask, the two count as equal.
int ListBox::compare_items(const ListModel::Item& a, const ListModel::Item& b) {
    Window* w = window();
    if (!w || !w->parent) return 0;
    const std::vector<ListModel::Item>& items = model_.items();
    auto index_of = [&](const ListModel::Item& it) -> UINT {
        // The index comes from the item's address within the model's vector. The model must
        // therefore pass references to its own elements, as a copy would be reported as the item
        // being added.
        if (!items.empty() && &it >= items.data() && &it < items.data() + items.size()) return UINT(&it - items.data());
        return UINT(0xFFFF);  // the item being added
    };
    COMPAREITEMSTRUCT c{ODT_LISTBOX, w->id, hwnd_, index_of(a), a.data, index_of(b), b.data};
    // The reply is a signed 16-bit number: without the cast, 0xFFFF would be read as 65535 instead
    // of -1 and the order would be reversed.
    return int(std::int16_t(send_record(w->parent, WM_COMPAREITEM, w->id, c)));
}

void ListBox::measure(int index) {
    Window* w = window();
    const ListModel::Item* it = model_.item(index);
    if (!w || !w->parent || !it) return;
    // The record starts with the list's current item height, so a parent that leaves the field
    // alone gets that height for the item.
    MEASUREITEMSTRUCT m{ODT_LISTBOX, w->id, UINT(index), UINT(client().width()), UINT(item_height_), it->data};
    send_record(w->parent, WM_MEASUREITEM, w->id, m);
    // Heights are kept within 1 to 255, so a reply of 0 becomes 1 and 300 becomes 255. A zero
    // height would give the item no area to show or click.
    model_.set_height(index, std::clamp(int(m.itemHeight), 1, 255));
}

void ListBox::send_delete_item(int index) {
    Window* w = window();
    const ListModel::Item* it = model_.item(index);
    if (!w || !w->parent || !it || !owner_draw()) return;
    DELETEITEMSTRUCT d{ODT_LISTBOX, w->id, UINT(index), hwnd_, it->data};
    send_record(w->parent, WM_DELETEITEM, w->id, d);
}

// Shared by LB_ADDSTRING and LB_INSERTSTRING. Returns the item's final index, or the negative
// error code, in which case there is nothing to measure or lay out.
LRESULT ListBox::add_item(int index, LPARAM lp, bool sorted) {
    std::string text;
    if (model_.options().has_strings && !text_argument(lp, text)) return LB_ERR;
    // Without strings, lp is not a pointer but the item's value itself, and it must not be read as
    // an address.
    DWORD data = model_.options().has_strings ? 0 : DWORD(lp);
    int at = sorted ? model_.add(text, data) : model_.insert(index, text, data);
    if (at == LB_ERRSPACE) notify(LBN_ERRSPACE);
    if (at < 0) return at;
    // The parent is asked only once the item has its index, and before relayout, which adds up the
    // item heights to find the page.
    if (variable()) measure(at);
    relayout();
    redraw();
    return at;
}

LRESULT ListBox::delete_item(int index) {
    if (!model_.valid(index)) return LB_ERR;
    // The parent hears of the deletion while the item is still in the model, because the record
    // carries the item's index and data.
    send_delete_item(index);
    int left = model_.remove(index);
    relayout();
    redraw();
    return left;
}

LRESULT ListBox::reset() {
    // As in delete_item, the parent is told of each item before the model drops them; it may hold
    // memory behind the item data.
    for (int i = 0; i < model_.count(); ++i) send_delete_item(i);
    model_.reset();
    x_offset_ = 0;
    relayout();
    redraw();
    return LB_OKAY;
}

LRESULT ListBox::get_text(int index, LPARAM lp) const {
    const ListModel::Item* it = model_.item(index);
    if (!it) return LB_ERR;
    if (!model_.options().has_strings) {
        DWORD data = it->data;
        return far_write(std::uint32_t(lp), &data, sizeof data) ? LRESULT(sizeof data) : LB_ERR;
    }
    // The terminating zero is written but not counted: "abc" writes 4 bytes and returns 3. The
    // message carries no buffer size, so the caller must have room for the text and its zero.
    return far_write(std::uint32_t(lp), it->text.c_str(), it->text.size() + 1) ? LRESULT(it->text.size()) : LB_ERR;
}

LRESULT ListBox::set_tab_stops(int count, LPARAM lp) {
    if (!(style_ & LBS_USETABSTOPS) || count < 0) return FALSE;
    std::vector<int> stops(static_cast<std::size_t>(count));
    if (count && !far_read(std::uint32_t(lp), stops.data(), stops.size() * sizeof(int))) return FALSE;
    // No values means the default spacing. It is put in as a single value so that the branch below
    // spreads it over the line.
    if (count == 0) stops = {kDefaultTabUnits};
    if (stops.size() == 1) {  // one value: a stop every so many units
        if (stops[0] <= 0) return FALSE;
        tab_stops_ = regular_stops(stops[0]);
    } else {
        tab_stops_.clear();
        // Several values are positions from the item's left edge, not distances between stops.
        // They are kept in the order given, and tab_x takes the first one past the text, so they
        // have to be ascending.
        for (int s : stops) tab_stops_.push_back(dialog_units_to_x(s));
    }
    redraw();
    return TRUE;
}

LRESULT ListBox::dir(UINT flags, LPARAM lp) {
    std::string file_pattern;
    if (!text_argument(lp, file_pattern)) return LB_ERR;
    std::optional<std::vector<std::string>> items = dos::list(file_pattern, flags);
    if (!items) return LB_ERR;
    // Stays LB_ERR when the pattern matches nothing; otherwise the result is what adding the last
    // name returned.
    LRESULT last = LB_ERR;
    for (const std::string& item : *items) {
        int at = model_.options().has_strings ? model_.add(item, 0) : LB_ERR;
        // When space runs out the parent is notified once and the loop stops. The names added so
        // far stay in the list, and are laid out and drawn below.
        if (at == LB_ERRSPACE) {
            notify(LBN_ERRSPACE);
            last = LB_ERRSPACE;
            break;
        }
        last = at;
    }
    relayout();
    redraw();
    return last;
}

void ListBox::set_items(std::vector<std::string> items, int selected) {
    model_.reset();
    // Inserting at -1 appends, even in a sorted list, so that `selected` still means the position
    // in the caller's vector.
    for (std::string& item : items) model_.insert(-1, item, 0);
    relayout();
    // A caller that wants no selection can pass -1, which is not a valid index and is skipped.
    if (model_.valid(selected)) model_.set_current(selected);
    redraw();
}

LRESULT ListBox::list_message(UINT msg, WPARAM wp, LPARAM lp) {
    // The index is read as signed 16 bits, so 0xFFFF becomes -1, which messages use for "no item",
    // "at the end" or "search from the start".
    const int index = std::int16_t(wp);
    switch (msg) {
        case LB_ADDSTRING: return add_item(-1, lp, model_.options().sort);
        case LB_INSERTSTRING: return add_item(index, lp, false);
        case LB_DELETESTRING: return delete_item(index);
        case LB_RESETCONTENT: return reset();
        case LB_GETCOUNT: return model_.count();
        case LB_GETTEXT: return get_text(index, lp);
        case LB_GETTEXTLEN: return model_.text_length(index);
        case LB_GETITEMDATA: return model_.data(index);
        case LB_SETITEMDATA: return model_.set_data(index, DWORD(lp));
        case LB_FINDSTRING:
        case LB_FINDSTRINGEXACT:
        case LB_SELECTSTRING: {
            std::string text;
            if (model_.options().has_strings && !text_argument(lp, text)) return LB_ERR;
            // In a list without strings, text stays empty and lp is the item value to look for.
            int found = model_.find(index, text, DWORD(lp), msg == LB_FINDSTRINGEXACT);
            if (msg != LB_SELECTSTRING || found < 0) return found;
            if (model_.options().selection == ListModel::Selection::single) {
                model_.set_current(found);
            } else {
                // With several selections allowed, the found item is added to those already
                // selected and the caret moves to it.
                model_.set_selected(found, true);
                model_.set_caret(found);
            }
            redraw();
            return found;
        }
        case LB_SETCURSEL: {
            LRESULT r = model_.set_current(index);
            redraw();
            return r;
        }
        case LB_GETCURSEL: return model_.current();
        case LB_SETSEL: {
            // Here the item is in the low word of lp, and wp says whether to select or deselect
            // it, so the shared index is of no use.
            LRESULT r = model_.set_selected(std::int16_t(LOWORD(lp)), wp != 0);
            redraw();
            return r;
        }
        case LB_GETSEL: return model_.is_selected(index);
        case LB_GETSELCOUNT: return model_.selected_count();
        case LB_GETSELITEMS: {
            if (model_.options().selection == ListModel::Selection::single) return LB_ERR;
            std::vector<int> selected = model_.selected_items();
            // wp is the number of entries the caller's array can hold; indexes beyond it are
            // dropped and the returned count covers only those written.
            selected.resize(std::min<std::size_t>(selected.size(), wp));
            if (!selected.empty() && !far_write(std::uint32_t(lp), selected.data(), selected.size() * sizeof(int))) return LB_ERR;
            return LRESULT(selected.size());
        }
        case LB_SELITEMRANGE: {
            LRESULT r = model_.select_range(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)), wp != 0);
            redraw();
            return r;
        }
        case LB_SETTOPINDEX: {
            if (!model_.valid(index)) return LB_ERR;
            // In columns the top item must be the first of its column: with 5 rows, index 12 gives
            // 10.
            scroll_to(multicolumn() ? index - index % rows() : index);
            return LB_OKAY;
        }
        case LB_GETTOPINDEX: return model_.top();
        case LB_SETCARETINDEX: {
            LRESULT r = model_.set_caret(index);
            redraw();
            return r;
        }
        case LB_GETCARETINDEX: return model_.caret();
        case LB_GETITEMRECT: {
            if (!model_.valid(index)) return LB_ERR;
            Box b = item_box(index);
            RECT r{std::int16_t(b.left), std::int16_t(b.top), std::int16_t(b.right), std::int16_t(b.bottom)};
            return far_write(std::uint32_t(lp), &r, sizeof r) ? LB_OKAY : LB_ERR;
        }
        case LB_SETITEMHEIGHT: {
            int h = LOWORD(lp);
            if (h < 1 || h > 255) return LB_ERR;
            // Only a variable-height list sets the height of one item; in the others the index is
            // ignored and the height applies to the whole list.
            if (variable()) {
                if (model_.set_height(index, h) != 0) return LB_ERR;
            } else {
                item_height_ = h;
            }
            relayout();
            redraw();
            return LB_OKAY;
        }
        case LB_GETITEMHEIGHT:
            if (variable()) return model_.valid(index) ? height_of(index) : LB_ERR;
            return item_height_;
        case LB_SETHORIZONTALEXTENT:
            horizontal_extent_ = wp;
            relayout();
            return 0;
        case LB_GETHORIZONTALEXTENT: return horizontal_extent_;
        case LB_SETCOLUMNWIDTH:
            // At least 1, because item_at and relayout divide by the column width.
            column_width_ = std::max<int>(1, wp);
            relayout();
            redraw();
            return 0;
        case LB_SETTABSTOPS: return set_tab_stops(int(wp), lp);
        case LB_DIR: return dir(wp, lp);
        default: return 0;
    }
}

void list_set_items(Window* list, std::vector<std::string> items, int selected) {
    if (ListBox* l = control_of<ListBox>(list)) l->set_items(std::move(items), selected);
}

int list_selected(const Window* list) {
    ListBox* l = control_of<ListBox>(list);
    // -1 stands for a window that is no list box, so callers need no separate check.
    return l ? l->model().current() : -1;
}

std::string list_text(const Window* list, int index) {
    ListBox* l = control_of<ListBox>(list);
    const ListModel::Item* it = l ? l->model().item(index) : nullptr;
    return it ? it->text : std::string();
}

}  // namespace win16
