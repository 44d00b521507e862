/* PALETTE.C -- the main window's text in a colour chosen in a dialog: radio buttons for the
   colour, a check box for a border, and a swatch, a control class of the program's own that
   shows the colour it is given */

#include <windows.h>
#include "palette.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
long FAR PASCAL _export SwatchProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export ColourDlgProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
char szAppName[] = "Palette";
int nColour = IDD_RED;
BOOL bBorder = FALSE;
DWORD rgbColours[] = { RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 255) };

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
        wc.lpszMenuName = "PaletteMenu";
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);

        /* The swatch keeps the index of its colour in its window word. */
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = SwatchProc;
        wc.cbWndExtra = sizeof(WORD);
        wc.hIcon = NULL;
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Swatch";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow(szAppName, "Palette", WS_OVERLAPPEDWINDOW, 20, 20, 480, 320,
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
    HDC hdc;
    PAINTSTRUCT ps;
    static char szText[] = "Coloured text";

    switch (message) {
    case WM_COMMAND:
        if (wParam == IDM_COLOUR) {
            lpfnDlgProc = MakeProcInstance((FARPROC) ColourDlgProc, hInst);
            if (DialogBox(hInst, "ColourBox", hwnd, lpfnDlgProc))
                InvalidateRect(hwnd, NULL, TRUE);
            FreeProcInstance(lpfnDlgProc);
            return 0;
        }
        break;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        SetTextColor(hdc, rgbColours[nColour - IDD_RED]);
        TextOut(hdc, 16, 16, szText, lstrlen(szText));
        if (bBorder)
            TextOut(hdc, 16, 40, "with a border", 13);
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

/* The swatch: its colour's name, drawn in that colour. */
long FAR PASCAL _export SwatchProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static char* szNames[] = { "Red", "Green", "Blue" };
    HDC hdc;
    PAINTSTRUCT ps;
    int n;

    switch (message) {
    case WM_PAINT:
        n = GetWindowWord(hwnd, 0);
        hdc = BeginPaint(hwnd, &ps);
        SetTextColor(hdc, rgbColours[n]);
        TextOut(hdc, 4, 4, szNames[n], lstrlen(szNames[n]));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void ShowSwatch(HWND hDlg, int nChoice)
{
    HWND hwndSwatch = GetDlgItem(hDlg, IDD_SWATCH);

    SetWindowWord(hwndSwatch, 0, nChoice - IDD_RED);
    InvalidateRect(hwndSwatch, NULL, TRUE);
}

BOOL FAR PASCAL _export ColourDlgProc(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    static int nChoice;

    switch (message) {
    case WM_INITDIALOG:
        nChoice = nColour;
        CheckRadioButton(hDlg, IDD_RED, IDD_BLUE, nChoice);
        CheckDlgButton(hDlg, IDD_BORDER, bBorder);
        ShowSwatch(hDlg, nChoice);
        SetFocus(GetDlgItem(hDlg, nChoice));
        return FALSE;
    case WM_COMMAND:
        switch (wParam) {
        case IDD_RED:
        case IDD_GREEN:
        case IDD_BLUE:
            nChoice = wParam;
            ShowSwatch(hDlg, nChoice);
            return TRUE;
        case IDOK:
            nColour = nChoice;
            bBorder = IsDlgButtonChecked(hDlg, IDD_BORDER);
            EndDialog(hDlg, TRUE);
            return TRUE;
        case IDCANCEL:
            EndDialog(hDlg, FALSE);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
