/* flow_probe: a test program for GetMessage's filters. It posts three messages to two hidden
   windows and reads them back out of order through the filters:
     1. GetMessage(NULL, WM_USER + 2, WM_USER + 3) must skip WM_USER + 1 and take WM_USER + 2
     2. GetMessage(hwndA, 0, 0) must take WM_USER + 1, the first for window A
     3. GetMessage(NULL, 0, 0) must take WM_USER + 3, the last
     4. after PostQuitMessage(7), GetMessage(hwndA, WM_USER, WM_USER) must return FALSE with 7
   The exit status is 0 when every check held, else the number of the first that failed. */
#include <windows.h>

#include <string.h>

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static BOOL Took(HWND hwnd, UINT first, UINT last, HWND from, UINT message)
{
    MSG msg;

    if (!GetMessage(&msg, hwnd, first, last))
        return FALSE;
    return msg.hwnd == from && msg.message == message;
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwndA, hwndB;
    MSG msg;

    (void)lpszCmdLine;
    (void)nCmdShow;
    memset((void*)&wc, 0, sizeof wc);
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = hInstance;
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "FlowProbe";
    if (!hPrevInstance && !RegisterClass(&wc))
        return 90;
    hwndA = CreateWindow("FlowProbe", "A", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, hInstance, NULL);
    hwndB = CreateWindow("FlowProbe", "B", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, NULL, NULL, hInstance, NULL);
    if (!hwndA || !hwndB)
        return 91;
    PostMessage(hwndA, WM_USER + 1, 0, 0L);
    PostMessage(hwndB, WM_USER + 2, 0, 0L);
    PostMessage(hwndA, WM_USER + 3, 0, 0L);
    if (!Took(NULL, WM_USER + 2, WM_USER + 3, hwndB, WM_USER + 2))
        return 1;
    if (!Took(hwndA, 0, 0, hwndA, WM_USER + 1))
        return 2;
    if (!Took(NULL, 0, 0, hwndA, WM_USER + 3))
        return 3;
    PostQuitMessage(7);
    if (GetMessage(&msg, hwndA, WM_USER, WM_USER) || msg.message != WM_QUIT || msg.wParam != 7)
        return 4;
    return 0;
}
