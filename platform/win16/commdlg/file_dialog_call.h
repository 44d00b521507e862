// The one body of GetOpenFileName and GetSaveFileName: the record checked and traced, the file
// types read, the template found, the dialog run.
#pragma once

#include <commdlg.h>

namespace win16::file_dialog {

BOOL call(const char* name, OPENFILENAME FAR* lpofn, bool save);

}  // namespace win16::file_dialog
