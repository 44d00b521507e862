/* PAINTER.C -- draws with pens and brushes, shapes, mapping modes, bitmaps and regions */

#include <windows.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
void FAR PASCAL _export LineProc(int, int, LPARAM);

static int nDots;

/* Pens, brushes and the stock objects, and what GetObject says of them. */
static void Objects(HDC hdc)
{
    static int styles[] = { PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME };
    LOGPEN lp;
    LOGBRUSH lb;
    BITMAP bm;
    LOGFONT lf;
    HPEN hpen, hpenOld;
    HBRUSH hbr;
    HBITMAP hbm;
    int i;

    for (i = 0; i < sizeof styles / sizeof styles[0]; i++)
        DeleteObject(CreatePen(styles[i], 1, RGB(0, 0, 255)));
    CreatePen(7, 1, 0);
    hpen = CreatePen(PS_DASH, 3, RGB(255, 0, 0));
    GetObject(hpen, sizeof lp, (LPSTR) &lp);
    lp.lopnStyle = PS_DOT;
    DeleteObject(CreatePenIndirect(&lp));
    for (i = HS_HORIZONTAL; i <= HS_DIAGCROSS; i++)
        DeleteObject(CreateHatchBrush(i, RGB(0, 0, 0)));
    CreateHatchBrush(6, 0);
    hbr = CreateSolidBrush(RGB(255, 128, 0));
    GetObject(hbr, sizeof lb, (LPSTR) &lb);
    lb.lbStyle = BS_HATCHED;
    lb.lbHatch = HS_CROSS;
    DeleteObject(CreateBrushIndirect(&lb));
    hbm = CreateBitmap(8, 8, 1, 1, NULL);
    GetObject(hbm, sizeof bm, (LPSTR) &bm);
    GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, (LPSTR) &lf);
    GetObject(hpen, 4, (LPSTR) &lp);
    DeleteObject(CreatePatternBrush(hbm));
    DeleteObject(hbm);

    /* A selected object stays until it is selected out; a stock object is never deleted. */
    hpenOld = SelectObject(hdc, hpen);
    DeleteObject(hpen);
    SelectObject(hdc, hpenOld);
    DeleteObject(hpen);
    DeleteObject(hpen);
    DeleteObject(GetStockObject(BLACK_PEN));
    DeleteObject(hbr);
    for (i = WHITE_BRUSH; i <= SYSTEM_FIXED_FONT; i++)
        GetStockObject(i);
    GetNearestColor(hdc, RGB(250, 10, 10));
    GetNearestColor(hdc, RGB(100, 100, 100));
    SetBrushOrg(hdc, 3, 5);
    GetBrushOrg(hdc);
    SetBrushOrg(hdc, 0, 0);
    UnrealizeObject(GetStockObject(GRAY_BRUSH));
    UnrealizeObject(GetStockObject(BLACK_PEN));
}

/* Every ROP2: a green pen over dark yellow, read back. */
static void Rop2Table(HDC hdc)
{
    HPEN hpen, hpenOld;
    int i;

    hpen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    hpenOld = SelectObject(hdc, hpen);
    for (i = R2_BLACK; i <= R2_WHITE; i++)
    {
        SetPixel(hdc, 300 + i, 200, RGB(128, 128, 0));
        SetROP2(hdc, i);
        MoveTo(hdc, 300 + i, 200);
        LineTo(hdc, 301 + i, 200);
        GetPixel(hdc, 300 + i, 200);
    }
    SetROP2(hdc, R2_COPYPEN);
    SelectObject(hdc, hpenOld);
    DeleteObject(hpen);
}

