// COMMDLG's entry points that take or give handles, as C declares them with handles as 16-bit
// integers: each is a thunk onto the typed definition of the same name (see win16abi.h).
#define WIN16_DEFINE_COMMDLG
#include <commdlg.h>
