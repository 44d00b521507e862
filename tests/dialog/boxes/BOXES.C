/* BOXES.C -- message boxes on request: WM_USER opens one of the style in wParam. With "colours"
   on the command line the program paints its boxes cyan with dark red text, as it is asked
   through WM_CTLCOLOR; it writes each box's answer in its caption. */

#include <windows.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

char szAppName[] = "Boxes";
BOOL bColours;
HBRUSH hbrBox;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    bColours = lstrcmp(lpszCmdLine, "colours") == 0;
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
        wc.lpszClassName = szAppName;
        if (!RegisterClass(&wc))
            return 0;
    }
    hwnd = CreateWindow(szAppName, szAppName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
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
    char szAnswer[32];

    switch (message) {
    case WM_CREATE:
        hbrBox = CreateSolidBrush(RGB(0, 255, 255));
        return 0;

    case WM_USER:
        wsprintf(szAnswer, "Answer %d",
                 MessageBox(hwnd, "Shall the box be coloured?", szAppName, wParam));
        SetWindowText(hwnd, szAnswer);
        return 0;

    case WM_CTLCOLOR:
        if (bColours && (HIWORD(lParam) == CTLCOLOR_MSGBOX || HIWORD(lParam) == CTLCOLOR_STATIC)) {
            SetTextColor((HDC) wParam, RGB(128, 0, 0));
            SetBkColor((HDC) wParam, RGB(0, 255, 255));
            return (LONG) (WORD) hbrBox;
        }
        break;

    case WM_DESTROY:
        DeleteObject(hbrBox);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
