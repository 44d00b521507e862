#include <windows.h>

/* Combo boxes of the three kinds: a simple one, a drop-down one and a sorted drop-down list,
   and a drop-down list of drives and folders filled by DlgDirListComboBox. */

#define IDC_SIMPLE   201
#define IDC_DROPDOWN 202
#define IDC_LIST     203
#define IDC_DIRS     204

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

HWND hwndSimple, hwndDropDown, hwndList, hwndDirs;
char szText[64];
char szSpec[64] = "*.*";
RECT rc;

static char *aszColour[] = {"red", "green", "blue", "yellow", "cyan", "magenta", "black", "white"};

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;

    if (!hPrevInstance) {
        wc.style = 0;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(LTGRAY_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "Combos";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Combos", "Combos", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 640, 480,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

HWND MakeCombo(HWND hwndParent, HANDLE hInstance, long lStyle, int x, int id)
{
    return CreateWindow("combobox", NULL, WS_CHILD | WS_VISIBLE | WS_VSCROLL | lStyle, x, 10, 150, 120,
                        hwndParent, (HMENU) id, hInstance, NULL);
}

void FillCombos(void)
{
    int i;

    for (i = 0; i < 8; i++) {
        SendMessage(hwndSimple, CB_ADDSTRING, 0, (LONG) (LPSTR) aszColour[i]);
        SendMessage(hwndDropDown, CB_ADDSTRING, 0, (LONG) (LPSTR) aszColour[i]);
        SendMessage(hwndList, CB_ADDSTRING, 0, (LONG) (LPSTR) aszColour[i]);
    }
    SendMessage(hwndList, CB_INSERTSTRING, 0, (LONG) (LPSTR) "(none)");
    SendMessage(hwndList, CB_FINDSTRING, (WPARAM) -1, (LONG) (LPSTR) "GR");
    SendMessage(hwndList, CB_SETCURSEL, 3, 0L);
    SendMessage(hwndList, CB_GETLBTEXT, 3, (LONG) (LPSTR) szText);
    SendMessage(hwndList, CB_GETCOUNT, 0, 0L);
    SendMessage(hwndList, CB_SETITEMDATA, 3, 42L);
    SendMessage(hwndList, CB_GETITEMDATA, 3, 0L);
    SendMessage(hwndList, CB_LIMITTEXT, 10, 0L);
    SendMessage(hwndList, CB_GETDROPPEDSTATE, 0, 0L);
    SendMessage(hwndDropDown, CB_SELECTSTRING, (WPARAM) -1, (LONG) (LPSTR) "ye");
    GetWindowText(GetWindow(hwndDropDown, GW_CHILD), szText, sizeof(szText));
    SendMessage(hwndSimple, CB_SETCURSEL, 20, 0L);
    DlgDirListComboBox(GetParent(hwndDirs), szSpec, IDC_DIRS, 0, DDL_DRIVES | DDL_DIRECTORY | DDL_EXCLUSIVE);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HANDLE hInstance;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT) lParam)->hInstance;
        hwndSimple = MakeCombo(hwnd, hInstance, CBS_SIMPLE | CBS_SORT, 10, IDC_SIMPLE);
        hwndDropDown = MakeCombo(hwnd, hInstance, CBS_DROPDOWN, 170, IDC_DROPDOWN);
        hwndList = MakeCombo(hwnd, hInstance, CBS_DROPDOWNLIST | CBS_SORT, 330, IDC_LIST);
        hwndDirs = MakeCombo(hwnd, hInstance, CBS_DROPDOWNLIST, 490, IDC_DIRS);
        FillCombos();
        return 0;

    case WM_COMMAND:
        if (wParam == IDC_LIST && HIWORD(lParam) == CBN_SELCHANGE)
            SendMessage(hwndList, CB_GETCURSEL, 0, 0L);
        if (wParam == IDC_LIST && HIWORD(lParam) == CBN_DROPDOWN)
            SendMessage(hwndList, CB_GETDROPPEDCONTROLRECT, 0, (LONG) (LPRECT) &rc);
        if (wParam == IDC_SIMPLE && HIWORD(lParam) == CBN_EDITCHANGE)
            SendMessage(hwndSimple, CB_GETCURSEL, 0, 0L);
        if (wParam == IDC_DIRS && HIWORD(lParam) == CBN_SELCHANGE)
            DlgDirSelectComboBox(hwnd, szText, IDC_DIRS);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
