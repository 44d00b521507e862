#include <windows.h>

/* Window data: a class with extra bytes of its own and of each window, a push button
   subclassed through GWL_WNDPROC, and the questions a program asks about its windows. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
long FAR PASCAL _export PushProc(HWND, UINT, UINT, LONG);

FARPROC lpfnOldPush;
char szBuffer[32];

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 4;
        wc.cbWndExtra = 8;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "WinData";
        RegisterClass(&wc);
    }
    if (hPrevInstance) {
        /* A second instance reads the first one's title, and is done. */
        char szTitle[64];
        hwnd = FindWindow("WinData", NULL);
        GetWindowTextLength(hwnd);
        GetWindowText(hwnd, szTitle, sizeof szTitle);
        return 0;
    }
    hwnd = CreateWindow("WinData", "Window Data", WS_OVERLAPPEDWINDOW, 40, 40, 400, 300,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* Counts the clicks on the button in its parent's word at 6, then lets the button work. */
long FAR PASCAL _export PushProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HWND hwndParent = GetParent(hwnd);

    if (message == WM_LBUTTONDOWN)
        SetWindowWord(hwndParent, 6, GetWindowWord(hwndParent, 6) + 1);
    if (message == WM_GETTEXT && wParam > 10) {
        /* The subclass gives the button a text of its own. */
        lstrcpy((LPSTR) lParam, "Subclassed");
        return 10;
    }
    return CallWindowProc(lpfnOldPush, hwnd, message, wParam, lParam);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static HWND hwndPush;
    POINT pt;
    HANDLE hInstance;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT) lParam)->hInstance;
        SetWindowWord(hwnd, 0, 0xBEEF);
        SetWindowLong(hwnd, 2, (LONG)(LPSTR) szBuffer);
        SetWindowWord(hwnd, 7, 1);
        SetClassLong(hwnd, 0, 0x12345678L);
        GetClassWord(hwnd, GCW_CBWNDEXTRA);
        hwndPush = CreateWindow("button", "Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                0, 0, 200, 100, hwnd, (HMENU) 101, hInstance, NULL);
        lpfnOldPush = (FARPROC) GetWindowLong(hwndPush, GWL_WNDPROC);
        SetWindowLong(hwndPush, GWL_WNDPROC, (LONG) MakeProcInstance((FARPROC) PushProc, hInstance));
        GetClassName(hwndPush, (LPSTR) GetWindowLong(hwnd, 2), sizeof szBuffer);
        GetDlgCtrlID(hwndPush);
        GetWindowTextLength(hwndPush);
        GetWindowText(hwndPush, szBuffer, sizeof szBuffer);
        return 0;

    case WM_RBUTTONDOWN:
        pt = MAKEPOINT(lParam);
        ChildWindowFromPoint(hwnd, pt);
        ClientToScreen(hwnd, &pt);
        WindowFromPoint(pt);
        pt.x = 0;
        pt.y = 0;
        ClientToScreen(hwndPush, &pt);
        WindowFromPoint(pt);
        ScreenToClient(hwnd, &pt);
        GetWindow(hwnd, GW_CHILD);
        IsChild(hwnd, hwndPush);
        IsChild(hwndPush, hwnd);
        FindWindow("windata", NULL);
        FindWindow(NULL, "No Such Window");
        GetTopWindow(NULL);
        GetWindowWord(hwnd, 0);
        GetWindowWord(hwnd, 6);
        GetWindowLong(hwnd, GWL_STYLE);
        GetClassLong(hwnd, 0);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
