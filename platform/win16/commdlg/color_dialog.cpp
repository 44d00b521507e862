// ChooseColor: the Color dialog. The basic and custom colour boxes on the left; "Define Custom
// Colors >>" opens the right half with the spectrum, the luminosity bar, the Color|Solid sample,
// the Hue/Sat/Lum and Red/Green/Blue fields and "Add to Custom Colors".
#include "color_dialog.h"

#include "api_call.h"
#include "controls/edit.h"
#include "dialog_manager.h"
#include "extended_error.h"
#include "far_pointers.h"
#include "record_size.h"
#include "template_loader.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstdlib>
#include <map>

using namespace win16;
using namespace win16::commdlg;

namespace {

// The trace shows the record behind COLOROKSTRING's lParam.
void describe_messages() {
    static bool described = false;
    if (described) return;
    described = true;
    describe_message(COLOROKSTRING, choosecolor_record);
}

constexpr WORD kPanes[] = {kBasicBoxes, kCustomBoxes, kRainbow, kLumScroll, kCurrent};
constexpr WORD kFields[] = {kHueField, kSatField, kLumField, kRedField, kGreenField, kBlueField};

// The dialogs open now (a hook may open another), by window; under 0 the one being made, which
// learns its handle at WM_INITDIALOG.
std::map<WORD, ColorDialog*>& open_dialogs() {
    static std::map<WORD, ColorDialog*> dialogs;
    return dialogs;
}

Window* item_of(Window* dialog, WORD id) {
    for (Window* c : dialog->children)
        if (c->id == id) return c;
    return nullptr;
}

// The controls of the right half: shown and reached by Tab only while the dialog is open full.
bool in_right_half(const Window* dialog, const Window* c) {
    const Window* rainbow = nullptr;
    for (const Window* k : dialog->children)
        if (k->id == kRainbow) rainbow = k;
    return rainbow && c->rect.left >= rainbow->rect.left;
}

// The fields show the colour; all but `except`, the one being typed in, which keeps what was
// typed and its caret. Their EN_CHANGE meanwhile is the dialog's own doing.
void show_fields(Window* dialog, ColorDialog& d, WORD except = 0) {
    const HWND h = dialog->handle;
    const int values[] = {d.hls.hue, d.hls.sat, d.hls.lum, GetRValue(d.current), GetGValue(d.current), GetBValue(d.current)};
    d.filling_fields = true;
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (kFields[i] == except) continue;
        if (!(dialog = User::get().window(h))) break;
        if (Window* f = item_of(dialog, kFields[i])) edit_set_text(f, std::to_string(values[i]), false);
    }
    d.filling_fields = false;
}

// "Define Custom Colors >>": the dialog at the template's full width, then the right half shown.
void open_full(Window* dialog, ColorDialog& d) {
    const HWND h = dialog->handle;
    d.full = true;
    if (dialog->rect.width() != d.full_width)
        set_window_rect(dialog, {dialog->rect.left, dialog->rect.top, dialog->rect.left + d.full_width, dialog->rect.bottom});
    if (!(dialog = User::get().window(h))) return;
    std::vector<HWND> right;
    for (Window* c : dialog->children)
        if (in_right_half(dialog, c)) right.push_back(c->handle);
    for (HWND c : right)
        if (Window* w = User::get().window(c)) {
            enable_window(w, true);
            if ((w = User::get().window(c))) show_window(w, SW_SHOWNA);
        }
    if (!(dialog = User::get().window(h))) return;
    if (Window* define = item_of(dialog, kDefineCustom)) enable_window(define, false);
    // The whole dialog is painted again: what the screen kept of the windows under the narrow
    // dialog must not show through the wide one.
    if ((dialog = User::get().window(h))) {
        invalidate(dialog, nullptr, true);
        for (Window* c : dialog->children) invalidate(c, nullptr, true);
    }
}

// The dialog cut at the spectrum's left edge, with the right half's controls hidden and disabled.
void close_half(Window* dialog) {
    const HWND h = dialog->handle;
    Window* rainbow = item_of(dialog, kRainbow);
    if (!rainbow) return;
    const int cut = rainbow->rect.left - dialog_units_to_pixels({0, 0, 4, 0}).right;
    std::vector<HWND> right;
    for (Window* c : dialog->children)
        if (in_right_half(dialog, c)) right.push_back(c->handle);
    for (HWND c : right)
        if (Window* w = User::get().window(c)) {
            show_window(w, SW_HIDE);
            if ((w = User::get().window(c))) enable_window(w, false);
        }
    if (!(dialog = User::get().window(h))) return;
    Box box = dialog->rect;
    box.right = cut + (dialog->rect.right - dialog->client.right);
    set_window_rect(dialog, box);
}

ColorDialog* from_handle(HWND h) {
    auto it = open_dialogs().find(h.value);
    return it == open_dialogs().end() ? nullptr : it->second;
}

