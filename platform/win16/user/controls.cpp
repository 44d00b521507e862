// The system's control classes: BUTTON (push buttons), STATIC, EDIT and LISTBOX.
#include "device_context.h"
#include "dialog.h"
#include "drivers/display/font.h"
#include "look.h"
#include "screen.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

// Implements four control classes as window procedures that share one ControlState per window.
// state_of() creates that state on first use, with the kind given then, and later calls return it
// unchanged. Input messages change the state or the window's text, invalidate the window and
// report to the parent through notify(); WM_PAINT draws from the same state through the look
// functions. The functions at the end register the classes and let dialog code create, fill and
// read controls directly. Focus changes and notifications run other window procedures, which may
// destroy the control, so mouse handlers look the handle up again after set_focus().
ControlState& state_of(Window* w, ControlState::Kind kind) {
    if (!w->control) {
        w->control = std::make_unique<ControlState>();
        w->control->kind = kind;
    }
    return *w->control;
}

void notify(Window* w, WORD code) {
    // The id goes in wParam, the handle in the low word of lParam and the code in the high word:
    // handle 0x1234 with EN_CHANGE (0x0300) gives 0x03001234. The parent's handler has finished by
    // the time this returns.
    if (w->parent) send_message(w->parent, WM_COMMAND, w->id, MAKELPARAM(w->handle.value, code));
}

// Paints a control with `paint`, clipped to what BeginPaint gives.
template <class F>
void paint_control(Window* w, F paint) {
    PAINTSTRUCT ps;
    HDC hdc = begin_paint(w, ps);
    // Without a device context nothing is drawn, but end_paint() must still run to match
    // begin_paint().
    if (DeviceContext* dc = Gdi::get().dc(hdc)) paint(Screen::get().framebuffer(), dc->clip);
    end_paint(w, ps);
}

bool has_focus(const Window* w) { return User::get().focus == w; }

LRESULT CALLBACK button_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    ControlState& s = state_of(w, ControlState::Kind::Button);
    switch (msg) {
        case WM_PAINT: {
            Window* focus = User::get().focus;
            // If a sibling button has the focus, that one shows the default mark; otherwise
            // BS_DEFPUSHBUTTON decides. With OK as the default, moving the focus to Cancel moves
            // the mark to Cancel, and moving it on to an edit field returns the mark to OK.
            bool focus_on_button = focus && focus->parent == w->parent && focus->control &&
                                   focus->control->kind == ControlState::Kind::Button;
            bool is_default = focus_on_button ? focus == w : (w->style & BS_DEFPUSHBUTTON) != 0;
            paint_control(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_push_button(fb, clip, w->rect, w->text, is_default, has_focus(w), s.pressed);
            });
            return 0;
        }
        // Nonzero reports the background as dealt with, leaving the drawing to WM_PAINT.
        case WM_ERASEBKGND: return 1;
        case WM_LBUTTONDOWN:
            // Tracking lasts from press to release, while pressed follows whether the pointer is
            // over the button at the moment.
            s.pressed = s.tracking = true;
            // Capture brings in the moves and the release even when the pointer has left the
            // button.
            User::get().capture = w;
            set_focus(w);
            if (User::get().window(hwnd) != w) return 0;  // destroyed in the focus change
            invalidate(w, nullptr, false);
            update_window(w);
            return 0;
        case WM_MOUSEMOVE:
            if (s.tracking) {
                // Under capture the position can lie left of or above the button, so the words are
                // read as signed: 0xFFFB is -5, not 65531.
                bool inside = client_rect_of(w).contains(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp)));
                if (inside != s.pressed) {
                    s.pressed = inside;
                    invalidate(w, nullptr, false);
                }
            }
            return 0;
        case WM_LBUTTONUP: {
            if (!s.tracking) return 0;
            // Taken before the flags are cleared. A release outside the button finds pressed false
            // and makes no click.
            bool clicked = s.pressed;
            s.pressed = s.tracking = false;
            // The capture may have passed to another window meanwhile, which must keep it.
            if (User::get().capture == w) User::get().capture = nullptr;
            invalidate(w, nullptr, false);
            update_window(w);
            // Comes last because the parent may destroy the button in its handler; neither the
            // window nor its state is used afterwards.
            if (clicked) notify(w, BN_CLICKED);
            return 0;
        }
        case WM_KEYUP:
            // The keyboard click comes on release, without the pressed look that the mouse gives.
            if (wp == VK_SPACE) notify(w, BN_CLICKED);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The default button's mark follows the focus among push buttons.
            if (w->parent)
                for (Window* c : w->parent->children)
                    if (c->control && c->control->kind == ControlState::Kind::Button) invalidate(c, nullptr, false);
            return 0;
        case WM_GETDLGCODE: return 0;
        default: return default_window_proc(w, msg, wp, lp);
    }
}

