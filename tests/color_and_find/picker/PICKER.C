/* PICKER.C -- chooses colours through the common Color dialog, one menu item for each way of
   calling it, and shows what came back */

#include <windows.h>
#include <commdlg.h>
#include "picker.h"

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);
UINT FAR PASCAL _export ColorHook(HWND, UINT, UINT, LONG);

HANDLE hInst;
char szAppName[] = "Picker";
char szResult[80] = "Nothing chosen";
COLORREF rgbCustom[16];
UINT uColorOk, uHelp;
int nRefusals;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;
    int i;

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
    for (i = 0; i < 16; i++)
        rgbCustom[i] = RGB(i * 16, i * 16, i * 16);
    uColorOk = RegisterWindowMessage(COLOROKSTRING);
    uHelp = RegisterWindowMessage(HELPMSGSTRING);
    hwnd = CreateWindow(szAppName, "Picker", WS_OVERLAPPEDWINDOW, 0, 0, 600, 440,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* The hook looks where the basic colours and the spectrum are, names the dialog, and refuses
   the first OK. */
UINT FAR PASCAL _export ColorHook(HWND hDlg, UINT message, UINT wParam, LONG lParam)
{
    RECT rcBasic, rcSpectrum;

    if (message == WM_INITDIALOG) {
        GetWindowRect(GetDlgItem(hDlg, 720), &rcBasic);
        GetWindowRect(GetDlgItem(hDlg, 710), &rcSpectrum);
        SetWindowText(hDlg, "Hooked Color");
        return TRUE;
    }
    if (message == uColorOk)
        return nRefusals++ == 0;
    return FALSE;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;
    CHOOSECOLOR cc;
    BOOL bOk;

    if (message == uHelp && uHelp != 0) {
        lstrcpy(szResult, "Help asked");
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        cc.lStructSize = sizeof(CHOOSECOLOR);
        cc.hwndOwner = hwnd;
        cc.hInstance = NULL;
        cc.rgbResult = RGB(0, 128, 128);
        cc.lpCustColors = rgbCustom;
        cc.Flags = CC_RGBINIT;
        cc.lCustData = 0L;
        cc.lpfnHook = NULL;
        cc.lpTemplateName = NULL;
        switch (wParam) {
        case IDM_BASIC:
            break;
        case IDM_FULL:
            cc.rgbResult = RGB(200, 100, 50);
            cc.Flags = CC_RGBINIT | CC_FULLOPEN | CC_SHOWHELP;
            break;
        case IDM_PREVENT:
            cc.Flags = CC_PREVENTFULLOPEN;
            break;
        case IDM_HOOK:
            cc.Flags = CC_RGBINIT | CC_ENABLEHOOK;
            cc.lCustData = 42L;
            cc.lpfnHook = (UINT (CALLBACK *)(HWND, UINT, WPARAM, LPARAM)) MakeProcInstance((FARPROC) ColorHook, hInst);
            break;
        case IDM_TEMPLATE:
            cc.Flags = CC_RGBINIT | CC_ENABLETEMPLATE;
            cc.hInstance = hInst;
            cc.lpTemplateName = "SmallColor";
            break;
        case IDM_BADSIZE:
            cc.lStructSize = 20;
            break;
        case IDM_NOHOOK:
            cc.Flags = CC_ENABLEHOOK;
            break;
        default:
            return 0;
        }
        bOk = ChooseColor(&cc);
        wsprintf(szResult, "%d %06lX %04lX %06lX", bOk, cc.rgbResult, CommDlgExtendedError(), rgbCustom[0]);
        InvalidateRect(hwnd, NULL, TRUE);
        return 0;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 8, 8, szResult, lstrlen(szResult));
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
