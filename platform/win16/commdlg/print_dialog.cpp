// PrintDlg: the Print dialog (or, with PD_PRINTSETUP, Print Setup) over the installed printer.
// The record is checked first, the caller's DEVMODE and DEVNAMES read, the dialog run with the
// caller's templates and hooks; confirmed, the printer's DEVMODE and DEVNAMES go into global
// blocks, with a printer device (or information) context when asked for.
#include <commdlg.h>

#include "api_call.h"
#include "device_context.h"
#include "dialog.h"
#include "drive_map.h"
#include "extended_error.h"
#include "drivers/printer/device_records.h"
#include "drivers/printer/print_driver.h"
#include "far_pointers.h"
#include "kernel.h"
#include "print_records.h"
#include "print_request.h"
#include "print_templates.h"
#include "printing.h"
#include "record_size.h"
#include "template_loader.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>
#include <vector>

using namespace win16;

namespace {

constexpr const char* kNoPrinter =
    "No default printer. Use the Printers option in Control Panel to install and select a default printer.";

// A failure that CommDlgExtendedError explains.
struct Failure {
    DWORD code;
};

std::vector<std::uint8_t> block_bytes(HGLOBAL h) {
    GlobalMemory& memory = Kernel::get().global();
    const DWORD size = memory.size(h);
    auto* p = size ? static_cast<const std::uint8_t*>(memory.lock(h)) : nullptr;
    if (!p) throw Failure{CDERR_MEMLOCKFAILURE};
    std::vector<std::uint8_t> bytes(p, p + size);
    memory.unlock(h);
    return bytes;
}

// A template the caller names: from its resources, or the block it filled; else the box's own.
BoxTemplate caller_template(const PRINTDLG& pd, DWORD from_resource, DWORD from_block, LPCSTR name, HGLOBAL block,
                            const DialogTemplate& own) {
    DWORD error = 0;
    const commdlg::TemplateSource source = commdlg::template_source(pd.Flags, from_resource, from_block, pd.hInstance, name, block);
    auto t = commdlg::load_template(own, source, error);
    if (!t) throw Failure{error};
    return {*t, commdlg::dialog_instance(source)};
}

WINDOWPROC hook_of(const PRINTDLG& pd, DWORD flag, LPPRINTHOOKPROC hook) {
    if (!(pd.Flags & flag)) return nullptr;
    if (!hook) throw Failure{CDERR_NOHOOK};
    return win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(hook);
}

// The caller's DEVNAMES and DEVMODE, which must name the installed printer and agree.
void read_blocks(const PRINTDLG& pd, PrintRequest& r) {
    if ((pd.Flags & PD_RETURNDEFAULT) && (pd.hDevMode || pd.hDevNames)) throw Failure{PDERR_RETDEFFAILURE};
    if (pd.hDevNames) {
        const auto names = read_devnames(block_bytes(pd.hDevNames));
        if (!names) throw Failure{CDERR_INITIALIZATION};
        if (names->device != r.printer.device_name()) throw Failure{PDERR_PRINTERNOTFOUND};
        r.specific = !(names->flags & DN_DEFAULTPRN);
    }
    if (pd.hDevMode) {
        const auto mode = read_devmode(block_bytes(pd.hDevMode), r.printer.setup());
        if (!mode) throw Failure{CDERR_INITIALIZATION};
        if (mode->device_name != r.printer.device_name())
            throw Failure{DWORD(pd.hDevNames ? PDERR_DNDMMISMATCH : PDERR_PRINTERNOTFOUND)};
        r.printer.set_setup(mode->setup);
    }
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

// Where a job printed to FILE: goes: the DOS name typed in the Print To File box, as a host path.
PrintSurface::OutputPrompt file_prompt(HWND owner) {
    return [owner]() -> std::optional<std::filesystem::path> {
        for (;;) {
            const std::optional<std::string> name = ask_output_file_name(owner);
            if (!name) return std::nullopt;
            const DriveMap::Resolved where = DriveMap::get().resolve(*name);
            if (where.error == 0) return std::filesystem::path(where.host);
            const std::string text = *name + "\nThe path is not valid. Check that the drive and directory exist.";
            message_box(User::get().window(owner), text.c_str(), "Print To File", MB_OK | MB_ICONEXCLAMATION);
        }
    };
}

// What an information context draws on: nothing; it answers for the printer's page only.
class InformationSurface : public PrintSurface {
public:
    explicit InformationSurface(const Printer& printer) : page_(printer.page()) {}
    int start_doc(std::string_view, std::optional<std::string_view>) override { return error; }
    int start_page() override { return error; }
    bool text_out(int, int, std::string_view) override { return false; }
    int end_page() override { return error; }
    int end_doc() override { return error; }
    int abort() override { return error; }
    const PageGeometry& page() const override { return page_; }

private:
    PageGeometry page_;
};

// The printer context (or information context) of the chosen printer.
HDC make_context(const PrintRequest& r, const PRINTDLG& pd) {
    std::unique_ptr<PrintSurface> job;
    if (pd.Flags & PD_RETURNDC) {
        std::string why;
        job = open_print_job(r.printer, why);
        if (!job) throw Failure{PDERR_LOADDRVFAILURE};
        if (r.flags & PD_PRINTTOFILE) job->set_output_prompt(file_prompt(pd.hwndOwner));
    } else {
        job = std::make_unique<InformationSurface>(r.printer);
    }
    const HDC dc = Gdi::get().create_printer_dc(std::move(job));
    if (!dc) throw Failure{PDERR_CREATEICFAILURE};
    return dc;
}

// Runs the call; false when the user cancelled.
bool print_dialog(PRINTDLG& pd) {
    if (DWORD e = commdlg::struct_size_error(pd)) throw Failure{e};
    if (!readable_names(pd.lpPrintTemplateName, pd.lpSetupTemplateName)) throw Failure{CDERR_INITIALIZATION};
    if (pd.hwndOwner && !User::get().window(pd.hwndOwner)) throw Failure{CDERR_DIALOGFAILURE};

    const std::optional<Printer> printer = printer_settings().printer();
    if (!printer) {
        if (!(pd.Flags & PD_NOWARNING)) message_box(User::get().window(pd.hwndOwner), kNoPrinter, "Print", MB_OK | MB_ICONEXCLAMATION);
        throw Failure{PDERR_NODEFAULTPRN};
    }
    PrintRequest r{.record = pd, .printer = *printer};
    r.print_template = caller_template(pd, PD_ENABLEPRINTTEMPLATE, PD_ENABLEPRINTTEMPLATEHANDLE, pd.lpPrintTemplateName,
                                       pd.hPrintTemplate, print_template());
    r.setup_template = caller_template(pd, PD_ENABLESETUPTEMPLATE, PD_ENABLESETUPTEMPLATEHANDLE, pd.lpSetupTemplateName,
                                       pd.hSetupTemplate, print_setup_template());
    r.print_hook = hook_of(pd, PD_ENABLEPRINTHOOK, pd.lpfnPrintHook);
    r.setup_hook = hook_of(pd, PD_ENABLESETUPHOOK, pd.lpfnSetupHook);
    read_blocks(pd, r);

    // The copies are the driver's to make with PD_USEDEVMODECOPIES, else the program's.
    const bool driver_copies = pd.Flags & PD_USEDEVMODECOPIES;
    r.copies = driver_copies ? r.printer.setup().copies : std::max<unsigned>(pd.nCopies, 1);
    r.flags = pd.Flags;
    r.from_page = pd.nFromPage;
    r.to_page = pd.nToPage;

    // The hooks get the caller's record itself, for as long as the dialog is up.
    ScopedFarPointer record_far(&pd, sizeof pd);
    r.record_far = record_far.lparam();
    if (!(pd.Flags & PD_RETURNDEFAULT)) {
        const int answer = (pd.Flags & PD_PRINTSETUP) ? run_setup_box(r, pd.hwndOwner) : run_print_box(r, pd.hwndOwner);
        if (answer == -1) throw Failure{CDERR_DIALOGFAILURE};
        if (answer != IDOK) return false;
    }
    if (!(pd.Flags & PD_PRINTSETUP) && !(pd.Flags & PD_RETURNDEFAULT)) {
        PrinterSetup setup = r.printer.setup();
        setup.copies = driver_copies ? r.copies : 1;
        r.printer.set_setup(setup);
    }

    // Everything is made before the record changes, so a failure leaves the caller's record as it was.
    HDC dc;
    if (pd.Flags & (PD_RETURNDC | PD_RETURNIC)) dc = make_context(r, pd);
    GlobalMemory& memory = Kernel::get().global();
    const HGLOBAL given_mode = pd.hDevMode, given_names = pd.hDevNames;
    const HGLOBAL mode = put_block(given_mode, make_devmode(r.printer));
    const std::string port = (r.flags & PD_PRINTTOFILE) ? "FILE:" : r.printer.port_name();
    const HGLOBAL names = mode ? put_block(given_names, make_devnames(r.printer, !r.specific, port)) : HGLOBAL{};
    if (!mode || !names) {
        if (mode && mode != given_mode) memory.free(mode);
        if (dc) Gdi::get().delete_dc(dc);
        throw Failure{CDERR_MEMALLOCFAILURE};
    }
    if (given_mode && mode != given_mode) memory.free(given_mode);
    if (given_names && names != given_names) memory.free(given_names);
    pd.hDevMode = mode;
    pd.hDevNames = names;
    pd.hDC = dc;
    if (!(pd.Flags & PD_PRINTSETUP)) {
        pd.Flags = r.flags;
        pd.nFromPage = r.from_page;
        pd.nToPage = r.to_page;
        pd.nCopies = UINT(driver_copies ? 1 : r.copies);
    }
    return true;
}

}  // namespace

BOOL WINAPI PrintDlg(PRINTDLG FAR* lppd) {
    bool ok = writable(lppd, sizeof *lppd);
    ApiCall call("PrintDlg", [&] { return ok ? printdlg_with_blocks(*lppd) : fmt::pointer(lppd); });
    commdlg::set_extended_error(0);
    if (call.failing() || !ok) return call.returns<BOOL>(0, "0");
    try {
        if (!print_dialog(*lppd)) return call.returns<BOOL>(0, "0");  // cancelled: no error
    } catch (const Failure& f) {
        commdlg::set_extended_error(f.code);
        return call.returns<BOOL>(0, "0");
    }
    return call.returns<BOOL>(1, "1", ", " + printdlg_with_blocks(*lppd));
}
