// The Open and Save As dialogs' template, as Windows 3.1 lays it out (dialog units), and the ids
// of their controls, which hooks and a program's own templates rely on.
#pragma once

#include <windows.h>

#include "dialog_template.h"

namespace win16::file_dialog {

inline constexpr WORD kReadOnly = 0x0410;      // chx1
inline constexpr WORD kHelp = 0x040E;          // pshHelp
inline constexpr WORD kFolderLabel = 0x0440;   // stc1: the current folder
inline constexpr WORD kTypeLabel = 0x0441;     // stc2
inline constexpr WORD kNameLabel = 0x0442;     // stc3
inline constexpr WORD kDriveLabel = 0x0443;    // stc4
inline constexpr WORD kFileList = 0x0460;      // lst1
inline constexpr WORD kFolderTree = 0x0461;    // lst2
inline constexpr WORD kTypeList = 0x0470;      // cmb1
inline constexpr WORD kDriveList = 0x0471;     // cmb2
inline constexpr WORD kNameField = 0x0480;     // edt1

// The session's own template: Open's, or Save As's (its caption and its file type label).
// `multiple`: the file list takes several files (OFN_ALLOWMULTISELECT).
DialogTemplate standard_template(bool save, bool multiple);

}  // namespace win16::file_dialog
