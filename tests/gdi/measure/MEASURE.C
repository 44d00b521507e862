/* MEASURE.C -- asks the system for its rectangles, metrics, colours and capabilities */

#include <windows.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

static void Rectangles(void)
{
    RECT a, b, c;
    POINT pt;

    SetRect(&a, 10, 20, 110, 70);
    CopyRect(&b, &a);
    EqualRect(&a, &b);
    OffsetRect(&b, 50, 25);
    EqualRect(&a, &b);
    IntersectRect(&c, &a, &b);
    UnionRect(&c, &a, &b);
    InflateRect(&c, -5, 10);
    pt.x = 10; pt.y = 20;
    PtInRect(&a, pt);
    pt.x = 110;
    PtInRect(&a, pt);
    OffsetRect(&b, 500, 0);
    IntersectRect(&c, &a, &b);
    SetRectEmpty(&b);
    IsRectEmpty(&b);
    IsRectEmpty(&a);
    UnionRect(&c, &a, &b);
    SetRect(&b, 5, 5, 5, 50);
    IsRectEmpty(&b);
    UnionRect(&c, &b, &b);
    IsRectEmpty(NULL);
    SetRect(NULL, 1, 2, 3, 4);
}

static void Metrics(HWND hwnd)
{
    int i;
    HDC hdc;
    static int caps[] = { DRIVERVERSION, TECHNOLOGY, HORZSIZE, VERTSIZE, HORZRES, VERTRES,
                          BITSPIXEL, PLANES, NUMBRUSHES, NUMPENS, NUMMARKERS, NUMFONTS,
                          NUMCOLORS, PDEVICESIZE, CURVECAPS, LINECAPS, POLYGONALCAPS,
                          TEXTCAPS, CLIPCAPS, RASTERCAPS, ASPECTX, ASPECTY, ASPECTXY,
                          LOGPIXELSX, LOGPIXELSY, SIZEPALETTE, NUMRESERVED, COLORRES };

    for (i = 0; i < SM_CMETRICS; i++)
        GetSystemMetrics(i);
    for (i = 0; i <= COLOR_BTNHIGHLIGHT; i++)
        GetSysColor(i);
    hdc = GetDC(hwnd);
    for (i = 0; i < sizeof caps / sizeof caps[0]; i++)
        GetDeviceCaps(hdc, caps[i]);
    ReleaseDC(hwnd, hdc);
    GetDeviceCaps(0, HORZRES);
}

static void Text(HWND hwnd)
{
    PAINTSTRUCT ps;
    TEXTMETRIC tm;
    HDC hdc;
    DWORD extent;
    char face[32];
    static char szLine[] = "Measured";

    hdc = BeginPaint(hwnd, &ps);
    GetTextMetrics(hdc, &tm);
    extent = GetTextExtent(hdc, szLine, lstrlen(szLine));
    GetTextFace(hdc, sizeof face, face);
    GetTextFace(hdc, 4, face);
    SetTextAlign(hdc, TA_RIGHT | TA_BASELINE);
    TextOut(hdc, 200, 100, szLine, lstrlen(szLine));
    SetTextAlign(hdc, TA_LEFT | TA_TOP);
    SetTextCharacterExtra(hdc, 4);
    GetTextExtent(hdc, szLine, lstrlen(szLine));
    TextOut(hdc, 0, 120, szLine, lstrlen(szLine));
    SetTextCharacterExtra(hdc, 0);
    (void)extent;
    EndPaint(hwnd, &ps);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static int elements[] = { COLOR_WINDOW, COLOR_HIGHLIGHT };
    static COLORREF colours[] = { RGB(255, 0, 0), RGB(0, 255, 0) };

    switch (message)
    {
    case WM_CREATE:
        Rectangles();
        Metrics(hwnd);
        return 0;

    case WM_PAINT:
        Text(hwnd);
        return 0;

    case WM_LBUTTONDOWN:
        SetSysColors(2, elements, colours);
        GetSysColor(COLOR_WINDOW);
        return 0;

    case WM_SYSCOLORCHANGE:
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    static char szAppName[] = "Measure";
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    if (!hPrevInstance)
    {
        wndclass.style = CS_HREDRAW | CS_VREDRAW;
        wndclass.lpfnWndProc = WndProc;
        wndclass.cbClsExtra = 0;
        wndclass.cbWndExtra = 0;
        wndclass.hInstance = hInstance;
        wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
        wndclass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
        wndclass.lpszMenuName = NULL;
        wndclass.lpszClassName = szAppName;
        RegisterClass(&wndclass);
    }
    hwnd = CreateWindow(szAppName, "Measure", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    (void)lpszCmdLine;
    return msg.wParam;
}
