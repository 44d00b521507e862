// The edit control's text and selection, its undo step and its lines.
#include "edit_model.h"

#include "kernel/ansi_charset.h"

namespace win16 {

namespace {

// The most text an edit control holds: its buffer is one block of a 64 KB heap.
constexpr std::size_t kMostText = 0xFFFF;

// Keeps the text as one string, with positions as indices into it, and derives a table of lines
// that caret movement and measuring rely on. Edits pass through replace(), which applies the
// limit, records the undo step and places the caret; undo() swaps the recorded strings back.
// Whatever changes the text, wrap width or tab stops must call layout() before the lines are used
// again. There is at least one line once construction ends, and clamp_index keeps caret and anchor
// out of the middle of a "\r\n".
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

EditModel::EditModel(Measure measure, bool multiline) : measure_(std::move(measure)), multiline_(multiline) {
    // An empty text gets its one line here; line lookups index the table without testing for
    // empty.
    layout();
}

void EditModel::set_wrap_width(int width) {
    // An unchanged width returns early and saves measuring the text again.
    if (width == wrap_width_) return;
    wrap_width_ = std::max(0, width);
    layout();
}

void EditModel::set_tab_stops(std::vector<int> stops, int interval) {
    tab_stops_ = std::move(stops);
    // next_tab divides by the interval, so it must not be zero.
    tab_interval_ = std::max(1, interval);
    layout();
}

std::string EditModel::shown(std::string_view part) const {
    // The mask has one character for each it hides, so indices into the shown text and the real
    // one agree.
    return password_char_ ? std::string(part.size(), password_char_) : std::string(part);
}

std::string EditModel::cased(std::string_view s) const {
    std::string out(s);
    if (case_ != Case::asis)
        for (char& c : out)
            c = char(case_ == Case::upper ? ansi_upper(static_cast<unsigned char>(c)) : ansi_lower(static_cast<unsigned char>(c)));
    return out;
}

EditModel::Change EditModel::set_text(std::string_view text) {
    // A text that is too long is refused whole, and the old text, selection and undo stay.
    if (text.size() > kMostText) return {false, true};
    text_ = cased(text);
    anchor_ = caret_ = 0;
    undo_ = {};
    modified_ = false;
    goal_x_ = -1;
    layout();
    return {true, false};
}

std::string EditModel::text_with_soft_breaks() const {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        out.append(text_, std::size_t(l.start), std::size_t(l.next - l.start));
        // A line is softly broken when the next starts right at its end, with no "\r\n" between.
        // "one two" wrapped after the space comes out as "one \r\r\ntwo". The last line is left
        // out, since nothing follows it.
        if (i + 1 < lines_.size() && l.next == l.start + l.length) out += "\r\r\n";
    }
    return out;
}

int EditModel::clamp_index(int i) const {
    i = std::clamp(i, 0, length());
    // In "a\r\nb", index 2 lies inside the pair and becomes 1.
    if (i > 0 && i < length() && text_[std::size_t(i) - 1] == '\r' && text_[std::size_t(i)] == '\n') --i;
    return i;
}

void EditModel::select(int anchor, int caret) {
    anchor_ = clamp_index(anchor);
    caret_ = clamp_index(caret);
    goal_x_ = -1;
}

// Expects 0 <= from <= to <= length(). The callers here ensure it by passing the ordered
// selection, or a range worked out from the caret.
EditModel::Change EditModel::replace(int from, int to, std::string_view with, Edit kind) {
    std::string added = cased(with);
    // A single line takes the new text up to its first line end: "ab\r\ncd" puts in "ab".
    if (!multiline_) added.erase(std::find_if(added.begin(), added.end(), [](char c) { return c == '\r' || c == '\n'; }), added.end());
    const std::size_t kept = text_.size() - std::size_t(to - from);
    // A limit set later may be below what is already there; the test then gives no room, where an
    // unsigned subtraction would wrap to a huge one.
    const std::size_t room = std::min(limit_, kMostText) > kept ? std::min(limit_, kMostText) - kept : 0;
    Change change;
    if (added.size() > room) {
        added.resize(room);
        if (!added.empty() && added.back() == '\r') added.pop_back();  // never half a line end
        change.truncated = true;
    }
    // Nothing goes in or out, so the undo step and modified flag stay; the result can still report
    // truncation.
    if (from == to && added.empty()) return change;
    std::string removed = text_.substr(std::size_t(from), std::size_t(to - from));

    // A run of typing, or of deletions, is one step of undo.
    const int undo_end = undo_.at + int(undo_.inserted.size());
    if (undo_.valid && kind == Edit::typing && undo_.kind == Edit::typing && removed.empty() && from == undo_end) {
        // Typing joins the step only when it carries on exactly where the last character ended and
        // replaces nothing.
        undo_.inserted += added;
    } else if (undo_.valid && kind == Edit::deleting && undo_.kind == Edit::typing && to == undo_end && from >= undo_.at) {
        // After "abc" typed at 5, undo_end is 8; a backspace over 7 to 8 leaves "ab" in the step.
        // Going back past undo_.at starts a new step.
        undo_.inserted.resize(std::size_t(from - undo_.at));  // backspacing over what was typed
    } else if (undo_.valid && kind == Edit::deleting && undo_.kind == Edit::deleting && undo_.inserted.empty() &&
               (to == undo_.at || from == undo_.at)) {
        // Backspace removes text before the earlier removal, so it goes in front; Delete removes
        // what followed, so it goes behind. From "abcd" with the caret at 2, Backspace then Delete
        // records "b", then "bc", at 1.
        undo_.removed = to == undo_.at ? removed + undo_.removed : undo_.removed + removed;
        undo_.at = from;
    } else {
        undo_ = {true, from, added, removed, kind};
    }

    text_.replace(std::size_t(from), std::size_t(to - from), added);
    anchor_ = caret_ = from + int(added.size());
    modified_ = true;
    goal_x_ = -1;
    layout();
    change.changed = true;
    return change;
}

EditModel::Change EditModel::replace_selection(std::string_view with, Edit kind) {
    return replace(selection_start(), selection_end(), with, kind);
}

EditModel::Change EditModel::delete_back() {
    if (has_selection()) return replace_selection("", Edit::deleting);
    if (caret_ == 0) return {};
    int from = caret_ - 1;
    // Steps over both halves of a line end, so that a lone "\r" isn't left behind.
    if (from > 0 && text_[std::size_t(from) - 1] == '\r' && text_[std::size_t(from)] == '\n') --from;
    return replace(from, caret_, "", Edit::deleting);
}

EditModel::Change EditModel::delete_forward() {
    if (has_selection()) return replace_selection("", Edit::deleting);
    if (caret_ >= length()) return {};
    int to = caret_ + 1;
    if (text_[std::size_t(caret_)] == '\r' && to < length() && text_[std::size_t(to)] == '\n') ++to;
    return replace(caret_, to, "", Edit::deleting);
}

EditModel::Change EditModel::undo() {
    if (!undo_.valid) return {};
    const int at = undo_.at;
    text_.replace(std::size_t(at), undo_.inserted.size(), undo_.removed);
    // After the swap the record describes the opposite change, so a second call redoes the edit.
    std::swap(undo_.inserted, undo_.removed);
    undo_.kind = Edit::replace;  // what follows starts a step of its own
    // Selects the text that came back; if the undone step had only inserted, both ends meet at the
    // same place.
    anchor_ = at;
    caret_ = at + int(undo_.inserted.size());
    modified_ = true;
    goal_x_ = -1;
    layout();
    return {true, false};
}

void EditModel::move(Move m, bool extend, int count) {
    int c = caret_;
    // Refers to the caret's line before the move; Home and End work from it.
    const Line& line = lines_[std::size_t(line_of(c))];
    auto at = [&](int i) { return text_[std::size_t(i)]; };
    // Any sideways move drops the remembered column, so the next Up or Down takes it afresh.
    if (m != Move::up && m != Move::down) goal_x_ = -1;
    switch (m) {
        case Move::left:
            // Without Shift, Left and Right first collapse a selection to its near edge instead of
            // moving a character.
            if (has_selection() && !extend) c = selection_start();
            else c = c > 0 ? c - 1 : 0;
            if (c > 0 && at(c - 1) == '\r' && at(c) == '\n') --c;
            break;
        case Move::right:
            if (has_selection() && !extend) c = selection_end();
            else if (c < length()) c += (at(c) == '\r' && c + 1 < length() && at(c + 1) == '\n') ? 2 : 1;
            break;
        // Skips the spaces behind the caret, then the word: in "one two" 7 goes to 4, and 4 to 0.
        // Line ends count as spaces.
        case Move::word_left:
            while (c > 0 && is_space(at(c - 1))) --c;
            while (c > 0 && !is_space(at(c - 1))) --c;
            break;
        case Move::word_right:
            while (c < length() && !is_space(at(c))) ++c;
            while (c < length() && is_space(at(c))) ++c;
            break;
        case Move::home: c = line.start; break;
        case Move::end:
            c = line.start + line.length;
            // On a wrapped line the end is before the space it broke at, so that it stays on it.
            if (line.next == c && c < length() && c > line.start && at(c - 1) == ' ') --c;
            break;
        case Move::up:
        case Move::down: {
            // The column is kept through a run of vertical moves, so passing a short line doesn't
            // pull the caret left for good.
            if (goal_x_ < 0) goal_x_ = x_of(c);
            int target = line_of(c) + (m == Move::up ? -count : count);
            target = std::clamp(target, 0, line_count() - 1);
            c = index_at(target, goal_x_);
            break;
        }
        case Move::text_home: c = 0; break;
        case Move::text_end: c = length(); break;
    }
    caret_ = clamp_index(c);
    if (!extend) anchor_ = caret_;
}

int EditModel::line_of(int index) const {
    auto it = std::upper_bound(lines_.begin(), lines_.end(), index, [](int i, const Line& l) { return i < l.start; });
    return std::max(0, int(it - lines_.begin()) - 1);
}

std::string_view EditModel::line_text(int line) const {
    if (line < 0 || line >= line_count()) return {};
    const Line& l = lines_[std::size_t(line)];
    return std::string_view(text_).substr(std::size_t(l.start), std::size_t(l.length));
}

int EditModel::next_tab(int x) const {
    for (int stop : tab_stops_)
        if (stop > x) return stop;
    // Past the listed stops, a single stop repeats at its own distance and several give way to the
    // default interval. With 64, x = 64 goes on to 128, so a tab always advances.
    int interval = tab_stops_.size() == 1 ? std::max(1, tab_stops_[0]) : tab_interval_;
    return (x / interval + 1) * interval;
}

int EditModel::text_width(std::string_view s) const {
    if (!multiline_) return measure_(s);
    int x = 0;
    std::size_t run = 0;
    // Runs one past the end so that the text after the last tab is measured too.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != '\t') continue;
        x += measure_(s.substr(run, i - run));
        if (i < s.size()) x = next_tab(x);
        // The next run starts after the tab, and its width adds to the stop just reached.
        run = i + 1;
    }
    return x;
}

