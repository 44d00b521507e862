/* FONTS.C -- lists the display's fonts and writes a line in each of a table of requests */

#include <windows.h>
#include <string.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
int FAR PASCAL _export FaceProc(LPLOGFONT, LPTEXTMETRIC, int, LPARAM);
int FAR PASCAL _export SizeProc(LPLOGFONT, LPTEXTMETRIC, int, LPARAM);
int FAR PASCAL _export FamilyProc(LPENUMLOGFONT, LPNEWTEXTMETRIC, int, LPARAM);

/* What the sampler asks for, one line each: face, height, weight, italic, underline, strikeout,
   pitch and family. */
static struct
{
    char *szFace;
    int nHeight, nWeight;
    BYTE bItalic, bUnderline, bStrikeOut, bPitchAndFamily;
} requests[] = {
    { "Helv", -13, FW_NORMAL, 0, 0, 0, 0 },
    { "Tms Rmn", 19, FW_NORMAL, 0, 0, 0, 0 },
    { "courier", -16, FW_NORMAL, 0, 0, 0, 0 },
    { "Nonesuch", 0, FW_NORMAL, 0, 0, 0, VARIABLE_PITCH | FF_ROMAN },
    { "", 0, FW_DONTCARE, 0, 0, 0, 0 },
    { "MS Sans Serif", 100, FW_NORMAL, 0, 0, 0, 0 },
    { "MS Sans Serif", 5, FW_NORMAL, 0, 0, 0, 0 },
    { "MS Sans Serif", -13, FW_BOLD, 0, 0, 0, 0 },
    { "MS Sans Serif", -13, FW_NORMAL, 1, 1, 0, 0 },
    { "MS Serif", -13, FW_NORMAL, 0, 0, 1, 0 },
};

static char szFaces[8][LF_FACESIZE];
static int nFaces, nSizes;

int FAR PASCAL _export FaceProc(LPLOGFONT lplf, LPTEXTMETRIC lptm, int nType, LPARAM lParam)
{
    if (nFaces < 8)
        lstrcpy(szFaces[nFaces++], lplf->lfFaceName);
    return 1;
}

/* Counts the sizes, stopping after lParam of them when lParam is not 0. */
int FAR PASCAL _export SizeProc(LPLOGFONT lplf, LPTEXTMETRIC lptm, int nType, LPARAM lParam)
{
    nSizes++;
    return lParam == 0 || nSizes < (int) lParam;
}

int FAR PASCAL _export FamilyProc(LPENUMLOGFONT lpelf, LPNEWTEXTMETRIC lpntm, int nType, LPARAM lParam)
{
    return lpelf->elfLogFont.lfHeight == lpntm->tmHeight;
}

static void Lists(HDC hdc)
{
    EnumFonts(hdc, NULL, (FARPROC) FaceProc, 0L);
    nSizes = 0;
    EnumFonts(hdc, "MS Sans Serif", (FARPROC) SizeProc, 0L);
    nSizes = 0;
    EnumFonts(hdc, "MS Serif", (FARPROC) SizeProc, 2L);
    EnumFonts(hdc, "Nonesuch", (FARPROC) SizeProc, 0L);
    EnumFontFamilies(hdc, NULL, (FARPROC) FamilyProc, 7L);
    EnumFontFamilies(hdc, "Courier", (FARPROC) FamilyProc, 0L);
    EnumFonts(NULL, NULL, (FARPROC) FaceProc, 0L);
}

/* One line in each requested font, each 32 pixels below the last. */
static void Samples(HDC hdc)
{
    char szFace[LF_FACESIZE], szLine[80];
    TEXTMETRIC tm;
    HFONT hfont, hfontOld;
    int i;

    for (i = 0; i < sizeof requests / sizeof requests[0]; i++)
    {
        hfont = CreateFont(requests[i].nHeight, 0, 0, 0, requests[i].nWeight, requests[i].bItalic,
                           requests[i].bUnderline, requests[i].bStrikeOut, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, requests[i].bPitchAndFamily, requests[i].szFace);
        hfontOld = SelectObject(hdc, hfont);
        GetTextFace(hdc, sizeof szFace, szFace);
        GetTextMetrics(hdc, &tm);
        wsprintf(szLine, "%s %d", (LPSTR) szFace, tm.tmHeight);
        TextOut(hdc, 10, 10 + 32 * i, szLine, lstrlen(szLine));
        GetTextExtent(hdc, "Hello", 5);
        SelectObject(hdc, hfontOld);
        DeleteObject(hfont);
    }
}

/* Two pixels to the logical unit: a font 8 units high is 16 pixels, and text goes to (2x, 2y). */
static void Scaled(HDC hdc)
{
    LOGFONT lf;
    TEXTMETRIC tm;
    HFONT hfont, hfontOld;

    memset(&lf, 0, sizeof lf);
    lf.lfHeight = 8;
    lstrcpy(lf.lfFaceName, "MS Sans Serif");
    hfont = CreateFontIndirect(&lf);
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExt(hdc, 1, 1);
    SetViewportExt(hdc, 2, 2);
    hfontOld = SelectObject(hdc, hfont);
    GetTextMetrics(hdc, &tm);
    GetTextExtent(hdc, "Hello", 5);
    TextOut(hdc, 150, 10, "Scaled", 6);
    SelectObject(hdc, hfontOld);
    SetMapMode(hdc, MM_TEXT);
    GetObject(hfont, sizeof lf, (LPSTR) &lf);
    DeleteObject(hfont);
    CreateFontIndirect(NULL);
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
            Lists(hdc);
            Samples(hdc);
            Scaled(hdc);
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
    static char szAppName[] = "Fonts";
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
    hwnd = CreateWindow(szAppName, "Fonts", WS_OVERLAPPEDWINDOW, 0, 0, 640, 400,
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
