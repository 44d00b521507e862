// Buttons: pushed with the mouse (tracked while it is down) or with Space; the automatic kinds
// change their own check as they are clicked, the others leave that to the parent.
#include "button.h"

#include "dialog.h"
#include "far_pointers.h"
#include "look.h"

#include <cctype>

namespace win16 {

namespace {

// Runs a button's whole life in response to messages, which on_message() sorts by the kind held in
// the window style. Mouse and Space drive set_highlight(), and a completed press goes to click(),
// which changes the check of the automatic kinds and then notifies the parent. State changes are
// drawn through redraw(), which ends in paint_button() or, for owner-drawn buttons, in a request
// to the parent. Much of this runs application code that may destroy the window, so methods keep
// the handle and fetch the window again with alive() before going on.
bool is_check_box(UINT kind) {
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
bool is_radio(UINT kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
bool is_three_state(UINT kind) { return kind == BS_3STATE || kind == BS_AUTO3STATE; }

// The automatic radio buttons of `w`'s group: from the sibling with WS_GROUP at or before it to
// the next one with WS_GROUP.
void uncheck_group(Window* w) {
    if (!w->parent) return;
    auto& list = w->parent->children;
    std::size_t at = 0;
    while (at < list.size() && list[at] != w) ++at;
    // The walk starts at the button itself, so one with WS_GROUP begins its own group; if no
    // sibling has the style, the group begins at the first child. With WS_GROUP on children 0 and
    // 3, a click on child 2 covers 0 to 2.
    std::size_t first = at;
    while (first > 0 && !(list[first]->style & WS_GROUP)) --first;
    for (std::size_t i = first; i < list.size(); ++i) {
        if (i > first && (list[i]->style & WS_GROUP)) break;
        Window* c = list[i];
        // Other controls may stand within the group and are passed over; manual radio buttons are
        // too, as their parent looks after them.
        if (c != w && Button::kind(c) == BS_AUTORADIOBUTTON && control_of<Button>(c))
            send_message(c, BM_SETCHECK, 0, 0);
    }
}

}  // namespace

std::string_view Button::message_name(UINT msg) const {
    switch (msg) {
        case BM_GETCHECK: return "BM_GETCHECK";
        case BM_SETCHECK: return "BM_SETCHECK";
        case BM_GETSTATE: return "BM_GETSTATE";
        case BM_SETSTATE: return "BM_SETSTATE";
        case BM_SETSTYLE: return "BM_SETSTYLE";
        default: return {};
    }
}

bool Button::is_push_button(const Window* w) {
    // The control type is tested first, because the same style bits mean something else in another
    // class.
    return control_of<Button>(w) && (kind(w) == BS_PUSHBUTTON || kind(w) == BS_DEFPUSHBUTTON);
}

bool Button::is_clickable(const Window* w) {
    // Group boxes, user buttons and owner-drawn buttons do not count as clickable here.
    if (!control_of<Button>(w)) return false;
    UINT k = kind(w);
    return k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || is_check_box(k) || is_radio(k);
}

int Button::state(const Window* w) const {
    // The check value fills the low two bits, with highlight and focus above it: checked, pressed
    // and focused gives 1 + 4 + 8 = 13.
    return check_ | (highlighted_ ? 0x0004 : 0) | (has_focus(w) ? 0x0008 : 0);
}

void Button::draw_item(Window* w, HDC hdc, UINT action) {
    UINT state = 0;
    if (highlighted_) state |= ODS_SELECTED;
    if (!w->enabled) state |= ODS_DISABLED;
    if (has_focus(w)) state |= ODS_FOCUS;
    Box c = client_rect_of(w);
    DRAWITEMSTRUCT item{ODT_BUTTON, w->id, 0, action, state, w->handle, hdc,
                        RECT{short(c.left), short(c.top), short(c.right), short(c.bottom)}, 0};
    // The parent receives a far pointer to this local structure, so both must stay in scope until
    // send_message() returns.
    ScopedFarPointer far(&item, sizeof item);
    if (w->parent) send_message(w->parent, WM_DRAWITEM, w->id, far.lparam());
}

void Button::redraw(Window* w, UINT owner_draw_action) {
    // Only a button on the screen is drawn at once: one in a hidden dialog waits for its WM_PAINT.
    for (const Window* up = w; up; up = up->parent)
        if (!up->visible) return;
    if (kind(w) == BS_OWNERDRAW) {
        // Owner-drawn buttons bypass WM_PAINT here, so that the parent learns which action caused
        // the drawing. The device context is made for this one request and deleted after it.
        HDC hdc = get_window_dc(w, true);
        draw_item(w, hdc, owner_draw_action);
        Gdi::get().delete_dc(hdc);
        return;
    }
    invalidate(w, nullptr, false);
    // Forces the WM_PAINT now, so a press shows before the next message is handled.
    update_window(w);
}

void Button::paint_button(Window* w) {
    PAINTSTRUCT ps;
    const HWND hwnd = w->handle;
    HDC hdc = begin_paint(w, ps);
    // Beginning to paint can send messages, hence the new lookup by handle.
    if (!(w = alive(hwnd))) return;
    const UINT k = kind(w);
    if (k == BS_OWNERDRAW) {
        draw_item(w, hdc, ODA_DRAWENTIRE);
    } else {
        Colors colors = control_colors(w, hdc, CTLCOLOR_BTN);
        DeviceContext* dc = Gdi::get().dc(hdc);
        // Fetching the colors may run the parent's code, so the window and the device context are
        // both checked before drawing.
        if ((w = alive(hwnd)) && dc) {
            Framebuffer& fb = Screen::get().framebuffer();
            const Region& clip = dc->clip;
            const bool grayed = !w->enabled;
            const bool left_text = (w->style & BS_LEFTTEXT) != 0;
            if (k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON) {
                // The default mark follows the focus among the parent's push buttons.
                Window* focus = User::get().focus;
                // The mark moves with the focus in dialogs alone; elsewhere it stays with the
                // button styled BS_DEFPUSHBUTTON.
                bool focus_on_push = focus && focus->parent == w->parent && is_push_button(focus) && is_dialog(w->parent);
                bool is_default = focus_on_push ? focus == w : k == BS_DEFPUSHBUTTON;
                look::paint_push_button(fb, clip, w->rect, w->text, is_default, has_focus(w), highlighted_, grayed,
                                        colors.background, text_font());
            } else if (is_check_box(k)) {
                look::paint_check_box(fb, clip, w->rect, w->text, check_, has_focus(w), grayed, colors.background,
                                      left_text, colors.text, highlighted_, text_font());
            } else if (is_radio(k)) {
                look::paint_radio_button(fb, clip, w->rect, w->text, check_ != 0, has_focus(w), grayed,
                                         colors.background, left_text, colors.text, highlighted_, text_font());
            } else if (k == BS_GROUPBOX) {
                // Only the frame and the title: the parent paints the inside (visible_region.cpp).
                look::paint_group_box(fb, clip, w->rect, w->text, colors.background, grayed ? scheme::gray_text : colors.text,
                                      text_font());
            } else {
                // A user button: the parent paints it, told what to show.
                fb.fill(w->rect, colors.background, clip);
                // The plain look comes first, then highlight and disabled on top of it. The parent
                // may destroy the button in any of these handlers, so each later step looks it up
                // again.
                notify(w, BN_PAINT);
                if ((w = alive(hwnd)) && highlighted_) notify(w, BN_HILITE);
                if ((w = alive(hwnd)) && !w->enabled) notify(w, BN_DISABLE);
            }
        }
    }
    if ((w = alive(hwnd))) end_paint(w, ps);
}

void Button::set_highlight(Window* w, bool on) {
    // Mouse moves call this repeatedly, and an unchanged state must cause neither drawing nor
    // notifications.
    if (highlighted_ == on) return;
    // Set before the redraw, which reads it.
    highlighted_ = on;
    if (kind(w) == BS_USERBUTTON) {
        notify(w, on ? BN_HILITE : BN_UNHILITE);
        return;
    }
    redraw(w, ODA_SELECT);
}

void Button::set_check(Window* w, int check) {
    const UINT k = kind(w);
    if (!is_check_box(k) && !is_radio(k)) return;
    // Value 2 survives for three-state boxes alone. Other nonzero values become 1, so 2 sent to a
    // plain check box checks it.
    if (check != 2 || !is_three_state(k)) check = check ? 1 : 0;
    // A checked radio button is the one that Tab reaches in its group.
    if (is_radio(k)) w->style = check ? (w->style | WS_TABSTOP) : (w->style & ~DWORD(WS_TABSTOP));
    if (check == check_) return;
    check_ = check;
    redraw(w, ODA_DRAWENTIRE);
}

void Button::click(Window* w) {
    const HWND hwnd = w->handle;
    switch (kind(w)) {
        case BS_AUTOCHECKBOX: set_check(w, !check_); break;
        // Cycles through unchecked, checked and indeterminate: 0, 1, 2 and back to 0.
        case BS_AUTO3STATE: set_check(w, (check_ + 1) % 3); break;
        case BS_AUTORADIOBUTTON:
            // The rest of the group is cleared first. Those messages may destroy this button, so
            // it is looked up again before being checked.
            uncheck_group(w);
            if (!(w = alive(hwnd))) return;
            set_check(w, 1);
            break;
        default: break;
    }
    // Follows the change of check, so a parent that asks with BM_GETCHECK gets the new value. For
    // the manual kinds the notification is its cue to set the check.
    if ((w = alive(hwnd))) notify(w, BN_CLICKED);
}

LRESULT Button::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd = w->handle;
    // Read once on entry; the tests on k below use the kind as it was when the message arrived.
    const UINT k = kind(w);
    if (LRESULT r; font_message(w, msg, wp, lp, r)) return r;
    switch (msg) {
        case WM_PAINT: paint_button(w); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_GETDLGCODE:
            if (k == BS_GROUPBOX) return DLGC_STATIC;
            if (is_radio(k)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
            if (k == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
            if (k == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
            return DLGC_BUTTON;
        case WM_NCHITTEST:
            // A group box only frames other controls: clicks pass through it.
            if (k == BS_GROUPBOX) return HTTRANSPARENT;
            return default_window_proc(w, msg, wp, lp);
        case BM_GETCHECK: return check_;
        case BM_SETCHECK: set_check(w, int(wp)); return 0;
        case BM_GETSTATE: return state(w);
        case BM_SETSTATE: set_highlight(w, wp != 0); return 0;
        case BM_SETSTYLE:
            // The kind sits in the low word and is replaced, while the window flags in the high
            // word stay: 0x50010001 with wParam 0 becomes 0x50010000.
            w->style = (w->style & ~DWORD(0xFFFF)) | (wp & 0xFFFF);
            if (LOWORD(lp)) invalidate(w, nullptr, true);
            return 0;
        case WM_LBUTTONDBLCLK:
            // A double click on a radio, user or owner-drawn button is a notification of its own;
            // on the others it is one more press.
            if (is_radio(k) || k == BS_USERBUTTON || k == BS_OWNERDRAW) {
                notify(w, BN_DOUBLECLICKED);
                return 0;
            }
            [[fallthrough]];
        case WM_LBUTTONDOWN:
            if (k == BS_GROUPBOX) return 0;
            // Set with the capture before the focus moves, since that runs other handlers.
            tracking_ = true;
            User::get().capture = w;
            if (!has_focus(w)) {
                set_focus(w);
                if (!(w = alive(hwnd))) return 0;  // destroyed in the focus change
            }
            set_highlight(w, true);
            return 0;
        case WM_MOUSEMOVE:
            // Leaving the button drops the highlight and returning restores it. Coordinates are
            // signed because under capture they can be negative.
            if (tracking_) set_highlight(w, client_rect_of(w).contains(std::int16_t(LOWORD(lp)), std::int16_t(HIWORD(lp))));
            return 0;
        case WM_LBUTTONUP: {
            if (!tracking_) return 0;
            // The highlight tells whether the pointer was still over the button, and must be read
            // before it is cleared below.
            bool clicked = highlighted_;
            tracking_ = false;
            if (User::get().capture == w) User::get().capture = nullptr;
            set_highlight(w, false);
            // Tracking, capture and highlight are all settled before the click, whose handler may
            // do anything, even destroy the button.
            if (clicked && (w = alive(hwnd))) click(w);
            return 0;
        }
        case WM_CANCELMODE:
            if (tracking_) {
                // Ends the press without a click.
                tracking_ = false;
                if (User::get().capture == w) User::get().capture = nullptr;
                set_highlight(w, false);
            }
            return 0;
        case WM_KEYDOWN:
            if (wp == VK_SPACE && k != BS_GROUPBOX) set_highlight(w, true);
            return 0;
        case WM_KEYUP:
            // Counts as a click if the highlight is still on and did not come from a mouse press
            // in progress.
            if (wp == VK_SPACE && highlighted_ && !tracking_) {
                set_highlight(w, false);
                if ((w = alive(hwnd))) click(w);
            }
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // Losing the focus with Space held down cancels the press, so the later key release
            // makes no click. A mouse press is left to its own capture.
            if (msg == WM_KILLFOCUS && highlighted_ && !tracking_) set_highlight(w, false);
            if (!(w = alive(hwnd))) return 0;
            if (k == BS_OWNERDRAW) {
                redraw(w, ODA_FOCUS);
                return 0;
            }
            // In a dialog the default button's mark follows the focus among push buttons.
            invalidate(w, nullptr, false);
            if (is_push_button(w) && is_dialog(w->parent))
                for (Window* c : w->parent->children)
                    if (c != w && is_push_button(c)) invalidate(c, nullptr, false);
            return 0;
        case WM_ENABLE:
            invalidate(w, nullptr, false);
            return 0;
        case WM_SETTEXT: {
            LRESULT r = default_window_proc(w, msg, wp, lp);
            if ((w = alive(hwnd))) invalidate(w, nullptr, false);
            return r;
        }
        default: return default_window_proc(w, msg, wp, lp);
    }
}

Window* child_button(Window* parent, std::string_view label) {
    if (!parent) return nullptr;
    for (Window* c : parent->children) {
        // Hidden buttons are skipped, and the first visible match in child order wins.
        if (!Button::is_clickable(c) || !c->visible) continue;
        // The mnemonic mark is removed first, so "&OK" is found under the label "ok".
        std::string shown = Font::strip_mnemonic(c->text);
        // Equal lengths keep the loop below within both strings.
        if (shown.size() != label.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < shown.size(); ++i)
            same &= std::tolower(static_cast<unsigned char>(shown[i])) == std::tolower(static_cast<unsigned char>(label[i]));
        if (same) return c;
    }
    return nullptr;
}

}  // namespace win16