/* Figures and their edges: the right and bottom edges, and a line's last point, stay out. */
static void Shapes(HDC hdc)
{
    static POINT star[5] = { {60, 200}, {90, 290}, {15, 235}, {105, 235}, {30, 290} };
    static int counts[2] = { 3, 3 };
    static POINT twice[6] = { {120, 200}, {160, 200}, {140, 240}, {120, 220}, {160, 220}, {140, 260} };
    HBRUSH hbr, hbrOld;
    HPEN hpen, hpenOld;

    Rectangle(hdc, 10, 10, 20, 20);
    GetPixel(hdc, 10, 10);
    GetPixel(hdc, 19, 19);
    GetPixel(hdc, 20, 20);
    GetPixel(hdc, 15, 15);
    SelectObject(hdc, GetStockObject(NULL_PEN));
    SelectObject(hdc, GetStockObject(BLACK_BRUSH));
    Rectangle(hdc, 30, 10, 40, 20);
    GetPixel(hdc, 38, 18);
    GetPixel(hdc, 39, 19);
    SelectObject(hdc, GetStockObject(BLACK_PEN));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    MoveTo(hdc, 50, 10);
    LineTo(hdc, 60, 10);
    GetPixel(hdc, 59, 10);
    GetPixel(hdc, 60, 10);
    GetCurrentPosition(hdc);
    Ellipse(hdc, 70, 10, 110, 40);
    GetPixel(hdc, 70, 25);
    GetPixel(hdc, 70, 10);
    GetPixel(hdc, 90, 25);
    RoundRect(hdc, 120, 10, 170, 40, 16, 16);
    Arc(hdc, 180, 10, 220, 50, 220, 30, 200, 10);
    Chord(hdc, 230, 10, 270, 50, 270, 30, 230, 30);
    Pie(hdc, 280, 10, 320, 50, 320, 30, 300, 10);

    /* The star's middle is out with ALTERNATE and in with WINDING. */
    hbr = CreateSolidBrush(RGB(0, 0, 128));
    hbrOld = SelectObject(hdc, hbr);
    Polygon(hdc, star, 5);
    GetPixel(hdc, 60, 250);
    SetPolyFillMode(hdc, WINDING);
    Polygon(hdc, star, 5);
    GetPixel(hdc, 60, 250);
    SetPolyFillMode(hdc, ALTERNATE);
    PolyPolygon(hdc, twice, counts, 2);
    Polyline(hdc, star, 5);
    SelectObject(hdc, hbrOld);
    DeleteObject(hbr);

    /* Wide and styled pens, and a dithered and a hatched brush, for the eye. */
    hpen = CreatePen(PS_SOLID, 5, RGB(255, 0, 0));
    hpenOld = SelectObject(hdc, hpen);
    MoveTo(hdc, 180, 70);
    LineTo(hdc, 260, 110);
    SelectObject(hdc, hpenOld);
    DeleteObject(hpen);
    hpen = CreatePen(PS_DASH, 1, RGB(0, 0, 0));
    hpenOld = SelectObject(hdc, hpen);
    MoveTo(hdc, 10, 60);
    LineTo(hdc, 170, 60);
    SetBkMode(hdc, TRANSPARENT);
    hpen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    DeleteObject(SelectObject(hdc, hpen));
    MoveTo(hdc, 10, 64);
    LineTo(hdc, 170, 64);
    SetBkMode(hdc, OPAQUE);
    DeleteObject(SelectObject(hdc, hpenOld));
    hbr = CreateSolidBrush(RGB(255, 128, 0));
    hbrOld = SelectObject(hdc, hbr);
    SelectObject(hdc, GetStockObject(NULL_PEN));
    Rectangle(hdc, 10, 70, 51, 111);
    DeleteObject(SelectObject(hdc, CreateHatchBrush(HS_CROSS, RGB(0, 0, 255))));
    Rectangle(hdc, 60, 70, 101, 111);
    DeleteObject(SelectObject(hdc, hbrOld));
    SelectObject(hdc, GetStockObject(BLACK_PEN));

    SetPixel(hdc, 5, 150, RGB(255, 0, 0));
    SetPixel(hdc, 6, 150, RGB(250, 10, 10));
    SelectObject(hdc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(hdc, 120, 130, 160, 170);
    FloodFill(hdc, 130, 140, RGB(0, 0, 0));
    GetPixel(hdc, 130, 140);
    GetPixel(hdc, 119, 140);
    ExtFloodFill(hdc, 130, 140, RGB(192, 192, 192), FLOODFILLSURFACE);
    FloodFill(hdc, 120, 130, RGB(0, 0, 0));
    SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    LineDDA(0, 0, 4, 2, (FARPROC) LineProc, 7L);
}

/* Where logical (100, 100) lands in every mapping mode, and a rectangle in MM_LOMETRIC. */
static void Mapping(HDC hdc)
{
    int mode;
    POINT pt;

    for (mode = MM_TEXT; mode <= MM_ANISOTROPIC; mode++)
    {
        SetMapMode(hdc, mode);
        GetWindowExt(hdc);
        GetViewportExt(hdc);
        pt.x = 100; pt.y = 100;
        LPtoDP(hdc, &pt, 1);
    }
    SetMapMode(hdc, MM_ISOTROPIC);
    SetWindowExt(hdc, 1000, 1000);
    SetViewportExt(hdc, 400, -200);
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExt(hdc, 1000, 1000);
    SetViewportExt(hdc, 400, -200);
    ScaleViewportExt(hdc, 1, 2, 3, 1);
    ScaleWindowExt(hdc, 1, 0, 1, 1);
    SetWindowExt(hdc, 0, 10);
    SetMapMode(hdc, MM_TEXT);
    SetWindowExt(hdc, 50, 50);
    SetWindowOrg(hdc, -400, -10);
    OffsetWindowOrg(hdc, 0, -2);
    GetWindowOrg(hdc);
    Rectangle(hdc, 0, 0, 10, 10);
    GetPixel(hdc, 0, 0);
    SetWindowOrg(hdc, 0, 0);
    GetPixel(hdc, 400, 12);
    SetMapMode(hdc, MM_LOMETRIC);
    SetViewportOrg(hdc, 450, 60);
    OffsetViewportOrg(hdc, 0, 0);
    GetViewportOrg(hdc);
    Rectangle(hdc, 0, 0, 100, 100);
    pt.x = 450; pt.y = 30;
    DPtoLP(hdc, &pt, 1);
    SetMapMode(hdc, MM_TEXT);
    SetViewportOrg(hdc, 0, 0);
    GetPixel(hdc, 450, 60);
    GetPixel(hdc, 479, 31);
    GetPixel(hdc, 480, 30);
}

/* Memory contexts and bitmaps, the raster operations and the colour conversions. */
static void Bitmaps(HDC hdc)
{
    static BYTE bits[4] = { 0xF0, 0x0F, 0xAA, 0x55 };
    static BYTE colour[8] = { 0xC0, 0x00, 0xA0, 0x00, 0x00, 0x00, 0x80, 0x00 };
    BYTE got[16];
    BITMAP bm;
    HDC hdcMem;
    HBITMAP hbm, hbmOld, hbmColour, hbmMono;
    int level;

    hdcMem = CreateCompatibleDC(hdc);
    hbm = CreateBitmap(16, 2, 1, 1, bits);
    hbmOld = SelectObject(hdcMem, hbm);
    GetPixel(hdcMem, 0, 0);
    GetPixel(hdcMem, 4, 0);
    GetBitmapBits(hbm, sizeof got, got);
    SelectObject(hdc, hbm);
    DeleteObject(hbm);
    hbm = SelectObject(hdcMem, hbmOld);
    SelectObject(hdcMem, hbm);

    /* Monochrome to colour: 0 bits in the text colour, 1 bits in the background colour. */
    SetTextColor(hdc, RGB(255, 0, 0));
    SetBkColor(hdc, RGB(0, 0, 255));
    BitBlt(hdc, 400, 200, 16, 2, hdcMem, 0, 0, SRCCOPY);
    GetPixel(hdc, 400, 200);
    GetPixel(hdc, 404, 200);
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkColor(hdc, RGB(255, 255, 255));

    /* A memory context's compatible bitmap is of its bitmap's format: monochrome at first. */
    hbmMono = CreateCompatibleBitmap(hdcMem, 8, 8);
    GetObject(hbmMono, sizeof bm, (LPSTR) &bm);
    hbmColour = CreateCompatibleBitmap(hdc, 4, 1);
    GetObject(hbmColour, sizeof bm, (LPSTR) &bm);
    SetBitmapBits(hbmColour, sizeof colour, colour);
    SelectObject(hdcMem, hbmColour);
    GetPixel(hdcMem, 0, 0);
    GetPixel(hdcMem, 1, 0);
    GetPixel(hdcMem, 2, 0);
    GetPixel(hdcMem, 3, 0);
    GetBitmapBits(hbmColour, sizeof got, got);

    /* The common raster operations on the screen, over white, from the colour bitmap. */
    PatBlt(hdc, 400, 210, 40, 20, WHITENESS);
    BitBlt(hdc, 400, 210, 4, 1, hdcMem, 0, 0, SRCCOPY);
    BitBlt(hdc, 400, 211, 4, 1, hdcMem, 0, 0, NOTSRCCOPY);
    BitBlt(hdc, 400, 212, 4, 1, hdcMem, 0, 0, SRCAND);
    BitBlt(hdc, 400, 213, 4, 1, hdcMem, 0, 0, SRCINVERT);
    BitBlt(hdc, 400, 214, 4, 1, hdcMem, 0, 0, SRCERASE);
    BitBlt(hdc, 400, 215, 4, 1, hdcMem, 0, 0, 0x00990066L);
    GetPixel(hdc, 400, 210);
    GetPixel(hdc, 400, 211);
    GetPixel(hdc, 400, 212);
    GetPixel(hdc, 400, 213);
    GetPixel(hdc, 400, 214);
    GetPixel(hdc, 400, 215);
    GetPixel(hdc, 401, 210);
    GetPixel(hdc, 401, 211);
    GetPixel(hdc, 402, 212);
    PatBlt(hdc, 400, 216, 4, 1, DSTINVERT);
    GetPixel(hdc, 400, 216);
    PatBlt(hdc, 400, 217, 4, 1, SRCCOPY);
    StretchBlt(hdc, 400, 220, 8, 4, hdcMem, 0, 0, 4, 1, SRCCOPY);
    GetPixel(hdc, 401, 223);
    GetPixel(hdc, 402, 223);
    StretchBlt(hdc, 420, 220, -8, 4, hdcMem, 0, 0, 4, 1, SRCCOPY);
    GetPixel(hdc, 419, 220);
    SetStretchBltMode(hdc, COLORONCOLOR);
    GetStretchBltMode(hdc);
    BitBlt(hdcMem, 0, 0, 4, 1, hdc, 400, 200, SRCCOPY);
    GetPixel(hdcMem, 0, 0);
    BitBlt(hdc, 400, 200, 4, 1, 0, 0, 0, SRCCOPY);

    /* SaveDC keeps the state; RestoreDC goes back to it. */
    level = SaveDC(hdc);
    SetROP2(hdc, R2_XORPEN);
    SetMapMode(hdc, MM_TWIPS);
    SaveDC(hdc);
    RestoreDC(hdc, level);
    GetROP2(hdc);
    GetMapMode(hdc);
    RestoreDC(hdc, -1);
    SelectObject(hdcMem, hbmOld);
    DeleteObject(hbmColour);
    DeleteObject(hbmMono);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
    DeleteDC(hdcMem);
    SelectObject(hdc, hbmOld);
}

/* Regions: their combinations, the clip region and what it lets through. */
static void Regions(HWND hwnd, HDC hdc)
{
    HRGN a, b, c;
    RECT rc;
    HDC hdcScreen;

    a = CreateRectRgn(0, 0, 20, 20);
    b = CreateRectRgn(10, 10, 30, 30);
    c = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(c, a, b, RGN_AND);
    GetRgnBox(c, &rc);
    CombineRgn(c, a, b, RGN_OR);
    CombineRgn(c, a, b, RGN_XOR);
    PtInRegion(c, 15, 15);
    CombineRgn(c, a, b, RGN_DIFF);
    CombineRgn(c, a, NULL, RGN_COPY);
    EqualRgn(c, a);
    CombineRgn(c, a, b, 9);

    SetRect(&rc, 500, 100, 520, 120);
    OffsetRgn(a, 500, 100);
    SelectClipRgn(hdc, a);
    GetClipBox(hdc, &rc);
    IntersectClipRect(hdc, 505, 100, 520, 120);
    ExcludeClipRect(hdc, 510, 110, 515, 115);
    PtVisible(hdc, 512, 112);
    PtVisible(hdc, 506, 101);
    PtVisible(hdc, 502, 101);
    SetRect(&rc, 480, 90, 530, 130);
    FillRect(hdc, &rc, GetStockObject(BLACK_BRUSH));
    GetPixel(hdc, 506, 101);
    GetPixel(hdc, 512, 112);
    OffsetClipRgn(hdc, 10, 0);
    SelectClipRgn(hdc, NULL);
    GetPixel(hdc, 502, 101);
    FrameRect(hdc, &rc, GetStockObject(GRAY_BRUSH));
    InvertRect(hdc, &rc);
    DrawFocusRect(hdc, &rc);
    DeleteObject(a);

    hdcScreen = GetDC(NULL);
    GetPixel(hdcScreen, 0, 0);
    ReleaseDC(NULL, hdcScreen);
    hdcScreen = CreateDC("DISPLAY", NULL, NULL, NULL);
    GetDeviceCaps(hdcScreen, HORZRES);
    ReleaseDC(NULL, hdcScreen);
    DeleteDC(hdcScreen);
    hdcScreen = CreateIC("DISPLAY", NULL, NULL, NULL);
    Rectangle(hdcScreen, 0, 0, 10, 10);
    DeleteDC(hdcScreen);
    CreateDC("EPSON9", NULL, NULL, NULL);
    hdcScreen = GetWindowDC(hwnd);
    ReleaseDC(hwnd, hdcScreen);

    SetRect(&rc, 0, 0, 10, 10);
    CombineRgn(c, b, NULL, RGN_COPY);
    ValidateRect(hwnd, NULL);
    InvalidateRgn(hwnd, c, TRUE);
    GetUpdateRect(hwnd, &rc, FALSE);
    GetUpdateRgn(hwnd, c, FALSE);
    ValidateRgn(hwnd, c);
    GetUpdateRect(hwnd, &rc, FALSE);
    DeleteObject(b);
    DeleteObject(c);
}

/* Figures far larger than any screen, on a small bitmap: drawn as far as they show, at once. */
static void Extremes(HDC hdc)
{
    static POINT far_points[3] = { {-30000, -30000}, {30000, 0}, {0, 30000} };
    HDC hdcMem;
    HBITMAP hbm, hbmOld;
    HPEN hpen, hpenOld;

    hdcMem = CreateCompatibleDC(hdc);
    hbm = CreateCompatibleBitmap(hdc, 32, 32);
    hbmOld = SelectObject(hdcMem, hbm);
    SetMapMode(hdcMem, MM_ANISOTROPIC);
    SetWindowExt(hdcMem, 1, 1);
    SetViewportExt(hdcMem, 32767, 32767);
    Rectangle(hdcMem, -30000, -30000, 30000, 30000);
    Ellipse(hdcMem, -30000, -30000, 30000, 30000);
    Polygon(hdcMem, far_points, 3);
    MoveTo(hdcMem, -30000, -30000);
    LineTo(hdcMem, 30000, 29000);
    hpen = CreatePen(PS_SOLID, 30000, RGB(255, 0, 0));
    hpenOld = SelectObject(hdcMem, hpen);
    LineTo(hdcMem, -30000, 30000);
    SelectObject(hdcMem, hpenOld);
    DeleteObject(hpen);
    SetMapMode(hdcMem, MM_TEXT);
    StretchBlt(hdcMem, -30000, -30000, 60000, 60000, hdc, 0, 0, 30000, 30000, SRCCOPY);
    StretchBlt(hdcMem, 0, 0, 32, 32, hdc, -30000, -30000, 60000, 60000, SRCAND);
    GetPixel(hdcMem, 16, 16);
    SelectObject(hdcMem, hbmOld);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
}

void FAR PASCAL _export LineProc(int x, int y, LPARAM lParam)
{
    nDots += (int) lParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    static BOOL fPainted;
    PAINTSTRUCT ps;
    HDC hdc;

    switch (message)
    {
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (!fPainted)
        {
            fPainted = TRUE;
            Objects(hdc);
            Rop2Table(hdc);
            Shapes(hdc);
            Mapping(hdc);
            Bitmaps(hdc);
            Regions(hwnd, hdc);
            Extremes(hdc);
        }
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
    static char szAppName[] = "Painter";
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
    hwnd = CreateWindow(szAppName, "Painter", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400,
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
