// The style, the controls and the script of the session's page, written into every page.
#pragma once

namespace win16 {

extern const char* const kPageStyle;
extern const char* const kPageBody;
extern const char* const kPageScript;

}  // namespace win16
