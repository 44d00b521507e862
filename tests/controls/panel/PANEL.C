#include <windows.h>

/* A panel of every kind of button and static control, with a parent that answers them:
   it checks its plain check box and radio button itself, paints its owner-drawn and user
   buttons, and gives one check box colours of its own through WM_CTLCOLOR. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

HANDLE hInst;
HWND hwndItems[200];

struct {
    int id;
    char *cls;
    char *text;
    long style;
    int x, y, cx, cy;
} controls[] = {
    {101, "button", "&Push", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 70, 24},
    {102, "button", "&Default", BS_DEFPUSHBUTTON | WS_TABSTOP, 90, 10, 70, 24},
    {103, "button", "&Check", BS_CHECKBOX, 10, 44, 100, 20},
    {104, "button", "&Auto", BS_AUTOCHECKBOX, 10, 66, 100, 20},
    {105, "button", "&Three", BS_AUTO3STATE, 10, 88, 100, 20},
    {106, "button", "Left text", BS_AUTOCHECKBOX | BS_LEFTTEXT, 10, 110, 100, 20},
    {107, "button", "&Group", BS_GROUPBOX, 170, 40, 120, 96},
    {108, "button", "&One", BS_AUTORADIOBUTTON | WS_GROUP, 180, 58, 100, 20},
    {109, "button", "T&wo", BS_AUTORADIOBUTTON, 180, 80, 100, 20},
    {110, "button", "&Plain", BS_RADIOBUTTON | WS_GROUP, 180, 102, 100, 20},
    {111, "button", "Owner", BS_OWNERDRAW, 300, 10, 80, 30},
    {112, "button", "User", BS_USERBUTTON, 300, 50, 80, 30},
    {113, "button", "Off", BS_PUSHBUTTON | WS_DISABLED, 300, 90, 80, 24},
    {120, "static", "Left", SS_LEFT, 10, 150, 120, 16},
    {121, "static", "Centre", SS_CENTER, 10, 168, 120, 16},
    {122, "static", "Right", SS_RIGHT, 10, 186, 120, 16},
    {123, "static", "Simple", SS_SIMPLE, 10, 204, 120, 16},
    {124, "static", "No wrap at all", SS_LEFTNOWORDWRAP, 10, 222, 60, 16},
    {125, "static", "&Wrapped into two lines", SS_LEFT, 150, 150, 90, 32},
    {126, "static", "A&B", SS_NOPREFIX, 150, 186, 60, 16},
    {127, "static", "", SS_BLACKRECT, 250, 150, 20, 20},
    {128, "static", "", SS_GRAYRECT, 275, 150, 20, 20},
    {129, "static", "", SS_WHITERECT, 300, 150, 20, 20},
    {130, "static", "", SS_BLACKFRAME, 250, 175, 20, 20},
    {131, "static", "", SS_GRAYFRAME, 275, 175, 20, 20},
    {132, "static", "", SS_WHITEFRAME, 300, 175, 20, 20},
    {133, "static", "Dim", SS_CENTER | WS_DISABLED, 10, 242, 120, 16},
    {134, "static", "Faint", SS_SIMPLE | WS_DISABLED, 150, 242, 90, 16},
};

#define NCONTROLS (sizeof controls / sizeof controls[0])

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
        wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Panel";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Panel", "Panel", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, NULL, NULL, hInstance, NULL);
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
    int i;
    HDC hdc;
    LPDRAWITEMSTRUCT lpdis;

    switch (message) {
    case WM_CREATE:
        for (i = 0; i < NCONTROLS; i++)
            hwndItems[controls[i].id] = CreateWindow(controls[i].cls, controls[i].text, WS_CHILD | WS_VISIBLE | controls[i].style,
                         controls[i].x, controls[i].y, controls[i].cx, controls[i].cy,
                         hwnd, (HMENU) controls[i].id, hInst, NULL);
        return 0;

    case WM_COMMAND:
        if (wParam == 103 && HIWORD(lParam) == BN_CLICKED)
            SendMessage(LOWORD(lParam), BM_SETCHECK,
                        !(WORD) SendMessage(LOWORD(lParam), BM_GETCHECK, 0, 0L), 0L);
        if (wParam == 110 && HIWORD(lParam) == BN_CLICKED)
            SendMessage(LOWORD(lParam), BM_SETCHECK, 1, 0L);
        if (wParam >= 104 && wParam <= 109 && HIWORD(lParam) == BN_CLICKED)
            SendMessage(LOWORD(lParam), BM_GETCHECK, 0, 0L);
        if (wParam == 109 && HIWORD(lParam) == BN_CLICKED)
            SendMessage(hwndItems[108], BM_GETCHECK, 0, 0L);
        if (wParam == 101 && HIWORD(lParam) == BN_CLICKED)
            SetWindowText(hwndItems[120], "Pushed");
        if (wParam == 112 && HIWORD(lParam) == BN_PAINT) {
            hdc = GetDC(LOWORD(lParam));
            TextOut(hdc, 20, 6, "User", 4);
            ReleaseDC(LOWORD(lParam), hdc);
        }
        return 0;

    case WM_DRAWITEM:
        lpdis = (LPDRAWITEMSTRUCT) lParam;
        SetBkColor(lpdis->hDC, RGB(255, 255, 0));
        if (lpdis->itemState & ODS_SELECTED)
            TextOut(lpdis->hDC, 4, 4, "Down", 4);
        else
            TextOut(lpdis->hDC, 4, 4, "Up  ", 4);
        return TRUE;

    case WM_CTLCOLOR:
        if (HIWORD(lParam) == CTLCOLOR_BTN && GetDlgCtrlID(LOWORD(lParam)) == 104) {
            SetTextColor((HDC) wParam, RGB(0, 0, 128));
            return (LONG) GetStockObject(GRAY_BRUSH);
        }
        break;

    case WM_RBUTTONDOWN:
        SendMessage(hwndItems[101], BM_SETSTATE, TRUE, 0L);
        SendMessage(hwndItems[104], BM_GETSTATE, 0, 0L);
        return 0;

    case WM_RBUTTONUP:
        SendMessage(hwndItems[101], BM_SETSTATE, FALSE, 0L);
        SendMessage(hwndItems[102], BM_SETSTYLE, BS_PUSHBUTTON, 1L);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
