// The Print Setup dialog: the default or a specific printer, the orientation with its picture,
// the paper's size and source; Options... is the printer driver's own settings.
#include "print_request.h"
#include "print_templates.h"

#include "dialog.h"
#include "dialog_manager.h"
#include "user.h"

namespace win16 {

namespace {

using namespace print_ids;

// The sheet in the Orientation group stands upright or lies on its side.
void show_orientation(HWND h, bool turned) {
    // Both buttons are set on each call, so the pair agrees when the dialog opens as well as after
    // a click.
    set_check(h, portrait, !turned);
    set_check(h, landscape, turned);
    Window* picture = box_item(h, orientation_picture);
    // A program's own template may lack the picture; the radio buttons have then been set and
    // there is nothing to move.
    if (!picture || !picture->parent) return;
    const UnitBox u = orientation_picture_box(turned);
    // A UnitBox holds a width and height, while the Box wants its right and bottom edges: turned,
    // {10, 90, 28, 20} becomes {10, 90, 38, 110} before the change to pixels.
    const Box units = dialog_units_to_pixels({u.x, u.y, u.x + u.cx, u.y + u.cy});
    // The sheet's old place is painted over as the dialog's background.
    Window* dialog = picture->parent;
    // The old place is taken before the move overwrites it. The picture's rect counts from the
    // same origin as the dialog's client box, so subtracting that corner gives client coordinates
    // for invalidate, and adding it places the new box.
    Box old = picture->rect.offset(-dialog->client.left, -dialog->client.top);
    set_window_rect(picture, units.offset(dialog->client.left, dialog->client.top));
    // The dialog is looked up again by its handle after the move, and nothing is painted over if
    // the handle no longer has a window.
    if ((dialog = User::get().window(h))) invalidate(dialog, &old, true);
}

// The list of printers can be used only while Specific Printer is chosen.
void show_printer_choice(HWND h, bool specific) {
    set_check(h, default_printer, !specific);
    set_check(h, specific_printer, specific);
    enable_item(h, printers, specific);
}

// Fills the controls from the request without changing it, so Cancel has nothing to undo. Strings
// are added to a list before one of them is selected, as a selection needs an existing entry.
void init(PrintBox& box) {
    const HWND h = box.dialog;
    const PrintRequest& r = *box.request;
    const Printer& p = r.printer;
    set_item_text(h, printer_name, "(currently " + p.device_name() + " on " + p.port_name() + ")");
    add_choice(h, printers, p.device_name() + " on " + p.port_name());
    select_choice(h, printers, 0);
    show_printer_choice(h, r.specific);
    show_orientation(h, p.setup().orientation == kLandscape);
    // Counts the position in the table, which is also the index in the list because entries are
    // added in table order; accept turns that index back into a code. A code that is not in the
    // table leaves the list with no selection.
    int at = 0;
    for (const PaperSize& paper : paper_sizes()) {
        add_choice(h, paper_size, paper.name);
        if (paper.code == p.setup().paper) select_choice(h, paper_size, at);
        ++at;
    }
    at = 0;
    for (const PaperSource& source : paper_sources()) {
        add_choice(h, paper_source, source.name);
        if (source.code == p.setup().source) select_choice(h, paper_source, at);
        ++at;
    }
    show_item(h, help, r.record.Flags & PD_SHOWHELP);
}

// Starts from a copy of the present setup, so whatever this dialog does not show keeps its value.
void accept(HWND h, PrintRequest& r) {
    PrinterSetup setup = r.printer.setup();
    setup.orientation = checked(h, landscape) ? kLandscape : kPortrait;
    const int paper = chosen(h, paper_size);
    // With no selection chosen gives CB_ERR, which is negative, and the paper stays as it was; the
    // source below is treated alike.
    if (paper >= 0 && std::size_t(paper) < paper_sizes().size()) setup.paper = paper_sizes()[std::size_t(paper)].code;
    const int source = chosen(h, paper_source);
    if (source >= 0 && std::size_t(source) < paper_sources().size())
        setup.source = paper_sources()[std::size_t(source)].code;
    r.printer.set_setup(setup);
    r.specific = checked(h, specific_printer);
}

BOOL command(PrintBox& box, WORD id, WORD code) {
    const HWND h = box.dialog;
    switch (id) {
        case IDOK:
            // The controls are read before the box ends, while they still exist.
            accept(h, *box.request);
            end_print_box(h, IDOK);
            return TRUE;
        case IDCANCEL: end_print_box(h, IDCANCEL); return TRUE;
        case help: send_help(box); return TRUE;
        case portrait:
        case landscape:
            // The comparison turns the id into the new state: landscape gives true, portrait
            // false. Other notifications from the two buttons are answered without effect.
            if (code == BN_CLICKED) show_orientation(h, id == landscape);
            return TRUE;
        case default_printer:
        case specific_printer:
            if (code == BN_CLICKED) show_printer_choice(h, id == specific_printer);
            return TRUE;
        case setup_button:
            // The PDF printer's driver has nothing to set beyond this dialog's choices.
            message_box(User::get().window(h),
                        ("The " + box.request->printer.device_name() + " prints at 300 dots per inch and has no further options.").c_str(),
                        "Options", MB_OK | MB_ICONINFORMATION);
            return TRUE;
        default: return FALSE;
    }
}

BOOL CALLBACK setup_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    return print_box_message(h, msg, wp, lp, init, command);
}

}  // namespace

// The request is changed in place, and only by accept on OK, so after IDCANCEL or -1 it still
// holds the setup it came with.
int run_setup_box(PrintRequest& request, HWND owner) {
    return run_print_dialog(request.setup_template, owner, setup_proc, &request, request.setup_hook);
}

}  // namespace win16
