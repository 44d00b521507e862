/* hello.c: the smallest Windows program worth the name. It registers a window class, creates
   one window and says hello in the middle of its client area until it is closed. */
#include <windows.h>

/* Paints a fixed greeting and ends when its window is destroyed: WinMain registers the class,
   creates and shows the window, then runs the message loop, which hands each message to WndProc
   until WM_DESTROY posts the quit message that stops it. */
long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC         hdc;
    PAINTSTRUCT ps;
    RECT        rect;
    static char szHello[] = "Hello, Windows!";

    switch (message)
    {
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        GetClientRect(hwnd, &rect);
        /* The text is taken as 8 by 16 pixels a character, and sizeof less 1 leaves out the
           terminator: 15 characters make 120 pixels, so a client area 632 wide starts the text at
           256. */
        TextOut(hdc, (rect.right - 8 * (sizeof szHello - 1)) / 2, (rect.bottom - 16) / 2,
                szHello, sizeof szHello - 1);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    static char szAppName[] = "Hello";
    HWND        hwnd;
    MSG         msg;
    WNDCLASS    wndclass;

    /* Under 16-bit Windows a later instance finds the class already registered by the first. */
    if (!hPrevInstance)
    {
        /* A change of size repaints the whole client area, which the centred text needs because
           its position moves. */
        wndclass.style         = CS_HREDRAW | CS_VREDRAW;
        wndclass.lpfnWndProc   = WndProc;
        wndclass.cbClsExtra    = 0;
        wndclass.cbWndExtra    = 0;
        wndclass.hInstance     = hInstance;
        wndclass.hIcon         = LoadIcon(NULL, IDI_APPLICATION);
        wndclass.hCursor       = LoadCursor(NULL, IDC_ARROW);
        wndclass.hbrBackground = GetStockObject(WHITE_BRUSH);
        wndclass.lpszMenuName  = NULL;
        wndclass.lpszClassName = szAppName;

        if (!RegisterClass(&wndclass))
            return FALSE;
    }

    hwnd = CreateWindow(szAppName, "The Hello Program", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);

    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    while (GetMessage(&msg, NULL, 0, 0))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
