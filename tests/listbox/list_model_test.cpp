// A list box's items and selection, apart from any window: the results the LB_ messages give.
#include "list_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace win16 {
namespace {

using Selection = ListModel::Selection;

std::vector<std::string> texts(const ListModel& m) {
    std::vector<std::string> out;
    for (const ListModel::Item& it : m.items()) out.push_back(it.text);
    return out;
}

ListModel sorted_with(std::initializer_list<const char*> words) {
    ListModel m({.has_strings = true, .sort = true});
    for (const char* w : words) m.add(w, 0);
    return m;
}

TEST(ListModel, SortsAsLstrcmpiComparesKeepingEqualsInArrivalOrder) {
    ListModel m = sorted_with({"pear", "Apple", "banana", "APPLE", "[..]", "apple pie", "_x", "zebra", "2nd"});
    // Upper-cased bytes: digits, letters, then '[' and '_' after 'Z'; "Apple" before "APPLE" as it came first.
    EXPECT_EQ(texts(m), (std::vector<std::string>{"2nd", "Apple", "APPLE", "apple pie", "banana", "pear", "zebra", "[..]", "_x"}));
    // LB_INSERTSTRING never sorts; -1 is the end, past the end is an error.
    EXPECT_EQ(m.insert(0, "zz", 0), 0);
    int end = m.count();
    EXPECT_EQ(m.insert(-1, "aa", 0), end);
    EXPECT_EQ(m.insert(m.count() + 1, "x", 0), LB_ERR);
    EXPECT_EQ(m.insert(-2, "x", 0), LB_ERR);
    EXPECT_EQ(m.item(0)->text, "zz");
}

TEST(ListModel, ItemsWithoutStringsAreTheirDataSortedByTheComparison) {
    ListModel m({.has_strings = false, .sort = true});
    int compared = 0;
    m.set_compare([&](const ListModel::Item& a, const ListModel::Item& b) {
        ++compared;
        return int(a.data) - int(b.data);
    });
    for (DWORD d : {30u, 10u, 20u}) m.add("ignored", d);
    EXPECT_GT(compared, 0);
    EXPECT_EQ(m.data(0), 10);
    EXPECT_EQ(m.data(2), 30);
    EXPECT_EQ(m.item(0)->text, "");
    EXPECT_EQ(m.text_length(0), 4);  // the item data's size
    EXPECT_EQ(m.find(-1, "", 20, false), 1);
    EXPECT_EQ(m.find(-1, "", 25, false), LB_ERR);

    ListModel unsorted({.has_strings = false});
    unsorted.add("", 7);
    unsorted.add("", 7);
    EXPECT_EQ(unsorted.find(0, "", 7, true), 1);  // by equality, from the item after the start
}

TEST(ListModel, FindsPrefixesAndWholeStringsFromAfterTheStartRoundToIt) {
    ListModel m;
    for (const char* w : {"alpha", "beta", "Alphabet", "gamma", "ALPHA"}) m.add(w, 0);
    struct Case {
        int after;
        const char* text;
        bool exact;
        int found;
    } cases[] = {
        {-1, "alp", false, 0}, {0, "alp", false, 2}, {2, "alp", false, 4}, {4, "alp", false, 0},
        {-1, "ALPHA", true, 0}, {0, "alpha", true, 4}, {4, "alpha", true, 0}, {-1, "alph", true, LB_ERR},
        {-1, "", false, 0},     {1, "", false, 2},     {99, "gam", false, 3}, {-1, "delta", false, LB_ERR},
        {1, "beta", true, 1},  // the start item itself is the last one looked at
    };
    for (const Case& c : cases) EXPECT_EQ(m.find(c.after, c.text, 0, c.exact), c.found) << c.after << " " << c.text;
    EXPECT_EQ(ListModel().find(-1, "", 0, false), LB_ERR);
}

TEST(ListModel, SingleSelectionFollowsInsertionsAndDeletions) {
    ListModel m;
    for (const char* w : {"a", "b", "c", "d"}) m.add(w, 0);
    EXPECT_EQ(m.current(), LB_ERR);
    EXPECT_EQ(m.set_current(2), 2);
    EXPECT_EQ(m.is_selected(2), 1);
    EXPECT_EQ(m.is_selected(1), 0);
    EXPECT_EQ(m.is_selected(9), LB_ERR);
    m.insert(0, "first", 0);
    EXPECT_EQ(m.current(), 3);  // still "c"
    EXPECT_EQ(m.remove(0), 4);
    EXPECT_EQ(m.current(), 2);
    EXPECT_EQ(m.remove(2), 3);  // the selected item goes: nothing is selected
    EXPECT_EQ(m.current(), LB_ERR);
    EXPECT_EQ(m.remove(3), LB_ERR);
    m.set_current(1);
    EXPECT_EQ(m.set_current(-1), LB_ERR);  // clears, yet answers LB_ERR
    EXPECT_EQ(m.current(), LB_ERR);
    EXPECT_EQ(m.set_current(3), LB_ERR);
    // The messages of multiple selection are errors here.
    EXPECT_EQ(m.set_selected(0, true), LB_ERR);
    EXPECT_EQ(m.selected_count(), LB_ERR);
    EXPECT_EQ(m.select_range(0, 1, true), LB_ERR);
    EXPECT_EQ(m.set_caret(0), LB_ERR);
}

TEST(ListModel, MultipleSelectionTogglesAndCountsItsItems) {
    ListModel m({.selection = Selection::multiple});
    for (const char* w : {"a", "b", "c", "d", "e"}) m.add(w, 0);
    EXPECT_EQ(m.set_current(1), LB_ERR);
    EXPECT_EQ(m.set_selected(-1, true), 0);
    EXPECT_EQ(m.selected_count(), 5);
    EXPECT_EQ(m.select_range(3, 1, false), 0);  // either order
    EXPECT_EQ(m.selected_items(), (std::vector<int>{0, 4}));
    EXPECT_EQ(m.select_range(3, 99, true), 0);  // clipped to the last item
    EXPECT_EQ(m.selected_items(), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(m.select_range(7, 9, true), LB_ERR);
    EXPECT_EQ(m.set_selected(5, true), LB_ERR);
    EXPECT_TRUE(m.click(0, false, false));  // a click toggles
    EXPECT_EQ(m.is_selected(0), 0);
    EXPECT_FALSE(m.move_caret(2, false, false));  // keys move the caret only...
    EXPECT_EQ(m.caret(), 2);
    EXPECT_TRUE(m.toggle_caret());  // ...and Space toggles there
    EXPECT_EQ(m.selected_items(), (std::vector<int>{2, 3, 4}));
    m.remove(0);
    EXPECT_EQ(m.caret(), 1);
    EXPECT_EQ(m.selected_items(), (std::vector<int>{1, 2, 3}));
}

TEST(ListModel, ExtendedSelectionExtendsFromTheAnchor) {
    ListModel m({.selection = Selection::extended});
    for (int i = 0; i < 8; ++i) m.add(std::string(1, char('a' + i)), 0);
    m.click(2, false, false);
    EXPECT_EQ(m.selected_items(), (std::vector<int>{2}));
    m.click(5, true, false);  // Shift: the anchor's span only
    EXPECT_EQ(m.selected_items(), (std::vector<int>{2, 3, 4, 5}));
    m.click(0, true, false);
    EXPECT_EQ(m.selected_items(), (std::vector<int>{0, 1, 2}));
    m.click(6, false, true);  // Ctrl: toggles, and anchors there
    EXPECT_EQ(m.selected_items(), (std::vector<int>{0, 1, 2, 6}));
    EXPECT_EQ(m.anchor(), 6);
    m.click(7, true, true);  // Ctrl+Shift: adds the span
    EXPECT_EQ(m.selected_items(), (std::vector<int>{0, 1, 2, 6, 7}));
    EXPECT_TRUE(m.move_caret(4, false, false));  // a plain key selects the one item
    EXPECT_EQ(m.selected_items(), (std::vector<int>{4}));
    EXPECT_FALSE(m.move_caret(1, false, true));  // Ctrl moves the caret alone
    EXPECT_EQ(m.caret(), 1);
    EXPECT_TRUE(m.move_caret(99, true, false));  // Shift+End: from the anchor to the last item
    EXPECT_EQ(m.selected_items(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(m.click(9, false, false));
}

TEST(ListModel, TopIndexStaysWithinThePageAndFollowsTheCaret) {
    ListModel m;
    for (int i = 0; i < 10; ++i) m.add(std::string(1, char('a' + i)), 0);
    m.set_page(4);
    EXPECT_EQ(m.set_top(3), 0);
    EXPECT_EQ(m.top(), 3);
    EXPECT_EQ(m.set_top(9), 0);
    EXPECT_EQ(m.top(), 6);  // no further than the last page
    EXPECT_EQ(m.set_top(10), LB_ERR);
    m.set_current(1);
    EXPECT_EQ(m.top(), 1);
    m.set_current(8);
    EXPECT_EQ(m.top(), 5);
    m.remove(9);
    m.remove(8);
    EXPECT_EQ(m.top(), 4);
    m.reset();
    EXPECT_EQ(m.count(), 0);
    EXPECT_EQ(m.top(), 0);
    EXPECT_EQ(m.current(), LB_ERR);
}

TEST(ListModel, AFullListAnswersErrSpaceAndKeepsWhatItHas) {
    ListModel m;
    std::string big(1000, 'x');
    int added = 0;
    while (m.add(big, 0) >= 0) ++added;
    EXPECT_EQ(added, 65);  // 65 strings of 1001 bytes fill the 64 KB segment
    EXPECT_EQ(m.add(big, 0), LB_ERRSPACE);
    EXPECT_EQ(m.insert(0, big, 0), LB_ERRSPACE);
    EXPECT_EQ(m.count(), 65);
    m.remove(0);
    EXPECT_EQ(m.add(big, 0), 64);  // deleting frees the room again

    ListModel data({.has_strings = false});
    for (int i = 0; i < ListModel::kMaxItems; ++i) ASSERT_EQ(data.add("", DWORD(i)), i);
    EXPECT_EQ(data.add("", 0), LB_ERRSPACE);
}

TEST(ListModel, ItemDataAndHeightsAreCheckedByIndex) {
    ListModel m;
    m.add("a", 5);
    EXPECT_EQ(m.data(0), 5);
    EXPECT_EQ(m.set_data(0, 0xFFFFFFFFu), 0);
    EXPECT_EQ(m.data(0), -1);  // the whole DWORD comes back, even when it reads as LB_ERR
    EXPECT_EQ(m.set_data(1, 0), LB_ERR);
    EXPECT_EQ(m.data(1), LB_ERR);
    EXPECT_EQ(m.set_height(0, 20), 0);
    EXPECT_EQ(m.item(0)->height, 20);
    EXPECT_EQ(m.set_height(0, 256), LB_ERR);
    EXPECT_EQ(m.set_height(0, 0), LB_ERR);
    EXPECT_EQ(m.text_length(0), 1);
    EXPECT_EQ(m.text_length(1), LB_ERR);
}

}  // namespace
}  // namespace win16
