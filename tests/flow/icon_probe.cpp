/* icon_probe: a test program for icons. Its class has no icon, so while it is minimized it paints
   its icon itself in WM_PAINT; shown normally it draws the system's five icons in a row. A
   WM_USER message opens a message box whose style adds wParam (MB_ICONHAND, ...) to MB_OK. */
#include <windows.h>

#include <string.h>

static LPCSTR icons[5] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK};

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;
    int i;

    switch (message) {
    case WM_CREATE: /* a small child at the client's top left, which an icon must not show */
        CreateWindow("BUTTON", "", WS_CHILD | WS_VISIBLE, 0, 0, 6, 6, hwnd, (HMENU)1,
                     ((LPCREATESTRUCT)lParam)->hInstance, NULL);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (IsIconic(hwnd)) {
            TextOut(hdc, 2, 8, "Ic", 2);
        } else {
            for (i = 0; i < 5; i++)
                DrawIcon(hdc, 8 + 40 * i, 8, LoadIcon(NULL, icons[i]));
            DrawIcon(hdc, 8, 48, (HICON)0x1234); /* no icon: fails */
        }
        EndPaint(hwnd, &ps);
        return 0;
    case WM_USER:
        MessageBox(hwnd, "The quick brown fox jumps over the lazy dog.", "Icon Probe", MB_OK | wParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    (void)lpszCmdLine;
    memset((void*)&wc, 0, sizeof wc);
    wc.lpfnWndProc = WNDPROC;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    wc.lpszClassName = "IconProbe";
    if (!hPrevInstance && !RegisterClass(&wc))
        return 90;
    hwnd = CreateWindow("IconProbe", "Icon Probe", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, NULL, NULL, hInstance, NULL);
    if (!hwnd)
        return 91;
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
