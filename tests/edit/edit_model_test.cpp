// The edit control's model on its own: text, selection, the one step of undo, the limit, the case
// and password styles, and the lines of a multi-line text. Characters are 8 pixels wide here and
// tab stops every 32, so widths can be read off the texts.
#include "user/controls/edit_model.h"

#include <gtest/gtest.h>

namespace {

using win16::EditModel;
using Edit = EditModel::Edit;
using Move = EditModel::Move;

EditModel model(bool multiline = false) {
    EditModel m([](std::string_view s) { return int(s.size()) * 8; }, multiline);
    m.set_tab_stops({}, 32);
    return m;
}

void type(EditModel& m, std::string_view text) {
    for (char c : text) m.replace_selection(std::string_view(&c, 1), Edit::typing);
}

std::vector<std::string> line_texts(const EditModel& m) {
    std::vector<std::string> out;
    for (int i = 0; i < m.line_count(); ++i) out.emplace_back(m.line_text(i));
    return out;
}

TEST(EditModel, ARunOfTypingIsOneStepOfUndoAndUndoingItAgainRedoesIt) {
    EditModel m = model();
    m.set_text("say ");
    m.select(4, 4);
    EXPECT_FALSE(m.can_undo());
    EXPECT_FALSE(m.modified());
    type(m, "hello");
    EXPECT_EQ(m.text(), "say hello");
    EXPECT_TRUE(m.modified());
    m.undo();
    EXPECT_EQ(m.text(), "say ");
    EXPECT_EQ(m.caret(), 4);
    m.undo();  // the undo is itself undone: the typing is back, selected
    EXPECT_EQ(m.text(), "say hello");
    EXPECT_EQ(m.selection_start(), 4);
    EXPECT_EQ(m.selection_end(), 9);
}

TEST(EditModel, BackspacesAndDeletesJoinTheirStepWhileAReplacementStartsANewOne) {
    EditModel m = model();
    m.set_text("abcdef");
    m.select(3, 3);
    m.delete_back();
    m.delete_back();
    m.delete_forward();
    EXPECT_EQ(m.text(), "aef");
    m.undo();
    EXPECT_EQ(m.text(), "abcdef");

    // Backspacing over fresh typing shortens that step; a replacement then replaces the step.
    m.set_text("xy");
    m.select(2, 2);
    type(m, "123");
    m.delete_back();
    m.undo();
    EXPECT_EQ(m.text(), "xy");
    m.select(0, 2);
    m.replace_selection("Q");
    m.undo();
    EXPECT_EQ(m.text(), "xy");
    m.empty_undo();
    EXPECT_FALSE(m.can_undo());
}

TEST(EditModel, TheLimitCutsWhatGoesInButNotSetText) {
    EditModel m = model(true);
    m.set_limit(5);
    EXPECT_TRUE(m.set_text("toolong").changed);  // the limit binds the user, not the program
    m.set_text("abc");
    m.select(3, 3);
    EditModel::Change c = m.replace_selection("d\r\nxyz");
    EXPECT_TRUE(c.changed);
    EXPECT_TRUE(c.truncated);
    EXPECT_EQ(m.text(), "abcd");  // "d\r" would fit, but half a line end never goes in
    c = m.replace_selection("e");
    EXPECT_EQ(m.text(), "abcde");
    c = m.replace_selection("f");
    EXPECT_FALSE(c.changed);
    EXPECT_TRUE(c.truncated);
    // A single-line text takes what it is given up to the first line end.
    EditModel single = model();
    single.replace_selection("one\r\ntwo");
    EXPECT_EQ(single.text(), "one");
}

TEST(EditModel, CaseStylesConvertEveryInsertionAndPasswordsShowOneCharacter) {
    struct Case {
        EditModel::Case style;
        const char* in;
        const char* out;
    } cases[] = {
        {EditModel::Case::upper, "Mixed \xE9t\xE9 99", "MIXED \xC9T\xC9 99"},
        {EditModel::Case::lower, "Mixed \xC9T\xC9 99", "mixed \xE9t\xE9 99"},
        {EditModel::Case::asis, "Mixed", "Mixed"},
    };
    for (const Case& c : cases) {
        EditModel m = model();
        m.set_case(c.style);
        m.set_text(c.in);
        EXPECT_EQ(m.text(), c.out);
        m.select(0, m.length());
        type(m, c.in);
        EXPECT_EQ(m.text(), c.out);
    }
    EditModel m = model();
    m.set_text("secret");
    m.set_password_char('*');
    EXPECT_EQ(m.shown(m.text()), "******");
    EXPECT_EQ(m.x_of(3), 24);
}

TEST(EditModel, ALineEndIsOneStepForTheCaretAndForDeletion) {
    EditModel m = model(true);
    m.set_text("ab\r\ncd");
    m.select(3, 3);  // inside the line end: before it
    EXPECT_EQ(m.caret(), 2);
    m.move(Move::right, false);
    EXPECT_EQ(m.caret(), 4);
    m.move(Move::left, true);
    EXPECT_EQ(m.caret(), 2);
    EXPECT_EQ(m.anchor(), 4);
    m.move(Move::left, false);  // a selection collapses to its start
    EXPECT_EQ(m.caret(), 2);
    m.select(4, 4);
    m.delete_back();
    EXPECT_EQ(m.text(), "abcd");
    m.select(2, 2);
    m.replace_selection("\r\n");
    m.select(2, 2);
    m.delete_forward();
    EXPECT_EQ(m.text(), "abcd");
}

TEST(EditModel, LinesBreakAtLineEndsAndWrapAtTheWidthBetweenWords) {
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 0, {""}},
        {"one\r\ntwo\r\n", 0, {"one", "two", ""}},
        {"the quick brown fox", 0, {"the quick brown fox"}},
        // 10 characters a line; the spaces a line breaks at stay at its end
        {"the quick brown fox", 80, {"the quick ", "brown fox"}},
        {"the   quick", 40, {"the   ", "quick"}},
        {"abcdefghijklmnop", 40, {"abcde", "fghij", "klmno", "p"}},
        {"ab cd\r\nefgh ijkl", 40, {"ab cd", "efgh ", "ijkl"}},
        {"a\tb", 0, {"a\tb"}},
    };
    for (const Case& c : cases) {
        EditModel m = model(true);
        m.set_wrap_width(c.width);
        m.set_text(c.text);
        EXPECT_EQ(line_texts(m), c.lines) << c.text << " at " << c.width;
    }
    EditModel m = model(true);
    m.set_wrap_width(80);
    m.set_text("the quick brown fox\r\nend");
    EXPECT_EQ(m.text_with_soft_breaks(), "the quick \r\r\nbrown fox\r\nend");
    EXPECT_EQ(m.line_of(9), 0);
    EXPECT_EQ(m.line_of(10), 1);  // where a wrapped line breaks belongs to the next
    EXPECT_EQ(m.line_of(21), 2);
    EXPECT_EQ(m.lines()[2].start, 21);
}