// A field that the user typed in: its number (clamped to the field's range) makes the colour.
void field_changed(Window* dialog, ColorDialog& d, WORD id) {
    Window* f = item_of(dialog, id);
    const Edit* edit = control_of<Edit>(f);
    if (!edit) return;
    const std::string& text = edit->model().text();
    const int limit = id >= kRedField ? kRgbMax : id == kHueField ? kHlsMax - 1 : kHlsMax;
    const int v = std::clamp(int(std::strtol(text.c_str(), nullptr, 10)), 0, limit);
    Hls hls = d.hls;
    COLORREF rgb = d.current;
    switch (id) {
        case kHueField: hls.hue = v; break;
        case kSatField: hls.sat = v; break;
        case kLumField: hls.lum = v; break;
        case kRedField: rgb = RGB(v, GetGValue(rgb), GetBValue(rgb)); break;
        case kGreenField: rgb = RGB(GetRValue(rgb), v, GetBValue(rgb)); break;
        default: rgb = RGB(GetRValue(rgb), GetGValue(rgb), v); break;
    }
    if (id >= kRedField) {
        d.current = rgb;
        d.hls = hls_of(rgb);
    } else {
        d.hls = hls;
        d.current = rgb_of(hls);
    }
    const HWND h = dialog->handle;
    show_fields(dialog, d, id);
    if ((dialog = User::get().window(h)))
        for (WORD pane : {kRainbow, kLumScroll, kCurrent}) repaint_pane(dialog, pane);
}

void end(Window* dialog, int result) {
    if (Dialog* state = dialog_of(dialog)) {
        state->ended = true;
        state->result = result;
    }
}

// OK: the hook may keep the dialog open (COLOROKSTRING); else the results go into the record.
void confirm(Window* dialog, ColorDialog& d) {
    const HWND h = dialog->handle;
    CHOOSECOLOR& cc = *d.record;
    const COLORREF before = cc.rgbResult;
    cc.rgbResult = d.current;
    if (d.hook && call_hook(d.hook, h, common_message(COLOROKSTRING), 0, record_lparam(&cc))) {
        cc.rgbResult = before;
        return;
    }
    std::copy(d.custom.begin(), d.custom.end(), cc.lpCustColors);
    if ((dialog = User::get().window(h))) end(dialog, IDOK);
}

bool command(Window* dialog, ColorDialog& d, WORD id, WORD code) {
    const HWND h = dialog->handle;
    switch (id) {
        case IDOK: confirm(dialog, d); return true;
        case IDCANCEL: end(dialog, IDCANCEL); return true;
        case kHelpButton: send_help(d.record->hwndOwner, h, record_lparam(d.record), choosecolor_record); return true;
        case kDefineCustom:
            if (d.full) return true;
            open_full(dialog, d);
            if ((dialog = User::get().window(h)))
                if (Window* hue = item_of(dialog, kHueField)) set_dialog_focus(hue);
            return true;
        case kAddCustom: {
            // Into the selected custom box (the first when none is), and the next one selected.
            const int slot = std::max(d.custom_selected, 0);
            d.custom[std::size_t(slot)] = d.current;
            d.custom_selected = (slot + 1) % kCustomColors;
            repaint_pane(dialog, kCustomBoxes);
            return true;
        }
        default:
            if (code == EN_CHANGE && !d.filling_fields && std::find(std::begin(kFields), std::end(kFields), id) != std::end(kFields))
                field_changed(dialog, d, id);
            return false;
    }
}

void init(Window* dialog, ColorDialog& d) {
    const HWND h = dialog->handle;
    for (WORD pane : kPanes) subclass_control(dialog, pane, color_pane_proc);
    for (WORD field : kFields)
        if (Edit* e = control_of<Edit>(item_of(dialog, field))) e->set_limit(3);
    const DWORD flags = d.record->Flags;
    if (!(flags & CC_SHOWHELP))
        if (Window* help = item_of(dialog, kHelpButton)) show_window(help, SW_HIDE);
    if (!(dialog = User::get().window(h))) return;
    if (flags & CC_PREVENTFULLOPEN)
        if (Window* define = item_of(dialog, kDefineCustom)) enable_window(define, false);
    if (!(dialog = User::get().window(h))) return;
    d.full_width = dialog->rect.width();
    show_fields(dialog, d);
    if (!(dialog = User::get().window(h))) return;
    if (flags & CC_FULLOPEN)
        open_full(dialog, d);
    else
        close_half(dialog);
}

BOOL CALLBACK color_dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    ColorDialog* d = from_handle(msg == WM_INITDIALOG ? HWND{} : hwnd);
    if (msg == WM_INITDIALOG) {
        open_dialogs().erase(0);
        if (!d) return TRUE;
        open_dialogs()[hwnd.value] = d;
        if (Window* w = User::get().window(hwnd)) init(w, *d);
        // The hook hears WM_INITDIALOG with the record once the dialog is ready; its answer says
        // whether the first control takes the focus.
        if (!d->hook) return TRUE;
        d->hook_started = true;
        return BOOL(call_hook(d->hook, hwnd, msg, wp, record_lparam(d->record)));
    }
    if (!d) return FALSE;
    if (d->hook_started && call_hook(d->hook, hwnd, msg, wp, lp)) return TRUE;
    if (!(d = from_handle(hwnd))) return FALSE;
    Window* w = User::get().window(hwnd);
    if (!w) return FALSE;
    if (msg == WM_COMMAND) return command(w, *d, WORD(wp), HIWORD(lp));
    if (msg == common_message(SETRGBSTRING) && msg >= 0xC000) {
        d->choose(w, COLORREF(lp));
        return TRUE;
    }
    if (msg == WM_DESTROY) open_dialogs().erase(hwnd.value);
    return FALSE;
}

