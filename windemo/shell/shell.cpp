/* The application shell: WinMain as every Windows 3.1 program of its kind writes it. */
#include "shell.h"

// Runs a program from start to exit: messages reach lpfnWndProc from window creation onwards, and
// the loop ends once that procedure posts the quit message. A failed setup step returns 0 before
// the loop.
int ShellWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, int nCmdShow, LPCSTR lpszClassName,
                 LPCSTR lpszMenuName, LPCSTR lpszTitle, WINDOWPROC lpfnWndProc, short* pxScreen,
                 short* pyScreen)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;
    int cxScreen, cyScreen;

    cxScreen = GetSystemMetrics(SM_CXSCREEN);
    cyScreen = GetSystemMetrics(SM_CYSCREEN);
    if (pxScreen != NULL && pyScreen != NULL) {
        *pxScreen = (short)cxScreen;
        *pyScreen = (short)cyScreen;
    }

    // A later instance skips this, since the first one's registration already serves it.
    if (!hPrevInstance) {
        // Any size change repaints the whole client area; general relies on this, as its WM_SIZE
        // only stores the numbers.
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = lpfnWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = lpszMenuName;
        wc.lpszClassName = lpszClassName;
        if (!RegisterClass(&wc))
            return 0;
    }

    hwnd = CreateWindow(lpszClassName, lpszTitle, WS_OVERLAPPEDWINDOW, 0, 0, cxScreen, cyScreen,
                        NULL, NULL, hInstance, NULL);
    /* Without a window there is nothing to wait for. */
    if (!hwnd)
        return 0;

    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    // The value given to PostQuitMessage.
    return (int)msg.wParam;
}