LRESULT CALLBACK static_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    // The reference is not needed here; the call makes sure the window carries a state that marks
    // it as a static control.
    state_of(w, ControlState::Kind::Static);
    if (msg == WM_PAINT) {
        look::Align align = (w->style & SS_CENTER) ? look::Align::center : look::Align::left;
        paint_control(w, [&](Framebuffer& fb, const Region& clip) {
            look::paint_static_text(fb, clip, w->rect, w->text, align, (w->style & SS_NOPREFIX) != 0);
        });
        return 0;
    }
    if (msg == WM_ERASEBKGND) return 1;
    return default_window_proc(w, msg, wp, lp);
}

void replace_selection(Window* w, ControlState& s, std::string_view with) {
    // The anchor may lie after the caret, so the two ends are sorted first. In "hello" with 4 and
    // 1 as the ends, typing "a" keeps "h" and "o", giving "hao" with the caret at 2.
    int a = std::min(s.sel_start, s.sel_end), b = std::max(s.sel_start, s.sel_end);
    std::string text = w->text.substr(0, std::size_t(a)) + std::string(with) + w->text.substr(std::size_t(b));
    if (text.size() > s.limit) return;  // a full field takes no more, as Windows beeps
    w->text = std::move(text);
    s.sel_start = s.sel_end = a + int(with.size());
    invalidate(w, nullptr, true);
    // Sent once the text and caret agree, as the parent may read the text from its handler.
    notify(w, EN_CHANGE);
}

