/* TYPEFACE.C -- the same About box twice: once in the small font its template names, once in
   the system font; a button gives the title a larger font while the box is up, another takes it
   back to the system font. A control of the program's own keeps the font it is given. */

#include <windows.h>
#include "typeface.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export AboutDlgProc(HWND, UINT, UINT, LONG);
long FAR PASCAL _export SampleProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
HFONT hBoxFont;
char szAppName[] = "Typeface";
char *szFaces[] = { "Courier", "MS Sans Serif", "MS Serif" };
int nControls[] = { IDD_TITLE, IDD_LIST, IDD_COMBO, IDD_EDIT, IDD_CHECK, IDD_SAMPLE, IDD_LARGER, IDD_RESET, IDOK };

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
        wc.lpszMenuName = "TypefaceMenu";
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);

        /* The sample keeps its font in its window word. */
        wc.lpfnWndProc = SampleProc;
        wc.cbWndExtra = sizeof(WORD);
        wc.hIcon = NULL;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Sample";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow(szAppName, "Typeface Program", WS_OVERLAPPEDWINDOW, 20, 20, 480, 320,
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
    LOGFONT lf;

    switch (message) {
    case WM_COMMAND:
        switch (wParam) {
        case IDM_SMALL:
        case IDM_PLAIN:
            lpfnDlgProc = MakeProcInstance((FARPROC) AboutDlgProc, hInst);
            DialogBox(hInst, wParam == IDM_SMALL ? "SmallBox" : "PlainBox", hwnd, lpfnDlgProc);
            FreeProcInstance(lpfnDlgProc);
            /* The box's font went with the box. */
            if (hBoxFont)
                GetObject(hBoxFont, sizeof lf, (LPSTR) &lf);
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

BOOL FAR PASCAL _export AboutDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    static HFONT hLarger;
    char szText[32];
    RECT rc;
    int i;

    switch (message) {
    case WM_INITDIALOG:
        for (i = 0; i < 3; i++) {
            SendDlgItemMessage(hDlg, IDD_LIST, LB_ADDSTRING, 0, (LONG) (LPSTR) szFaces[i]);
            SendDlgItemMessage(hDlg, IDD_COMBO, CB_ADDSTRING, 0, (LONG) (LPSTR) szFaces[i]);
        }
        SendDlgItemMessage(hDlg, IDD_COMBO, CB_SETCURSEL, 1, 0L);
        SetDlgItemText(hDlg, IDD_EDIT, "Typed");
        /* The box's font and each control's: the template's, or NULL for the system font. */
        hBoxFont = (HFONT) SendMessage(hDlg, WM_GETFONT, 0, 0L);
        for (i = 0; i < sizeof nControls / sizeof nControls[0]; i++)
            SendDlgItemMessage(hDlg, nControls[i], WM_GETFONT, 0, 0L);
        SendDlgItemMessage(hDlg, IDD_LIST, LB_GETITEMHEIGHT, 0, 0L);
        SendDlgItemMessage(hDlg, IDD_COMBO, CB_GETITEMHEIGHT, (UINT) -1, 0L);
        /* A drop-down list's text is the item it shows. */
        SendDlgItemMessage(hDlg, IDD_COMBO, WM_GETTEXTLENGTH, 0, 0L);
        SendDlgItemMessage(hDlg, IDD_COMBO, WM_GETTEXT, sizeof szText, (LONG) (LPSTR) szText);
        /* The box's dialog units, and the system font's. */
        SetRect(&rc, 0, 0, 4, 8);
        MapDialogRect(hDlg, &rc);
        GetDialogBaseUnits();
        return TRUE;
    case WM_COMMAND:
        switch (wParam) {
        case IDD_LARGER:
            if (!hLarger)
                hLarger = CreateFont(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                                     VARIABLE_PITCH | FF_ROMAN, "MS Serif");
            SendDlgItemMessage(hDlg, IDD_TITLE, WM_SETFONT, hLarger, MAKELONG(TRUE, 0));
            SendDlgItemMessage(hDlg, IDD_TITLE, WM_GETFONT, 0, 0L);
            return TRUE;
        case IDD_RESET:
            SendDlgItemMessage(hDlg, IDD_TITLE, WM_SETFONT, NULL, MAKELONG(TRUE, 0));
            SendDlgItemMessage(hDlg, IDD_TITLE, WM_GETFONT, 0, 0L);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            EndDialog(hDlg, wParam);
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (hLarger) {
            DeleteObject(hLarger);
            hLarger = NULL;
        }
        break;
    }
    return FALSE;
}

long FAR PASCAL _export SampleProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;
    HFONT hFont, hOld;

    switch (message) {
    case WM_SETFONT:
        SetWindowWord(hwnd, 0, wParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowWord(hwnd, 0);
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        hFont = (HFONT) GetWindowWord(hwnd, 0);
        if (hFont)
            hOld = SelectObject(hdc, hFont);
        TextOut(hdc, 0, 0, "Sample", 6);
        if (hFont)
            SelectObject(hdc, hOld);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
