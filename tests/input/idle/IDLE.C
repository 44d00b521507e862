#include <windows.h>

/* An idle loop: the program polls with PeekMessage and counts its work between messages. A left
   press looks ahead at its release; a right click waits for a message; WM_USER, sent from
   outside, is answered before the program goes on with it. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

UINT wmProbe;
int nWork;

void DoWork(HWND hwnd)
{
    char szBuffer[32];
    HDC hdc;

    nWork++;
    hdc = GetDC(hwnd);
    TextOut(hdc, 10, 10, szBuffer, wsprintf(szBuffer, "work %d", nWork));
    ReleaseDC(hwnd, hdc);
}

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
        wc.lpszClassName = "Idle";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Idle", "Idle", WS_OVERLAPPEDWINDOW, 40, 40, 300, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    PostAppMessage(GetWindowTask(hwnd), WM_USER + 1, 1, 2L);
    while (TRUE) {
        if (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                break;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        } else
            DoWork(hwnd);
    }
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    MSG msg;

    switch (message) {
    case WM_CREATE:
        wmProbe = RegisterWindowMessage("IdleProbe");
        RegisterWindowMessage("IDLEPROBE");
        RegisterWindowMessage("IdleOther");
        RegisterWindowMessage("");
        InSendMessage();
        SetTimer(hwnd, 1, 500, NULL);
        return 0;

    case WM_TIMER:
        return 0;

    case WM_LBUTTONDOWN:
        PeekMessage(&msg, hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE);
        PeekMessage(&msg, hwnd, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD);
        return 0;

    case WM_RBUTTONDOWN:
        WaitMessage();
        GetMessageExtraInfo();
        return 0;

    case WM_USER:
        InSendMessage();
        ReplyMessage(5);
        GetTickCount();
        return 7;

    case WM_DESTROY:
        KillTimer(hwnd, 1);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
