#include <windows.h>

/* A window of ten rows with a vertical scroll bar of 21 positions that follows WM_VSCROLL, and
   keys that change the bar and scroll the client area's pixels:
   U greys the up arrow, H hides the bar, S shows it, D scrolls the rows with ScrollDC. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

#define TOP 20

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
        wc.lpszClassName = "Arrows";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Arrows", "Arrows", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 300, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

static void ScrollRows(HWND hwnd)
{
    HDC hdc;
    HRGN hrgn;
    RECT rcScroll, rcUpdate, rcBox;

    hdc = GetDC(hwnd);
    hrgn = CreateRectRgn(0, 0, 0, 0);
    /* the rows come up one: the bottom row's place is left to paint */
    SetRect(&rcScroll, 0, 0, 100, 160);
    ScrollDC(hdc, 0, -16, &rcScroll, &rcScroll, hrgn, &rcUpdate);
    GetRgnBox(hrgn, &rcBox);
    /* the whole client area to the left, within a clip region: what came in from outside it
       is to be painted */
    IntersectClipRect(hdc, 0, 0, 200, 100);
    ScrollDC(hdc, -8, 0, NULL, NULL, hrgn, &rcUpdate);
    /* nothing to give the update in, a rectangle far past the screen, and a context that is
       none */
    ScrollDC(hdc, 0, 0, NULL, NULL, NULL, NULL);
    SetRect(&rcBox, -32000, -32000, 32000, 32000);
    ScrollDC(hdc, 0, 0, &rcBox, NULL, NULL, NULL);
    SetRect(&rcScroll, 0, 0, 100, 160);
    ScrollDC(NULL, 0, -16, &rcScroll, NULL, NULL, &rcUpdate);
    DeleteObject(hrgn);
    ReleaseDC(hwnd, hdc);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static int nPos;
    int i;
    char szRow[20];
    HDC hdc;
    PAINTSTRUCT ps;

    switch (message) {
    case WM_CREATE:
        SetScrollRange(hwnd, SB_VERT, 0, TOP, FALSE);
        return 0;

    case WM_VSCROLL:
        switch (wParam) {
        case SB_LINEUP: nPos--; break;
        case SB_LINEDOWN: nPos++; break;
        case SB_PAGEUP: nPos -= 5; break;
        case SB_PAGEDOWN: nPos += 5; break;
        case SB_THUMBPOSITION: nPos = LOWORD(lParam); break;
        default: return 0;
        }
        nPos = max(0, min(TOP, nPos));
        SetScrollPos(hwnd, SB_VERT, nPos, TRUE);
        return 0;

    case WM_KEYDOWN:
        switch (wParam) {
        case 'U': EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_UP); break;
        case 'H': ShowScrollBar(hwnd, SB_VERT, FALSE); break;
        case 'S': ShowScrollBar(hwnd, SB_VERT, TRUE); break;
        case 'D': ScrollRows(hwnd); break;
        }
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (i = 0; i < 10; i++)
            TextOut(hdc, 20, 16 * i, szRow, wsprintf(szRow, "Row %d", i + 1));
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
