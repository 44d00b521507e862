// The one body of GetOpenFileName and GetSaveFileName: the record checked and traced, the file
// types read, the template found, the dialog run.
#pragma once

#include <commdlg.h>

#include <cstdint>
#include <string>

namespace win16::file_dialog {

BOOL call(const char* name, OPENFILENAME FAR* lpofn, bool save);

// The record as the trace shows it, read at a far address ("" when it cannot be read).
std::string openfilename_record(std::uint32_t far);

}  // namespace win16::file_dialog
