// GetOpenFileName: the Open dialog (see file_dialog.h).
#include <commdlg.h>

#include "file_dialog_call.h"

BOOL WINAPI GetOpenFileName(OPENFILENAME FAR* lpofn) { return win16::file_dialog::call("GetOpenFileName", lpofn, false); }
