/* FINDER.C -- a modeless Find dialog beside the main window: the program's loop hands each
   message to IsDialogMessage first, so that the dialog's keyboard works */

#include <windows.h>
#include "finder.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export FindDlgProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
HWND hDlgFind;
char szAppName[] = "Finder";
char szFound[40];

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;
    FARPROC lpfnFind;

    hInst = hInstance;
    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);
    }
    hwnd = CreateWindow(szAppName, "Finder", WS_OVERLAPPEDWINDOW, 20, 20, 480, 320,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    lpfnFind = MakeProcInstance((FARPROC) FindDlgProc, hInst);
    hDlgFind = CreateDialog(hInst, "FindBox", hwnd, lpfnFind);
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (hDlgFind == NULL || !IsDialogMessage(hDlgFind, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    FreeProcInstance(lpfnFind);
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 8, 8, szFound, lstrlen(szFound));
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL FAR PASCAL _export FindDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    char szText[24];

    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(hDlg, IDD_UP, IDD_DOWN, IDD_DOWN);
        /* With nothing to find, Enter is Cancel. */
        SendMessage(hDlg, DM_SETDEFID, IDCANCEL, 0L);
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        case IDD_TEXT:
            if (HIWORD(lParam) == EN_CHANGE)
                SendMessage(hDlg, DM_SETDEFID, GetWindowTextLength(LOWORD(lParam)) ? IDOK : IDCANCEL, 0L);
            return TRUE;
        case IDD_UP:
        case IDD_DOWN:
            CheckRadioButton(hDlg, IDD_UP, IDD_DOWN, wParam);
            return TRUE;
        case IDOK:
            GetDlgItemText(hDlg, IDD_TEXT, szText, sizeof szText);
            wsprintf(szFound, "Find \"%s\" %s", (LPSTR) szText,
                     (LPSTR) (IsDlgButtonChecked(hDlg, IDD_UP) ? "up" : "down"));
            InvalidateRect(GetParent(hDlg), NULL, TRUE);
            /* Back to the field for the next search. */
            SendMessage(hDlg, WM_NEXTDLGCTL, GetDlgItem(hDlg, IDD_TEXT), 1L);
            return TRUE;
        case IDCANCEL:
            DestroyWindow(hDlg);
            hDlgFind = NULL;
            return TRUE;
        }
        break;
    }
    return FALSE;
}
