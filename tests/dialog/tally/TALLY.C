/* TALLY.C -- a program whose main window is a dialog box: the window class has the dialog's
   extra bytes and passes what it leaves to DefDlgProc, and the template names the class and
   its menu */

#include <windows.h>
#include "tally.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

char szAppName[] = "Tally";

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = DLGWINDOWEXTRA;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = COLOR_WINDOW + 1;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);
    }
    hwnd = CreateDialog(hInstance, szAppName, 0, NULL);
    ShowWindow(hwnd, nCmdShow);
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!IsDialogMessage(hwnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static long lTotal;
    BOOL bOk;
    BOOL bSigned;
    UINT n;

    switch (message) {
    case WM_COMMAND:
        if (wParam == IDD_ADD) {
            bSigned = IsDlgButtonChecked(hwnd, IDD_SIGNED);
            n = GetDlgItemInt(hwnd, IDD_NUMBER, &bOk, bSigned);
            if (bOk) {
                lTotal += bSigned ? (long) (short) n : (long) n;
                SetDlgItemInt(hwnd, IDD_TOTAL, (UINT) lTotal, TRUE);
            } else {
                SetDlgItemText(hwnd, IDD_TOTAL, "not a number");
            }
            SetDlgItemText(hwnd, IDD_NUMBER, "");
            SendDlgItemMessage(hwnd, IDD_NUMBER, WM_SETTEXT, 0, (LONG) (LPSTR) "");
            return 0;
        }
        if (wParam == IDM_CLEAR) {
            lTotal = 0;
            SetDlgItemInt(hwnd, IDD_TOTAL, 0, TRUE);
            return 0;
        }
        if (wParam == IDCANCEL) {   /* Escape, or Close on the system menu */
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefDlgProc(hwnd, message, wParam, lParam);
}
