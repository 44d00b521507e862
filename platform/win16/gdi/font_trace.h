// How the trace shows the font records: LOGFONT and TEXTMETRIC by field.
#pragma once

#include <windows.h>

#include <string>

namespace win16::fmt {

// lfHeight, lfWidth, lfWeight and lfFaceName always; the other fields where they are not 0.
std::string logfont(const LOGFONT& lf);
// The sizes, weight, pitch and character set always; the styles and overhang where a font has them.
std::string textmetric(const TEXTMETRIC& tm);

}  // namespace win16::fmt
