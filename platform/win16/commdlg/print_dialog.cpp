// PrintDlg: the Print dialog, a modal dialog of the system's own controls that names the printer
// the job will go to, with OK and Cancel. Confirmed, it hands the caller the printer's DEVMODE
// and DEVNAMES in global blocks and, with PD_RETURNDC, a printer device context.
#include <commdlg.h>

#include "api_call.h"
#include "device_context.h"
#include "dialog.h"
#include "extended_error.h"
#include "drivers/display/font.h"
#include "drivers/printer/device_records.h"
#include "drivers/printer/print_driver.h"
#include "far_pointers.h"
#include "kernel.h"
#include "printing.h"
#include "screen.h"
#include "trace_format.h"
#include "user.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace win16;

namespace {

// The record's size in the 16-bit layout; any other lStructSize fails the call.
constexpr DWORD kPrintDlgSize = 52;

constexpr fmt::Name kFlagNames[] = {
    {PD_SELECTION, "PD_SELECTION"},
    {PD_PAGENUMS, "PD_PAGENUMS"},
    {PD_NOSELECTION, "PD_NOSELECTION"},
    {PD_NOPAGENUMS, "PD_NOPAGENUMS"},
    {PD_COLLATE, "PD_COLLATE"},
    {PD_PRINTTOFILE, "PD_PRINTTOFILE"},
    {PD_PRINTSETUP, "PD_PRINTSETUP"},
    {PD_NOWARNING, "PD_NOWARNING"},
    {PD_RETURNDC, "PD_RETURNDC"},
    {PD_RETURNIC, "PD_RETURNIC"},
    {PD_RETURNDEFAULT, "PD_RETURNDEFAULT"},
    {PD_SHOWHELP, "PD_SHOWHELP"},
    {PD_ENABLEPRINTHOOK, "PD_ENABLEPRINTHOOK"},
    {PD_ENABLESETUPHOOK, "PD_ENABLESETUPHOOK"},
    {PD_ENABLEPRINTTEMPLATE, "PD_ENABLEPRINTTEMPLATE"},
    {PD_ENABLESETUPTEMPLATE, "PD_ENABLESETUPTEMPLATE"},
    {PD_ENABLEPRINTTEMPLATEHANDLE, "PD_ENABLEPRINTTEMPLATEHANDLE"},
    {PD_ENABLESETUPTEMPLATEHANDLE, "PD_ENABLESETUPTEMPLATEHANDLE"},
    {PD_USEDEVMODECOPIES, "PD_USEDEVMODECOPIES"},
    {PD_DISABLEPRINTTOFILE, "PD_DISABLEPRINTTOFILE"},
    {PD_HIDEPRINTTOFILE, "PD_HIDEPRINTTOFILE"},
};

// Dialog templates cannot be loaded in this session, so asking for one fails the call.
constexpr DWORD kTemplateFlags = PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE | PD_ENABLEPRINTTEMPLATEHANDLE |
                                 PD_ENABLESETUPTEMPLATEHANDLE;

template <class Hook>
std::string hook(Hook h) {
    return h ? std::string("<hook>") : std::string("NULL");
}

std::string printdlg(const PRINTDLG& pd) {
    using namespace fmt;
    return "{lStructSize=" + integer(long(pd.lStructSize)) + ", hwndOwner=" + handle(pd.hwndOwner) +
           ", hDevMode=" + handle(pd.hDevMode) + ", hDevNames=" + handle(pd.hDevNames) + ", hDC=" + handle(pd.hDC) +
           ", Flags=" + flags(pd.Flags, kFlagNames) + ", nFromPage=" + integer(pd.nFromPage) +
           ", nToPage=" + integer(pd.nToPage) + ", nMinPage=" + integer(pd.nMinPage) +
           ", nMaxPage=" + integer(pd.nMaxPage) + ", nCopies=" + integer(pd.nCopies) +
           ", hInstance=" + handle(pd.hInstance) + ", lCustData=" + lparam(pd.lCustData) +
           ", lpfnPrintHook=" + hook(pd.lpfnPrintHook) + ", lpfnSetupHook=" + hook(pd.lpfnSetupHook) +
           ", lpPrintTemplateName=" + resource(pd.lpPrintTemplateName, {}) +
           ", lpSetupTemplateName=" + resource(pd.lpSetupTemplateName, {}) +
           ", hPrintTemplate=" + handle(pd.hPrintTemplate) + ", hSetupTemplate=" + handle(pd.hSetupTemplate) + "}";
}

// OK and Cancel (and closing) end the dialog through the dialog's own handling.
class PrintDialogHandler : public DialogHandler {
public:
    bool command(Window*, WORD, WORD) override { return false; }
};

// Shows the dialog over its owner; true when the user confirms it.
bool confirm(Window* owner, const Printer& printer, bool setup) {
    const Font& font = Screen::get().system_font();
    const Box screen = Screen::get().box();
    const std::string line = "Printer: " + printer.device_name() + " on " + printer.port_name();
    const int margin = 12, gap = 8, button_w = 72, button_h = 24;
    const int text_w = std::min(font.text_width(line), screen.width() / 2);
    const int client_w = margin + text_w + 2 * margin + button_w + margin;
    const int client_h = margin + button_h + gap + button_h + margin;
    const int left = std::max(0, (screen.width() - client_w) / 2);
    const int top = std::max(0, (screen.height() - client_h) / 2);

    PrintDialogHandler handler;
    Window* dialog = create_dialog(owner, setup ? "Print Setup" : "Print",
                                   {left, top, left + client_w, top + client_h}, &handler);
    if (!dialog) return false;
    const int text_top = margin + (button_h - font.height()) / 2;
    add_control(dialog, "STATIC", line, SS_LEFT | SS_NOPREFIX, {margin, text_top, margin + text_w, text_top + font.height()},
                0xFFFF);
    const int button_x = client_w - margin - button_w;
    add_control(dialog, "BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP,
                {button_x, margin, button_x + button_w, margin + button_h}, IDOK);
    add_control(dialog, "BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                {button_x, margin + button_h + gap, button_x + button_w, margin + 2 * button_h + gap}, IDCANCEL);
    return run_modal(dialog) == IDOK;
}

// The record's bytes in a global block: the caller's own block when it holds them, else a new one
// (which replaces the caller's, as a reallocation would move it). Null when memory runs out.
HGLOBAL put_block(HGLOBAL given, const std::vector<std::uint8_t>& bytes) {
    GlobalMemory& memory = Kernel::get().global();
    HGLOBAL h = given;
    if (!h || memory.size(h) < bytes.size()) {
        h = memory.alloc(GMEM_MOVEABLE, DWORD(bytes.size()));
        if (!h) return nullptr;
    }
    void* p = memory.lock(h);
    std::memcpy(p, bytes.data(), bytes.size());
    memory.unlock(h);
    return h;
}

// The checks of the record before anything is shown: false fails the call.
bool acceptable(const PRINTDLG& pd) {
    if (pd.lStructSize != kPrintDlgSize) return false;
    if (!readable_names(pd.lpPrintTemplateName, pd.lpSetupTemplateName)) return false;
    if (pd.hwndOwner && !User::get().window(pd.hwndOwner)) return false;
    if (pd.Flags & kTemplateFlags) return false;
    if ((pd.Flags & PD_ENABLEPRINTHOOK) && !pd.lpfnPrintHook) return false;
    if ((pd.Flags & PD_ENABLESETUPHOOK) && !pd.lpfnSetupHook) return false;
    // Blocks the caller hands in must be its own live blocks; PD_RETURNDEFAULT takes none.
    GlobalMemory& memory = Kernel::get().global();
    if ((pd.Flags & PD_RETURNDEFAULT) && (pd.hDevMode || pd.hDevNames)) return false;
    if (pd.hDevMode && memory.size(pd.hDevMode) == 0) return false;
    if (pd.hDevNames && memory.size(pd.hDevNames) == 0) return false;
    return true;
}

}  // namespace

BOOL WINAPI PrintDlg(PRINTDLG FAR* lppd) {
    bool ok = writable(lppd, sizeof *lppd);
    ApiCall call("PrintDlg", [&] { return ok ? printdlg(*lppd) : fmt::pointer(lppd); });
    commdlg::set_extended_error(0);
    if (call.failing() || !ok || !acceptable(*lppd)) {
        if (ok && lppd->lStructSize != kPrintDlgSize) commdlg::set_extended_error(CDERR_STRUCTSIZE);
        return call.returns<BOOL>(0, "0");
    }
    PRINTDLG& pd = *lppd;
    const std::optional<Printer> printer = printer_settings().printer();
    if (!printer) {
        commdlg::set_extended_error(PDERR_NODEFAULTPRN);
        return call.returns<BOOL>(0, "0");  // no printer installed
    }
    if (!(pd.Flags & PD_RETURNDEFAULT) && !confirm(User::get().window(pd.hwndOwner), *printer, pd.Flags & PD_PRINTSETUP))
        return call.returns<BOOL>(0, "0");

    // Everything is made before the record changes, so a failure leaves the caller's record as it was.
    GlobalMemory& memory = Kernel::get().global();
    HDC dc;
    if (pd.Flags & (PD_RETURNDC | PD_RETURNIC)) {
        std::string why;
        std::unique_ptr<PrintSurface> job = open_print_job(*printer, why);
        dc = job ? Gdi::get().create_printer_dc(std::move(job)) : HDC{};
        if (!dc) return call.returns<BOOL>(0, "0");
    }
    const HGLOBAL given_mode = pd.hDevMode, given_names = pd.hDevNames;
    const HGLOBAL mode = put_block(given_mode, make_devmode(*printer));
    const HGLOBAL names = mode ? put_block(given_names, make_devnames(*printer)) : HGLOBAL{};
    if (!mode || !names) {
        if (mode && mode != given_mode) memory.free(mode);
        if (dc) Gdi::get().delete_dc(dc);
        return call.returns<BOOL>(0, "0");
    }
    if (given_mode && mode != given_mode) memory.free(given_mode);
    if (given_names && names != given_names) memory.free(given_names);
    pd.hDevMode = mode;
    pd.hDevNames = names;
    pd.hDC = dc;
    pd.nCopies = 1;  // the dialog prints one copy
    return call.returns<BOOL>(1, "1", ", " + printdlg(pd));
}
