/* life_probe: a test program for the lifetime of windows and for messages sent between tasks.
   Its command line picks a case:
     destroy MESSAGE  the window destroys itself when it gets MESSAGE (a number) while
                      CreateWindow makes it; CreateWindow must return NULL
     unregister       UnregisterClass must fail while the window lives, and work once it is gone
     query-box        a window that asks "Save changes?" in a box when the session ends
     receiver         a window that opens a box for the message WM_USER and answers its result
     sender           a window that, for the message WM_USER + 1, sends WM_USER to the window
                      that was active when it started, and ends with the answer as its status
     echo             a window that, for the message WM_USER + 2, sends itself WM_USER + 3
                      (which DefWindowProc answers) wParam times, with the same lParam
   The exit status of the first two is 0 when every check held, else the number of the first
   that failed. */
#include <windows.h>

#include <stdlib.h>
#include <string.h>

static UINT destroyOn;   /* destroy: the message to destroy the window in */
static BOOL queryBox;    /* query-box */
static HWND hwndOther;   /* sender: the window to send to */

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT answer;

    if (destroyOn && message == destroyOn) {
        DestroyWindow(hwnd);
        return message == WM_NCCREATE ? FALSE : 0;
    }
    switch (message) {
    case WM_QUERYENDSESSION:
        if (queryBox)
            return MessageBox(hwnd, "Save changes?", "life_probe", MB_YESNO) == IDYES;
        break;
    case WM_USER:
        return MessageBox(hwnd, "Asked by another program", "life_probe", MB_OKCANCEL);
    case WM_USER + 2:
        for (answer = 0; answer < (LRESULT)wParam; answer++)
            SendMessage(hwnd, WM_USER + 3, 7, lParam);
        return answer;
    case WM_USER + 1:
        answer = SendMessage(hwndOther, WM_USER, 0, 0);
        DestroyWindow(hwnd);
        PostQuitMessage((int)answer);
        return 0;
    case WM_DESTROY:
        if (!destroyOn)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

static HWND MakeWindow(HINSTANCE hInstance, DWORD style)
{
    return CreateWindow("LifeProbe", "life_probe", style, 0, 0, 320, 200, NULL, NULL, hInstance, NULL);
}

static int Destroy(HINSTANCE hInstance, const char* message)
{
    destroyOn = (UINT)strtoul(message, NULL, 0);
    if (!destroyOn)
        return 1;
    if (MakeWindow(hInstance, WS_OVERLAPPEDWINDOW | WS_VISIBLE))
        return 2;
    return 0;
}

static int Unregister(HINSTANCE hInstance)
{
    HWND hwnd = MakeWindow(hInstance, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    if (!hwnd)
        return 1;
    if (UnregisterClass("LifeProbe", hInstance))
        return 2;
    UpdateWindow(hwnd);  /* the class is still there for the window's paint */
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(hwnd);
    DestroyWindow(hwnd);
    if (!UnregisterClass("LifeProbe", hInstance))
        return 3;
    return 0;
}

static int MessageLoop(void)
{
    MSG msg;
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;

    memset((void*)&wc, 0, sizeof wc);
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = hInstance;
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "LifeProbe";
    if (!hPrevInstance && !RegisterClass(&wc))
        return 90;

    if (strncmp(lpszCmdLine, "destroy ", 8) == 0)
        return Destroy(hInstance, lpszCmdLine + 8);
    if (strcmp(lpszCmdLine, "unregister") == 0)
        return Unregister(hInstance);
    if (strcmp(lpszCmdLine, "sender") == 0)
        hwndOther = GetActiveWindow();
    else if (strcmp(lpszCmdLine, "query-box") == 0)
        queryBox = TRUE;
    else if (strcmp(lpszCmdLine, "receiver") != 0 && strcmp(lpszCmdLine, "echo") != 0)
        return 99;
    hwnd = MakeWindow(hInstance, WS_OVERLAPPEDWINDOW);
    if (!hwnd)
        return 91;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    return MessageLoop();
}
