// GDI's printing entry points on a printer device context: the job calls, and DeleteDC, which
// releases a printer context or one the program made (a window's go back with ReleaseDC or EndPaint).
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "trace_format.h"
#include "win16_record_size.h"

using namespace win16;

// The 16-bit layout's size of DOCINFO: a short and two far pointers.
template <>
struct win16::Win16Size<DOCINFO> {
    static constexpr DWORD value = 10;
};

namespace {

// The job of a printer context; null for a bad handle or a display context.
PrintSurface* job_of(HDC hdc) {
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (!dc || dc->kind() != DeviceContext::Kind::Printer) return nullptr;
    return dc->job.get();
}

std::string docinfo(const DOCINFO& di) {
    return "{cbSize=" + fmt::integer(di.cbSize) + ", lpszDocName=" + fmt::string(di.lpszDocName) +
           ", lpszOutput=" + fmt::string(di.lpszOutput) + "}";
}

// StartPage, EndPage, EndDoc and AbortDoc: one job step, SP_ERROR for a context that has no job.
template <class Step>
int job_step(const char* name, HDC hdc, Step step) {
    ApiCall call(name, [&] { return fmt::handle(hdc); });
    PrintSurface* job = job_of(hdc);
    if (call.failing() || !job) return call.returns(SP_ERROR, fmt::integer(SP_ERROR));
    const int r = step(*job);
    return call.returns(r, fmt::integer(r));
}

}  // namespace

int WINAPI StartDoc(HDC hdc, const DOCINFO* lpdi) {
    bool ok = readable(lpdi, sizeof *lpdi);
    ApiCall call("StartDoc", [&] { return fmt::handle(hdc) + ", " + (ok ? docinfo(*lpdi) : fmt::pointer(lpdi)); });
    PrintSurface* job = job_of(hdc);
    if (call.failing() || !job || !ok || !is_record_size<DOCINFO>(DWORD(lpdi->cbSize)) ||
        !readable_names(lpdi->lpszDocName, lpdi->lpszOutput))
        return call.returns(SP_ERROR, fmt::integer(SP_ERROR));
    std::optional<std::string_view> output;
    if (lpdi->lpszOutput) output = lpdi->lpszOutput;
    const int r = job->start_doc(lpdi->lpszDocName ? lpdi->lpszDocName : "", output);
    return call.returns(r, fmt::integer(r));
}

int WINAPI StartPage(HDC hdc) { return job_step("StartPage", hdc, [](PrintSurface& j) { return j.start_page(); }); }

int WINAPI EndPage(HDC hdc) { return job_step("EndPage", hdc, [](PrintSurface& j) { return j.end_page(); }); }

int WINAPI EndDoc(HDC hdc) { return job_step("EndDoc", hdc, [](PrintSurface& j) { return j.end_doc(); }); }

int WINAPI AbortDoc(HDC hdc) { return job_step("AbortDoc", hdc, [](PrintSurface& j) { return j.abort(); }); }

BOOL WINAPI DeleteDC(HDC hdc) {
    ApiCall call("DeleteDC", [&] { return fmt::handle(hdc); });
    // Printer contexts and those the program made (CreateDC, CreateIC, CreateCompatibleDC); a
    // window's context goes back with ReleaseDC.
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || (!job_of(hdc) && !dc->created)) return call.returns<BOOL>(0, "0");
    // A printer context's job goes with it: a job that never reached EndDoc leaves no file.
    Gdi::get().delete_dc(hdc);
    return call.returns<BOOL>(1, "1");
}
