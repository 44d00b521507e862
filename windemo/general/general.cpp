/* general: reports the size of its client area, its client rectangle and how often the right
   mouse button was pressed in it; a left click shows the screen size in a message box. */
#include <stdio.h>
#include <windows.h>

#include "shell.h"

/* Program-wide values: each running instance has its own. */
short xScreen, yScreen;
short xWindow, yWindow;
short rightClicks;

/* The length of a line that snprintf formatted into an 80-character buffer: what it wrote,
   never more than the buffer holds. */
static int LineLength(int cchWanted)
{
    if (cchWanted < 0)
        return 0;
    return cchWanted < 80 ? cchWanted : 79;
}

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;
    RECT rect;
    char szBuffer[80];
    int cch;

    switch (message) {
    case WM_SIZE:
        xWindow = (short)LOWORD(lParam);
        yWindow = (short)HIWORD(lParam);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        cch = LineLength(snprintf(szBuffer, sizeof szBuffer, "xWindow = %d  yWindow = %d", xWindow, yWindow));
        TextOut(hdc, 10, 10, szBuffer, cch);
        GetClientRect(hwnd, &rect);
        cch = LineLength(snprintf(szBuffer, sizeof szBuffer,
                                        "rect.left = %d  rect.right = %d  rect.top = %d  rect.bottom = %d",
                                        rect.left, rect.right, rect.top, rect.bottom));
        TextOut(hdc, 10, 30, szBuffer, cch);
        cch = LineLength(snprintf(szBuffer, sizeof szBuffer, "%d times right mouse button pressed", rightClicks));
        TextOut(hdc, 10, 50, szBuffer, cch);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_LBUTTONDOWN:
        LineLength(snprintf(szBuffer, sizeof szBuffer, "xScreen = %d  yScreen = %d", xScreen, yScreen));
        MessageBox(hwnd, szBuffer, "Demo MessageBox function (left button)", MB_OK);
        return 0;

    case WM_RBUTTONDOWN:
        rightClicks++;
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    (void)lpszCmdLine;
    return ShellWinMain(hInstance, hPrevInstance, nCmdShow, "Outputtest", NULL,
                        "Press left or right mouse button", WNDPROC, &xScreen, &yScreen);
}
