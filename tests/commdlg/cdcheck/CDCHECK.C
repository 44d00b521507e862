/* CDCHECK.C -- gives each common dialog records that it must refuse before showing anything:
   templates it cannot have (WM_COMMAND 1) and records of every size (WM_COMMAND 2); after each
   call it asks CommDlgExtendedError why. WM_COMMAND 3 opens the Open dialog with Help and a
   hook. */

#include <windows.h>
#include <commdlg.h>
#include <string.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
UINT FAR PASCAL _export FileHook(HWND, UINT, UINT, LONG);

#define OPEN      0
#define SAVE      1
#define COLOR     2
#define FIND      3
#define REPLACE   4
#define FONT      5
#define PRINT     6
#define SETUP     7
#define DIALOGS   8

static HINSTANCE hInst;
static HWND hwndMain;
static char szFile[80], szWhat[40], szWith[40];
static COLORREF crCustom[16];
static LOGFONT lf;
static UINT uHelpMsg;

/* The way a template is asked for, the fields it comes with */
#define BYNAME    1
#define BYHANDLE  2

/* Calls dialog nDialog with lStructSize nSize (0: the record's sizeof); with nHow BYNAME the
   template hTemplate names, with BYHANDLE the block hTemplate; with fHook a hook flag and no
   hook. Then CommDlgExtendedError says why it was refused. */
static void Call(int nDialog, DWORD nSize, int nHow, HANDLE hTemplate, LPCSTR lpszName, BOOL fHook)
{
    OPENFILENAME ofn;
    CHOOSECOLOR cc;
    FINDREPLACE fr;
    CHOOSEFONT cf;
    PRINTDLG pd;

    switch (nDialog)
    {
    case OPEN:
    case SAVE:
        memset(&ofn, 0, sizeof ofn);
        ofn.lStructSize = nSize ? nSize : sizeof(OPENFILENAME);
        ofn.hwndOwner = hwndMain;
        ofn.hInstance = hTemplate;
        ofn.lpstrFile = szFile;
        ofn.nMaxFile = sizeof szFile;
        ofn.lpTemplateName = lpszName;
        ofn.Flags = (nHow == BYNAME ? OFN_ENABLETEMPLATE : 0) | (nHow == BYHANDLE ? OFN_ENABLETEMPLATEHANDLE : 0) |
                    (fHook ? OFN_ENABLEHOOK : 0);
        if (nDialog == OPEN)
            GetOpenFileName(&ofn);
        else
            GetSaveFileName(&ofn);
        break;
    case COLOR:
        memset(&cc, 0, sizeof cc);
        cc.lStructSize = nSize ? nSize : sizeof(CHOOSECOLOR);
        cc.hwndOwner = hwndMain;
        cc.hInstance = hTemplate;
        cc.lpCustColors = crCustom;
        cc.lpTemplateName = lpszName;
        cc.Flags = (nHow == BYNAME ? CC_ENABLETEMPLATE : 0) | (nHow == BYHANDLE ? CC_ENABLETEMPLATEHANDLE : 0) |
                   (fHook ? CC_ENABLEHOOK : 0);
        ChooseColor(&cc);
        break;
    case FIND:
    case REPLACE:
        memset(&fr, 0, sizeof fr);
        fr.lStructSize = nSize ? nSize : sizeof(FINDREPLACE);
        fr.hwndOwner = hwndMain;
        fr.hInstance = hTemplate;
        fr.lpstrFindWhat = szWhat;
        fr.wFindWhatLen = sizeof szWhat;
        fr.lpstrReplaceWith = szWith;
        fr.wReplaceWithLen = sizeof szWith;
        fr.lpTemplateName = lpszName;
        fr.Flags = (nHow == BYNAME ? FR_ENABLETEMPLATE : 0) | (nHow == BYHANDLE ? FR_ENABLETEMPLATEHANDLE : 0) |
                   (fHook ? FR_ENABLEHOOK : 0);
        if (nDialog == FIND)
            FindText(&fr);
        else
            ReplaceText(&fr);
        break;
    case FONT:
        memset(&cf, 0, sizeof cf);
        cf.lStructSize = nSize ? nSize : sizeof(CHOOSEFONT);
        cf.hwndOwner = hwndMain;
        cf.hInstance = hTemplate;
        cf.lpLogFont = &lf;
        cf.lpTemplateName = lpszName;
        cf.Flags = CF_SCREENFONTS | (nHow == BYNAME ? CF_ENABLETEMPLATE : 0) |
                   (nHow == BYHANDLE ? CF_ENABLETEMPLATEHANDLE : 0) | (fHook ? CF_ENABLEHOOK : 0);
        ChooseFont(&cf);
        break;
    case PRINT:
    case SETUP:
        memset(&pd, 0, sizeof pd);
        pd.lStructSize = nSize ? nSize : sizeof(PRINTDLG);
        pd.hwndOwner = hwndMain;
        pd.Flags = nDialog == SETUP ? PD_PRINTSETUP : 0;
        if (fHook)
            pd.Flags |= nDialog == SETUP ? PD_ENABLESETUPHOOK : PD_ENABLEPRINTHOOK;
        if (nHow == BYNAME)
        {
            pd.hInstance = hTemplate;
            pd.Flags |= nDialog == SETUP ? PD_ENABLESETUPTEMPLATE : PD_ENABLEPRINTTEMPLATE;
            if (nDialog == SETUP)
                pd.lpSetupTemplateName = lpszName;
            else
                pd.lpPrintTemplateName = lpszName;
        }
        if (nHow == BYHANDLE)
        {
            pd.Flags |= nDialog == SETUP ? PD_ENABLESETUPTEMPLATEHANDLE : PD_ENABLEPRINTTEMPLATEHANDLE;
            if (nDialog == SETUP)
                pd.hSetupTemplate = hTemplate;
            else
                pd.hPrintTemplate = hTemplate;
        }
        PrintDlg(&pd);
        break;
    }
    CommDlgExtendedError();
}

