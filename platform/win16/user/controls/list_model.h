// What a list box holds, apart from how it looks: its items (strings or item data), their order,
// the selection (single, multiple or extended, with anchor and caret) and the top index. The
// list box and the combo box's list both keep one; results are those of the LB_ messages.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// A list of items and its selection. Indexes are those programs see; every operation answers as
// the LB_ message that asks for it would (LB_ERR for a bad index or a request of the wrong
// selection kind, LB_ERRSPACE when the list is full).
class ListModel {
public:
    enum class Selection { single, multiple, extended };
    struct Options {
        bool has_strings = true;  // items are strings; else each is its item data alone
        bool sort = false;        // LB_ADDSTRING keeps the items in order
        Selection selection = Selection::single;
    };
    struct Item {
        std::string text;
        DWORD data = 0;
        bool selected = false;
        int height = 0;           // owner-drawn items of their own height; 0 for the list's own
    };
    // Orders two items that have no strings, as WM_COMPAREITEM answers: <0, 0 or >0.
    using Compare = std::function<int(const Item& a, const Item& b)>;

    // Windows 3.1 keeps a list's items in one 64 KB segment, and indexes them in 16 bits.
    static constexpr int kMaxItems = 32767;
    static constexpr std::size_t kMaxTextBytes = 65535;

    ListModel() = default;
    explicit ListModel(Options options) : options_(options) {}
    const Options& options() const { return options_; }
    void set_compare(Compare compare) { compare_ = std::move(compare); }

    int count() const { return int(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item* item(int index) const { return valid(index) ? &items_[std::size_t(index)] : nullptr; }
    const std::vector<Item>& items() const { return items_; }

    // LB_ADDSTRING: at its place in order when sorted, else at the end. For a list without
    // strings `text` is ignored and `data` is the item.
    int add(std::string_view text, DWORD data);
    // LB_INSERTSTRING: at `index` (-1: the end), never sorted.
    int insert(int index, std::string_view text, DWORD data);
    int remove(int index);          // LB_DELETESTRING: the count left
    void reset();                   // LB_RESETCONTENT
    int text_length(int index) const;
    int data(int index) const;      // LB_GETITEMDATA (as the result's bits)
    int set_data(int index, DWORD data);
    int set_height(int index, int height);

    // LB_FINDSTRING (a prefix) or LB_FINDSTRINGEXACT: from the item after `after` (-1: the
    // first), round to the start, without regard to case. A list without strings compares item
    // data: through the comparison when sorted, else by equality.
    int find(int after, std::string_view text, DWORD data, bool exact) const;

    // Single selection.
    int current() const;            // LB_GETCURSEL: the selected item, or the caret of the others
    int set_current(int index);     // LB_SETCURSEL: -1 clears and answers LB_ERR, as Windows does
    // Multiple and extended selection.
    int set_selected(int index, bool on);        // LB_SETSEL: -1 for every item
    int select_range(int first, int last, bool on);  // LB_SELITEMRANGE
    int is_selected(int index) const;            // LB_GETSEL
    int selected_count() const;                  // LB_GETSELCOUNT
    std::vector<int> selected_items() const;     // LB_GETSELITEMS, before the caller's limit
    int caret() const { return caret_; }
    int set_caret(int index);                    // LB_SETCARETINDEX
    int anchor() const { return anchor_; }

    // What a click or a key does to the selection at `index`: `shift` extends from the anchor
    // and `control` toggles or keeps (extended), a multiple list toggles at a click. True when
    // the selection changed.
    bool click(int index, bool shift, bool control);
    bool move_caret(int index, bool shift, bool control);
    bool toggle_caret();            // Space in a multiple list, Ctrl+Space in an extended one

    // The first item shown, and how many a page shows (set by the list's view).
    int top() const { return top_; }
    int set_top(int index);         // LB_SETTOPINDEX: LB_ERR for a bad index, else 0
    void set_page(int items) { page_ = items > 0 ? items : 1; clamp_top(); }
    int page() const { return page_; }
    void ensure_visible(int index);

private:
    int place_for(const Item& item) const;
    bool fits(std::string_view text) const;
    int insert_at(int index, Item item);
    bool select_only(int index);
    bool select_span(int from, int to, bool keep_others);
    int compare(const Item& a, const Item& b) const;
    void clamp_top();

    Options options_;
    Compare compare_;
    std::vector<Item> items_;
    std::size_t text_bytes_ = 0;
    int selected_ = -1;             // single selection
    int caret_ = 0;
    int anchor_ = 0;
    int top_ = 0;
    int page_ = 1;
};

// lstrcmpi's order: letters without regard to case, in the Windows character set.
int compare_ignoring_case(std::string_view a, std::string_view b);

}  // namespace win16
