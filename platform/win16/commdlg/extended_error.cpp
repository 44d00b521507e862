// CommDlgExtendedError and the value behind it.
#include "extended_error.h"

#include "api_call.h"
#include "trace_format.h"

namespace win16::commdlg {

namespace {

// Written only by the task holding the turn, so the scheduler's handoff orders every access.
DWORD last_error = 0;

// Searched from the top by extended_error_name, so the order does not matter while the codes
// differ. A code with no row here is still traced, as hex.
const fmt::Name kErrorNames[] = {
    {CDERR_DIALOGFAILURE, "CDERR_DIALOGFAILURE"},
    {CDERR_STRUCTSIZE, "CDERR_STRUCTSIZE"},
    {CDERR_INITIALIZATION, "CDERR_INITIALIZATION"},
    {CDERR_NOTEMPLATE, "CDERR_NOTEMPLATE"},
    {CDERR_NOHINSTANCE, "CDERR_NOHINSTANCE"},
    {CDERR_LOADSTRFAILURE, "CDERR_LOADSTRFAILURE"},
    {CDERR_FINDRESFAILURE, "CDERR_FINDRESFAILURE"},
    {CDERR_LOADRESFAILURE, "CDERR_LOADRESFAILURE"},
    {CDERR_LOCKRESFAILURE, "CDERR_LOCKRESFAILURE"},
    {CDERR_MEMALLOCFAILURE, "CDERR_MEMALLOCFAILURE"},
    {CDERR_MEMLOCKFAILURE, "CDERR_MEMLOCKFAILURE"},
    {CDERR_NOHOOK, "CDERR_NOHOOK"},
    {CDERR_REGISTERMSGFAIL, "CDERR_REGISTERMSGFAIL"},
    {PDERR_SETUPFAILURE, "PDERR_SETUPFAILURE"},
    {PDERR_PARSEFAILURE, "PDERR_PARSEFAILURE"},
    {PDERR_RETDEFFAILURE, "PDERR_RETDEFFAILURE"},
    {PDERR_LOADDRVFAILURE, "PDERR_LOADDRVFAILURE"},
    {PDERR_GETDEVMODEFAIL, "PDERR_GETDEVMODEFAIL"},
    {PDERR_INITFAILURE, "PDERR_INITFAILURE"},
    {PDERR_NODEVICES, "PDERR_NODEVICES"},
    {PDERR_NODEFAULTPRN, "PDERR_NODEFAULTPRN"},
    {PDERR_DNDMMISMATCH, "PDERR_DNDMMISMATCH"},
    {PDERR_CREATEICFAILURE, "PDERR_CREATEICFAILURE"},
    {PDERR_PRINTERNOTFOUND, "PDERR_PRINTERNOTFOUND"},
    {CFERR_NOFONTS, "CFERR_NOFONTS"},
    {CFERR_MAXLESSTHANMIN, "CFERR_MAXLESSTHANMIN"},
    {FNERR_SUBCLASSFAILURE, "FNERR_SUBCLASSFAILURE"},
    {FNERR_INVALIDFILENAME, "FNERR_INVALIDFILENAME"},
    {FNERR_BUFFERTOOSMALL, "FNERR_BUFFERTOOSMALL"},
    {FRERR_BUFFERLENGTHZERO, "FRERR_BUFFERLENGTHZERO"},
};

}  // namespace

// Overwrites the value without a condition, so passing 0 is how an earlier failure is cleared.
void set_extended_error(DWORD code) { last_error = code; }

// Reading leaves the value in place: asking twice gives the same code until the next
// set_extended_error.
DWORD extended_error() { return last_error; }

// Zero is answered before the table is searched, so success reads as a plain "0" and not as a hex
// number.
std::string extended_error_name(DWORD code) {
    if (code == 0) return "0";
    for (const fmt::Name& n : kErrorNames)
        if (n.value == code) return n.name;
    // A code without a row falls through to its number, so the trace shows which value was set.
    return fmt::hex4(code);
}

}  // namespace win16::commdlg

DWORD WINAPI CommDlgExtendedError(void) {
    using namespace win16;
    // The function takes no arguments, so the text given for the trace is empty.
    ApiCall call("CommDlgExtendedError", [] { return std::string(); });
    // Read once into a local, so the number returned and the name traced come from the same value.
    const DWORD code = commdlg::extended_error();
    return call.returns(code, commdlg::extended_error_name(code));
}
