/* shellapi.h: the shell's registration database and dropped files, as far as programs name
   them. The session has no shell: only the constants and types are here. */
#ifndef WIN16_SHELLAPI_H
#define WIN16_SHELLAPI_H

#include "windows.h"

#define ERROR_SUCCESS 0L
#define ERROR_BADDB 1L
#define ERROR_BADKEY 2L
#define ERROR_CANTOPEN 3L
#define ERROR_CANTREAD 4L
#define ERROR_CANTWRITE 5L
#define ERROR_OUTOFMEMORY 6L
#define ERROR_INVALID_PARAMETER 7L
#define ERROR_ACCESS_DENIED 8L
#define REG_SZ 1
#define HKEY_CLASSES_ROOT 1

#ifndef RC_INVOKED
typedef DWORD HKEY;
typedef HKEY FAR* PHKEY;
typedef HANDLE HDROP;
#endif

#endif
