// GDI's entry points as C declares them, with handles as 16-bit integers: each is a thunk onto
// the typed definition of the same name (see win16abi.h for why a handle never crosses as a
// structure).
#define WIN16_DEFINE_GDI
#include <windows.h>
