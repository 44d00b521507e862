#include <windows.h>

/* Places of windows: a main window with two overlapping panes and a second window of its own.
   Typed letters move, restack, hide, re-parent, enumerate, activate and minimize them. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
long FAR PASCAL _export PaneProc(HWND, UINT, UINT, LONG);
BOOL FAR PASCAL _export EnumProc(HWND, LONG);

HANDLE hInst;
HWND hwndA, hwndB, hwndOther;
int nFound;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    hInst = hInstance;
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
        wc.lpszClassName = "Places";
        RegisterClass(&wc);
        wc.lpfnWndProc = PaneProc;
        wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
        wc.lpszClassName = "Pane";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Places", "Places", WS_OVERLAPPEDWINDOW, 20, 20, 300, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

BOOL FAR PASCAL _export EnumProc(HWND hwnd, LONG lParam)
{
    nFound++;
    return lParam != 0;
}

long FAR PASCAL _export PaneProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    FARPROC lpfnEnum;

    switch (message) {
    case WM_CREATE:
        hwndA = CreateWindow("Pane", "A", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 60,
                             hwnd, (HMENU) 1, hInst, NULL);
        hwndB = CreateWindow("Pane", "B", WS_CHILD | WS_VISIBLE | WS_BORDER, 50, 30, 100, 60,
                             hwnd, (HMENU) 2, hInst, NULL);
        hwndOther = CreateWindow("Pane", "Other", WS_OVERLAPPED | WS_VISIBLE, 400, 300, 150, 100,
                                 NULL, NULL, hInst, NULL);
        return 0;

    case WM_CHAR:
        switch (wParam) {
        case 'm':
            SetWindowPos(hwndA, NULL, 120, 80, 50, 40, SWP_NOZORDER);
            MoveWindow(hwndB, 0, 0, 30, 30, FALSE);
            break;
        case 'z':
            GetTopWindow(hwnd);
            SetWindowPos(hwndB, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            GetTopWindow(hwnd);
            SetWindowPos(hwndA, hwndB, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            GetTopWindow(hwnd);
            SetWindowPos(hwndA, hwndA, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            break;
        case 'h':
            SetWindowPos(hwndA, NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
            IsWindowVisible(hwndA);
            SetWindowPos(hwndA, NULL, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
            IsWindowVisible(hwndA);
            break;
        case 'p':
            SetParent(hwndB, NULL);
            SetParent(hwnd, hwndA);
            SetParent(hwndB, hwnd);
            break;
        case 'e':
            lpfnEnum = MakeProcInstance((FARPROC) EnumProc, hInst);
            EnumChildWindows(hwnd, lpfnEnum, 1L);
            EnumWindows(lpfnEnum, 0L);
            FreeProcInstance(lpfnEnum);
            break;
        case 'a':
            SetActiveWindow(hwndOther);
            SetActiveWindow(hwndA);
            SetActiveWindow(hwnd);
            break;
        case 'i':
            OpenIcon(hwnd);
            CloseWindow(hwnd);
            IsIconic(hwnd);
            OpenIcon(hwnd);
            IsIconic(hwnd);
            break;
        }
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
