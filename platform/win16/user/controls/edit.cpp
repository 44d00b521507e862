// The edit control's messages: where each goes, and the changes that notify the parent.
#include "user/controls/edit.h"

#include "drivers/display/font.h"
#include "user/controls/combobox.h"
#include "far_pointers.h"
#include "kernel.h"
#include "user.h"
#include "user/caret.h"

#include <cstring>

namespace win16 {

// Runs the window side of an edit field. on_message() sets the field up at its first message and
// offers each later one to the font handling; handle() then takes in the program's buffer, lays
// the field out and dispatches. Edits by key, clipboard or undo go through change(), which rolls
// back what does not fit and notifies the parent. model_ holds the text, while w->text and the
// buffer are copies refreshed after a change. A notification may destroy the window, so once
// tell() or change() returns false neither w nor the object may be used.
Edit::Edit() : model_(measure()) {}

EditModel::Measure Edit::measure() const {
    // The font is looked up at each call, so after a font change remeasure() works with this same
    // function. It captures this object, which must therefore outlive the model's use of it.
    return [this](std::string_view s) { return text_font().text_width(s); };
}

void Edit::start(Window* w) {
    started_ = true;
    hwnd_ = w->handle;
    // The style is copied before the model is built because multiline() reads style_.
    style_ = w->style;
    model_ = EditModel(measure(), multiline());
    if (style_ & ES_UPPERCASE) model_.set_case(EditModel::Case::upper);
    else if (style_ & ES_LOWERCASE) model_.set_case(EditModel::Case::lower);
    // A password field is single-line, as in Windows.
    if ((style_ & ES_PASSWORD) && !multiline()) model_.set_password_char('*');
    // Tab stops every 32 dialog units: 8 average characters.
    model_.set_tab_stops({}, 8 * Font::system().average_width());
    relayout(w);
    model_.set_text(w->text);
    w->text = model_.text();
}

std::string Edit::text_for_program() const {
    return format_lines_ && multiline() ? model_.text_with_soft_breaks() : model_.text();
}

// The edit field of a combo box leaves the keys of the list to the combo box.
bool Edit::combo_key(Window* w, WPARAM key) {
    // The shared pointer keeps the combo box's control alive while field_key() runs, even if its
    // window goes meanwhile.
    std::shared_ptr<Control> parent = w->parent ? w->parent->control : nullptr;
    ComboBox* combo = dynamic_cast<ComboBox*>(parent.get());
    return combo && combo->field_key(key);
}

bool Edit::tell(Window*& w, WORD code) {
    // The handle is copied to the stack because the parent may destroy the window, and this object
    // with it, while it handles the message. Afterwards only the lookup by handle tells whether w
    // still exists.
    const HWND self = hwnd_;
    if (Window* parent = w->parent) send_message(parent, WM_COMMAND, w->id, MAKELPARAM(self.value, code));
    w = User::get().window(self);
    return w != nullptr;
}

void Edit::shown_changed(Window* w) {
    w->text = text_for_program();
    push_to_buffer(w);
    update_scroll_bars(w);
    place_caret(w);
    invalidate(w, nullptr, false);
}

bool Edit::change(Window*& w, const std::function<EditModel::Change()>& edit) {
    // A copy of the whole model is taken so that an edit that does not fit can be undone
    // completely, text and selection together.
    const EditModel before = model_;
    EditModel::Change c = edit();
    // A field that does not scroll takes no more than it shows.
    bool overflows = false;
    // One pixel of the width is held back: in a rectangle 100 wide a line of 99 fits, and one of
    // 100 is rolled back.
    if (c.changed && !multiline() && !(style_ & ES_AUTOHSCROLL))
        overflows = model_.line_width(0) > format_rect(w).width() - 1;
    // A multi-line field is judged by its height instead: with 4 visible lines, an edit that makes
    // a fifth is rolled back.
    if (c.changed && multiline() && !(style_ & ES_AUTOVSCROLL)) overflows = model_.line_count() > visible_lines(w);
    if (overflows) {
        model_ = before;
        c = {false, true};
    }
    // An edit may be both cut short and a change, and then sends EN_MAXTEXT before EN_UPDATE and
    // EN_CHANGE. One that was rolled back sends EN_MAXTEXT alone and still returns true, as the
    // window is there.
    if (c.truncated && !tell(w, EN_MAXTEXT)) return false;
    if (!c.changed) return true;
    scroll_to_caret(w);
    // The window's text and the buffer are brought up to date before EN_UPDATE, so a parent that
    // reads the field in its handler gets the new text.
    w->text = text_for_program();
    push_to_buffer(w);
    if (!tell(w, EN_UPDATE)) return false;
    shown_changed(w);
    update_window(w);
    return tell(w, EN_CHANGE);
}

void Edit::set_text(Window* w, std::string_view text, bool select_all) {
    // The same text only moves the selection (a dialog's field taking the focus keeps its undo).
    if (text != model_.text()) model_.set_text(text);
    if (select_all) model_.select(0, model_.length());
    else model_.select(model_.length(), model_.length());
    // The view goes back to the top left, and scroll_to_caret() then works from there. Unlike
    // WM_SETTEXT, this path sends the parent no EN_UPDATE or EN_CHANGE.
    first_line_ = x_offset_ = 0;
    scroll_to_caret(w);
    shown_changed(w);
}

LRESULT Edit::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        LRESULT r = default_window_proc(w, msg, wp, lp);  // the window's text, from CreateWindow
        start(w);
        return r;
    }
    // Whatever message comes first sets the field up; a WM_NCCREATE that follows starts it afresh
    // with the text stored by then.
    if (!started_) start(w);
    if (LRESULT r; font_message(w, msg, wp, lp, r)) return r;
    return handle(w, msg, wp, lp);
}

