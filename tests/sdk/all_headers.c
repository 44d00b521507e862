/* Every header of the SDK in one source, and the period's sizes, checked at compile time: the
   array's size is -1 when one is wrong. Compiled as each C and C++ standard, with and without
   STRICT (tests/sdk/CMakeLists.txt). */
#include <windows.h>
#include <commdlg.h>
#include <print.h>
#include <drivinit.h>
#include <shellapi.h>
#include <dde.h>
#include <ddeml.h>
#include <mmsystem.h>
#include <windowsx.h>
int check_sizes[(sizeof(BYTE) == 1 && sizeof(WORD) == 2 && sizeof(UINT) == 2 && sizeof(WPARAM) == 2 && sizeof(BOOL) == 2 &&
                 sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(LPARAM) == 4 && sizeof(LRESULT) == 4 && sizeof(HWND) == 2 &&
                 sizeof(LPSTR) == sizeof(void*) && sizeof(DDEACK) == 2 &&
                 sizeof(POINT) == 4 && sizeof(RECT) == 8 && (sizeof(long) == 4 || sizeof(void*) == 8)) ? 1 : -1];

/* A period window procedure is a WNDPROC (where long is LONG: the 32-bit build), and a dialog
   procedure goes through MakeProcInstance. */
#if defined(__SIZEOF_LONG__) && __SIZEOF_LONG__ == 4
long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam);
WNDPROC lpfnWndProc = WndProc;
#endif
BOOL FAR PASCAL _export DlgProc(HWND hwnd, UINT message, UINT wParam, LONG lParam);
void take_procedures(HINSTANCE hInstance)
{
    FARPROC lpfn = MakeProcInstance(DlgProc, hInstance);
    FreeProcInstance(lpfn);
}
