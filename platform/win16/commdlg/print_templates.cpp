// The layouts of the printing dialogs, in dialog units of the system font: the printer's name
// along the top, the choices in groups below it, and the push buttons in a column on the right.
#include "print_templates.h"

namespace win16 {

namespace {

using namespace print_ids;

// There is no DS_SETFONT, so the box uses the system font; adding a font would change the size of
// every dialog unit below.
constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// WS_GROUP on a label also ends the group before it, which keeps the arrow keys from running on
// out of a set of radio buttons.
constexpr DWORD kLabel = SS_LEFT | WS_GROUP;
constexpr DWORD kEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP;
// There is no CBS_SORT: the setup dialog takes an entry's index as its place in the paper tables,
// which sorting would break.
constexpr DWORD kDropDown = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP;

// Adds the child and visible styles that all items share, so callers pass only what differs. The
// numbers are narrowed to 16 bits, as the template's fields are.
DialogItemTemplate item(const char* class_name, const char* text, WORD id, DWORD style, int x, int y, int cx, int cy) {
    DialogItemTemplate i;
    i.class_name = class_name;
    i.text.text = text;
    i.id = id;
    i.style = style | WS_CHILD | WS_VISIBLE;
    i.x = std::int16_t(x);
    i.y = std::int16_t(y);
    i.cx = std::int16_t(cx);
    i.cy = std::int16_t(cy);
    return i;
}

DialogTemplate box(const char* caption, int cx, int cy) {
    DialogTemplate t;
    t.style = kBoxStyle;
    t.x = 36;
    t.y = 24;
    t.cx = std::int16_t(cx);
    t.cy = std::int16_t(cy);
    t.caption = caption;
    return t;
}

// OK, Cancel, the dialog's own button and Help, from the top of the right-hand column.
void buttons(DialogTemplate& t, int x, const char* own) {
    // The buttons are 14 units high and 18 apart, which leaves a gap of 4: 6, 24, 42, 60.
    t.items.push_back(item("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, x, 6, 52, 14));
    t.items.push_back(item("BUTTON", "Cancel", IDCANCEL, kPush, x, 24, 52, 14));
    // The dialog's own button has the same id whatever its text, so Setup... and Options... both
    // arrive as setup_button.
    t.items.push_back(item("BUTTON", own, setup_button, kPush, x, 42, 52, 14));
    t.items.push_back(item("BUTTON", "&Help", help, kPush, x, 60, 52, 14));
}

}  // namespace

// The order of the items is the order in which Tab visits them, and a label must stand directly
// before its control, since its underlined letter moves the focus to the next control that can
// take it.
DialogTemplate print_template() {
    DialogTemplate t = box("Print", 268, 128);
    auto& i = t.items;
    i.push_back(item("STATIC", "Printer:", printer_label, kLabel, 6, 6, 32, 8));
    // SS_NOPREFIX shows an ampersand in a printer's name as it is instead of underlining the
    // letter after it.
    i.push_back(item("STATIC", "", printer_name, SS_LEFT | SS_NOPREFIX, 40, 6, 160, 8));
    i.push_back(item("BUTTON", "Print Range", range_group, BS_GROUPBOX | WS_GROUP, 6, 20, 150, 66));
    // Only the first radio button has WS_GROUP; Selection and Pages join its group, which ends at
    // the From label. Choosing one clears the others only within that group.
    i.push_back(item("BUTTON", "&All", all, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 32, 72, 12));
    i.push_back(item("BUTTON", "S&election", selection, BS_AUTORADIOBUTTON, 14, 44, 72, 12));
    i.push_back(item("BUTTON", "&Pages", pages, BS_AUTORADIOBUTTON, 14, 56, 72, 12));
    i.push_back(item("STATIC", "&From:", from_label, SS_RIGHT | WS_GROUP, 14, 72, 24, 8));
    i.push_back(item("EDIT", "", from, kEdit, 40, 70, 32, 12));
    i.push_back(item("STATIC", "&To:", to_label, SS_RIGHT | WS_GROUP, 78, 72, 16, 8));
    i.push_back(item("EDIT", "", to, kEdit, 96, 70, 32, 12));
    i.push_back(item("STATIC", "Print &Quality:", quality_label, kLabel, 6, 94, 60, 8));
    // A combo box's height includes its dropped list, so 40 is not the height of the closed
    // control.
    i.push_back(item("COMBOBOX", "", quality, kDropDown, 68, 92, 88, 40));
    i.push_back(item("STATIC", "&Copies:", copies_label, kLabel, 166, 94, 32, 8));
    i.push_back(item("EDIT", "1", copies, kEdit, 200, 92, 24, 12));
    i.push_back(item("BUTTON", "Print to Fi&le", print_to_file, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 6, 110, 88, 12));
    i.push_back(item("BUTTON", "Collate Cop&ies", collate, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 166, 110, 96, 12));
    // At 210 and 52 wide the column ends at 262, which leaves a margin of 6 in the box's 268.
    buttons(t, 210, "&Setup...");
    return t;
}

// Several ids are those of the Print dialog with another meaning here, such as range_group for
// Orientation and from_label for the paper's size.
DialogTemplate print_setup_template() {
    DialogTemplate t = box("Print Setup", 268, 126);
    auto& i = t.items;
    i.push_back(item("BUTTON", "Printer", printer_group, BS_GROUPBOX | WS_GROUP, 6, 4, 198, 64));
    i.push_back(item("BUTTON", "&Default Printer", default_printer, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 12, 16, 120, 12));
    // This text has no WS_GROUP, unlike kLabel, because it stands between the two printer buttons:
    // a new group here would part them, and choosing one would no longer clear the other.
    i.push_back(item("STATIC", "", printer_name, SS_LEFT | SS_NOPREFIX, 24, 29, 176, 8));
    i.push_back(item("BUTTON", "Specific &Printer:", specific_printer, BS_AUTORADIOBUTTON, 12, 40, 120, 12));
    i.push_back(item("COMBOBOX", "", printers, kDropDown, 24, 52, 176, 40));
    i.push_back(item("BUTTON", "Orientation", range_group, BS_GROUPBOX | WS_GROUP, 6, 72, 96, 48));
    // The sheet starts upright; show_orientation moves it by the same function once the request's
    // orientation is known.
    const UnitBox pic = orientation_picture_box(false);
    i.push_back(item("STATIC", "", orientation_picture, SS_BLACKFRAME, pic.x, pic.y, pic.cx, pic.cy));
    i.push_back(item("BUTTON", "Po&rtrait", portrait, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 40, 84, 58, 12));
    i.push_back(item("BUTTON", "&Landscape", landscape, BS_AUTORADIOBUTTON, 40, 100, 58, 12));
    i.push_back(item("BUTTON", "Paper", paper_group, BS_GROUPBOX | WS_GROUP, 106, 72, 156, 48));
    i.push_back(item("STATIC", "Si&ze:", from_label, kLabel, 112, 86, 28, 8));
    // The list may drop past the dialog's lower edge (84 + 80 is 164, and the box is 126 high), as
    // it is not clipped to the dialog.
    i.push_back(item("COMBOBOX", "", paper_size, kDropDown, 142, 84, 116, 80));
    i.push_back(item("STATIC", "&Source:", to_label, kLabel, 112, 102, 28, 8));
    i.push_back(item("COMBOBOX", "", paper_source, kDropDown, 142, 100, 116, 48));
    buttons(t, 210, "&Options...");
    return t;
}

// OK and Cancel are added here rather than by buttons, which would also bring Help and a button of
// the dialog's own. The column again ends 6 short of the edge: 142 + 52 is 194 of 200.
DialogTemplate print_to_file_template() {
    DialogTemplate t = box("Print To File", 200, 48);
    auto& i = t.items;
    i.push_back(item("STATIC", "&Output File Name:", printer_name, kLabel, 6, 8, 80, 8));
    i.push_back(item("EDIT", "", file_name, kEdit, 6, 20, 128, 12));
    i.push_back(item("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 142, 6, 52, 14));
    i.push_back(item("BUTTON", "Cancel", IDCANCEL, kPush, 142, 24, 52, 14));
    return t;
}

// Both shapes are centred on x = 24 (10 + 14 and 14 + 10), and the wider one ends at 38, just
// short of the radio buttons at 40.
UnitBox orientation_picture_box(bool turned) {
    // A sheet of paper in proportion, centred left of the radio buttons.
    return turned ? UnitBox{10, 90, 28, 20} : UnitBox{14, 84, 20, 28};
}

}  // namespace win16