int EditModel::x_in_line(int line, int index) const {
    const Line& l = lines_[std::size_t(std::clamp(line, 0, line_count() - 1))];
    // An index outside the line is held to its ends, so one inside the line end gives the line's
    // full width.
    int end = std::clamp(index, l.start, l.start + l.length);
    return text_width(shown(std::string_view(text_).substr(std::size_t(l.start), std::size_t(end - l.start))));
}

int EditModel::index_at(int line, int x) const {
    line = std::clamp(line, 0, line_count() - 1);
    const Line& l = lines_[std::size_t(line)];
    std::string text = shown(line_text(line));
    int before = 0;
    for (int i = 0; i < l.length; ++i) {
        int after = text_width(std::string_view(text).substr(0, std::size_t(i) + 1));
        // The middle of a character decides the side: one drawn from 10 to 18 has its middle at
        // 14, so x = 13 lands before it and x = 14 after. Prefixes are measured whole, so tabs
        // keep their real widths.
        if (x < (before + after + 1) / 2) return l.start + i;
        before = after;
    }
    // Past the end of a wrapped line: before the space it broke at, on this line.
    int end = l.start + l.length;
    if (l.next == end && end < length() && l.length > 0 && text_[std::size_t(end) - 1] == ' ') --end;
    return end;
}