LRESULT CALLBACK edit_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    ControlState& s = state_of(w, ControlState::Kind::Edit);
    int len = int(w->text.size());
    // The text can change without the selection following it. Positions past the end are pulled
    // back here, because substr() throws when its start lies beyond the string.
    s.sel_start = std::clamp(s.sel_start, 0, len);
    s.sel_end = std::clamp(s.sel_end, 0, len);
    switch (msg) {
        case WM_PAINT:
            paint_control(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_edit_field(fb, clip, w->rect, w->text, std::min(s.sel_start, s.sel_end),
                                       std::max(s.sel_start, s.sel_end), has_focus(w));
            });
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
            set_focus(w);
            if (User::get().window(hwnd) != w) return 0;  // destroyed in the focus change
            // The click position is not used: a click puts the caret after the last character.
            s.sel_start = s.sel_end = len;
            invalidate(w, nullptr, false);
            return 0;
        case WM_CHAR: {
            // Read as unsigned so that characters from 0x80 up pass the test against 0x20 below;
            // as negative values they would be dropped.
            unsigned char c = static_cast<unsigned char>(wp);
            if (c == '\b') {
                // With no selection, Backspace first selects the character before the caret: in
                // "abc" with the caret at 3 the range becomes 2 to 3, and replacing it with
                // nothing leaves "ab".
                if (s.sel_start == s.sel_end && s.sel_start > 0) --s.sel_start;
                replace_selection(w, s, "");
            } else if (c >= 0x20) {
                char ch = char(c);
                replace_selection(w, s, std::string_view(&ch, 1));
            }
            return 0;
        }
        case WM_KEYDOWN: {
            int caret = s.sel_end;
            switch (wp) {
                // The comparison counts as 1 when nothing is selected. A bare caret at 3 moves to
                // 2, whereas a selection from 2 to 5 collapses to its left edge at 2; Right
                // mirrors this and gives 5.
                case VK_LEFT: caret = std::max(0, std::min(s.sel_start, s.sel_end) - (s.sel_start == s.sel_end)); break;
                case VK_RIGHT: caret = std::min(len, std::max(s.sel_start, s.sel_end) + (s.sel_start == s.sel_end)); break;
                case VK_HOME: caret = 0; break;
                case VK_END: caret = len; break;
                case VK_DELETE:
                    // Delete takes in the character after a bare caret, and at the end of the text
                    // there is none to take.
                    if (s.sel_start == s.sel_end && s.sel_end < len) ++s.sel_end;
                    replace_selection(w, s, "");
                    return 0;
                default: return 0;
            }
            s.sel_start = s.sel_end = caret;
            invalidate(w, nullptr, false);
            return 0;
        }
        case WM_SETTEXT: {
            LRESULT r = default_window_proc(w, msg, wp, lp);
            // Old positions mean nothing in the new text, so the caret goes to the start.
            s.sel_start = s.sel_end = 0;
            invalidate(w, nullptr, true);
            return r;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

void list_select(Window* w, ControlState& s, int index, bool notify_parent) {
    int n = int(s.items.size());
    if (n == 0) return;
    // Callers may overshoot, so a page down past the end lands on the last item.
    index = std::clamp(index, 0, n - 1);
    int visible = look::list_box_visible_items(w->rect);
    if (index < s.top) s.top = index;
    // Scrolls just far enough to make the item the last visible one: with 5 rows, top 0 and index
    // 7, top becomes 3 and rows 3 to 7 show.
    if (visible > 0 && index >= s.top + visible) s.top = index - visible + 1;
    // Choosing the selected item again sends no LBN_SELCHANGE.
    if (index == s.selected) return;
    s.selected = index;
    invalidate(w, nullptr, false);
    if (notify_parent) notify(w, LBN_SELCHANGE);
}

LRESULT CALLBACK list_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* w = User::get().window(hwnd);
    if (!w) return 0;
    ControlState& s = state_of(w, ControlState::Kind::ListBox);
    switch (msg) {
        case WM_PAINT:
            paint_control(w, [&](Framebuffer& fb, const Region& clip) {
                look::paint_list_box(fb, clip, w->rect, s.items, s.top, s.selected, has_focus(w));
            });
            return 0;
        case WM_ERASEBKGND: return 1;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: invalidate(w, nullptr, false); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            set_focus(w);
            if (User::get().window(hwnd) != w) return 0;  // destroyed in the focus change
            // The mouse position is relative to the client area, so its origin is added to match
            // the coordinates of w->rect. A negative result means that no item was hit.
            int i = look::list_box_item_at(w->rect, s.top, int(s.items.size()), w->client.left + std::int16_t(LOWORD(lp)),
                                           w->client.top + std::int16_t(HIWORD(lp)));
            if (i >= 0) list_select(w, s, i, true);
            // The selection is settled first, so the parent finds the double-clicked item already
            // selected.
            if (i >= 0 && msg == WM_LBUTTONDBLCLK) notify(w, LBN_DBLCLK);
            return 0;
        }
        case WM_KEYDOWN: {
            // A page is one row less than what is visible, so 8 rows move by 7 and one stays in
            // view. The minimum of 1 keeps the keys working in a very low box.
            int page = std::max(1, look::list_box_visible_items(w->rect) - 1);
            // With nothing selected, -1 makes Down land on item 0; Up gets there too through its
            // lower limit of 0.
            int at = s.selected < 0 ? -1 : s.selected;
            switch (wp) {
                case VK_DOWN: list_select(w, s, at + 1, true); break;
                case VK_UP: list_select(w, s, std::max(0, at - 1), true); break;
                case VK_HOME: list_select(w, s, 0, true); break;
                case VK_END: list_select(w, s, int(s.items.size()) - 1, true); break;
                case VK_NEXT: list_select(w, s, at + page, true); break;
                case VK_PRIOR: list_select(w, s, std::max(0, at - page), true); break;
                default: break;
            }
            return 0;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

}  // namespace

void register_control_classes() {
    // Later calls return at once, so the classes are added a single time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    ClassRegistry& c = User::get().classes;
    c.add_system("BUTTON", 0, button_proc, nullptr);
    c.add_system("STATIC", 0, static_proc, nullptr);
    c.add_system("EDIT", 0, edit_proc, nullptr);
    // Windows sends double-click messages just to classes with CS_DBLCLKS, and the list box needs
    // them for LBN_DBLCLK.
    c.add_system("LISTBOX", CS_DBLCLKS, list_proc, nullptr);
}

Window* add_control(Window* dialog, const char* cls, std::string_view text, DWORD style, const Box& box, WORD id) {
    // The view need not end in a NUL, so this copy supplies one. It must outlive create_window(),
    // which receives a pointer into it.
    std::string t(text);
    CreateParams p{cls, t.c_str(), DWORD(style | WS_CHILD | WS_VISIBLE), box.left, box.top, box.width(), box.height()};
    p.parent = dialog;
    // For a child window the menu parameter carries the control's id.
    p.menu = HMENU(id);
    return create_window(p);
}

void edit_set_text(Window* edit, std::string_view text, bool select_all) {
    ControlState& s = state_of(edit, ControlState::Kind::Edit);
    // Text beyond the limit is cut off. The parent gets no EN_CHANGE for a change made here.
    edit->text = std::string(text.substr(0, s.limit));
    s.sel_start = select_all ? 0 : int(edit->text.size());
    s.sel_end = int(edit->text.size());
    invalidate(edit, nullptr, true);
}

void list_set_items(Window* list, std::vector<std::string> items, int selected) {
    ControlState& s = state_of(list, ControlState::Kind::ListBox);
    s.items = std::move(items);
    s.top = 0;
    // Cleared first, so that list_select() does not take an equal index in the old list for an
    // unchanged selection. An index out of range leaves nothing selected.
    s.selected = -1;
    if (selected >= 0 && selected < int(s.items.size())) list_select(list, s, selected, false);
    invalidate(list, nullptr, true);
}

int list_selected(const Window* list) { return list->control ? list->control->selected : -1; }

std::string list_text(const Window* list, int index) {
    // An index out of range gives an empty string, the same as an item whose text is empty.
    if (!list->control || index < 0 || index >= int(list->control->items.size())) return {};
    return list->control->items[std::size_t(index)];
}

}  // namespace win16