/* Templates that cannot be had, in each dialog: no module, no name, a name the module lacks; a
   handle that is no block, a block that is no template, a block discarded */
static void Templates(void)
{
    HGLOBAL hJunk, hGone;
    LPSTR lp;
    int n;

    hJunk = GlobalAlloc(GMEM_MOVEABLE, 2);
    lp = GlobalLock(hJunk);
    lp[0] = 0;
    lp[1] = 0;
    GlobalUnlock(hJunk);
    hGone = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 64);
    GlobalDiscard(hGone);
    for (n = 0; n < DIALOGS; n++)
    {
        Call(n, 0, BYNAME, NULL, "Mine", FALSE);
        Call(n, 0, BYNAME, hInst, NULL, FALSE);
        Call(n, 0, BYNAME, hInst, "NoSuchDialog", FALSE);
        Call(n, 0, BYHANDLE, (HANDLE) 0x1234, NULL, FALSE);
        Call(n, 0, BYHANDLE, hJunk, NULL, FALSE);
        Call(n, 0, BYHANDLE, hGone, NULL, FALSE);
    }
    GlobalFree(hJunk);
    GlobalFree(hGone);
}

/* Each record of 3.1's size, of this compiler's sizeof, and one of neither: the first two go on to
   be refused for their missing hook */
static void Sizes(void)
{
    static DWORD dwWin16[DIALOGS] = {72, 72, 32, 36, 36, 46, 52, 52};
    int n;

    for (n = 0; n < DIALOGS; n++)
    {
        Call(n, dwWin16[n], 0, NULL, NULL, TRUE);
        Call(n, 0, 0, NULL, NULL, TRUE);
        Call(n, dwWin16[n] + 2, 0, NULL, NULL, TRUE);
    }
}

/* The Open dialog's hook: TRUE at WM_INITDIALOG lets the dialog set the focus; every other
   message is the dialog's, and every name is taken */
UINT FAR PASCAL _export FileHook(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    return message == WM_INITDIALOG;
}

/* Help from the Open dialog tells the owner, with the record */
static void Help(void)
{
    OPENFILENAME ofn;

    uHelpMsg = RegisterWindowMessage(HELPMSGSTRING);
    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof(OPENFILENAME);
    ofn.hwndOwner = hwndMain;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof szFile;
    ofn.Flags = OFN_SHOWHELP | OFN_ENABLEHOOK;
    ofn.lpfnHook = (UINT (CALLBACK *)(HWND, UINT, WPARAM, LPARAM)) MakeProcInstance((FARPROC) FileHook, hInst);
    ofn.lCustData = 55L;
    GetOpenFileName(&ofn);
    CommDlgExtendedError();
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    char szLine[40];
    HDC hdc;

    if (uHelpMsg && message == uHelpMsg)
    {
        /* wParam is the dialog, which has the Help button; lParam the record */
        wsprintf(szLine, "help %ld %d", ((LPOPENFILENAME) lParam)->lCustData,
                 GetDlgItem((HWND) wParam, 0x40E) != NULL);
        hdc = GetDC(hwnd);
        TextOut(hdc, 10, 10, szLine, lstrlen(szLine));
        ReleaseDC(hwnd, hdc);
        return 0;
    }
    switch (message)
    {
    case WM_COMMAND:
        if (wParam == 1)
            Templates();
        if (wParam == 2)
            Sizes();
        if (wParam == 3)
            Help();
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    static char szAppName[] = "CdCheck";
    MSG msg;
    WNDCLASS wndclass;

    hInst = hInstance;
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
    hwndMain = CreateWindow(szAppName, "CdCheck", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                            NULL, NULL, hInstance, NULL);
    ShowWindow(hwndMain, nCmdShow);
    UpdateWindow(hwndMain);
    while (GetMessage(&msg, NULL, 0, 0))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
