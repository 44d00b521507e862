// What an edit control holds, apart from any window: its text, the selection and the caret, the
// one step that EM_UNDO takes back, the limit on its length, the case and password styles, and
// the lines of a multi-line text (broken at "\r\n" and, with word wrap, at the width).
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

class EditModel {
public:
    // How wide a run of text without tabs is drawn, in pixels.
    using Measure = std::function<int(std::string_view)>;

    enum class Case { asis, upper, lower };
    struct Line {
        int start = 0;   // index of its first character
        int length = 0;  // its characters, without the "\r\n" that ends it
        int next = 0;    // where the next line starts (start + length, + 2 after "\r\n")
    };
    // The result of an edit: whether the text changed, and whether the limit cut what was to go in.
    struct Change {
        bool changed = false;
        bool truncated = false;
    };

    explicit EditModel(Measure measure, bool multiline = false);

    // --- styles ---
    void set_case(Case c) { case_ = c; }
    void set_password_char(char c) { password_char_ = c; }
    char password_char() const { return password_char_; }
    // Multi-line text is wrapped at `width` pixels; 0 wraps nothing (ES_AUTOHSCROLL).
    void set_wrap_width(int width);
    // The measure now gives other widths (a new font): the lines are broken again.
    void remeasure() { layout(); }
    // Tab stops in pixels, ascending; one value repeats at that interval. Empty: every `interval`.
    void set_tab_stops(std::vector<int> stops, int interval);

    // --- text ---
    const std::string& text() const { return text_; }
    int length() const { return int(text_.size()); }
    // The text as shown: the password character in place of each character.
    std::string shown(std::string_view part) const;
    // Replaces the whole text (cut to the limit, the case applied): selection at the start, undo
    // and modified flag cleared.
    Change set_text(std::string_view text);
    // The text with soft line breaks written as "\r\r\n" (EM_FMTLINES).
    std::string text_with_soft_breaks() const;
    std::size_t limit() const { return limit_; }
    void set_limit(std::size_t limit) { limit_ = limit; }
    bool modified() const { return modified_; }
    void set_modified(bool m) { modified_ = m; }

    // --- selection: the anchor stays, the caret moves; start <= end ---
    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    int selection_start() const { return std::min(anchor_, caret_); }
    int selection_end() const { return std::max(anchor_, caret_); }
    bool has_selection() const { return anchor_ != caret_; }
    // Both clamped to the text; never inside a "\r\n".
    void select(int anchor, int caret);

    // --- edits, each one step of undo (a run of typing or of deletions is one step) ---
    enum class Edit { replace, typing, deleting };
    Change replace_selection(std::string_view with, Edit kind = Edit::replace);
    // Backspace and Delete: the selection, else the character (or "\r\n") before or after the caret.
    Change delete_back();
    Change delete_forward();
    bool can_undo() const { return undo_.valid; }
    // Takes back the last step (which itself can then be undone); the restored text is selected.
    Change undo();
    void empty_undo() { undo_ = {}; }

    // --- caret movement; `extend` keeps the anchor (Shift) ---
    enum class Move { left, right, word_left, word_right, home, end, up, down, text_home, text_end };
    void move(Move m, bool extend, int lines = 1);

    // --- lines ---
    const std::vector<Line>& lines() const { return lines_; }
    int line_count() const { return int(lines_.size()); }
    // The line holding the index (a soft break belongs to the line it starts).
    int line_of(int index) const;
    // The characters of a line, without its line end.
    std::string_view line_text(int line) const;
    // Pixels from the line's start to the index (tabs at their stops): in the index's own line,
    // or in a given one (where a wrapped line's end is also the next one's start).
    int x_of(int index) const { return x_in_line(line_of(index), index); }
    int x_in_line(int line, int index) const;
    // The index in the line nearest to x pixels from its start.
    int index_at(int line, int x) const;
    // The width of a line as shown.
    int line_width(int line) const;

private:
    int text_width(std::string_view shown_text) const;  // with tabs expanded
    int next_tab(int x) const;
    void layout();
    std::string cased(std::string_view s) const;
    int clamp_index(int i) const;
    Change replace(int from, int to, std::string_view with, Edit kind);

    Measure measure_;
    bool multiline_;
    std::string text_;
    int anchor_ = 0, caret_ = 0;
    std::size_t limit_ = 30000;
    bool modified_ = false;
    Case case_ = Case::asis;
    char password_char_ = 0;
    int wrap_width_ = 0;
    std::vector<int> tab_stops_;
    int tab_interval_ = 64;
    std::vector<Line> lines_;
    int goal_x_ = -1;  // the x that Up and Down keep to, from the first of a run of them

    // The last step: `inserted` now stands at `at` where `removed` stood.
    struct Undo {
        bool valid = false;
        int at = 0;
        std::string inserted, removed;
        Edit kind = Edit::replace;
    } undo_;
};

}  // namespace win16
