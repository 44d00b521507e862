/* LISTER.C -- lists text every way the system formats it: DrawText's flags, ExtTextOut,
   tab stops and justified lines */

#include <windows.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

/* Each case is measured with DT_CALCRECT in a rectangle 100 pixels wide. */
static struct { char *text; UINT format; } cases[] = {
    { "One line",                     DT_LEFT },
    { "Two\r\nlines",                 DT_LEFT },
    { "Two\r\nlines",                 DT_SINGLELINE },
    { "words that wrap in the box",   DT_WORDBREAK },
    { "Unbreakablewordthatistoolong", DT_WORDBREAK },
    { "Tab\tstop",                    DT_EXPANDTABS },
    { "Tab\tstop",                    DT_EXPANDTABS | DT_TABSTOP | 0x0200 },
    { "&File",                        DT_LEFT },
    { "&&",                           DT_LEFT },
    { "&File",                        DT_NOPREFIX },
    { "",                             DT_LEFT },
    { "end\r\n",                      DT_LEFT },
    { "a\rb\nc\r\n\r\n",              DT_CENTER | DT_EXTERNALLEADING | DT_INTERNAL },
};

static void Measure(HWND hwnd)
{
    HDC hdc;
    RECT rc;
    int i;

    hdc = GetDC(hwnd);
    for (i = 0; i < sizeof cases / sizeof cases[0]; i++)
    {
        SetRect(&rc, 0, 0, 100, 0);
        DrawText(hdc, cases[i].text, -1, &rc, cases[i].format | DT_CALCRECT);
    }
    /* A counted string stops at its count; a bad rectangle or count fails. */
    SetRect(&rc, 0, 0, 100, 0);
    DrawText(hdc, "Counted", 5, &rc, DT_CALCRECT);
    DrawText(hdc, "No rectangle", -1, NULL, DT_CALCRECT);
    DrawText(hdc, "Bad count", -2, &rc, DT_CALCRECT);
    ReleaseDC(hwnd, hdc);
}

static void Formatted(HDC hdc)
{
    RECT rc;
    DWORD ext;

    SetRect(&rc, 10, 10, 210, 60);
    DrawText(hdc, "Centred", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetRect(&rc, 10, 70, 210, 120);
    DrawText(hdc, "Right", -1, &rc, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    SetRect(&rc, 10, 130, 50, 146);
    DrawText(hdc, "Clipped text", -1, &rc, DT_LEFT);
    SetRect(&rc, 10, 150, 50, 166);
    DrawText(hdc, "Unclipped text", -1, &rc, DT_NOCLIP);
    SetRect(&rc, 10, 170, 210, 186);
    DrawText(hdc, "&File &&Edit", -1, &rc, DT_LEFT);
    ext = GetTextExtent(hdc, "Alpha Beta", 10);
    SetRect(&rc, 10, 190, 10 + LOWORD(ext) + 2, 250);
    DrawText(hdc, "Alpha Beta Gamma", -1, &rc, DT_WORDBREAK | DT_CENTER);
}

static void Spaced(HDC hdc)
{
    RECT rc;
    static int dx[] = { 20, 20, 20 };

    SetBkColor(hdc, RGB(192, 192, 192));
    SetRect(&rc, 330, 10, 430, 40);
    ExtTextOut(hdc, 335, 15, ETO_OPAQUE, &rc, "Opaque", 6, NULL);
    SetBkColor(hdc, RGB(255, 255, 255));
    SetRect(&rc, 330, 50, 360, 66);
    ExtTextOut(hdc, 330, 50, ETO_CLIPPED, &rc, "Clipped", 7, NULL);
    ExtTextOut(hdc, 330, 70, 0, NULL, "abc", 3, dx);
}

static void Tabbed(HDC hdc)
{
    static int two[] = { 100, 200 };
    static int one[] = { 40 };
    static int none[] = { -5 };
    static int close[] = { 20, 30 };

    TabbedTextOut(hdc, 330, 100, "Name\tSize\tDate", 14, 2, two, 330);
    GetTabbedTextExtent(hdc, "a\tb", 3, 0, NULL);
    GetTabbedTextExtent(hdc, "a\tb\tc", 5, 1, one);
    GetTabbedTextExtent(hdc, "a\tb", 3, 1, none);
    GetTabbedTextExtent(hdc, "a\tb\tc\td", 7, 2, close);
}

static void Justified(HDC hdc)
{
    SetTextJustification(hdc, 11, 2);
    GetTextExtent(hdc, "a b c", 5);
    TextOut(hdc, 330, 150, "a b c", 5);
    /* The second run of a line goes on with the breaks the first one used. */
    SetTextJustification(hdc, 11, 2);
    TextOut(hdc, 330, 170, "a ", 2);
    TextOut(hdc, 360, 170, "b ", 2);
    SetTextJustification(hdc, 0, 0);
    GetTextExtent(hdc, "a b c", 5);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;

    switch (message)
    {
    case WM_CREATE:
        Measure(hwnd);
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        Formatted(hdc);
        Spaced(hdc);
        Tabbed(hdc);
        Justified(hdc);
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
    static char szAppName[] = "Lister";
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
        wndclass.hbrBackground = GetStockObject(WHITE_BRUSH);
        wndclass.lpszMenuName = NULL;
        wndclass.lpszClassName = szAppName;
        RegisterClass(&wndclass);
    }
    hwnd = CreateWindow(szAppName, "Lister", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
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
