// The dialog manager: dialog boxes made from templates, their controls created by class name
// through the normal window path, the dialog class's procedure (DefDlgProc), the modal loop, and
// the keyboard interface that IsDialogMessage gives a dialog.
#pragma once

#include <windows.h>

#include "dialog_template.h"
#include "drivers/display/geometry.h"

#include <string_view>
#include <vector>

namespace win16 {

struct Window;

// The name of the dialog class, registered when the session starts.
inline constexpr const char* kDialogClass = "#32770";

// Dialog units: a quarter of the font's average character width across, an eighth of its height
// down. A dialog is in the system font unless its template names another (DS_SETFONT).
struct DialogBaseUnits {
    int x, y;
};
// The system font's, which GetDialogBaseUnits gives.
DialogBaseUnits dialog_base_units();
Box dialog_units_to_pixels(const Box& units, DialogBaseUnits base = dialog_base_units());

// What the dialog manager keeps of a dialog box besides its DLGWINDOWEXTRA bytes.
struct Dialog {
    WORD default_id = 0;   // 0: none
    bool modal = false;
    bool ended = false;    // EndDialog was called
    int result = 0;
    HWND focus;            // the control that had the focus when the dialog was last active
    HFONT font;            // the template's font, the dialog's to delete; NULL: the system font
    DialogBaseUnits units = dialog_base_units();  // of its font
    std::vector<UINT> in_proc;  // the messages its dialog procedure is handling, innermost last
};

// The dialog manager's state of a window, or null for a window no template made.
Dialog* dialog_of(const Window* w);

// The font a template names and the base units it gives; without DS_SETFONT, NULL and the system
// font's units. The font is made here; the dialog deletes it as it is destroyed.
struct DialogFont {
    HFONT handle;
    DialogBaseUnits units;
};
DialogFont make_dialog_font(const DialogTemplate& t);
void delete_dialog_font(HFONT font);

struct DialogRequest {
    HINSTANCE instance;
    HWND owner;
    DLGPROC proc = nullptr;
    LPARAM param = 0;
    bool modal = false;
};
// Creates the dialog and its controls, sends WM_SETFONT and WM_INITDIALOG and shows a modeless
// dialog of WS_VISIBLE; null when the class, the menu or a control cannot be made.
Window* create_dialog_from_template(const DialogTemplate& t, const DialogRequest& r);
// Disables the owner, shows the dialog and runs its loop until EndDialog; the dialog is then
// destroyed and the owner enabled again. Returns EndDialog's result.
int run_dialog_box(HWND dialog);

// The dialog class's procedure: the dialog procedure first, then the dialog manager's defaults.
// `from_program`: DefDlgProc called by the program; for the message its dialog procedure is
// handling now that is a request for the defaults alone (the procedure is not entered again).
LRESULT default_dialog_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool from_program = false);
void register_dialog_class();
// Calls a program's dialog procedure (or a common dialog's hook) as the dialog manager does,
// traced under its exported name.
BOOL call_dialog_procedure(WINDOWPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Focus moves to a control as the dialog manager moves it: an edit control's text is selected.
void set_dialog_focus(Window* control);
// The control after (or before) `from` that Tab reaches: visible, enabled, WS_TABSTOP.
Window* next_tab_item(Window* dialog, Window* from, bool previous);
// The control after (or before) `from` within its group (WS_GROUP starts a group), wrapping.
Window* next_group_item(Window* dialog, Window* from, bool previous);
// What a predefined control of that class and style answers to WM_GETDLGCODE: which keys it takes
// for itself, and what kind of control it is to the dialog manager (DLGC_ values).
LRESULT predefined_dialog_code(std::string_view class_name, DWORD style);
// IsDialogMessage: the dialog's keyboard interface, true when the message was for the dialog
// (and has been handled or dispatched).
bool is_dialog_message(HWND dialog, const MSG& m);

}  // namespace win16
