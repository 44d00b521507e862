#include <windows.h>

/* List boxes of every kind in one window: a sorted standard list, an extended-selection list,
   an owner-drawn list of numbers without strings, a list with tab stops, a list of files and
   folders filled by DlgDirList and a list in columns. The window covers the screen; where its
   client area starts is asked once, for the script's clicks. */

#define IDC_SORTED 101
#define IDC_MULTI  102
#define IDC_OWNER  103
#define IDC_TABS   104
#define IDC_FILES  105
#define IDC_PATH   106
#define IDC_COLUMNS 107

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

HWND hwndSorted, hwndMulti, hwndOwner, hwndTabs, hwndFiles, hwndPath, hwndColumns;
char szSpec[64] = "*.txt";
char szName[64];
char szText[64];
int aSel[8];
int aTabs[2] = {40, 80};

static char *aszFruit[] = {"pear", "Apple", "banana", "cherry", "apple pie", "date", "elder", "fig", "grape"};
static char *aszCount[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};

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
        wc.lpszClassName = "Lists";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("Lists", "Lists", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0, 640, 480, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

HWND MakeList(HWND hwndParent, HANDLE hInstance, long lStyle, int x, int y, int cx, int cy, int id)
{
    return CreateWindow("listbox", NULL, WS_CHILD | WS_VISIBLE | lStyle, x, y, cx, cy,
                        hwndParent, (HMENU) id, hInstance, NULL);
}

void FillLists(void)
{
    int i;
    RECT rc;

    for (i = 0; i < 9; i++)
        SendMessage(hwndSorted, LB_ADDSTRING, 0, (LONG) (LPSTR) aszFruit[i]);
    SendMessage(hwndSorted, LB_FINDSTRING, (WPARAM) -1, (LONG) (LPSTR) "ap");
    SendMessage(hwndSorted, LB_FINDSTRING, 1, (LONG) (LPSTR) "ap");
    SendMessage(hwndSorted, LB_FINDSTRINGEXACT, (WPARAM) -1, (LONG) (LPSTR) "APPLE PIE");
    SendMessage(hwndSorted, LB_SELECTSTRING, (WPARAM) -1, (LONG) (LPSTR) "ch");
    SendMessage(hwndSorted, LB_GETTEXT, 4, (LONG) (LPSTR) szText);
    SendMessage(hwndSorted, LB_GETTEXTLEN, 4, 0L);
    SendMessage(hwndSorted, LB_INSERTSTRING, 2, (LONG) (LPSTR) "zz top");
    SendMessage(hwndSorted, LB_DELETESTRING, 20, 0L);
    SendMessage(hwndSorted, LB_ADDSTRING, 0, 1L);
    SendMessage(hwndSorted, LB_SETITEMDATA, 0, 0x12345678L);
    SendMessage(hwndSorted, LB_GETITEMDATA, 0, 0L);
    SendMessage(hwndSorted, LB_GETITEMRECT, 1, (LONG) (LPRECT) &rc);
    SendMessage(hwndSorted, LB_GETCURSEL, 0, 0L);
    SendMessage(hwndSorted, LB_GETCOUNT, 0, 0L);

    for (i = 0; i < 8; i++)
        SendMessage(hwndMulti, LB_ADDSTRING, 0, (LONG) (LPSTR) aszCount[i]);
    SendMessage(hwndMulti, LB_SELITEMRANGE, TRUE, MAKELONG(1, 3));
    SendMessage(hwndMulti, LB_SETSEL, FALSE, MAKELONG(2, 0));
    SendMessage(hwndMulti, LB_GETSELCOUNT, 0, 0L);
    SendMessage(hwndMulti, LB_GETSELITEMS, 8, (LONG) (int FAR *) aSel);
    SendMessage(hwndMulti, LB_SETCURSEL, 1, 0L);
    SendMessage(hwndMulti, LB_SETCARETINDEX, 3, 0L);

    SendMessage(hwndOwner, LB_ADDSTRING, 0, 30L);
    SendMessage(hwndOwner, LB_ADDSTRING, 0, 10L);
    SendMessage(hwndOwner, LB_ADDSTRING, 0, 20L);
    SendMessage(hwndOwner, LB_SETCURSEL, 1, 0L);

    SendMessage(hwndTabs, LB_SETTABSTOPS, 2, (LONG) (int FAR *) aTabs);
    SendMessage(hwndTabs, LB_ADDSTRING, 0, (LONG) (LPSTR) "a.txt\t12\tMay");
    SendMessage(hwndTabs, LB_ADDSTRING, 0, (LONG) (LPSTR) "notes.txt\t3456\tJune");

    DlgDirList(GetParent(hwndFiles), szSpec, IDC_FILES, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES);

    SendMessage(hwndColumns, LB_SETCOLUMNWIDTH, 60, 0L);
    for (i = 0; i < 8; i++)
        SendMessage(hwndColumns, LB_ADDSTRING, 0, (LONG) (LPSTR) aszCount[i]);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HANDLE hInstance;
    POINT pt;
    LPMEASUREITEMSTRUCT lpmis;
    LPDRAWITEMSTRUCT lpdis;
    LPCOMPAREITEMSTRUCT lpcis;
    char szNumber[8];

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT) lParam)->hInstance;
        hwndSorted = MakeList(hwnd, hInstance, LBS_STANDARD, 10, 10, 140, 100, IDC_SORTED);
        hwndMulti = MakeList(hwnd, hInstance, WS_BORDER | LBS_EXTENDEDSEL | LBS_NOTIFY, 160, 10, 140, 100, IDC_MULTI);
        hwndOwner = MakeList(hwnd, hInstance, WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_SORT | LBS_NOTIFY |
                             LBS_WANTKEYBOARDINPUT, 310, 10, 140, 100, IDC_OWNER);
        hwndTabs = MakeList(hwnd, hInstance, WS_BORDER | LBS_USETABSTOPS, 460, 10, 170, 100, IDC_TABS);
        hwndFiles = MakeList(hwnd, hInstance, WS_BORDER | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 10, 130, 140, 130, IDC_FILES);
        hwndPath = CreateWindow("static", "", WS_CHILD | WS_VISIBLE, 10, 270, 300, 20, hwnd, (HMENU) IDC_PATH,
                                hInstance, NULL);
        hwndColumns = MakeList(hwnd, hInstance, WS_BORDER | LBS_MULTICOLUMN | LBS_NOTIFY, 160, 130, 200, 66, IDC_COLUMNS);
        FillLists();
        pt.x = pt.y = 0;
        ClientToScreen(hwnd, &pt);
        return 0;

    case WM_MEASUREITEM:
        lpmis = (LPMEASUREITEMSTRUCT) lParam;
        lpmis->itemHeight = 10 + (UINT) lpmis->itemData / 5;
        return TRUE;

    case WM_COMPAREITEM:
        lpcis = (LPCOMPAREITEMSTRUCT) lParam;
        if (lpcis->itemData1 < lpcis->itemData2)
            return -1;
        return lpcis->itemData1 > lpcis->itemData2 ? 1 : 0;

    case WM_DRAWITEM:
        lpdis = (LPDRAWITEMSTRUCT) lParam;
        wsprintf(szNumber, "%d", (int) lpdis->itemData);
        SetBkColor(lpdis->hDC, (lpdis->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(255, 255, 255));
        TextOut(lpdis->hDC, lpdis->rcItem.left + 4, lpdis->rcItem.top, szNumber, lstrlen(szNumber));
        return TRUE;

    case WM_CHARTOITEM:
        /* A digit typed in the numbers list goes to the item of that many tens. */
        if (wParam >= '1' && wParam <= '3')
            return wParam - '1';
        return -1;

    case WM_VKEYTOITEM:
        return -1;

    case WM_COMMAND:
        if (wParam == IDC_FILES && HIWORD(lParam) == LBN_DBLCLK) {
            if (DlgDirSelect(hwnd, szName, IDC_FILES)) {
                lstrcat(szName, szSpec);
                DlgDirList(hwnd, szName, IDC_FILES, IDC_PATH, DDL_DIRECTORY | DDL_DRIVES);
                lstrcpy(szSpec, szName);
            } else {
                SetWindowText(hwndPath, szName);
            }
        }
        if (wParam == IDC_SORTED && HIWORD(lParam) == LBN_SELCHANGE)
            SendMessage(hwndSorted, LB_GETCURSEL, 0, 0L);
        if (wParam == IDC_MULTI && HIWORD(lParam) == LBN_SELCHANGE)
            SendMessage(hwndMulti, LB_GETSELITEMS, 8, (LONG) (int FAR *) aSel);
        if (wParam == IDC_OWNER && HIWORD(lParam) == LBN_SELCHANGE)
            SendMessage(hwndOwner, LB_GETCURSEL, 0, 0L);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
