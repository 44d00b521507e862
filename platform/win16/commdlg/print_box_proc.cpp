// The Print dialog: the printer it prints on, the range (all, the selection or pages from and to),
// the quality, the copies, Print to File and Collate Copies; Setup... opens Print Setup.
#include "print_request.h"
#include "print_templates.h"

#include "dialog.h"
#include "user.h"

#include <string>
#include <utility>

namespace win16 {

namespace {

using namespace print_ids;

constexpr UINT kWarning = MB_OK | MB_ICONEXCLAMATION;

// PD_PAGENUMS wins when both flags are set, and neither flag means all. Each of the three buttons
// is set or cleared explicitly, so exactly one ends up checked.
void show_range(HWND h, DWORD flags) {
    const WORD on = (flags & PD_PAGENUMS) ? pages : (flags & PD_SELECTION) ? selection : all;
    for (WORD id : {all, selection, pages}) set_check(h, id, id == on);
}

void init(PrintBox& box) {
    const HWND h = box.dialog;
    PrintRequest& r = *box.request;
    set_item_text(h, printer_name, r.printer_line());
    show_range(h, r.flags);
    enable_item(h, selection, !(r.record.Flags & PD_NOSELECTION));
    const bool page_numbers = !(r.record.Flags & PD_NOPAGENUMS);
    for (WORD id : {pages, from, to, from_label, to_label}) enable_item(h, id, page_numbers);
    if (page_numbers) {
        set_item_text(h, from, std::to_string(r.from_page));
        set_item_text(h, to, std::to_string(r.to_page));
    }
    // Five digits are enough for 65535, the largest 16-bit page number. The limit holds for typing
    // only, so the range is still checked in read_pages.
    if (Window* c = box_item(h, from)) send_message(c, EM_LIMITTEXT, 5, 0);
    if (Window* c = box_item(h, to)) send_message(c, EM_LIMITTEXT, 5, 0);
    // The list has this one entry, the printer's own resolution, and accept does not read it back.
    add_choice(h, quality, std::to_string(r.printer.page().dots_per_inch) + " dpi");
    select_choice(h, quality, 0);
    set_item_text(h, copies, std::to_string(r.copies));
    if (Window* c = box_item(h, copies)) send_message(c, EM_LIMITTEXT, 3, 0);
    set_check(h, print_to_file, r.flags & PD_PRINTTOFILE);
    enable_item(h, print_to_file, !(r.record.Flags & PD_DISABLEPRINTTOFILE));
    show_item(h, print_to_file, !(r.record.Flags & PD_HIDEPRINTTOFILE));
    set_check(h, collate, r.flags & PD_COLLATE);
    show_item(h, help, r.record.Flags & PD_SHOWHELP);
}

// Returns false so that a failed check can end with "return warn(...)". The focus moves after the
// message box closes, which leaves the wrong value selected for retyping.
bool warn(HWND h, WORD id, const std::string& text) {
    message_box(User::get().window(h), text.c_str(), "Print", kWarning);
    focus_item(h, id);
    return false;
}

// The page numbers typed, each within the caller's range; false after saying what is wrong.
bool read_pages(HWND h, PrintRequest& r) {
    const UINT low = r.record.nMinPage, high = r.record.nMaxPage;
    const std::string range = "This value is not within the page range.\nPlease enter a number between " +
                              std::to_string(low) + " and " + std::to_string(high) + ".";
    const auto first = item_number(h, from);
    if (!first || *first < low || *first > high) return warn(h, from, range);
    const auto last = item_number(h, to);
    if (!last || *last < low || *last > high) return warn(h, to, range);
    // Both numbers have passed by now, so a refusal leaves the request's pages untouched. With 8
    // typed in from and 3 in to, from_page becomes 3 and to_page 8.
    r.from_page = UINT(std::min(*first, *last));  // a range typed backwards is the same pages
    r.to_page = UINT(std::max(*first, *last));
    return true;
}

// OK: the choices into the request, once each is sound.
bool accept(HWND h, PrintRequest& r) {
    const auto n = item_number(h, copies);
    if (!n || *n < 1 || *n > kMostCopies)
        return warn(h, copies, "The number of copies must be between 1 and " + std::to_string(kMostCopies) + ".");
    // The user's choices are cleared and built up again, while the caller's other flags stay. All
    // pages has no flag of its own: it is the absence of PD_SELECTION and PD_PAGENUMS.
    DWORD flags = r.flags & ~(PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE);
    if (checked(h, pages)) {
        // This is the last check that can fail, and r.flags and r.copies are written after it, so
        // a refused OK never leaves the request half changed.
        if (!read_pages(h, r)) return false;
        flags |= PD_PAGENUMS;
    } else if (checked(h, selection)) {
        flags |= PD_SELECTION;
    }
    if (checked(h, collate)) flags |= PD_COLLATE;
    if (checked(h, print_to_file)) flags |= PD_PRINTTOFILE;
    r.flags = flags;
    r.copies = unsigned(*n);
    return true;
}

BOOL command(PrintBox& box, WORD id, WORD code) {
    const HWND h = box.dialog;
    PrintRequest& r = *box.request;
    switch (id) {
        case IDOK:
            // When accept refuses, the dialog stays open with the focus on the field to correct.
            if (accept(h, r)) end_print_box(h, IDOK);
            return TRUE;
        case IDCANCEL: end_print_box(h, IDCANCEL); return TRUE;
        case help: send_help(box); return TRUE;
        case setup_button:
            // Print Setup works on the same request while this box stays open, so after its OK the
            // printer line is made anew from what it left there.
            if (run_setup_box(r, h) == IDOK) set_item_text(h, printer_name, r.printer_line());
            return TRUE;
        // EN_CHANGE also comes when a program sets the text. Requiring the focus to be in that
        // field keeps such changes from altering the range.
        case from:
        case to:
            // Typing a page number chooses Pages.
            if (code == EN_CHANGE && box.initialised && User::get().focus == box_item(h, id)) show_range(h, PD_PAGENUMS);
            return TRUE;
        default: return FALSE;
    }
}

// Holds no state: print_box_message finds the box by its window and calls back init or command
// above.
BOOL CALLBACK print_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return print_box_message(h, msg, wp, lp, init, command);
}

}  // namespace

// Returns the button that ended the dialog, or -1 when it could not be created. The request is
// held by pointer and must live until this returns.
int run_print_box(PrintRequest& request, HWND owner) {
    return run_print_dialog(request.print_template, owner, print_proc, &request, request.print_hook);
}

}  // namespace win16
