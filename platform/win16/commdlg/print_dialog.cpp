// PrintDlg: the Print dialog.
#include <commdlg.h>

#include "api_call.h"
#include "trace_format.h"

using namespace win16;

BOOL WINAPI PrintDlg(PRINTDLG FAR* lppd) {
    ApiCall call("PrintDlg", [&] { return lppd ? std::string("{...}") : std::string("NULL"); });
    return call.returns<BOOL>(0, "0");
}
