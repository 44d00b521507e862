// The COMBOBOX class: its field and list children, dropping down and closing, the CB_ messages
// passed on to them, and the CBN_ notifications made of theirs.
#include "combobox.h"

#include "device_context.h"
#include "dialog.h"
#include "edit.h"
#include "far_pointers.h"
#include "far_send.h"
#include "listbox.h"
#include "look/control_look.h"
#include "screen.h"
#include "user.h"

#include <algorithm>

namespace win16 {

namespace {

// Runs a combo box as a window over two child controls, an edit field and a list box, and drives
// them with messages. Messages enter through on_message, which takes the font ones and hands the
// rest to handle; from there CB_ messages go to combo_message and the children's WM_COMMAND to
// child_command. Opening and closing go through drop, which keeps dropped_ in step with g_dropped
// and g_dropped_list, the two handles that the combo boxes share. Since a send can destroy a
// window, handles are stored and windows are looked up again after sending.
constexpr WORD kListId = 1000;
constexpr WORD kEditId = 1001;

// The edit control's messages that the field is driven by (EM_GETSEL, EM_SETSEL, EM_LIMITTEXT).
constexpr UINT kEditGetSel = WM_USER + 0;
constexpr UINT kEditSetSel = WM_USER + 1;
constexpr UINT kEditLimitText = WM_USER + 21;

// CB_ messages that are the list's own LB_ ones.
constexpr struct {
    UINT combo, list;
} kToList[] = {
    {CB_ADDSTRING, LB_ADDSTRING},     {CB_DELETESTRING, LB_DELETESTRING},   {CB_DIR, LB_DIR},
    {CB_GETCOUNT, LB_GETCOUNT},       {CB_GETCURSEL, LB_GETCURSEL},         {CB_GETLBTEXT, LB_GETTEXT},
    {CB_GETLBTEXTLEN, LB_GETTEXTLEN}, {CB_INSERTSTRING, LB_INSERTSTRING},   {CB_FINDSTRING, LB_FINDSTRING},
    {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT}, {CB_GETITEMDATA, LB_GETITEMDATA}, {CB_SETITEMDATA, LB_SETITEMDATA},
};

// The drop-down combo box whose list is down now (one at most: it closes as the focus leaves),
// and that list.
HWND g_dropped{}, g_dropped_list{};

}  // namespace

// The stored handles are checked again on each call: the list must still exist and still be a
// child of g_dropped, else the answer is null.
Window* dropped_list() {
    if (!g_dropped_list) return nullptr;
    Window* l = User::get().window(g_dropped_list);
    return l && l->parent && l->parent->handle == g_dropped ? l : nullptr;
}

// Walks from the target up through its parents, so a button on the combo box, or on the list that
// is its child, leaves it open. With nothing dropped, combo is null: the walk finds no match,
// control_of answers null and nothing happens.
void close_drop_down_outside(const Window* target) {
    Window* combo = User::get().window(g_dropped);
    for (const Window* w = target; w; w = w->parent)
        if (w == combo) return;
    if (ComboBox* c = control_of<ComboBox>(combo)) {
        std::shared_ptr<Control> keep = combo->control;  // the combo box may go in a notification
        c->drop(false, false);
    }
}

LRESULT ComboBox::on_message(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
    // The first message fills in the handle, the style and the field's height, before create needs
    // them. With 8 added, a font 16 pixels tall gives a field of 24.
    if (!hwnd_) {
        hwnd_ = w->handle;
        style_ = w->style;
        field_height_ = look::system_text_font().height() + 8;
    }
    if (LRESULT r; font_message(w, msg, wp, lp, r)) return r;
    return handle(msg, wp, lp);
}

// The field and the list take the font too; the field is one line of it tall, as it was made
// one line of the system font.
void ComboBox::font_changed(Window* w) {
    const HFONT font = font_handle();
    if (Window* e = edit()) send_message(e, WM_SETFONT, font.value, 0);
    if (Window* l = list()) send_message(l, WM_SETFONT, font.value, 0);
    if (!(w = window())) return;
    field_height_ = text_font().height() + 8;
    if (Window* e = edit()) set_window_rect(e, {e->rect.left, w->client.top, e->rect.right, w->client.top + field_height_});
    if (!(w = window())) return;
    if (drops_down() && !dropped_) set_window_rect(w, {w->rect.left, w->rect.top, w->rect.right, w->rect.top + field_height_});
    place_children();
}

std::string ComboBox::field_text() const {
    if (Window* e = edit()) return e->text;
    if (ListBox* lb = control_of<ListBox>(list())) {
        const ListModel& m = lb->model();
        if (const ListModel::Item* it = m.item(m.current())) return it->text;
    }
    return {};
}

// These three look the handle up on each call, so a destroyed window comes back as null instead of
// a dangling pointer. A result holds good until the next send.
Window* ComboBox::window() const { return User::get().window(hwnd_); }
Window* ComboBox::list() const { return User::get().window(list_); }
Window* ComboBox::edit() const { return User::get().window(edit_); }

void ComboBox::notify(int code) {
    if (Window* w = window()) Control::notify(w, WORD(code));
}

void ComboBox::create() {
    Window* w = window();
    if (!w) return;
    // WS_VSCROLL and WS_HSCROLL are for the list; the combo box itself shows no scroll bar.
    if (w->style & (WS_VSCROLL | WS_HSCROLL)) {
        w->style &= ~DWORD(WS_VSCROLL | WS_HSCROLL);
        set_window_rect(w, w->rect);
        if (!(w = window())) return;
    }
    // Must be taken before the end of create shrinks a drop-down kind to its field: drop grows the
    // window back to this height.
    full_height_ = w->rect.height();
    Box c = client_rect_of(w);
    DWORD list_style = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | (style_ & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
    if (style_ & CBS_SORT) list_style |= LBS_SORT;
    if (style_ & CBS_HASSTRINGS) list_style |= LBS_HASSTRINGS;
    if (!drops_down()) list_style |= WS_VISIBLE;
    int button = drops_down() ? metrics::cx_vscroll : 0;
    if (kind() != CBS_DROPDOWNLIST) {
        DWORD edit_style = WS_VISIBLE | WS_BORDER | ((style_ & CBS_AUTOHSCROLL) ? ES_AUTOHSCROLL : 0);
        // The edit runs one pixel into the button's strip: in a client area 100 wide with a button
        // of 17 it is 84 wide, not 83. CBS_SIMPLE has no button, so its edit gets the full width.
        if (Window* e = add_control(w, "EDIT", "", edit_style, {0, 0, c.width() - button + (button ? 1 : 0), field_height_}, kEditId))
            edit_ = e->handle;
    }
    if (!(w = window())) return;
    // The list starts one pixel above the field's bottom, so the two overlap by a line. A field of
    // 24 in a client area 100 high puts the list from 23 to 100; the max leaves it one pixel tall
    // where the box is shorter than its field.
    if (Window* l = add_control(w, "LISTBOX", "", list_style, {0, field_height_ - 1, c.width(), std::max(field_height_, c.height())}, kListId))
        list_ = l->handle;
    if (!(w = window())) return;
    if (drops_down()) set_window_rect(w, {w->rect.left, w->rect.top, w->rect.right, w->rect.top + field_height_});
}

void ComboBox::place_children() {
    Window* w = window();
    Window* l = list();
    if (!w || !l) return;
    Box c = client_rect_of(w);
    set_window_rect(l, {w->client.left, w->client.top + field_height_ - 1, w->client.left + c.width(),
                        w->client.top + std::max(field_height_, c.height())});
}

// A call for the state the list is already in returns at once, as does one for CBS_SIMPLE, whose
// list does not drop. Closing clears dropped_ before it sends anything, so a second close asked
// for during the notifications ends here and they are not repeated.
void ComboBox::drop(bool down, bool chosen, bool changed) {
    if (!drops_down() || down == dropped_) return;
    Window* w = window();
    if (!w) return;
    if (down) {
        notify(CBN_DROPDOWN);
        if (!(w = window())) return;
        // Set before the window grows, because WM_SIZE lays out the children of a drop-down kind
        // when dropped_ is set.
        dropped_ = true;
        // The list shows above the combo box's siblings (dropped_list()), which keep their order:
        // the order of Tab in a dialog.
        g_dropped = hwnd_;
        g_dropped_list = list_;
        set_window_rect(w, {w->rect.left, w->rect.top, w->rect.right, w->rect.top + full_height_});
        place_children();
        if (Window* l = list()) show_window(l, SW_SHOWNA);
    } else {
        dropped_ = false;
        // Another combo box may have opened since, so the shared handles are cleared if they are
        // still this one's.
        if (g_dropped == hwnd_) g_dropped = g_dropped_list = HWND{};
        // The choice ends (or is given up) before the selection it made is told.
        notify(chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
        if (changed) notify(CBN_SELCHANGE);
        if (Window* l = list()) {
            // The focus leaves the list before it is hidden, going to the edit or, without one, to
            // the combo box itself. The change can send messages, so both windows are looked up
            // again after it.
            if (User::get().focus == l && (w = window())) set_focus(edit() ? edit() : w);
            if ((l = list())) show_window(l, SW_HIDE);
        }
        if ((w = window())) set_window_rect(w, {w->rect.left, w->rect.top, w->rect.right, w->rect.top + field_height_});
        if (w && w->parent) invalidate(w->parent, nullptr, true);
        notify(CBN_CLOSEUP);
    }
    if ((w = window())) invalidate(w, nullptr, true);
}

// The field shows the list's selection: the edit gets its text, a drop-down list repaints.
void ComboBox::show_selection() {
    Window* l = list();
    if (!l) return;
    LRESULT index = send_message(l, LB_GETCURSEL, 0, 0);
    if (Window* e = edit()) {
        std::string text;
        if ((l = list()) && index >= 0) {
            LRESULT n = send_message(l, LB_GETTEXTLEN, WPARAM(index), 0);
            if (n >= 0 && (l = list())) {
                // The list writes a terminating zero as well, so a text of 3 characters needs a
                // buffer of 4, cut back to 3 afterwards.
                text.assign(std::size_t(n) + 1, '\0');
                send_text(l, LB_GETTEXT, WPARAM(index), text);
                text.resize(std::size_t(n));
            }
        }
        if ((e = edit())) edit_set_text(e, text, true);
    }
    if (Window* w = window()) invalidate(w, nullptr, false);
}

void ComboBox::child_command(WORD id, WORD code) {
    if (id == kListId) {
        switch (code) {
            case LBN_SELCHANGE:
                // The field is brought up to date first, so a parent that reads the text on
                // CBN_SELCHANGE gets the new choice.
                show_selection();
                // A click in the dropped list chooses and closes it; the keys choose in place.
                if (dropped_ && User::get().buttons[0]) drop(false, true, true);
                else notify(CBN_SELCHANGE);
                break;
            case LBN_DBLCLK: notify(CBN_DBLCLK); break;
            // LBN_ERRSPACE is -2, but the code arrives as a WORD, so the cast makes it 0xFFFE to
            // match.
            case WORD(LBN_ERRSPACE): notify(CBN_ERRSPACE); break;
            default: break;
        }
    } else if (id == kEditId) {
        if (code == EN_CHANGE) {
            // The list follows what is typed: the first item that starts with it is selected.
            Window* e = edit();
            Window* l = list();
            if (e && l) {
                std::string text = e->text;
                // The -1 starts the search at the first item. Empty text is not searched for, and
                // then, as when nothing matches, the list's selection stays as it was.
                LRESULT found = text.empty() ? LB_ERR : send_text(l, LB_FINDSTRING, WPARAM(-1), text);
                if (found >= 0 && (l = list())) send_message(l, LB_SETCURSEL, WPARAM(found), 0);
            }
            notify(CBN_EDITUPDATE);
            notify(CBN_EDITCHANGE);
        } else if (code == EN_SETFOCUS) {
            notify(CBN_SETFOCUS);
        } else if (code == EN_KILLFOCUS) {
            drop(false, false);
            notify(CBN_KILLFOCUS);
        } else if (code == WORD(EN_ERRSPACE)) {
            notify(CBN_ERRSPACE);
        }
    }
}

namespace {

// A record of the list's, changed into the combo box's and sent on; what the parent answers in
// it (a measured height) goes back to the list.
template <class Record, class Change>
LRESULT pass_on(Window* parent, UINT msg, WORD id, LPARAM lp, Change change) {
    // The work is done on a copy: lp is a far pointer to the list's record, and if it can't be
    // read the answer is 0 and the parent is not asked. The whole copy is written back, so the
    // list's record also ends up with the combo box's type and id.
    Record r;
    if (!far_read(std::uint32_t(lp), &r, sizeof r)) return 0;
    r.CtlType = ODT_COMBOBOX;
    r.CtlID = id;
    change(r);
    LRESULT result = send_record(parent, msg, id, r);
    far_write(std::uint32_t(lp), &r, sizeof r);
    return result;
}

}  // namespace

// The list's owner-draw requests go to the combo box's parent, as the combo box's own.
LRESULT ComboBox::forward_owner_draw(UINT msg, WPARAM, LPARAM lp) {
    Window* w = window();
    if (!w || !w->parent) return 0;
    WORD id = w->id;
    HWND self = hwnd_;
    switch (msg) {
        case WM_MEASUREITEM: return pass_on<MEASUREITEMSTRUCT>(w->parent, msg, id, lp, [](MEASUREITEMSTRUCT&) {});
        case WM_DRAWITEM: return pass_on<DRAWITEMSTRUCT>(w->parent, msg, id, lp, [&](DRAWITEMSTRUCT& d) { d.hwndItem = self; });
        case WM_COMPAREITEM:
            return pass_on<COMPAREITEMSTRUCT>(w->parent, msg, id, lp, [&](COMPAREITEMSTRUCT& c) { c.hwndItem = self; });
        case WM_DELETEITEM:
            return pass_on<DELETEITEMSTRUCT>(w->parent, msg, id, lp, [&](DELETEITEMSTRUCT& d) { d.hwndItem = self; });
        default: return 0;
    }
}

// Tries the table first, then the messages that need work of their own. The list's answers can be
// returned unchanged because LB_ERR and CB_ERR are both -1, and LB_ERRSPACE and CB_ERRSPACE both
// -2.
LRESULT ComboBox::combo_message(UINT msg, WPARAM wp, LPARAM lp) {
    for (const auto& m : kToList)
        if (m.combo == msg) {
            Window* l = list();
            return l ? send_message(l, m.list, wp, lp) : CB_ERR;
        }
    Window* l = list();
    Window* e = edit();
    switch (msg) {
        case CB_RESETCONTENT: {
            LRESULT r = l ? send_message(l, LB_RESETCONTENT, 0, 0) : CB_ERR;
            show_selection();
            return r;
        }
        case CB_SETCURSEL:
        case CB_SELECTSTRING: {
            if (!l) return CB_ERR;
            // The field is refreshed whatever the list answers: LB_SETCURSEL with -1 clears the
            // selection and yet answers LB_ERR, and the field must then go empty.
            LRESULT r = send_message(l, msg == CB_SETCURSEL ? LB_SETCURSEL : LB_SELECTSTRING, wp, lp);
            show_selection();
            return r;
        }
        case CB_SHOWDROPDOWN:
            drop(wp != 0, false);
            return TRUE;
        case CB_GETDROPPEDSTATE: return dropped_;
        case CB_GETDROPPEDCONTROLRECT: {
            Window* w = window();
            if (!w) return CB_ERR;
            // Worked out from the stored heights, so a drop-down kind answers alike open or
            // closed: a top of 50, a field of 24 and a full height of 120 give 73 to 170.
            Box b{w->rect.left, w->rect.top + field_height_ - 1, w->rect.right, w->rect.top + full_height_};
            if (!drops_down() && l) b = l->rect;
            RECT r{std::int16_t(b.left), std::int16_t(b.top), std::int16_t(b.right), std::int16_t(b.bottom)};
            return far_write(std::uint32_t(lp), &r, sizeof r) ? CB_OKAY : CB_ERR;
        }
        case CB_SETITEMHEIGHT:
            if (std::int16_t(wp) == -1) {  // the field's own height
                int h = LOWORD(lp);
                if (h < 1 || h > 255) return CB_ERR;
                // Two pixels are added here and taken off again in CB_GETITEMHEIGHT, so a height
                // of 20 is stored as 22 and read back as 20.
                field_height_ = h + 2;
                if (Window* w = window(); w && !dropped_ && drops_down())
                    set_window_rect(w, {w->rect.left, w->rect.top, w->rect.right, w->rect.top + field_height_});
                return CB_OKAY;
            }
            return l ? send_message(l, LB_SETITEMHEIGHT, wp, lp) : CB_ERR;
        case CB_GETITEMHEIGHT:
            if (std::int16_t(wp) == -1) return field_height_ - 2;
            return l ? send_message(l, LB_GETITEMHEIGHT, wp, lp) : CB_ERR;
        case CB_SETEXTENDEDUI:
            extended_ui_ = wp != 0;
            return CB_OKAY;
        case CB_GETEXTENDEDUI: return extended_ui_;
        case CB_LIMITTEXT: return e ? (send_message(e, kEditLimitText, wp, 0), TRUE) : CB_ERR;
        case CB_GETEDITSEL: return e ? send_message(e, kEditGetSel, 0, 0) : CB_ERR;
        case CB_SETEDITSEL: return e ? (send_message(e, kEditSetSel, 0, lp), TRUE) : CB_ERR;
        default: return 0;
    }
}

void ComboBox::key_down(WPARAM key) {
    // The extended interface changes two keys: F4 no longer toggles, and a plain Down opens a
    // closed list but moves the selection in an open one. Alt+Down toggles in both modes.
    bool toggles = (key == VK_F4 && !extended_ui_) || (key == VK_DOWN && User::get().alt) || (key == VK_DOWN && extended_ui_ && !dropped_);
    if (toggles) {
        // The old state doubles as chosen, so a list closed by its key ends in CBN_SELENDOK; on
        // opening, the value is not used.
        drop(!dropped_, dropped_);
        return;
    }
    if (dropped_ && (key == VK_RETURN || key == VK_ESCAPE)) {
        // No CBN_SELCHANGE is asked for, since the arrows have already reported their moves.
        // Escape sends CBN_SELENDCANCEL but does not put an earlier selection back.
        drop(false, key == VK_RETURN);
        return;
    }
    // The arrows and the rest move the list's selection, dropped or not.
    if (Window* l = list()) send_message(l, WM_KEYDOWN, key, 0);
}

bool ComboBox::field_key(WPARAM key) {
    if (key != VK_F4 && key != VK_UP && key != VK_DOWN) return false;
    key_down(key);
    return true;
}

void ComboBox::paint() {
    Window* w = window();
    if (!w) return;
    PAINTSTRUCT ps;
    HDC hdc = begin_paint(w, ps);
    if (DeviceContext* dc = Gdi::get().dc(hdc); dc && drops_down()) {
        Box field{w->client.left, w->client.top, w->client.right, w->client.top + field_height_};
        std::string text;
        if (kind() == CBS_DROPDOWNLIST) text = field_text();
        look::paint_combo_box(Screen::get().framebuffer(), dc->clip, field, text,
                              kind() == CBS_DROPDOWNLIST && User::get().focus == w, false, text_font());
    }
    end_paint(w, ps);
}

LRESULT ComboBox::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg >= CB_GETEDITSEL && msg <= CB_FINDSTRINGEXACT) return combo_message(msg, wp, lp);
    switch (msg) {
        case WM_CREATE: create(); return 0;
        case WM_DESTROY:
            if (g_dropped == hwnd_) g_dropped = g_dropped_list = HWND{};
            return 0;
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_COMMAND: child_command(WORD(wp), HIWORD(lp)); return 0;
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
        case WM_COMPAREITEM:
        case WM_DELETEITEM: return forward_owner_draw(msg, wp, lp);
        case WM_SETFOCUS:
            if (Window* e = edit()) {
                // The parent's CBN_SETFOCUS comes from the edit's EN_SETFOCUS by way of
                // child_command, so returning here keeps it from being sent twice.
                set_focus(e);
                return 0;
            }
            notify(CBN_SETFOCUS);
            if (Window* w = window()) invalidate(w, nullptr, false);
            return 0;
        case WM_KILLFOCUS:
            if (edit()) return 0;
            // Focus that moved to the combo box's own list has not left it, so the list stays open
            // and the parent hears nothing.
            if (Window* l = list(); !l || User::get().focus != l) {
                drop(false, false);
                notify(CBN_KILLFOCUS);
            }
            if (Window* w = window()) invalidate(w, nullptr, false);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            Window* w = window();
            if (!w || !drops_down()) return 0;
            // The focus is taken before the list opens, so another combo box that loses it can
            // close its own list first.
            if (kind() == CBS_DROPDOWNLIST && User::get().focus != w) {
                set_focus(w);
                if (!window()) return 0;
            }
            drop(!dropped_, false);
            return 0;
        }
        case WM_KEYDOWN: key_down(wp); return 0;
        case WM_CTLCOLOR: {
            // The field and the list are coloured by the combo box's parent.
            Window* w = window();
            return w && w->parent ? send_message(w->parent, msg, wp, lp) : (w ? default_window_proc(w, msg, wp, lp) : 0);
        }
        case WM_CHAR:
            if (Window* l = list(); l && kind() == CBS_DROPDOWNLIST) send_message(l, WM_CHAR, wp, lp);
            return 0;
        case WM_GETDLGCODE: return 0x0001 | 0x0080;  // the arrows and the characters
        // The combo box's text is its field's: what is typed, or the chosen item of a list.
        case WM_GETTEXTLENGTH: return LRESULT(field_text().size());
        case WM_GETTEXT: {
            if (wp == 0) return 0;
            std::string text = field_text();
            // The count in wp includes the terminating zero: with 5, Monday is cut to Mond and 4
            // is returned. Zero was answered above, as taking one from it would wrap round.
            text.resize(std::min<std::size_t>(text.size(), wp - 1u));
            return far_write(std::uint32_t(lp), text.c_str(), text.size() + 1) ? LRESULT(text.size()) : 0;
        }
        case WM_SIZE:
            // A closed drop-down window is as tall as the field, and placing the list by it would
            // leave the list one pixel high; drop places it once the window has grown.
            if (!dropped_ && drops_down()) return 0;
            place_children();
            return 0;
        default: {
            Window* w = window();
            return w ? default_window_proc(w, msg, wp, lp) : 0;
        }
    }
}

}  // namespace win16
