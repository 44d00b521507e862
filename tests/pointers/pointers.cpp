/* pointers: a window of the period's kind whose far pointers travel in LONG values. It reads
   its CREATESTRUCT in WM_CREATE, sets its maximized place in WM_GETMINMAXINFO, sets and reads
   its title with SendMessage and a buffer cast to LONG, hands a record of its own to itself in
   lParam, and tries a null and an unmapped pointer. Its windows are placed with CW_USEDEFAULT
   and it shows the first one with SW_SHOWNORMAL whatever it was started with.
   The exit status is 0 when every check held, else the number of the first that failed. */
#include <windows.h>
#include <string.h>

#define WM_SWAPPAIR (WM_USER + 1)

typedef struct tagPAIR {
    short nFirst;
    short nSecond;
} PAIR;
typedef PAIR FAR* LPPAIR;

static char szAppName[] = "Pointers";
static char szCreateData[] = "create data";
static HINSTANCE hInst;
static int nFailed;              /* the first check that failed */

static void Check(BOOL fHeld, int nCheck)
{
    if (!fHeld && nFailed == 0)
        nFailed = nCheck;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CREATESTRUCT FAR* lpcs;
    MINMAXINFO FAR* lpmmi;
    LPPAIR lpPair;
    short nSwap;

    switch (message) {
    case WM_CREATE:
        lpcs = (CREATESTRUCT FAR*)lParam;
        if (lpcs->lpCreateParams == NULL)     /* the second window */
            return 0;
        Check(lpcs->hInstance == hInst, 1);
        Check(strcmp(lpcs->lpszName, "Pointers") == 0, 2);
        Check(strcmp(lpcs->lpszClass, szAppName) == 0, 3);
        Check(lpcs->lpCreateParams == (LPVOID)szCreateData, 4);
        Check(lpcs->style == (LONG)WS_OVERLAPPEDWINDOW, 5);
        return 0;

    case WM_GETMINMAXINFO:
        lpmmi = (MINMAXINFO FAR*)lParam;
        lpmmi->ptMaxSize.x = 400;
        lpmmi->ptMaxSize.y = 300;
        lpmmi->ptMaxPosition.x = 10;
        lpmmi->ptMaxPosition.y = 20;
        return 0;

    case WM_SWAPPAIR:
        lpPair = (LPPAIR)lParam;
        nSwap = lpPair->nFirst;
        lpPair->nFirst = lpPair->nSecond;
        lpPair->nSecond = nSwap;
        return MAKELONG(lpPair->nFirst, lpPair->nSecond);

    case WM_DESTROY:
        PostQuitMessage(nFailed);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;
    PAIR pair;
    LONG lPair;
    char szBuffer[64];

    (void)lpszCmdLine;
    (void)nCmdShow;
    hInst = hInstance;
    if (!hPrevInstance) {
        memset((LPVOID)&wndclass, 0, sizeof wndclass);
        wndclass.style = CS_HREDRAW | CS_VREDRAW;
        wndclass.lpfnWndProc = WndProc;
        wndclass.hInstance = hInstance;
        wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
        wndclass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        wndclass.lpszClassName = szAppName;
        RegisterClass(&wndclass);
    }

    hwnd = CreateWindow(szAppName, "Pointers", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0,
                        NULL, NULL, hInstance, (LPVOID)szCreateData);
    CreateWindow(szAppName, "Second", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, 200, 100, NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, SW_SHOWNORMAL);    /* the session's start-up state wins the first time */
    UpdateWindow(hwnd);

    /* A buffer of the program's own, cast to LONG, as the system's records are. */
    strcpy(szBuffer, "Set through a LONG");
    Check(SendMessage(hwnd, WM_SETTEXT, 0, (LONG)(LPSTR)szBuffer) == 1, 6);
    memset(szBuffer, 0, sizeof szBuffer);
    Check(SendMessage(hwnd, WM_GETTEXT, sizeof szBuffer, (LONG)(LPSTR)szBuffer) == 18, 7);
    Check(strcmp(szBuffer, "Set through a LONG") == 0, 8);

    /* A pointer cast to LONG comes back intact on the other side. */
    pair.nFirst = 1;
    pair.nSecond = 2;
    lPair = (LONG)(LPPAIR)&pair;
    Check(SendMessage(hwnd, WM_SWAPPAIR, 0, lPair) == MAKELONG(2, 1), 9);
    Check(pair.nFirst == 2 && pair.nSecond == 1, 10);

    /* Null and unmapped pointers fail the call, and the title stays. */
    Check(SendMessage(hwnd, WM_GETTEXT, sizeof szBuffer, 0L) == 0, 11);
    Check(SendMessage(hwnd, WM_SETTEXT, 0, (LONG)0x12345678L) == 0, 12);
    Check(SendMessage(hwnd, WM_GETTEXT, sizeof szBuffer, (LONG)0x12345678L) == 0, 13);
    Check(GetWindowText(hwnd, szBuffer, sizeof szBuffer) == 18, 14);

    /* So do the calls that take them as pointers. */
    SetWindowText(hwnd, (LPCSTR)0x12345678L);
    GetClientRect(hwnd, (RECT FAR*)0x12345678L);
    Check(GetWindowText(hwnd, (LPSTR)0x12345678L, 10) == 0, 15);
    Check(MessageBox(hwnd, (LPCSTR)0x12345678L, NULL, MB_OK) == 0, 16);
    Check(GetWindowText(hwnd, szBuffer, sizeof szBuffer) == 18, 17);

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return (int)msg.wParam;
}
