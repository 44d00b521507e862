// GetSaveFileName: the Save As dialog, the Open dialog's template under its own caption and file
// type label, whose OK may ask before a file is replaced (see file_dialog.h).
#include <commdlg.h>

#include "file_dialog_call.h"

BOOL WINAPI GetSaveFileName(OPENFILENAME FAR* lpofn) { return win16::file_dialog::call("GetSaveFileName", lpofn, true); }