// The lines are measured again in the new font, and the caret takes its height.
void Edit::font_changed(Window* w) {
    // Widths come first, since the layout and the scrolling below build on them.
    model_.remeasure();
    relayout(w);
    scroll_to_caret(w);
    update_scroll_bars(w);
    // Without the focus there is no caret to replace; the next WM_SETFOCUS makes one in the new
    // height.
    if (has_focus(w)) {
        create_caret(w, 0, 0, text_font().height());
        place_caret(w);
        show_caret(w);
    }
}

void edit_set_text(Window* edit, std::string_view text, bool select_all) {
    if (Edit* e = control_of<Edit>(edit)) e->set_text(edit, text, select_all);
}

LRESULT Edit::handle(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    // The program may have written to the buffer it got from EM_GETHANDLE since the last message,
    // so that text is taken in before any case reads the model.
    pull_from_buffer(w);
    relayout(w);  // the client area is known only once the window has its place
    switch (msg) {
        case WM_PAINT: paint(w); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            scroll_to_caret(w);
            shown_changed(w);
            return 0;
        case WM_SETFOCUS:
            create_caret(w, 0, 0, text_font().height());
            place_caret(w);
            show_caret(w);
            invalidate(w, nullptr, false);
            // The notification comes last because the window may be gone after it; nothing follows
            // that would need the result.
            tell(w, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            tracking_ = false;
            destroy_caret();
            invalidate(w, nullptr, false);
            tell(w, EN_KILLFOCUS);
            return 0;
        case WM_ENABLE: invalidate(w, nullptr, false); return 0;
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            if (!multiline()) return code;
            // Enter goes to the dialog's default button unless ES_WANTRETURN; Tab moves on.
            MSG m;
            // Without a readable key message in lp, a multi-line field answers that it wants all
            // keys.
            if (lp && far_read_as(std::uint32_t(lp), m) && (m.message == WM_KEYDOWN || m.message == WM_CHAR)) {
                if ((m.wParam == VK_RETURN || m.wParam == '\r') && !(style_ & ES_WANTRETURN)) return code;
                if (m.wParam == VK_TAB || m.wParam == '\t') return code;
            }
            return code | DLGC_WANTALLKEYS;
        }
        case WM_SETTEXT: {
            std::string text;
            // A null lp leaves the text empty and so clears the field.
            if (lp && !far_string(std::uint32_t(lp), text)) return 0;  // points to no string
            if (!model_.set_text(text).changed) {
                tell(w, EN_ERRSPACE);
                return 0;
            }
            first_line_ = x_offset_ = 0;
            // The text was taken, so the answer is 1 even when the parent destroyed the window,
            // but w must not be touched any more.
            if (!tell(w, EN_UPDATE)) return 1;
            shown_changed(w);
            tell(w, EN_CHANGE);
            return 1;
        }
        case WM_GETTEXT: {
            // wp counts the NUL too, so zero has to leave here before wp - 1 wraps round. With wp
            // 5 and "window", n is 4: "wind" and its NUL are written, and 4 is returned.
            if (wp == 0) return 0;
            const std::string text = text_for_program();
            std::size_t n = std::min<std::size_t>(text.size(), wp - 1);
            // The shortened copy supplies the NUL at position n, where the full text may have its
            // next character.
            std::string copy = text.substr(0, n);
            if (!far_write(std::uint32_t(lp), copy.c_str(), n + 1)) return 0;
            return LRESULT(n);
        }
        case WM_GETTEXTLENGTH: return LRESULT(text_for_program().size());
        case WM_KEYDOWN:
            if (combo_key(w, wp)) return 0;
            return key_down(w, wp);
        case WM_CHAR: return character(w, static_cast<unsigned char>(wp));
        case WM_SYSKEYDOWN:
            // Alt+Backspace takes the last change back.
            if (wp == VK_BACK) {
                if (!read_only()) change(w, [&] { return model_.undo(); });
                return 0;
            }
            if (wp == VK_DOWN && combo_key(w, wp)) return 0;  // Alt+Down
            return default_window_proc(w, msg, wp, lp);
        case WM_SYSCHAR:
            // Alt+Backspace was already dealt with as WM_SYSKEYDOWN, so the character it yields is
            // swallowed here.
            if (wp == '\b') return 0;
            return default_window_proc(w, msg, wp, lp);
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP: mouse(w, msg, wp, lp); return 0;
        case WM_HSCROLL:
        case WM_VSCROLL: return scroll_message(w, msg, wp, lp);
        case WM_CUT:
            // The selection is deleted only when copy() returns true, so that text is not lost
            // without a copy.
            if (!read_only() && copy(w)) change(w, [&] { return model_.replace_selection(""); });
            return 0;
        case WM_COPY: copy(w); return 0;
        case WM_PASTE:
            if (!read_only()) paste(w);
            return 0;
        case WM_CLEAR:
            if (!read_only()) change(w, [&] { return model_.replace_selection(""); });
            return 0;
        case WM_UNDO:
        case EM_UNDO: {
            if (!model_.can_undo()) return 0;
            change(w, [&] { return model_.undo(); });
            return 1;
        }
        case WM_NCDESTROY:
            if (buffer_) {
                // The block belongs to the instance's local heap, so it is freed only if that
                // instance can still be found; the handle is cleared either way.
                if (Instance* in = Kernel::get().find_instance(w->instance)) in->local_heap.free(buffer_);
                buffer_ = HLOCAL{};
            }
            return default_window_proc(w, msg, wp, lp);
        default:
            // EM_UNDO lies in this range too, but its own case above takes it first.
            if (msg >= EM_GETSEL && msg <= EM_GETPASSWORDCHAR) return edit_message(w, msg, wp, lp);
            return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace win16
