// The edit control's keyboard, mouse and scroll bars, and its cut, copy and paste.
#include "user/controls/edit.h"

#include "user/clipboard.h"
#include "user.h"

namespace win16 {

// Turns keys, characters, mouse messages and scroll codes into calls on model_, which holds the
// text and selection. Edits are passed to change() as a lambda; caret and selection moves act on
// the model directly, and scroll_to_caret and shown_changed follow to bring the view up to date. A
// mouse drag spans several messages: tracking_ and the User's capture are set on the press, read
// on moves and cleared on release. Copy and paste go between the model's selection and the
// Clipboard.
LRESULT Edit::key_down(Window* w, WPARAM vk) {
    using Move = EditModel::Move;
    const bool shift = User::get().shift, control = User::get().control;
    std::optional<Move> move;
    int count = 1;
    switch (vk) {
        case VK_LEFT: move = control ? Move::word_left : Move::left; break;
        case VK_RIGHT: move = control ? Move::word_right : Move::right; break;
        // A single line takes Up and Down as Left and Right.
        case VK_UP: move = multiline() ? Move::up : Move::left; break;
        case VK_DOWN: move = multiline() ? Move::down : Move::right; break;
        case VK_HOME: move = control ? Move::text_home : Move::home; break;
        case VK_END: move = control ? Move::text_end : Move::end; break;
        case VK_PRIOR:
        case VK_NEXT:
            if (!multiline()) return 0;
            move = vk == VK_PRIOR ? Move::up : Move::down;
            // A page is a caret move of as many lines as are visible; the model uses the count for
            // up and down alone.
            count = visible_lines(w);
            break;
        case VK_DELETE:
            if (shift) return handle(w, WM_CUT, 0, 0);
            if (!read_only()) change(w, [&] { return model_.delete_forward(); });
            return 0;
        case VK_INSERT:
            // Control is tested first, so Ctrl+Shift+Insert copies rather than pastes.
            if (control) return handle(w, WM_COPY, 0, 0);
            if (shift) return handle(w, WM_PASTE, 0, 0);
            return 0;
        default: return 0;
    }
    // Keys that set no move have returned by now, so the optional holds a value here.
    model_.move(*move, shift, count);
    // The view moves by the same number of lines as the caret, so paging keeps the caret near its
    // row instead of just bringing it to an edge.
    if (vk == VK_PRIOR || vk == VK_NEXT) scroll_lines(w, vk == VK_PRIOR ? -count : count, 0);
    scroll_to_caret(w);
    shown_changed(w);
    return 0;
}

LRESULT Edit::character(Window* w, unsigned char c) {
    if (read_only()) return 0;
    if (c == '\b') {
        change(w, [&] { return model_.delete_back(); });
        return 0;
    }
    std::string_view typed;
    // typed may view this local, so it has to live until change() below has returned.
    char one = char(c);
    if (c == '\r' || c == '\n') {
        if (!multiline()) return 0;
        // Either character is stored as the pair, because the model ends a line at "\r\n" and not
        // at a lone one.
        typed = "\r\n";
    } else if (c == '\t') {
        if (!multiline()) return 0;
        typed = "\t";
    } else if (c >= 0x20) {
        typed = std::string_view(&one, 1);
    } else {
        return 0;  // other control characters type nothing
    }
    // The typing kind lets the model join consecutive characters into one step of undo.
    change(w, [&] { return model_.replace_selection(typed, EditModel::Edit::typing); });
    return 0;
}

void Edit::mouse(Window* w, UINT msg, WPARAM keys, LPARAM lp) {
    // The coordinates are signed: a drag can leave the window, and 0xFFFB must read as -5, not
    // 65531.
    const int x = std::int16_t(LOWORD(lp)), y = std::int16_t(HIWORD(lp));
    User& u = User::get();
    switch (msg) {
        case WM_LBUTTONDOWN: {
            if (u.focus != w) {
                // The handle is copied first because the focus change can destroy this control;
                // afterwards the window is looked up again through locals alone.
                const HWND self = hwnd_;
                set_focus(w);
                if (!(w = u.window(self))) return;  // destroyed in the focus change
            }
            int at = index_at_point(w, x, y);
            // With Shift the old anchor stays and the selection stretches to the click; otherwise
            // both ends land on it.
            model_.select((keys & MK_SHIFT) ? model_.anchor() : at, at);
            tracking_ = true;
            u.capture = w;
            break;
        }
        case WM_LBUTTONDBLCLK: {
            // A double click selects the word under it.
            int at = index_at_point(w, x, y);
            model_.select(at, at);
            // One step right first, so that a click just before a word's first letter doesn't go
            // back to the word before. In "one two" a click at 4 moves to 5, word_left returns to
            // 4 and word_right extends to 7. Spaces after a word are selected with it.
            model_.move(EditModel::Move::right, false);
            model_.move(EditModel::Move::word_left, false);
            int start = model_.caret();
            model_.move(EditModel::Move::word_right, true);
            model_.select(start, model_.caret());
            break;
        }
        case WM_MOUSEMOVE:
            if (!tracking_) return;
            model_.select(model_.anchor(), index_at_point(w, x, y));
            break;
        case WM_LBUTTONUP:
            if (!tracking_) return;
            tracking_ = false;
            // The capture is given up only if this window still holds it; another may have taken
            // it during the drag.
            if (u.capture == w) u.capture = nullptr;
            return;
    }
    scroll_to_caret(w);
    shown_changed(w);
}

LRESULT Edit::scroll_message(Window* w, UINT msg, WPARAM code, LPARAM lp) {
    if (!multiline()) return 0;
    // The notification goes out before any scrolling, and a false answer ends the message there.
    if (!tell(w, msg == WM_VSCROLL ? EN_VSCROLL : EN_HSCROLL)) return 0;
    // Vertical distances count lines, horizontal ones count pixels.
    const int page = msg == WM_VSCROLL ? visible_lines(w) : format_rect(w).width();
    const int line = msg == WM_VSCROLL ? 1 : text_font().average_width();
    int by = 0;
    switch (code) {
        case SB_LINEUP: by = -line; break;
        case SB_LINEDOWN: by = line; break;
        case SB_PAGEUP: by = -page; break;
        case SB_PAGEDOWN: by = page; break;
        case SB_TOP: by = -0x7FFF; break;
        case SB_BOTTOM: by = 0x7FFF; break;
        // The thumb let go: a line of the text, or pixels across (the field's own bars count so).
        case SB_THUMBPOSITION: by = int(LOWORD(lp)) - (msg == WM_VSCROLL ? first_line_ : x_offset_); break;
        default: return 0;
    }
    if (msg == WM_VSCROLL) scroll_lines(w, by, 0);
    else scroll_lines(w, 0, by);
    return 0;
}

bool Edit::copy(Window* w) {
    // A password is never handed to the clipboard.
    if (model_.password_char() || !model_.has_selection()) return false;
    const int a = model_.selection_start(), b = model_.selection_end();
    return Clipboard::get().put_text(w->handle, std::string_view(model_.text()).substr(std::size_t(a), std::size_t(b - a)));
}

void Edit::paste(Window* w) {
    std::optional<std::string> text = Clipboard::get().text(w->handle);
    if (!text) return;
    // With the default kind, a paste is an undo step of its own and doesn't join typing before it.
    change(w, [&] { return model_.replace_selection(*text); });
}

}  // namespace win16
