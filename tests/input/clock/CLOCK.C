#include <windows.h>

/* A clock: a window timer counts the seconds and a callback timer ticks every 750 ms. A left
   press holds the program in a loop of its own that takes only the button's release; a right
   click tries the limits of timers. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
void FAR PASCAL _export TickProc(HWND, UINT, UINT, DWORD);

HANDLE hInst;
FARPROC lpfnTick;
UINT idTick;
int nSeconds, nTicks;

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
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Clock";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Clock", "Clock", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200,
                        NULL, NULL, hInstance, NULL);
    if (!hwnd)
        return 1;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

void FAR PASCAL _export TickProc(HWND hwnd, UINT message, UINT idTimer, DWORD dwTime)
{
    nTicks++;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    char szBuffer[40];
    PAINTSTRUCT ps;
    MSG msg;
    HDC hdc;
    int i;

    switch (message) {
    case WM_CREATE:
        if (!SetTimer(hwnd, 1, 1000, NULL)) {
            MessageBox(hwnd, "Too many clocks or timers!", "Clock", MB_ICONEXCLAMATION | MB_OK);
            return -1;
        }
        lpfnTick = MakeProcInstance((FARPROC) TickProc, hInst);
        idTick = SetTimer(NULL, 0, 750, lpfnTick);
        return 0;

    case WM_TIMER:
        nSeconds++;
        GetMessageTime();
        GetTickCount();
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_LBUTTONDOWN:
        GetMessagePos();
        while (GetMessage(&msg, hwnd, WM_LBUTTONUP, WM_LBUTTONUP))
            if (msg.message == WM_LBUTTONUP)
                break;
        return 0;

    case WM_RBUTTONDOWN:
        for (i = 0; i < 40; i++)
            if (!SetTimer(hwnd, 100 + i, 60000, NULL))
                break;
        while (i > 0)
            KillTimer(hwnd, 100 + --i);
        KillTimer(hwnd, 99);
        SetTimer((HWND) 0x7FF0, 1, 100, NULL);
        SetTimer(hwnd, 1, 2000, NULL);
        KillTimer(NULL, idTick);
        FreeProcInstance(lpfnTick);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        wsprintf(szBuffer, "%d seconds, %d ticks", nSeconds, nTicks);
        TextOut(hdc, 10, 10, szBuffer, lstrlen(szBuffer));
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        KillTimer(hwnd, 1);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
