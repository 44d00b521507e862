// The Font dialog itself: its template in dialog units (or the program's own), the Font, Font
// Style and Size lists, Effects and Color, the Sample drawn in the chosen font, and the hook that
// sees each message first.
#include "font_dialog.h"

#include "controls/far_send.h"
#include "device_context.h"
#include "dialog_customizing.h"
#include "dialog.h"
#include "dialog_manager.h"
#include "far_pointers.h"
#include "font_trace.h"
#include "message_params.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <strings.h>
#include <utility>

namespace win16 {

namespace {

// The control ids of Windows 3.1's Font dialog, which hooks and templates refer to.
constexpr WORD stc1 = 0x440, stc2 = 0x441, stc3 = 0x442, stc4 = 0x443, stc5 = 0x444;
// In the order the dialog shows them: the Font, Font Style, Size and Color lists.
constexpr WORD cmb1 = 0x470, cmb2 = 0x471, cmb3 = 0x472, cmb4 = 0x473;
constexpr WORD grp1 = 0x430, grp2 = 0x431, chx1 = 0x410, chx2 = 0x411, psh3 = 0x402, pshHelp = 0x40E;

// The Color list: the display's sixteen colours by their names.
constexpr struct {
    const char* name;
    COLORREF color;
} kColors[] = {
    {"Black", RGB(0, 0, 0)},        {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},    {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},     {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},        {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},       {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

constexpr char kSampleText[] = "AaBbYyZz";

// Makes one control of the template, its place and size in dialog units; WS_CHILD is added here so
// that callers need not repeat it.
DialogItemTemplate item(const char* cls, const char* text, WORD id, DWORD style, int x, int y, int cx, int cy) {
    DialogItemTemplate i;
    i.class_name = cls;
    i.text.text = text;
    i.id = id;
    i.style = style | WS_CHILD;
    i.x = std::int16_t(x), i.y = std::int16_t(y), i.cx = std::int16_t(cx), i.cy = std::int16_t(cy);
    return i;
}

// The states of the open Font dialogs by window handle, which is how the dialog procedure gets
// from a message to its state. An entry is added at WM_INITDIALOG and erased at WM_DESTROY. The
// pointers own nothing: the state belongs to the caller of run_font_dialog.
std::map<WORD, FontChoiceState*>& open_dialogs() {
    static std::map<WORD, FontChoiceState*> m;
    return m;
}
FontChoiceState* starting = nullptr;  // the state of the dialog being made, until WM_INITDIALOG

// The trace names WM_CHOOSEFONT_GETLOGFONT, which shares its number with DM_SETDEFID, as the
// Font dialog's own, with the LOGFONT it fills.
std::string logfont_buffer(const Window*, WPARAM, LPARAM lp) { return lp ? "&buffer" : "NULL"; }
// Runs once the message has been answered, so it shows what was written to the buffer; a null or
// unreadable address adds nothing.
std::string filled_logfont(const Window*, WPARAM, LPARAM lp, LRESULT) {
    LOGFONT lf;
    return lp && far_read(std::uint32_t(lp), &lf, sizeof lf) ? ", " + fmt::logfont(lf) : std::string();
}
constexpr ClassMessage kFontDialogMessages[] = {
    {WM_CHOOSEFONT_GETLOGFONT, "WM_CHOOSEFONT_GETLOGFONT", logfont_buffer, filled_logfont},
};
// The number means something else to other dialogs, so the name is given only for windows in the
// map.
std::span<const ClassMessage> font_dialog_messages(const Window* w) {
    if (!open_dialogs().contains(w->handle.value)) return {};
    return kFontDialogMessages;
}

// A program's own template may leave a control out. The CB_ERR returned then reads as no selection
// for a list, and as not checked for a box, because callers compare with 1.
LRESULT send(Window* dialog, WORD id, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
    Window* c = dialog_item(dialog, id);
    return c ? send_message(c, msg, wp, lp) : CB_ERR;
}
void add_string(Window* dialog, WORD id, std::string text) {
    if (Window* c = dialog_item(dialog, id)) send_text(c, CB_ADDSTRING, 0, text);
}
void select_string(Window* dialog, WORD id, std::string text) {
    // The start index -1 makes the search cover the list from its top.
    if (Window* c = dialog_item(dialog, id)) send_text(c, CB_SELECTSTRING, WPARAM(-1), text);
}
// The text of a control; of a combo box, its field's (the edit control it is made with).
std::string item_text(Window* dialog, WORD id) {
    Window* c = dialog_item(dialog, id);
    if (!c) return {};
    // The id of the edit control inside a combo box. A control without such a child is asked for
    // its own text.
    constexpr WORD kComboField = 1001;
    if (Window* field = dialog_item(c, kComboField)) c = field;
    std::string buf(255, '\0');
    const LRESULT n = send_text(c, WM_GETTEXT, WPARAM(buf.size()), buf);
    // Cut to the length reported; a negative result, an error, becomes an empty string.
    buf.resize(std::size_t(std::clamp<LRESULT>(n, 0, 255)));
    return buf;
}
// Takes the text of the selected list entry, or with no selection whatever stands in the field, so
// a typed style name counts too.
std::string selected_text(Window* dialog, WORD id) {
    const LRESULT i = send(dialog, id, CB_GETCURSEL);
    if (i < 0) return item_text(dialog, id);
    std::string buf(255, '\0');
    if (Window* c = dialog_item(dialog, id)) {
        const LRESULT n = send_text(c, CB_GETLBTEXT, WPARAM(i), buf);
        buf.resize(std::size_t(std::clamp<LRESULT>(n, 0, 255)));
    }
    return buf;
}

// The Font Style and Size lists for the chosen face, keeping the choice where the face has it;
// a list in which nothing is chosen yet (CF_NOSTYLESEL, CF_NOSIZESEL) is left without a selection.
void fill_face_lists(Window* dialog, FontChoiceState& s) {
    const OfferedFace& face = s.faces[std::size_t(s.face)];
    const bool no_sim = s.cf->Flags & CF_NOSIMULATIONS;
    send(dialog, cmb2, CB_RESETCONTENT);
    const std::vector<StyleEntry> styles = styles_of(face, no_sim);
    auto chosen = std::find_if(styles.begin(), styles.end(), [&](const StyleEntry& st) { return st.bold == s.bold && st.italic == s.italic; });
    // The old style may not exist in the new face: going from Italic on a regular face to a bold
    // one finds only Bold and Bold Italic, and Bold is taken. The state is updated even when no
    // style is selected, since the sample needs one.
    if (chosen == styles.end()) chosen = styles.begin();
    s.bold = chosen->bold, s.italic = chosen->italic;
    for (const StyleEntry& st : styles) add_string(dialog, cmb2, st.name);
    // The position in `styles` serves as the list index, which holds because the session's Font
    // Style list has no CBS_SORT and keeps the order of insertion.
    if (s.style_chosen) send(dialog, cmb2, CB_SETCURSEL, WPARAM(chosen - styles.begin()));
    send(dialog, cmb3, CB_RESETCONTENT);
    for (int p : face.sizes) add_string(dialog, cmb3, std::to_string(p));
    if (std::find(face.sizes.begin(), face.sizes.end(), s.points) == face.sizes.end()) {
        // The nearest size the face has.
        int best = face.sizes.front();
        // The strict comparison lets the earlier size win a tie: with 14 and 18 on offer, 16
        // becomes 14, while 17 becomes 18.
        for (int p : face.sizes)
            if (std::abs(p - s.points) < std::abs(best - s.points)) best = p;
        s.points = best;
    }
    if (s.size_chosen) select_string(dialog, cmb3, std::to_string(s.points));
}

// The sample, in the chosen font and colour, centred where the (hidden) sample control lies. The
// Sample group box around it draws only its frame, so the dialog paints through it with a context
// of its own that the children do not clip.
void draw_sample(Window* dialog, const FontChoiceState& s) {
    Window* c = dialog_item(dialog, stc5);
    GdiObject* font = Gdi::get().object_of(s.sample_font, GdiObject::Kind::Font);
    // A program's template may have no sample control, and then nothing is drawn.
    if (!c || !font) return;
    Gdi& gdi = Gdi::get();
    const HDC hdc = gdi.create_display_dc(dialog->handle, dialog->client.left, dialog->client.top,
                                          visible_part(dialog, c->rect, false));
    DeviceContext* dc = gdi.dc(hdc);
    if (!dc) return;
    // Window rectangles are in screen coordinates, the context's origin is the client area's
    // corner. The fill below goes straight to the framebuffer and keeps c->rect; the text goes
    // through the context and needs b.
    const Box b = c->rect.offset(-dialog->client.left, -dialog->client.top);
    COLORREF window = RGB(255, 255, 255);
    gdi.system_color(COLOR_WINDOW, window);
    Screen::get().framebuffer().fill(c->rect, color_of(window), dc->clip);
    gdi.select(*dc, s.sample_font, *font);
    dc->text_color = s.color;
    // The background is already filled, so the glyphs are drawn without a box of their own.
    dc->bk_mode = TRANSPARENT;
    const std::string_view text = kSampleText;
    const int w = dc->text_width(text), h = dc->realized_font().height();
    // Half the spare room goes on either side: text 60 wide in a place 150 wide starts 45 in.
    // Wider text gives a negative offset and stays centred.
    dc->draw_run(b.left + (b.width() - w) / 2, b.top + (b.height() - h) / 2, text, dc->advances(text), b);
    gdi.delete_dc(hdc);
}

// Makes a new font from the current choice and deletes the previous one, so the state holds one
// sample font at a time. While the dialog is hidden the font is only prepared, and WM_PAINT draws
// it later.
void redraw_sample(Window* dialog, FontChoiceState& s) {
    const LOGFONT lf = chosen_logfont(s);
    auto obj = std::make_unique<GdiObject>();
    obj->kind = GdiObject::Kind::Font;
    obj->logfont = std::make_shared<const LOGFONT>(lf);
    if (s.sample_font) Gdi::get().delete_object(s.sample_font);
    s.sample_font = Gdi::get().add_object(std::move(obj));
    if (dialog->visible) draw_sample(dialog, s);
}

void paint_sample(Window* dialog, const FontChoiceState& s) {
    PAINTSTRUCT ps;
    begin_paint(dialog, ps);
    // The begin and end pair settles the pending update first. The sample then goes through its
    // own context, so it is drawn whole and not just where the update fell.
    end_paint(dialog, ps);
    draw_sample(dialog, s);
}

// Fills the controls from the state that initial_choice prepared. redraw_sample comes last because
// fill_face_lists and the colour search may still change the style, size and colour it draws with.
void init_dialog(Window* dialog, FontChoiceState& s) {
    for (const OfferedFace& f : s.faces) add_string(dialog, cmb1, f.name);
    if (s.face_chosen) select_string(dialog, cmb1, s.faces[std::size_t(s.face)].name);
    fill_face_lists(dialog, s);
    for (const auto& c : kColors) add_string(dialog, cmb4, c.name);
    int color = 0;
    for (std::size_t i = 0; i < std::size(kColors); ++i)
        if (kColors[i].color == s.color) color = int(i);
    // A colour outside the table becomes Black, in the state as well as in the list: RGB(10, 20,
    // 30) comes back as RGB(0, 0, 0) when the program asked for CF_EFFECTS.
    s.color = kColors[color].color;
    send(dialog, cmb4, CB_SETCURSEL, WPARAM(color));
    send(dialog, chx1, BM_SETCHECK, s.strikeout);
    send(dialog, chx2, BM_SETCHECK, s.underline);
    redraw_sample(dialog, s);
}

// Takes in what the lists and boxes show; false (with a message box) when OK must wait. A list
// left empty where nothing was to be chosen at first (CF_NO*SEL) stays unchosen.
bool read_choice(Window* dialog, FontChoiceState& s, bool confirming) {
    const std::string face = item_text(dialog, cmb1);
    auto it = std::find_if(s.faces.begin(), s.faces.end(), [&](const OfferedFace& f) { return strcasecmp(f.name.c_str(), face.c_str()) == 0; });
    if (it != s.faces.end()) s.face_chosen = true;
    // The lists are refilled only when the face really changed, since refilling would wipe a style
    // or size just picked before it is read below. When it did change, the refill must come first,
    // so that style and size are read from the new face's lists.
    if (it != s.faces.end() && int(it - s.faces.begin()) != s.face) {
        s.face = int(it - s.faces.begin());
        fill_face_lists(dialog, s);
    } else if (it == s.faces.end() && confirming && (s.cf->Flags & CF_FORCEFONTEXIST) && (s.face_chosen || !face.empty())) {
        // An unknown name stops OK only with CF_FORCEFONTEXIST; otherwise the last known face
        // stays chosen. An empty field passes too while no face has been chosen yet.
        message_box(dialog, "There is no font with that name.\nChoose a font from the list of fonts.", "Font",
                    MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::string style = selected_text(dialog, cmb2);
    // Text that names none of the face's styles leaves the style as it was.
    for (const StyleEntry& st : styles_of(s.faces[std::size_t(s.face)], s.cf->Flags & CF_NOSIMULATIONS))
        if (strcasecmp(st.name, style.c_str()) == 0) s.bold = st.bold, s.italic = st.italic, s.style_chosen = true;
    const std::string size = item_text(dialog, cmb3);
    char* end = nullptr;
    const long points = std::strtol(size.c_str(), &end, 10);
    // The whole text must be a number from 1 to 127: "12" passes, "12pt", "0" and "128" do not.
    // The face need not list the size.
    const bool number = !size.empty() && end && *end == '\0' && points > 0 && points < 128;
    // While the user is still typing, a text that is no number leaves the last good size in place;
    // the message waits for OK.
    if (number) s.points = int(points), s.size_chosen = true;
    else if (confirming && (s.size_chosen || !size.empty())) {
        message_box(dialog, "Size must be a number between 1 and 127.", "Font", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const LRESULT color = send(dialog, cmb4, CB_GETCURSEL);
    if (color >= 0 && color < LRESULT(std::size(kColors))) s.color = kColors[color].color;
    if (s.cf->Flags & CF_EFFECTS) {
        s.strikeout = send(dialog, chx1, BM_GETCHECK) == 1;
        s.underline = send(dialog, chx2, BM_GETCHECK) == 1;
    }
    return true;
}

// Returns TRUE for a message it has dealt with. The hook comes before the dialog's own handling,
// except at WM_INITDIALOG, where the controls are filled first so that the hook can change them.
BOOL font_dialog_proc(WORD hwnd_value, UINT msg, WPARAM wp, LPARAM lp) {
    const HWND hwnd(hwnd_value);
    auto& open = open_dialogs();
    // The first WM_INITDIALOG claims the waiting state and clears `starting`, so a dialog opened
    // from inside a hook cannot take it. Messages that arrive before this find no entry and are
    // left alone.
    if (msg == WM_INITDIALOG && starting) open[hwnd_value] = std::exchange(starting, nullptr);
    auto found = open.find(hwnd_value);
    if (found == open.end()) return FALSE;
    FontChoiceState& s = *found->second;
    CHOOSEFONT& cf = *s.cf;
    const bool hooked = (cf.Flags & CF_ENABLEHOOK) && cf.lpfnHook;
    Window* dialog = User::get().window(hwnd);
    if (!dialog) return FALSE;
    if (msg == WM_INITDIALOG) {
        init_dialog(dialog, s);
        if (!hooked) return TRUE;
        // The hook gets the far address of the CHOOSEFONT as lParam, and its answer becomes the
        // answer to WM_INITDIALOG.
        ScopedFarPointer far(&cf, sizeof cf);
        return BOOL(commdlg::call_hook(cf.lpfnHook, hwnd, msg, wp, far.lparam()));
    }
    if (msg == WM_DESTROY) {
        // The hook's answer is ignored here, so it cannot keep the entry from being erased.
        if (hooked) commdlg::call_hook(cf.lpfnHook, hwnd, msg, wp, lp);
        open.erase(hwnd_value);
        return FALSE;
    }
    if (hooked && commdlg::call_hook(cf.lpfnHook, hwnd, msg, wp, lp)) return TRUE;
    // The hook may have destroyed the window, so the pointer is looked up again.
    if (!(dialog = User::get().window(hwnd))) return FALSE;
    if (msg == WM_PAINT) {
        paint_sample(dialog, s);
        return TRUE;
    }
    if (msg == WM_CHOOSEFONT_GETLOGFONT) {
        // Takes in what the controls show at this moment, without message boxes. Lists with
        // nothing chosen come back with the caller's own values.
        read_choice(dialog, s, false);
        const LOGFONT lf = returned_logfont(s);
        far_write(std::uint32_t(lp), &lf, sizeof lf);
        return TRUE;
    }
    if (msg != WM_COMMAND) return FALSE;
    // In 16-bit Windows WM_COMMAND has the control id in wParam and the notification code in the
    // high word of lParam.
    const WORD id = WORD(wp), code = HIWORD(lp);
    Dialog* d = dialog_of(dialog);
    switch (id) {
        case IDOK:
            // read_choice may show a message box, which lets other messages run, so the window is
            // looked up again before it is ended. A refused choice keeps the dialog open.
            if (!read_choice(dialog, s, true) || !(dialog = User::get().window(hwnd))) return TRUE;
            if ((d = dialog_of(dialog))) d->ended = true, d->result = IDOK;
            return TRUE;
        case IDCANCEL:
            if (d) d->ended = true, d->result = IDCANCEL;
            return TRUE;
        case cmb1:
        case cmb2:
        case cmb3:
        case cmb4:
            // Other notifications, such as a change of focus, leave the choice as it is.
            if (code != CBN_SELCHANGE && code != CBN_EDITCHANGE) return FALSE;
            read_choice(dialog, s, false);
            redraw_sample(dialog, s);
            return TRUE;
        case chx1:
        case chx2:
            read_choice(dialog, s, false);
            redraw_sample(dialog, s);
            return TRUE;
        case pshHelp: {
            ScopedFarPointer far(&cf, sizeof cf);
            // The record's far address goes with the help request, and choosefont_record lets the
            // trace read the record back from it.
            commdlg::send_help(cf.hwndOwner, hwnd, far.lparam(), choosefont_record);
            return TRUE;
        }
        default: return FALSE;
    }
}

}  // namespace

// The dialog as Windows 3.1 lays it out; Effects and Color only with CF_EFFECTS, Apply and Help
// only when asked for.
DialogTemplate font_template(DWORD flags) {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.x = 13, t.y = 54, t.cx = 264, t.cy = 147;
    t.caption = "Font";
    // Controls that were not asked for are still created, just without WS_VISIBLE, so their ids
    // exist for hooks.
    const DWORD shown = WS_VISIBLE, effects = (flags & CF_EFFECTS) ? WS_VISIBLE : 0;
    // CBS_SIMPLE shows an edit field above a list that stays open, so names and sizes can be typed
    // as well as picked.
    const DWORD list = shown | WS_VSCROLL | WS_TABSTOP | CBS_SIMPLE | CBS_HASSTRINGS | CBS_AUTOHSCROLL;
    t.items = {
        item("STATIC", "&Font:", stc1, shown | SS_LEFT, 6, 3, 40, 9),
        item("COMBOBOX", "", cmb1, list | CBS_SORT | WS_GROUP, 6, 13, 94, 54),
        item("STATIC", "Font St&yle:", stc2, shown | SS_LEFT, 108, 3, 44, 9),
        item("COMBOBOX", "", cmb2, list | WS_GROUP, 108, 13, 64, 54),
        item("STATIC", "&Size:", stc3, shown | SS_LEFT, 179, 3, 30, 9),
        item("COMBOBOX", "", cmb3, list | WS_GROUP, 179, 13, 32, 54),
        item("BUTTON", "OK", IDOK, shown | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 218, 6, 40, 14),
        item("BUTTON", "Cancel", IDCANCEL, shown | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 218, 23, 40, 14),
        item("BUTTON", "&Apply", psh3, ((flags & CF_APPLY) ? shown : 0) | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 218, 40, 40, 14),
        item("BUTTON", "&Help", pshHelp, ((flags & CF_SHOWHELP) ? shown : 0) | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, 218, 57, 40, 14),
        item("BUTTON", "Effects", grp1, effects | BS_GROUPBOX | WS_GROUP, 6, 72, 84, 34),
        item("BUTTON", "Stri&keout", chx1, effects | BS_AUTOCHECKBOX | WS_TABSTOP, 10, 82, 49, 10),
        item("BUTTON", "&Underline", chx2, effects | BS_AUTOCHECKBOX, 10, 94, 51, 10),
        item("STATIC", "&Color:", stc4, effects | SS_LEFT, 6, 110, 30, 9),
        item("COMBOBOX", "", cmb4, effects | CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 6, 120, 84, 100),
        item("BUTTON", "Sample", grp2, shown | BS_GROUPBOX | WS_GROUP, 98, 72, 160, 49),
        // The dialog draws the sample itself, in the chosen font, over this (hidden) place.
        item("STATIC", "", stc5, SS_CENTER | SS_NOPREFIX, 104, 81, 149, 37),
    };
    return t;
}

int run_font_dialog(FontChoiceState& s, const DialogTemplate& t, HINSTANCE instance) {
    const CHOOSEFONT& cf = *s.cf;
    add_private_messages(font_dialog_messages);
    // WM_INITDIALOG arrives while the window is being created, so the state has to be in place
    // before the call. It is cleared afterwards in case creation failed before the message came; a
    // later dialog would otherwise pick up a stale pointer.
    starting = &s;
    DialogRequest r{instance, cf.hwndOwner, win16_abi::procedure_cast<BOOL(HWND, UINT, WPARAM, LPARAM)>(&font_dialog_proc), 0, true};
    Window* w = create_dialog_from_template(t, r);
    starting = nullptr;
    int result = w ? run_dialog_box(w->handle) : -1;
    // redraw_sample leaves the last sample font behind; it is deleted here whatever the result.
    if (s.sample_font) Gdi::get().delete_object(s.sample_font);
    return result;
}

}  // namespace win16
