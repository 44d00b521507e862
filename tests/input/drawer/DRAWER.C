#include <windows.h>

/* A drawer: a left press captures the mouse until the release, so the window follows a drag
   beyond its edges; the window reports where the drag ended. A right click tries the cursor
   functions; typing "s" swaps the mouse buttons. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

POINT ptFrom, ptTo;
int nDoubles;
BOOL fSwapped;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    if (!hPrevInstance) {
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Drawer";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Drawer", "Drawer", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200,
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
    char szBuffer[64];
    PAINTSTRUCT ps;
    RECT rect;
    POINT pt;
    HDC hdc;

    switch (message) {
    case WM_LBUTTONDOWN:
        ptFrom = MAKEPOINT(lParam);
        ptTo = ptFrom;
        SetCapture(hwnd);
        SetCursor(LoadCursor(NULL, IDC_CROSS));
        return 0;

    case WM_MOUSEMOVE:
        if (GetCapture() == hwnd)
            ptTo = MAKEPOINT(lParam);
        return 0;

    case WM_LBUTTONUP:
        if (GetCapture() == hwnd) {
            ReleaseCapture();
            ptTo = MAKEPOINT(lParam);
            InvalidateRect(hwnd, NULL, TRUE);
        }
        return 0;

    case WM_LBUTTONDBLCLK:
        nDoubles++;
        return 0;

    case WM_RBUTTONDOWN:
        ShowCursor(FALSE);
        ShowCursor(TRUE);
        SetCursorPos(320, 240);
        GetCursorPos(&pt);
        GetClientRect(hwnd, &rect);
        ClientToScreen(hwnd, (POINT FAR *) &rect.left);
        ClientToScreen(hwnd, (POINT FAR *) &rect.right);
        ClipCursor(&rect);
        SetCursorPos(0, 0);
        GetCursorPos(&pt);
        GetClipCursor(&rect);
        ClipCursor(NULL);
        GetClipCursor(&rect);
        GetDoubleClickTime();
        return 0;

    case WM_CHAR:
        if (wParam == 's') {
            SwapMouseButton(!fSwapped);
            fSwapped = !fSwapped;
        }
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 10, 10, szBuffer, wsprintf(szBuffer, "from %d,%d to %d,%d", ptFrom.x, ptFrom.y, ptTo.x, ptTo.y));
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
