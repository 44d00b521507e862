#include <windows.h>

/* A lister of 50 lines with a vertical scroll bar, in the way of the period: WM_VSCROLL moves a
   position kept by the program, SetScrollPos shows it, ScrollWindow and UpdateWindow bring the
   lines along (within the client rectangle, so that the child stays). A horizontal scroll bar control below sets a number the same way. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

#define LINES 50
#define ID_LEVEL 201

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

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
        wc.lpszClassName = "Scroller";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Scroller", "Scroller", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 300, 200,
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
    static int nPos, nLevel, cyChar = 16, cyClient;
    static HWND hwndLevel;
    int nMin, nMax, nStep, i, y;
    char szLine[20];
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rc;

    switch (message) {
    case WM_CREATE:
        hwndLevel = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_HORZ,
                                 150, 10, 110, 17, hwnd, (HMENU) ID_LEVEL,
                                 ((LPCREATESTRUCT) lParam)->hInstance, NULL);
        SetScrollRange(hwnd, SB_VERT, 0, LINES - 1, FALSE);
        SetScrollRange(hwndLevel, SB_CTL, 0, 10, FALSE);
        SetScrollPos(hwndLevel, SB_CTL, 5, FALSE);
        nLevel = 5;
        GetScrollRange(hwnd, SB_VERT, &nMin, &nMax);
        GetScrollRange(hwnd, SB_HORZ, &nMin, &nMax);
        return 0;

    case WM_SIZE:
        cyClient = HIWORD(lParam);
        return 0;

    case WM_VSCROLL:
        switch (wParam) {
        case SB_LINEUP: nStep = -1; break;
        case SB_LINEDOWN: nStep = 1; break;
        case SB_PAGEUP: nStep = -cyClient / cyChar; break;
        case SB_PAGEDOWN: nStep = cyClient / cyChar; break;
        case SB_THUMBPOSITION: nStep = LOWORD(lParam) - nPos; break;
        case SB_TOP: nStep = -nPos; break;
        case SB_BOTTOM: nStep = LINES - 1 - nPos; break;
        default: nStep = 0; break;
        }
        if (nPos + nStep < 0) nStep = -nPos;
        if (nPos + nStep > LINES - 1) nStep = LINES - 1 - nPos;
        if (nStep != 0) {
            nPos += nStep;
            GetClientRect(hwnd, &rc);
            ScrollWindow(hwnd, 0, -cyChar * nStep, &rc, NULL);
            SetScrollPos(hwnd, SB_VERT, nPos, TRUE);
            UpdateWindow(hwnd);
        }
        return 0;

    case WM_HSCROLL:
        if (HIWORD(lParam) == hwndLevel) {
            switch (wParam) {
            case SB_LINELEFT: nLevel = max(0, nLevel - 1); break;
            case SB_LINERIGHT: nLevel = min(10, nLevel + 1); break;
            case SB_PAGELEFT: nLevel = max(0, nLevel - 5); break;
            case SB_PAGERIGHT: nLevel = min(10, nLevel + 5); break;
            case SB_LEFT: nLevel = 0; break;
            case SB_RIGHT: nLevel = 10; break;
            case SB_THUMBTRACK: nLevel = LOWORD(lParam); break;
            }
            SetScrollPos(hwndLevel, SB_CTL, nLevel, TRUE);
        }
        return 0;

    case WM_RBUTTONDOWN:
        EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
        EnableScrollBar(hwnd, SB_VERT, ESB_DISABLE_BOTH);
        ShowScrollBar(hwnd, SB_VERT, FALSE);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        for (i = 0; i < LINES; i++) {
            y = cyChar * (i - nPos);
            if (y + cyChar > ps.rcPaint.top && y < ps.rcPaint.bottom)
                TextOut(hdc, 4, y, szLine, wsprintf(szLine, "Line %d", i + 1));
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
