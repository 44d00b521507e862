// The standard template of the file dialogs, in dialog units of the system font.
#include "file_dialog_template.h"

namespace win16::file_dialog {

namespace {

// Builds the dialog's template in memory: a frame of fixed size and its list of controls. This
// helper makes each control a visible child, and standard_template() supplies the class, id, style
// and place. Open and Save As share the same controls and layout, differing in the caption and the
// file type label.
DialogItemTemplate item(const char* cls, const char* text, WORD id, DWORD style, short x, short y, short cx, short cy) {
    DialogItemTemplate t;
    t.class_name = cls;
    t.text.text = text;
    t.id = id;
    t.style = WS_CHILD | WS_VISIBLE | style;
    t.x = x;
    t.y = y;
    t.cx = cx;
    t.cy = cy;
    return t;
}

}  // namespace

DialogTemplate standard_template(bool save, bool multiple) {
    DialogTemplate t;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.x = 36;
    t.y = 24;
    t.cx = 264;
    t.cy = 134;
    t.caption = save ? "Save As" : "Open";
    // The lists show their vertical bar only when their items overflow (no LBS_DISABLENOSCROLL).
    const DWORD lists = LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // A combo box's height includes its dropped list, which is why the two below are 36 and 68
    // units high.
    const DWORD drop_down = CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
    // The order is the Tab order, and a label's mnemonic moves to the next control that takes the
    // focus, so each label must stay ahead of its field. The owner-drawn lists also have the
    // HASSTRINGS style, so they keep their items' text though the dialog paints them.
    t.items = {
        item("STATIC", "File &Name:", kNameLabel, SS_LEFT, 6, 6, 76, 9),
        item("EDIT", "", kNameField, ES_AUTOHSCROLL | ES_OEMCONVERT | WS_BORDER | WS_TABSTOP, 6, 16, 90, 12),
        item("LISTBOX", "", kFileList, lists | (multiple ? LBS_EXTENDEDSEL : 0), 6, 32, 90, 68),
        item("STATIC", "&Directories:", 0xFFFF, SS_LEFT, 110, 6, 92, 9),
        item("STATIC", "", kFolderLabel, SS_LEFT | SS_NOPREFIX, 110, 18, 92, 9),
        item("LISTBOX", "", kFolderTree, lists | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 110, 32, 92, 68),
        item("STATIC", save ? "Save File as &Type:" : "List Files of &Type:", kTypeLabel, SS_LEFT, 6, 104, 90, 9),
        item("COMBOBOX", "", kTypeList, drop_down, 6, 114, 90, 36),
        item("STATIC", "Dri&ves:", kDriveLabel, SS_LEFT, 110, 104, 92, 9),
        item("COMBOBOX", "", kDriveList, drop_down | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 110, 114, 92, 68),
        item("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 6, 50, 14),
        item("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 24, 50, 14),
        item("BUTTON", "&Help", kHelp, BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 208, 46, 50, 14),
        item("BUTTON", "&Read Only", kReadOnly, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 208, 68, 50, 12),
    };
    return t;
}

}  // namespace win16::file_dialog
