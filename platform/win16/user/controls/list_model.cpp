// A list box's items and selection, with the results of the LB_ messages.
#include "list_model.h"

#include "ansi_charset.h"

#include <algorithm>

namespace win16 {

// Keeps a list's items, selection, caret, anchor and top index consistent while messages, clicks
// and keys change them. Single selection lives in selected_ alone, the other kinds in each item's
// own flag, so the methods branch on the kind before they touch either. Inserting and removing
// shift the stored indexes so that they stay with their items, and what shrinks the list or moves
// the top ends in clamp_top. This comparison serves both the sorted order and the string search,
// so the two agree on case.
int compare_ignoring_case(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Without the cast, characters above 127 would be negative where char is signed.
        int x = ansi_upper(static_cast<unsigned char>(a[i])), y = ansi_upper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // Equal up to the shorter length, the shorter string comes first: "ab" before "ABC".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int ListModel::compare(const Item& a, const Item& b) const {
    if (options_.has_strings) return compare_ignoring_case(a.text, b.text);
    return compare_ ? compare_(a, b) : 0;
}

// After the last item that is not greater, so that equal items keep the order they came in.
int ListModel::place_for(const Item& item) const {
    // With no order to keep, or nothing to compare by, the item goes to the end.
    if (!options_.sort || (!options_.has_strings && !compare_)) return count();
    // Items before lo are not greater than the new one, items from hi on are. Adding "b" to A, B,
    // B, C: mid 2 gives lo 3, mid 3 gives hi 3, so it lands at 3, after both Bs. This relies on
    // the list being in order, which insert() does not keep.
    int lo = 0, hi = count();
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (compare(items_[std::size_t(mid)], item) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Each string costs its length and a NUL, so an empty list still takes one of 65534 characters.
// Without strings only the item count limits.
bool ListModel::fits(std::string_view text) const {
    if (count() >= kMaxItems) return false;
    return !options_.has_strings || text_bytes_ + text.size() + 1 <= kMaxTextBytes;
}

// The callers have checked the index and the space.
int ListModel::insert_at(int index, Item item) {
    bool was_empty = items_.empty();
    if (options_.has_strings) text_bytes_ += item.text.size() + 1;
    items_.insert(items_.begin() + index, std::move(item));
    if (selected_ >= index) ++selected_;
    // An empty list has caret and anchor at 0 already; shifting them for the first item would
    // leave them at 1, past its end.
    if (!was_empty && caret_ >= index) ++caret_;
    if (!was_empty && anchor_ >= index) ++anchor_;
    return index;
}

int ListModel::add(std::string_view text, DWORD data) {
    if (!fits(text)) return LB_ERRSPACE;
    Item item{options_.has_strings ? std::string(text) : std::string(), data};
    // Found in a statement of its own, before the item is moved from.
    int at = place_for(item);
    return insert_at(at, std::move(item));
}

int ListModel::insert(int index, std::string_view text, DWORD data) {
    if (index < -1 || index > count()) return LB_ERR;
    if (!fits(text)) return LB_ERRSPACE;
    return insert_at(index == -1 ? count() : index, Item{options_.has_strings ? std::string(text) : std::string(), data});
}

int ListModel::remove(int index) {
    if (!valid(index)) return LB_ERR;
    // Must come before the erase, while the item's length can still be read.
    if (options_.has_strings) text_bytes_ -= items_[std::size_t(index)].text.size() + 1;
    items_.erase(items_.begin() + index);
    if (selected_ == index)
        selected_ = -1;
    else if (selected_ > index)
        --selected_;
    if (caret_ > index) --caret_;
    if (anchor_ > index) --anchor_;
    // Removing the last item while the caret is on it moves the caret to the new last one: of 5
    // items, caret 4 becomes 3. An emptied list gives 0.
    caret_ = std::clamp(caret_, 0, std::max(0, count() - 1));
    anchor_ = std::clamp(anchor_, 0, std::max(0, count() - 1));
    clamp_top();
    return count();
}

void ListModel::reset() {
    items_.clear();
    text_bytes_ = 0;
    selected_ = -1;
    caret_ = anchor_ = top_ = 0;
}

int ListModel::text_length(int index) const {
    if (!valid(index)) return LB_ERR;
    return options_.has_strings ? int(items_[std::size_t(index)].text.size()) : int(sizeof(DWORD));
}

// Item data of 0xFFFFFFFF reads the same as LB_ERR.
int ListModel::data(int index) const { return valid(index) ? int(items_[std::size_t(index)].data) : LB_ERR; }

int ListModel::set_data(int index, DWORD data) {
    if (!valid(index)) return LB_ERR;
    items_[std::size_t(index)].data = data;
    return 0;
}

int ListModel::set_height(int index, int height) {
    // 0 is refused because in an item it stands for the list's own height.
    if (!valid(index) || height < 1 || height > 255) return LB_ERR;
    items_[std::size_t(index)].height = height;
    return 0;
}

int ListModel::find(int after, std::string_view text, DWORD data, bool exact) const {
    int n = count();
    // The item at `after` is tried last: with 5 items and `after` 3 the order is 4, 0, 1, 2, 3. An
    // `after` out of range starts at 0.
    int start = (after < 0 || after >= n) ? 0 : after + 1;
    Item probe{std::string(text), data};
    for (int k = 0; k < n; ++k) {
        int i = (start + k) % n;
        const Item& it = items_[std::size_t(i)];
        bool match;
        if (options_.has_strings)
            match = exact ? compare_ignoring_case(it.text, text) == 0
                          : it.text.size() >= text.size() && compare_ignoring_case(std::string_view(it.text).substr(0, text.size()), text) == 0;
        else
            match = (options_.sort && compare_) ? compare_(probe, it) == 0 : it.data == data;
        if (match) return i;
    }
    return LB_ERR;
}

int ListModel::current() const {
    if (options_.selection == Selection::single) return selected_ >= 0 ? selected_ : LB_ERR;
    return items_.empty() ? LB_ERR : caret_;
}

int ListModel::set_current(int index) {
    if (options_.selection != Selection::single) return LB_ERR;
    // Clearing leaves caret and anchor where they are.
    if (index == -1) {
        selected_ = -1;
        return LB_ERR;
    }
    if (!valid(index)) return LB_ERR;
    selected_ = caret_ = anchor_ = index;
    ensure_visible(index);
    return index;
}

int ListModel::set_selected(int index, bool on) {
    if (options_.selection == Selection::single || (index != -1 && !valid(index))) return LB_ERR;
    if (index == -1)
        for (Item& it : items_) it.selected = on;
    else
        items_[std::size_t(index)].selected = on;
    return 0;
}

int ListModel::select_range(int first, int last, bool on) {
    if (options_.selection == Selection::single) return LB_ERR;
    if (first > last) std::swap(first, last);
    if (!valid(first)) return LB_ERR;
    // Only the lower end must be valid; the upper is cut to the list, so 7 to 20 in a list of 10
    // sets 7 to 9.
    last = std::min(last, count() - 1);
    for (int i = first; i <= last; ++i) items_[std::size_t(i)].selected = on;
    return 0;
}

int ListModel::is_selected(int index) const {
    if (!valid(index)) return LB_ERR;
    if (options_.selection == Selection::single) return index == selected_ ? 1 : 0;
    return items_[std::size_t(index)].selected ? 1 : 0;
}

int ListModel::selected_count() const {
    if (options_.selection == Selection::single) return LB_ERR;
    return int(std::count_if(items_.begin(), items_.end(), [](const Item& it) { return it.selected; }));
}

std::vector<int> ListModel::selected_items() const {
    std::vector<int> out;
    for (int i = 0; i < count(); ++i)
        if (is_selected(i) > 0) out.push_back(i);
    return out;
}

int ListModel::set_caret(int index) {
    if (options_.selection == Selection::single || !valid(index)) return LB_ERR;
    caret_ = index;
    ensure_visible(index);
    return 0;
}

bool ListModel::select_only(int index) { return select_span(index, index, false); }

// Walks the whole list, since items outside the span lose their selection unless keep_others is
// set. The ends may come in either order.
bool ListModel::select_span(int from, int to, bool keep_others) {
    int lo = std::min(from, to), hi = std::max(from, to);
    bool changed = false;
    for (int i = 0; i < count(); ++i) {
        Item& it = items_[std::size_t(i)];
        bool on = (i >= lo && i <= hi) || (keep_others && it.selected);
        changed |= on != it.selected;
        it.selected = on;
    }
    return changed;
}

bool ListModel::click(int index, bool shift, bool control) {
    if (!valid(index)) return false;
    bool changed;
    switch (options_.selection) {
        case Selection::single:
            changed = selected_ != index;
            selected_ = caret_ = anchor_ = index;
            return changed;
        case Selection::multiple:
            items_[std::size_t(index)].selected = !items_[std::size_t(index)].selected;
            caret_ = anchor_ = index;
            return true;
        case Selection::extended:
            // Shift leaves the anchor in place, so the next span turns about the same item: from
            // anchor 3, a click at 6 selects 3 to 6, then one at 1 selects 1 to 3.
            if (shift) {
                changed = select_span(anchor_, index, control);
            } else if (control) {
                items_[std::size_t(index)].selected = !items_[std::size_t(index)].selected;
                changed = true;
                anchor_ = index;
            } else {
                changed = select_only(index);
                anchor_ = index;
            }
            caret_ = index;
            return changed;
    }
    return false;
}

bool ListModel::move_caret(int index, bool shift, bool control) {
    if (items_.empty()) return false;
    // Lets a key ask for a place past either end and stop at the first or last item.
    index = std::clamp(index, 0, count() - 1);
    ensure_visible(index);
    if (options_.selection == Selection::multiple || (options_.selection == Selection::extended && control && !shift)) {
        caret_ = index;
        // The caret may have moved, but the answer tells only of the selection.
        return false;
    }
    return click(index, shift, false);
}

bool ListModel::toggle_caret() {
    if (options_.selection == Selection::single || !valid(caret_)) return false;
    items_[std::size_t(caret_)].selected = !items_[std::size_t(caret_)].selected;
    anchor_ = caret_;
    return true;
}

int ListModel::set_top(int index) {
    if (!valid(index)) return LB_ERR;
    top_ = index;
    // A valid index may still be lowered: with 10 items and a page of 4, asking for 9 gives 6, and
    // the answer is 0 all the same.
    clamp_top();
    return 0;
}

void ListModel::ensure_visible(int index) {
    if (index < top_) top_ = index;
    // Scrolls just far enough to make the item the page's last: a page of 4 with top 0 goes to top
    // 3 for item 6.
    if (index >= top_ + page_) top_ = index - page_ + 1;
    clamp_top();
}

// Keeps the last page full; a list shorter than a page has its top at 0.
void ListModel::clamp_top() { top_ = std::clamp(top_, 0, std::max(0, count() - page_)); }

}  // namespace win16
