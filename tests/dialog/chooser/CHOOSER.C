/* CHOOSER.C -- a colour chooser in a dialog box: a drop-down combo box of colours over the
   controls below it (its choice is shown in the label under it as it changes), a Lock button
   that disables the combo box and itself, and a More button that makes the box taller to show
   a note below the buttons. */

#include <windows.h>
#include "chooser.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export ChooseDlgProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
char szAppName[] = "Chooser";
char *szColours[] = { "Red", "Green", "Blue", "Yellow", "Cyan", "Magenta",
                      "Black", "White", "Grey", "Brown", "Orange", "Purple" };

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    hInst = hInstance;
    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
        wc.lpszMenuName = "ChooserMenu";
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);
    }
    hwnd = CreateWindow(szAppName, "Chooser", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    FARPROC lpfnDlgProc;

    switch (message) {
    case WM_COMMAND:
        switch (wParam) {
        case IDM_CHOOSE:
            lpfnDlgProc = MakeProcInstance((FARPROC) ChooseDlgProc, hInst);
            DialogBox(hInst, "ChooseBox", hwnd, lpfnDlgProc);
            FreeProcInstance(lpfnDlgProc);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL FAR PASCAL _export ChooseDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    RECT rc;
    char szText[32];
    int i;

    switch (message) {
    case WM_INITDIALOG:
        for (i = 0; i < 12; i++)
            SendDlgItemMessage(hDlg, IDD_COLOUR, CB_ADDSTRING, 0, (LONG) (LPSTR) szColours[i]);
        SendDlgItemMessage(hDlg, IDD_COLOUR, CB_SETCURSEL, 2, 0L);
        SendDlgItemMessage(hDlg, IDD_COLOUR, CB_GETLBTEXTLEN, 2, 0L);
        SendDlgItemMessage(hDlg, IDD_NAME, EM_LIMITTEXT, 20, 0L);
        SendDlgItemMessage(hDlg, IDD_BOLD, BM_SETCHECK, 1, 0L);
        SendDlgItemMessage(hDlg, IDD_PICTURE, STM_GETICON, 0, 0L);
        SetDlgItemText(hDlg, IDD_NAME, "Sky");
        return TRUE;
    case WM_CTLCOLOR:
        /* The label and the note on grey. */
        if (HIWORD(lParam) == CTLCOLOR_STATIC) {
            SetBkMode((HDC) wParam, TRANSPARENT);
            return (BOOL) GetStockObject(LTGRAY_BRUSH);
        }
        return FALSE;
    case WM_COMMAND:
        switch (wParam) {
        case IDD_COLOUR:
            if (HIWORD(lParam) == CBN_DROPDOWN)
                SendDlgItemMessage(hDlg, IDD_COLOUR, CB_GETDROPPEDCONTROLRECT, 0, (LONG) (LPRECT) &rc);
            if (HIWORD(lParam) == CBN_SELCHANGE) {
                GetDlgItemText(hDlg, IDD_COLOUR, szText, sizeof szText);
                SetDlgItemText(hDlg, IDD_SHOWN, szText);
            }
            return TRUE;
        case IDD_LOCK:
            /* Once locked, the colour stays and the button cannot be pressed again. */
            EnableWindow(GetDlgItem(hDlg, IDD_COLOUR), FALSE);
            EnableWindow((HWND) LOWORD(lParam), FALSE);
            GetFocus();
            return TRUE;
        case IDD_MORE:
            GetWindowRect(hDlg, &rc);
            MoveWindow(hDlg, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top + 40, TRUE);
            EnableWindow((HWND) LOWORD(lParam), FALSE);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            EndDialog(hDlg, wParam);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
