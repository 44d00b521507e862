/* PRNTEST.C -- calls PrintDlg with each group of flags and prints a page for each page number
   through the printer context it returns. The blocks Print Setup returns are kept for the next
   Print Again, as a program keeps its printer settings. */

#include <windows.h>
#include <commdlg.h>
#include <string.h>
#include "prntest.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
UINT FAR PASCAL _export PrintHook(HWND, UINT, UINT, LONG);

HANDLE hInst;
HANDLE hDevModeSaved;
HANDLE hDevNamesSaved;
char szAppName[] = "PrnTest";
UINT uHelpMsg;

/* One page per page number from nFromPage to nToPage (one page for a whole document), each
   holding its number. */
void PrintPages(PRINTDLG FAR* lppd)
{
    DOCINFO di;
    char szLine[40];
    UINT nFirst = 1, nLast = 1, n;

    di.cbSize = 10;                 /* the record's size in the 16-bit layout */
    di.lpszDocName = "PrnTest";
    di.lpszOutput = NULL;
    if (lppd->Flags & PD_PAGENUMS) {
        nFirst = lppd->nFromPage;
        nLast = lppd->nToPage;
    }
    if (StartDoc(lppd->hDC, &di) <= 0)
        return;
    for (n = nFirst; n <= nLast; n++) {
        StartPage(lppd->hDC);
        wsprintf(szLine, "Page %u", n);
        TextOut(lppd->hDC, 300, 300, szLine, lstrlen(szLine));
        EndPage(lppd->hDC);
    }
    EndDoc(lppd->hDC);
}

void FreeResults(PRINTDLG FAR* lppd)
{
    if (lppd->hDC)
        DeleteDC(lppd->hDC);
    if (lppd->hDevMode && lppd->hDevMode != hDevModeSaved)
        GlobalFree(lppd->hDevMode);
    if (lppd->hDevNames && lppd->hDevNames != hDevNamesSaved)
        GlobalFree(lppd->hDevNames);
}

UINT FAR PASCAL _export PrintHook(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    char szNote[40];

    if (message == WM_INITDIALOG) {
        wsprintf(szNote, "Hooked with %ld", ((PRINTDLG FAR*) lParam)->lCustData);
        SetDlgItemText(hDlg, IDC_HOOKNOTE, szNote);
        return TRUE;
    }
    /* The hook keeps Cancel for itself: the dialog goes on. */
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        SetDlgItemText(hDlg, IDC_HOOKNOTE, "Cancel refused");
        return TRUE;
    }
    return FALSE;
}

void DoPrint(HWND hwnd, UINT nCommand)
{
    PRINTDLG pd;
    HANDLE hBad;

    _fmemset(&pd, 0, sizeof(PRINTDLG));
    pd.lStructSize = sizeof(PRINTDLG);
    pd.hwndOwner = hwnd;
    pd.nMinPage = 1;
    pd.nMaxPage = 9;
    pd.nFromPage = 2;
    pd.nToPage = 3;
    pd.nCopies = 1;
    switch (nCommand) {
    case IDM_PRINT:
        pd.Flags = PD_RETURNDC | PD_PAGENUMS | PD_COLLATE;
        break;
    case IDM_DRIVERCOPY:
        pd.Flags = PD_RETURNDC | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_SHOWHELP;
        break;
    case IDM_SETUP:
        pd.Flags = PD_PRINTSETUP;
        pd.hDevMode = hDevModeSaved;
        pd.hDevNames = hDevNamesSaved;
        break;
    case IDM_PRINTSAVED:
        pd.Flags = PD_RETURNDC | PD_USEDEVMODECOPIES;
        pd.hDevMode = hDevModeSaved;
        pd.hDevNames = hDevNamesSaved;
        break;
    case IDM_DEFAULT:
        pd.Flags = PD_RETURNDEFAULT | PD_RETURNIC;
        break;
    case IDM_HOOKED:
        pd.Flags = PD_RETURNDC | PD_ENABLEPRINTHOOK | PD_ENABLEPRINTTEMPLATE | PD_DISABLEPRINTTOFILE;
        pd.hInstance = hInst;
        pd.lpPrintTemplateName = "HookedPrint";
        pd.lpfnPrintHook = (LPPRINTHOOKPROC) MakeProcInstance((FARPROC) PrintHook, hInst);
        pd.lCustData = 42;
        break;
    case IDM_BADSIZE:
        pd.lStructSize = 40;
        pd.Flags = PD_RETURNDC;
        break;
    case IDM_TOFILE:
        pd.Flags = PD_RETURNDC | PD_PRINTTOFILE;
        break;
    case IDM_BADBLOCKS:
        /* PD_RETURNDEFAULT takes no blocks of the caller's. */
        hBad = GlobalAlloc(GMEM_MOVEABLE, 68);
        pd.Flags = PD_RETURNDEFAULT;
        pd.hDevMode = hBad;
        if (!PrintDlg(&pd)) {
            CommDlgExtendedError();
            GlobalFree(hBad);
        }
        return;
    }
    if ((pd.Flags & PD_SHOWHELP) && !uHelpMsg)
        uHelpMsg = RegisterWindowMessage(HELPMSGSTRING);
    if (!PrintDlg(&pd)) {
        CommDlgExtendedError();     /* why, for the trace */
        return;
    }
    if (nCommand == IDM_SETUP) {
        hDevModeSaved = pd.hDevMode;
        hDevNamesSaved = pd.hDevNames;
        return;
    }
    if (pd.hDC) {
        /* The page of the setup chosen, as a program lays its pages out. */
        GetDeviceCaps(pd.hDC, HORZRES);
        GetDeviceCaps(pd.hDC, VERTRES);
        if (!(pd.Flags & PD_RETURNIC))
            PrintPages(&pd);
    }
    FreeResults(&pd);
}

/* Help from a dialog: its caption (wParam is the dialog) and the record's page range. */
void ShowHelp(HWND hwnd, HWND hDlg, PRINTDLG FAR* lppd)
{
    char szCaption[20], szLine[60];
    HDC hdc;

    GetWindowText(hDlg, szCaption, sizeof szCaption);
    wsprintf(szLine, "help %s %d-%d", (LPSTR) szCaption, lppd->nMinPage, lppd->nMaxPage);
    hdc = GetDC(hwnd);
    TextOut(hdc, 10, 10, szLine, lstrlen(szLine));
    ReleaseDC(hwnd, hdc);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    if (uHelpMsg && message == uHelpMsg) {
        ShowHelp(hwnd, (HWND) wParam, (PRINTDLG FAR*) lParam);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        if (wParam == IDM_EXIT)
            DestroyWindow(hwnd);
        else
            DoPrint(hwnd, wParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

    hInst = hInstance;
    if (!hPrevInstance) {
        wndclass.style = CS_HREDRAW | CS_VREDRAW;
        wndclass.lpfnWndProc = WndProc;
        wndclass.cbClsExtra = 0;
        wndclass.cbWndExtra = 0;
        wndclass.hInstance = hInstance;
        wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
        wndclass.hbrBackground = GetStockObject(WHITE_BRUSH);
        wndclass.lpszMenuName = "PrnTestMenu";
        wndclass.lpszClassName = szAppName;
        if (!RegisterClass(&wndclass))
            return FALSE;
    }
    hwnd = CreateWindow(szAppName, "Printing", WS_OVERLAPPEDWINDOW, 0, 0, 640, 460, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}
