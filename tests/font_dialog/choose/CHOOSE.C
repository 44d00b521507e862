/* CHOOSE.C -- asks for a font through the common Font dialog, one group of flags per command
   (WM_COMMAND 1 to 7), and writes what it got */

#include <windows.h>
#include <commdlg.h>
#include <string.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
UINT FAR PASCAL _export FontHook(HWND, UINT, UINT, LONG);

static LOGFONT lf;
static char szStyle[LF_FACESIZE];
static UINT uHelpMsg;

UINT FAR PASCAL _export FontHook(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    LOGFONT lfNow;

    if (message == WM_INITDIALOG && ((LPCHOOSEFONT) lParam)->lCustData == 42L)
    {
        SendDlgItemMessage(hDlg, 0x472, CB_GETCOUNT, 0, 0L);
        SendMessage(hDlg, WM_CHOOSEFONT_GETLOGFONT, 0, (LONG) (LPLOGFONT) &lfNow);
        lstrlen(lfNow.lfFaceName);
        return TRUE;
    }
    if (message == WM_INITDIALOG && ((LPCHOOSEFONT) lParam)->lCustData == 43L)
    {
        /* what the Font, Font Style and Size lists have selected */
        SendDlgItemMessage(hDlg, 0x470, CB_GETCURSEL, 0, 0L);
        SendDlgItemMessage(hDlg, 0x471, CB_GETCURSEL, 0, 0L);
        SendDlgItemMessage(hDlg, 0x472, CB_GETCURSEL, 0, 0L);
        return TRUE;
    }
    return FALSE;
}

static void Ask(HWND hwnd, int nCase)
{
    CHOOSEFONT cf;
    char szLine[80];
    HDC hdc;
    BOOL fOk;

    memset(&cf, 0, sizeof cf);
    cf.lStructSize = 46;
    cf.hwndOwner = hwnd;
    cf.lpLogFont = &lf;
    cf.lpszStyle = szStyle;
    switch (nCase)
    {
    case 1: /* from a LOGFONT and a style, with effects */
        memset(&lf, 0, sizeof lf);
        lf.lfHeight = -16;
        lf.lfUnderline = 1;
        lstrcpy(lf.lfFaceName, "Tms Rmn");
        lstrcpy(szStyle, "Italic");
        cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_USESTYLE;
        cf.rgbColors = RGB(255, 0, 0);
        break;
    case 2: /* chosen by typing in the lists */
        cf.Flags = CF_SCREENFONTS;
        break;
    case 3: /* a face that must exist */
        cf.Flags = CF_SCREENFONTS | CF_FORCEFONTEXIST;
        break;
    case 4: /* the hook sees the record first; sizes limited */
        memset(&lf, 0, sizeof lf);
        lstrcpy(lf.lfFaceName, "MS Sans Serif");
        cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_LIMITSIZE | CF_INITTOLOGFONTSTRUCT;
        cf.lpfnHook = FontHook;
        cf.lCustData = 42L;
        cf.nSizeMin = 10;
        cf.nSizeMax = 12;
        break;
    case 5: /* records the dialog refuses, each with its reason */
        cf.lStructSize = 40;
        ChooseFont(&cf);
        CommDlgExtendedError();
        cf.lStructSize = sizeof(CHOOSEFONT); /* as period programs give it: taken too */
        cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK;
        ChooseFont(&cf);
        CommDlgExtendedError();
        cf.Flags = CF_SCREENFONTS | CF_LIMITSIZE;
        cf.nSizeMin = 20;
        cf.nSizeMax = 10;
        ChooseFont(&cf);
        CommDlgExtendedError();
        cf.Flags = CF_PRINTERFONTS;
        ChooseFont(&cf);
        CommDlgExtendedError();
        cf.Flags = CF_SCREENFONTS | CF_FIXEDPITCHONLY | CF_LIMITSIZE;
        cf.nSizeMin = 16;
        cf.nSizeMax = 18;
        ChooseFont(&cf);
        CommDlgExtendedError();
        cf.lpLogFont = NULL;
        cf.Flags = CF_SCREENFONTS;
        ChooseFont(&cf);
        CommDlgExtendedError();
        return;
    case 6: /* Help tells the owner, with the record */
        uHelpMsg = RegisterWindowMessage(HELPMSGSTRING);
        cf.Flags = CF_SCREENFONTS | CF_SHOWHELP;
        cf.lCustData = 77L;
        break;
    case 7: /* no selection in the lists: what is not chosen comes back as given */
        memset(&lf, 0, sizeof lf);
        lf.lfHeight = -99;
        lf.lfWeight = 300;
        lstrcpy(lf.lfFaceName, "Nonesuch");
        lstrcpy(szStyle, "Given");
        cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_USESTYLE | CF_NOFACESEL | CF_NOSTYLESEL | CF_NOSIZESEL;
        cf.lpfnHook = FontHook;
        cf.lCustData = 43L;
        cf.iPointSize = 990;
        break;
    }
    fOk = ChooseFont(&cf);
    CommDlgExtendedError();
    if (fOk)
    {
        hdc = GetDC(hwnd);
        wsprintf(szLine, "%s %d %s  ", (LPSTR) lf.lfFaceName, cf.iPointSize / 10, (LPSTR) szStyle);
        TextOut(hdc, 10, 10 + 20 * nCase, szLine, lstrlen(szLine));
        ReleaseDC(hwnd, hdc);
    }
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    char szLine[40];
    HDC hdc;

    if (uHelpMsg && message == uHelpMsg)
    {
        /* wParam is the dialog, which has the Help button; lParam the record */
        wsprintf(szLine, "help %ld %d", ((LPCHOOSEFONT) lParam)->lCustData,
                 GetDlgItem((HWND) wParam, 0x40E) != NULL);
        hdc = GetDC(hwnd);
        TextOut(hdc, 10, 200, szLine, lstrlen(szLine));
        ReleaseDC(hwnd, hdc);
        return 0;
    }
    switch (message)
    {
    case WM_COMMAND:
        Ask(hwnd, wParam);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    static char szAppName[] = "Choose";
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
    hwnd = CreateWindow(szAppName, "Choose", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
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
