/* ABOUT.C -- an About box from the program's resources, and a greeting whose template the
   program builds in a global block and hands to DialogBoxIndirectParam with a number to show */

#include <windows.h>
#include "about.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export AboutDlgProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export GreetingDlgProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
char szAppName[] = "About";

/* The greeting: a caption, one static text and an OK button, in dialog units. */
BYTE FAR* PutWord(BYTE FAR* p, WORD w)
{
    *p++ = LOBYTE(w);
    *p++ = HIBYTE(w);
    return p;
}

BYTE FAR* PutString(BYTE FAR* p, LPCSTR lpsz)
{
    lstrcpy((LPSTR) p, lpsz);
    return p + lstrlen(lpsz) + 1;
}

BYTE FAR* PutItem(BYTE FAR* p, int x, int y, int cx, int cy, WORD id, DWORD style, BYTE cls, LPCSTR lpszText)
{
    p = PutWord(p, x);
    p = PutWord(p, y);
    p = PutWord(p, cx);
    p = PutWord(p, cy);
    p = PutWord(p, id);
    p = PutWord(p, LOWORD(style));
    p = PutWord(p, HIWORD(style));
    *p++ = cls;
    p = PutString(p, lpszText);
    *p++ = 0;                       /* no creation data */
    return p;
}

HANDLE MakeGreeting(void)
{
    HANDLE hTemplate;
    BYTE FAR* p;
    DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

    hTemplate = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 256);
    if (!hTemplate)
        return NULL;
    p = (BYTE FAR*) GlobalLock(hTemplate);
    p = PutWord(p, LOWORD(dwStyle));
    p = PutWord(p, HIWORD(dwStyle));
    *p++ = 2;                       /* two controls */
    p = PutWord(p, 40);
    p = PutWord(p, 30);
    p = PutWord(p, 120);
    p = PutWord(p, 50);
    *p++ = 0;                       /* no menu */
    *p++ = 0;                       /* the dialog class */
    p = PutString(p, "Greeting");
    p = PutItem(p, 0, 8, 120, 8, IDD_NAME, WS_CHILD | WS_VISIBLE | SS_CENTER, 0x82, "");
    p = PutItem(p, 40, 28, 40, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0x80, "OK");
    GlobalUnlock(hTemplate);
    return hTemplate;
}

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
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = "AboutMenu";
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);
    }
    hwnd = CreateWindow(szAppName, "About Box Program", WS_OVERLAPPEDWINDOW, 20, 20, 480, 320,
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
    static int nAnswer;
    FARPROC lpfnDlgProc;
    HANDLE hTemplate;
    char szLine[40];
    HDC hdc;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_CREATE:
        /* A template the program does not have: DialogBox gives -1. */
        nAnswer = DialogBox(hInst, "Missing", hwnd, NULL);
        return 0;
    case WM_COMMAND:
        switch (wParam) {
        case IDM_ABOUT:
            lpfnDlgProc = MakeProcInstance((FARPROC) AboutDlgProc, hInst);
            nAnswer = DialogBox(hInst, "AboutBox", hwnd, lpfnDlgProc);
            FreeProcInstance(lpfnDlgProc);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_GREETING:
            hTemplate = MakeGreeting();
            lpfnDlgProc = MakeProcInstance((FARPROC) GreetingDlgProc, hInst);
            nAnswer = DialogBoxIndirectParam(hInst, hTemplate, hwnd, lpfnDlgProc, 42L);
            FreeProcInstance(lpfnDlgProc);
            GlobalFree(hTemplate);
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;
        }
        break;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 8, 8, szLine, wsprintf(szLine, "The last box gave %d", nAnswer));
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL FAR PASCAL _export AboutDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_ERASEBKGND:
        /* A slip of the kind the period warned of: DefDlgProc called from a dialog procedure
           (which would call the procedure again). The session gives the defaults instead. */
        SetWindowLong(hDlg, DWL_MSGRESULT, DefDlgProc(hDlg, message, wParam, lParam));
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, wParam == IDOK ? 7 : 8);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

/* The greeting's number comes in WM_INITDIALOG's lParam. */
BOOL FAR PASCAL _export GreetingDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    RECT rc;
    DWORD dwUnits;

    switch (message) {
    case WM_INITDIALOG:
        SetDlgItemInt(hDlg, IDD_NAME, (UINT) lParam, FALSE);
        /* The template's size in pixels, as the dialog's units make it. */
        dwUnits = GetDialogBaseUnits();
        SetRect(&rc, 0, 0, 120, 50);
        MapDialogRect(hDlg, &rc);
        return dwUnits != 0;
    case WM_COMMAND:
        if (wParam == IDOK || wParam == IDCANCEL) {
            EndDialog(hDlg, wParam);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
