// The Print dialogs' records as the trace shows them: PRINTDLG by field, and the DEVMODE and
// DEVNAMES in its global blocks by field.
#pragma once

#include <commdlg.h>

#include <cstdint>
#include <string>

namespace win16 {

std::string printdlg_record(const PRINTDLG& pd);
// The record at a far address ("" when it cannot be read).
std::string printdlg_at(std::uint32_t far);
// PRINTDLG followed, for each of hDevMode and hDevNames that holds a block, by its contents:
// "{...}, hDevMode={dmDeviceName=..., ...}, hDevNames={wDriverOffset=8, ...}".
std::string printdlg_with_blocks(const PRINTDLG& pd);

}  // namespace win16
