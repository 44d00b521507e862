/* sulvo: the File menu prints one line of text through the common Print dialog, or ends the
   program. The window draws nothing of its own. */
#include <string.h>
#include <windows.h>
#include <commdlg.h>

#include "shell.h"

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PRINTDLG pd;
    DOCINFO di;

    switch (message) {
    case WM_COMMAND:
        switch (wParam) {
        case 1001: /* File, Print */
            /* The whole record zero bytes first (the cast: handles are small classes here). */
            memset((void*)&pd, 0, sizeof pd);
            pd.lStructSize = 52;
            pd.hwndOwner = hwnd;
            pd.Flags = PD_RETURNDC;
            if (!PrintDlg(&pd)) {
                MessageBox(hwnd, "Print attempt failed", "", MB_OKCANCEL);
                return 0;
            }
            di.cbSize = 10;
            di.lpszDocName = "TestDoc";
            di.lpszOutput = NULL;
            StartDoc(pd.hDC, &di);
            StartPage(pd.hDC);
            TextOut(pd.hDC, 600, 600, "A single line of text.", 22);
            EndPage(pd.hDC);
            EndDoc(pd.hDC);
            DeleteDC(pd.hDC);
            if (pd.hDevMode)
                GlobalFree(pd.hDevMode);
            if (pd.hDevNames)
                GlobalFree(pd.hDevNames);
            return 0;

        case 1002: /* File, Exit */
            SendMessage(hwnd, WM_CLOSE, 0, 0);
            return 0;
        }
        /* Falls through - any other command ends the program as WM_DESTROY does. */

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    (void)lpszCmdLine;
    return ShellWinMain(hInstance, hPrevInstance, nCmdShow, "sulvo", "SULVO", "Print demonstration", WNDPROC,
                        NULL, NULL);
}