TEST(EditModel, PositionsAndTabsInPixels) {
    EditModel m = model(true);
    m.set_text("a\tbc\r\nxyz");
    EXPECT_EQ(m.x_of(1), 8);
    EXPECT_EQ(m.x_of(2), 32);  // the tab reaches its stop
    EXPECT_EQ(m.line_width(0), 48);
    EXPECT_EQ(m.index_at(0, 35), 2);
    EXPECT_EQ(m.index_at(0, 37), 3);  // past the middle of 'b'
    EXPECT_EQ(m.index_at(0, 500), 4);
    EXPECT_EQ(m.index_at(1, 11), 7);
    m.set_tab_stops({12}, 32);  // one stop: every 12 pixels
    EXPECT_EQ(m.x_of(2), 12);
    m.set_tab_stops({20, 40}, 32);
    EXPECT_EQ(m.x_of(2), 20);
}

TEST(EditModel, CaretMovesByWordsLinesAndTheirEnds) {
    EditModel m = model(true);
    m.set_wrap_width(80);
    m.set_text("the quick brown fox\r\nab\r\nlast line");
    m.select(6, 6);
    m.move(Move::word_right, false);
    EXPECT_EQ(m.caret(), 10);
    m.move(Move::word_left, false);
    EXPECT_EQ(m.caret(), 4);
    m.move(Move::end, false);  // the wrapped line ends before the space it broke at
    EXPECT_EQ(m.caret(), 9);
    EXPECT_EQ(m.line_of(m.caret()), 0);
    m.move(Move::home, false);
    EXPECT_EQ(m.caret(), 0);
    // Down keeps the column through a short line.
    m.select(7, 7);
    m.move(Move::down, false);
    EXPECT_EQ(m.caret(), 17);
    m.move(Move::down, false);
    EXPECT_EQ(m.caret(), 23);  // the end of "ab"
    m.move(Move::down, true);
    EXPECT_EQ(m.caret(), 32);  // back in column 7
    EXPECT_EQ(m.anchor(), 23);
    m.move(Move::up, false, 10);
    EXPECT_EQ(m.line_of(m.caret()), 0);
    m.move(Move::text_end, true);
    EXPECT_EQ(m.caret(), m.length());
}

}  // namespace
