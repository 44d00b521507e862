#include <windows.h>

/* A multi-line edit field with its own vertical scroll bar, a list box and a drop-down combo
   box, all coloured by their parent through WM_CTLCOLOR: the fields yellow with blue text, the
   lists cyan. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

#define ID_NOTES 101
#define ID_LIST 102
#define ID_COMBO 103

HBRUSH hbrYellow, hbrCyan;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    if (!hPrevInstance) {
        wc.style = 0;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Tinted";
        RegisterClass(&wc);
    }
    hbrYellow = CreateSolidBrush(RGB(255, 255, 0));
    hbrCyan = CreateSolidBrush(RGB(0, 255, 255));
    hwnd = CreateWindow("Tinted", "Tinted", WS_OVERLAPPEDWINDOW, 0, 0, 320, 240, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    DeleteObject(hbrYellow);
    DeleteObject(hbrCyan);
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static HWND hwndNotes, hwndList, hwndCombo;
    HANDLE hInstance;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT) lParam)->hInstance;
        hwndNotes = CreateWindow("edit", "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\neight",
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                                 10, 10, 150, 60, hwnd, (HMENU) ID_NOTES, hInstance, NULL);
        hwndList = CreateWindow("listbox", "", WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY,
                                180, 10, 100, 60, hwnd, (HMENU) ID_LIST, hInstance, NULL);
        SendMessage(hwndList, LB_ADDSTRING, 0, (LONG)(LPSTR) "Red");
        SendMessage(hwndList, LB_ADDSTRING, 0, (LONG)(LPSTR) "Green");
        hwndCombo = CreateWindow("combobox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN,
                                 10, 100, 150, 100, hwnd, (HMENU) ID_COMBO, hInstance, NULL);
        SendMessage(hwndCombo, CB_ADDSTRING, 0, (LONG)(LPSTR) "Apple");
        SendMessage(hwndCombo, CB_ADDSTRING, 0, (LONG)(LPSTR) "Banana");
        SendMessage(hwndCombo, CB_ADDSTRING, 0, (LONG)(LPSTR) "Cherry");
        return 0;

    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_EDIT) {
            SetTextColor((HDC) wParam, RGB(0, 0, 255));
            SetBkColor((HDC) wParam, RGB(255, 255, 0));
            return (LONG) hbrYellow;
        }
        if (HIWORD(lParam) == CTLCOLOR_LISTBOX)
            return (LONG) hbrCyan;
        break;

    case WM_RBUTTONDOWN:
        SendMessage(hwndNotes, EM_GETFIRSTVISIBLELINE, 0, 0L);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
