// One PrintDlg call as its dialogs see it: the printer and its setup as the user changes them,
// the choices of the Print dialog, the templates and hooks, and the boxes that run them.
#pragma once

#include <commdlg.h>

#include "dialog_template.h"
#include "drivers/printer/printer.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace win16 {

struct Window;

// A box's template and the instance its window belongs to (the template's module, else COMMDLG's).
struct BoxTemplate {
    DialogTemplate dialog;
    HINSTANCE instance;
};

struct PrintRequest {
    const PRINTDLG& record;       // the caller's record, as it came in
    std::int32_t record_far = 0;  // its far address, which the hooks get with WM_INITDIALOG
    Printer printer;              // with the setup the dialogs change
    bool specific = false;        // Print Setup's Specific Printer rather than the default
    DWORD flags = 0;              // PD_SELECTION, PD_PAGENUMS, PD_COLLATE, PD_PRINTTOFILE as chosen
    unsigned copies = 1;          // the Copies box
    UINT from_page = 0, to_page = 0;
    BoxTemplate print_template, setup_template;
    WINDOWPROC print_hook = nullptr, setup_hook = nullptr;

    // "Default Printer (PDF Printer on PDF:)", or the printer alone when it was chosen by name.
    std::string printer_line() const;
};

// The modal dialogs over `owner`: IDOK when the user confirms, IDCANCEL, or -1 when the dialog
// could not be made. Print Setup changes only the request's printer and specific; Print changes
// the rest (and may run Print Setup).
int run_print_box(PrintRequest& request, HWND owner);
int run_setup_box(PrintRequest& request, HWND owner);
// The Print To File box: the DOS name the user typed, or nothing when cancelled.
std::optional<std::string> ask_output_file_name(HWND owner);

// What the printing boxes share: the box a dialog procedure is called for, bound to its request
// at its first message, and its hook called first for every message after WM_INITDIALOG.
struct PrintBox {
    HWND dialog;
    PrintRequest* request;
    WINDOWPROC hook;
    bool initialised = false;
};
// The box of a dialog window (binding one that is being made); null for any other window.
PrintBox* print_box_of(HWND dialog);
// Creates and runs a box of that template with that procedure; the result EndDialog gave (or -1).
int run_print_dialog(const BoxTemplate& t, HWND owner, DLGPROC proc, PrintRequest* request, WINDOWPROC hook);
// The hook's answer to the message (0 without a hook); the box may be gone afterwards.
BOOL call_print_hook(PrintBox& box, UINT msg, WPARAM wp, LPARAM lp);
void end_print_box(HWND dialog, int result);
// A printing box's dialog procedure around its own init and command: init at WM_INITDIALOG (the
// hook then answering it with the caller's record), the hook first for every later message.
BOOL print_box_message(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, void (*init)(PrintBox&),
                       BOOL (*command)(PrintBox&, WORD, WORD));
// The Help button: the owner hears HELPMSGSTRING with the dialog and the caller's record.
void send_help(const PrintBox& box);

// Control helpers over a dialog's items by id; each does nothing for an id the template lacks.
Window* box_item(HWND dialog, WORD id);
void set_item_text(HWND dialog, WORD id, std::string text);
std::string item_text(HWND dialog, WORD id);
void set_check(HWND dialog, WORD id, bool on);
bool checked(HWND dialog, WORD id);
void enable_item(HWND dialog, WORD id, bool on);
void show_item(HWND dialog, WORD id, bool on);
void add_choice(HWND dialog, WORD id, std::string text);
void select_choice(HWND dialog, WORD id, int index);
int chosen(HWND dialog, WORD id);  // CB_ERR when none
// The focus to an item, its text selected, as after a message about its value.
void focus_item(HWND dialog, WORD id);
// A number typed in an edit: digits only, with spaces around; nothing otherwise.
std::optional<unsigned long> item_number(HWND dialog, WORD id);

}  // namespace win16