int EditModel::line_width(int line) const { return text_width(shown(line_text(line))); }

void EditModel::layout() {
    lines_.clear();
    const int n = length();
    if (!multiline_) {
        // A single line is never broken, whatever its width.
        lines_.push_back({0, n, n});
        return;
    }
    int start = 0;
    while (true) {
        std::size_t crlf = text_.find("\r\n", std::size_t(start));
        int para_end = crlf == std::string::npos ? n : int(crlf);
        // Breaks the paragraph [start, para_end) into lines of at most the wrap width, after
        // the spaces between words; a word wider than a line is broken where it must be.
        int p = start;
        while (wrap_width_ > 0 && para_end - p > 0) {
            int x = 0, last_break = -1, i = p;
            for (; i < para_end; ++i) {
                char c = text_[std::size_t(i)];
                int w = c == '\t' ? next_tab(x) - x : measure_(shown(std::string_view(&c, 1)));
                // Spaces and tabs may hang over the edge; only a visible character that doesn't
                // fit forces a break.
                if (c != ' ' && c != '\t' && x + w > wrap_width_) break;
                x += w;
                // Recorded after the last space of a run, so the next line starts with a word and
                // not with leftover spaces.
                if ((c == ' ' || c == '\t') && (i + 1 == para_end || !is_space(text_[std::size_t(i) + 1]))) last_break = i + 1;
            }
            // The rest of the paragraph fits, and is added below as its last line.
            if (i == para_end) break;
            // Without a space to break at, the line ends before the character that didn't fit. It
            // takes at least one character, or a width narrower than a character would loop
            // forever.
            int end = last_break > p ? last_break : std::max(i, p + 1);
            lines_.push_back({p, end - p, end});
            p = end;
        }
        if (crlf == std::string::npos) {
            // A text that ends in "\r\n" gets an empty last line here, where the caret can stand.
            lines_.push_back({p, n - p, n});
            return;
        }
        lines_.push_back({p, para_end - p, para_end + 2});
        start = para_end + 2;
    }
}

}  // namespace win16