// The checks before anything is shown: the CDERR_ code that fails the call, or 0.
DWORD check(const CHOOSECOLOR& cc) {
    if (DWORD error = struct_size_error(cc)) return error;
    if (cc.hwndOwner && !User::get().window(cc.hwndOwner)) return CDERR_DIALOGFAILURE;
    if (!cc.lpCustColors || !writable(cc.lpCustColors, kCustomColors * sizeof(COLORREF))) return CDERR_INITIALIZATION;
    if ((cc.Flags & CC_ENABLEHOOK) && !cc.lpfnHook) return CDERR_NOHOOK;
    return 0;
}

}  // namespace

namespace win16::commdlg {

ColorDialog* color_dialog_of(const Window* w) {
    for (; w; w = w->parent)
        if (ColorDialog* d = from_handle(w->handle)) return d;
    return nullptr;
}

void ColorDialog::choose(Window* dialog, COLORREF rgb) {
    current = rgb & 0x00FFFFFF;
    hls = hls_of(current);
    const HWND h = dialog->handle;
    show_fields(dialog, *this);
    if (!(dialog = User::get().window(h))) return;
    for (WORD pane : kPanes) repaint_pane(dialog, pane);
}

void ColorDialog::choose(Window* dialog, const Hls& c) {
    hls = c;
    current = rgb_of(c);
    const HWND h = dialog->handle;
    show_fields(dialog, *this);
    if (!(dialog = User::get().window(h))) return;
    for (WORD pane : kPanes) repaint_pane(dialog, pane);
}

}  // namespace win16::commdlg

BOOL WINAPI ChooseColor(CHOOSECOLOR FAR* lpcc) {
    const bool ok = writable(lpcc, sizeof *lpcc);
    describe_messages();
    ApiCall call("ChooseColor", [&] { return ok ? choosecolor_text(*lpcc) : fmt::pointer(lpcc); });
    set_extended_error(0);
    auto fail = [&](DWORD error) {
        set_extended_error(error);
        return call.returns<BOOL>(FALSE, "0");
    };
    if (call.failing()) return fail(CDERR_DIALOGFAILURE);
    if (!ok) return fail(CDERR_INITIALIZATION);
    CHOOSECOLOR& cc = *lpcc;
    if (DWORD error = check(cc)) return fail(error);
    DWORD error = 0;
    // hInstance is the module with CC_ENABLETEMPLATE, the template's block with CC_ENABLETEMPLATEHANDLE.
    const TemplateSource source = template_source(cc.Flags, CC_ENABLETEMPLATE, CC_ENABLETEMPLATEHANDLE,
                                                  HINSTANCE(cc.hInstance.value), cc.lpTemplateName, HGLOBAL(cc.hInstance.value));
    const std::optional<DialogTemplate> t = load_template(color_template(), source, error);
    if (!t) return fail(error);

    ColorDialog d;
    d.record = &cc;
    d.hook = (cc.Flags & CC_ENABLEHOOK) ? cc.lpfnHook : nullptr;
    std::copy(cc.lpCustColors, cc.lpCustColors + kCustomColors, d.custom.begin());
    d.current = (cc.Flags & CC_RGBINIT) ? (cc.rgbResult & 0x00FFFFFF) : RGB(0, 0, 0);
    d.hls = hls_of(d.current);
    auto basic = std::find(kBasicColors.begin(), kBasicColors.end(), d.current);
    d.basic_selected = basic == kBasicColors.end() ? -1 : int(basic - kBasicColors.begin());

    open_dialogs()[0] = &d;
    DLGPROC proc = win16_abi::procedure_cast<std::remove_pointer_t<DLGPROC>>(&color_dialog_proc);
    Window* w = create_dialog_from_template(*t, {dialog_instance(source), cc.hwndOwner, proc, 0, true});
    open_dialogs().erase(0);
    if (!w) {
        for (auto it = open_dialogs().begin(); it != open_dialogs().end();)
            it = it->second == &d ? open_dialogs().erase(it) : std::next(it);
        return fail(CDERR_INITIALIZATION);
    }
    const int result = run_dialog_box(w->handle);
    for (auto it = open_dialogs().begin(); it != open_dialogs().end();)
        it = it->second == &d ? open_dialogs().erase(it) : std::next(it);
    if (result != IDOK) return call.returns<BOOL>(FALSE, "0");
    return call.returns<BOOL>(TRUE, "1", ", " + choosecolor_text(cc));
}
