/* SEEKER.C -- searches and replaces through the common Find and Replace dialogs, which are
   modeless: their requests come to the window procedure as the registered FINDMSGSTRING
   message, and the loop hands the dialog its keys through IsDialogMessage */

#include <windows.h>
#include <commdlg.h>
#include "seeker.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
UINT FAR PASCAL _export FindHook(HWND, UINT, UINT, LONG);

HANDLE hInst;
HWND hDlgFind;
char szAppName[] = "Seeker";
char szFindWhat[32] = "needle";
char szReplaceWith[32] = "pin";
char szLast[120] = "Nothing asked";
FINDREPLACE fr;
UINT uFindMsg, uHelp;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    hInst = hInstance;
    if (!hPrevInstance) {
        wc.style = CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = szAppName;
        wc.lpszClassName = szAppName;
        RegisterClass(&wc);
    }
    uFindMsg = RegisterWindowMessage(FINDMSGSTRING);
    uHelp = RegisterWindowMessage(HELPMSGSTRING);
    hwnd = CreateWindow(szAppName, "Seeker", WS_OVERLAPPEDWINDOW, 0, 0, 600, 440,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        if (!hDlgFind || !IsDialogMessage(hDlgFind, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return msg.wParam;
}

/* The hook sees the record at WM_INITDIALOG and leaves everything else to the dialog. */
UINT FAR PASCAL _export FindHook(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    LPFINDREPLACE lpfr;

    if (message == WM_INITDIALOG) {
        lpfr = (LPFINDREPLACE) lParam;
        if (lpfr->lCustData == 7L)
            SetWindowText(hDlg, "Hooked Find");
        return TRUE;
    }
    return FALSE;
}

void Ask(HWND hwnd, UINT wParam)
{
    fr.lStructSize = sizeof(FINDREPLACE);
    fr.hwndOwner = hwnd;
    fr.hInstance = NULL;
    fr.Flags = FR_DOWN;
    fr.lpstrFindWhat = szFindWhat;
    fr.lpstrReplaceWith = szReplaceWith;
    fr.wFindWhatLen = sizeof szFindWhat;
    fr.wReplaceWithLen = sizeof szReplaceWith;
    fr.lCustData = 0L;
    fr.lpfnHook = NULL;
    fr.lpTemplateName = NULL;
    switch (wParam) {
    case IDM_REPLACE:
        hDlgFind = ReplaceText(&fr);
        return;
    case IDM_OPTIONS:
        fr.Flags = FR_MATCHCASE | FR_NOMATCHCASE | FR_HIDEWHOLEWORD | FR_HIDEUPDOWN;
        break;
    case IDM_HOOKED:
        fr.Flags = FR_DOWN | FR_ENABLEHOOK | FR_SHOWHELP;
        fr.lCustData = 7L;
        fr.lpfnHook = (UINT (CALLBACK *)(HWND, UINT, WPARAM, LPARAM)) MakeProcInstance((FARPROC) FindHook, hInst);
        break;
    case IDM_EMPTY:
        fr.wFindWhatLen = 0;
        break;
    case IDM_BADSIZE:
        fr.lStructSize = 12;
        break;
    }
    hDlgFind = FindText(&fr);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;
    LPFINDREPLACE lpfr;

    if (message == uFindMsg && uFindMsg != 0) {
        lpfr = (LPFINDREPLACE) lParam;
        if (lpfr->Flags & FR_DIALOGTERM) {
            hDlgFind = 0;
            lstrcpy(szLast, "Closed");
        } else {
            wsprintf(szLast, "%s \"%s\" \"%s\"%s%s%s",
                     (LPSTR) ((lpfr->Flags & FR_FINDNEXT) ? "Next" : (lpfr->Flags & FR_REPLACE) ? "Replace" : "All"),
                     lpfr->lpstrFindWhat, lpfr->lpstrReplaceWith,
                     (LPSTR) ((lpfr->Flags & FR_DOWN) ? " down" : " up"),
                     (LPSTR) ((lpfr->Flags & FR_MATCHCASE) ? " case" : ""),
                     (LPSTR) ((lpfr->Flags & FR_WHOLEWORD) ? " word" : ""));
        }
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    }
    if (message == uHelp && uHelp != 0) {
        lstrcpy(szLast, "Help asked");
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        if (hDlgFind) {
            SetFocus(hDlgFind);
            return 0;
        }
        Ask(hwnd, wParam);
        if (!hDlgFind) {
            wsprintf(szLast, "Refused %04lX", CommDlgExtendedError());
            InvalidateRect(hwnd, NULL, TRUE);
        }
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 8, 8, szLast, lstrlen(szLast));
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
