#include <windows.h>

/* Edit controls of every kind in one window: a name field that scrolls, a note of several lines
   that wraps, a password and a short upper-case code. The user types into them; the program asks
   and changes them when told (WM_USER: questions, WM_USER + 1: changes, WM_USER + 2: its buffer,
   WM_USER + 3: the selection). */

#define ID_NAME  101
#define ID_NOTES 102
#define ID_PASS  103
#define ID_CODE  104

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

HWND hwndName, hwndNotes, hwndPass, hwndCode;
char szLine[64];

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
        wc.lpszClassName = "EditTest";
        RegisterClass(&wc);
    }
    hwnd = CreateWindow("EditTest", "Edit Test", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

/* The questions a program asks of a note. */
void AskNotes(void)
{
    LONG lSel;
    int nLines, i;

    nLines = (int) SendMessage(hwndNotes, EM_GETLINECOUNT, 0, 0L);
    for (i = 0; i < nLines; i++) {
        SendMessage(hwndNotes, EM_LINEINDEX, i, 0L);
        *(WORD *) szLine = sizeof szLine - 1;
        szLine[SendMessage(hwndNotes, EM_GETLINE, i, (LONG)(LPSTR) szLine)] = '\0';
        SetWindowText(hwndCode, szLine);
    }
    SendMessage(hwndNotes, EM_LINEINDEX, (WPARAM) -1, 0L);
    SendMessage(hwndNotes, EM_LINEFROMCHAR, (WPARAM) -1, 0L);
    SendMessage(hwndNotes, EM_LINELENGTH, 12, 0L);
    lSel = SendMessage(hwndNotes, EM_GETSEL, 0, 0L);
    SendMessage(hwndNotes, EM_GETMODIFY, 0, 0L);
    SendMessage(hwndNotes, EM_CANUNDO, 0, 0L);
    SendMessage(hwndNotes, WM_GETTEXTLENGTH, 0, 0L);
    SendMessage(hwndNotes, EM_GETFIRSTVISIBLELINE, 0, 0L);
    GetWindowText(hwndName, szLine, sizeof szLine);
    SendMessage(hwndPass, EM_GETPASSWORDCHAR, 0, 0L);
    *(WORD *) szLine = 5;
    SendMessage(hwndName, EM_GETLINE, 0, (LONG)(LPSTR) szLine);
}

/* The changes a program makes. */
void ChangeFields(void)
{
    RECT rc;

    SendMessage(hwndName, EM_SETSEL, 0, MAKELONG(0, 5));
    SendMessage(hwndName, EM_REPLACESEL, 0, (LONG)(LPSTR) "Goodbye");
    SendMessage(hwndName, EM_GETSEL, 0, 0L);
    SendMessage(hwndName, EM_UNDO, 0, 0L);
    SendMessage(hwndName, EM_UNDO, 0, 0L);
    SendMessage(hwndName, EM_EMPTYUNDOBUFFER, 0, 0L);
    SendMessage(hwndName, EM_CANUNDO, 0, 0L);
    SendMessage(hwndName, EM_SETSEL, 0, MAKELONG(8, 2));
    SendMessage(hwndName, EM_GETSEL, 0, 0L);
    SendMessage(hwndName, EM_SETSEL, 0, MAKELONG(0, 32767));
    SendMessage(hwndName, EM_GETSEL, 0, 0L);
    SendMessage(hwndName, WM_COPY, 0, 0L);
    IsClipboardFormatAvailable(CF_TEXT);
    SendMessage(hwndPass, EM_SETSEL, 0, MAKELONG(0, 32767));
    SendMessage(hwndPass, WM_CUT, 0, 0L);
    SendMessage(hwndPass, WM_GETTEXTLENGTH, 0, 0L);

    SendMessage(hwndCode, EM_LIMITTEXT, 4, 0L);
    SetWindowText(hwndCode, "");
    SendMessage(hwndCode, WM_PASTE, 0, 0L);
    GetWindowText(hwndCode, szLine, sizeof szLine);
    SendMessage(hwndCode, EM_SETREADONLY, TRUE, 0L);
    SendMessage(hwndCode, EM_REPLACESEL, 0, (LONG)(LPSTR) "z");
    SendMessage(hwndCode, WM_CLEAR, 0, 0L);

    SendMessage(hwndNotes, EM_SETMODIFY, FALSE, 0L);
    SendMessage(hwndNotes, EM_FMTLINES, TRUE, 0L);
    SendMessage(hwndNotes, WM_GETTEXT, sizeof szLine, (LONG)(LPSTR) szLine);
    SendMessage(hwndNotes, EM_FMTLINES, FALSE, 0L);
    SendMessage(hwndNotes, EM_GETRECT, 0, (LONG)(LPRECT) &rc);
    wsprintf(szLine, "%d %d %d %d", rc.left, rc.top, rc.right, rc.bottom);
    SendMessage(hwndNotes, EM_LINESCROLL, 0, MAKELONG(1, 0));
    SendMessage(hwndNotes, EM_GETFIRSTVISIBLELINE, 0, 0L);
    SendMessage(hwndNotes, EM_LINESCROLL, 0, MAKELONG(-5, 0));
    SendMessage(hwndNotes, EM_GETFIRSTVISIBLELINE, 0, 0L);
}

/* The note's buffer, read and replaced through its local-memory handle. */
void UseBuffer(HANDLE hInstance)
{
    HANDLE hBuffer, hNew;
    PSTR pText;

    hBuffer = (HANDLE) SendMessage(hwndNotes, EM_GETHANDLE, 0, 0L);
    pText = LocalLock(hBuffer);
    SetWindowText(hwndCode, pText);
    LocalUnlock(hBuffer);
    hNew = LocalAlloc(LHND, 32);
    pText = LocalLock(hNew);
    lstrcpy(pText, "new\r\nbuffer");
    LocalUnlock(hNew);
    SendMessage(hwndNotes, EM_SETHANDLE, hNew, 0L);
    LocalFree(hBuffer);
    SendMessage(hwndNotes, EM_GETLINECOUNT, 0, 0L);
    GetWindowText(hwndNotes, szLine, sizeof szLine);
    SendMessage(hwndName, EM_GETHANDLE, 0, 0L);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HANDLE hInstance;

    switch (message) {
    case WM_CREATE:
        hInstance = ((LPCREATESTRUCT) lParam)->hInstance;
        hwndName = CreateWindow("edit", "Hello", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL,
                                10, 10, 160, 24, hwnd, (HMENU) ID_NAME, hInstance, NULL);
        hwndNotes = CreateWindow("edit", NULL,
                                 WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL,
                                 10, 44, 160, 66, hwnd, (HMENU) ID_NOTES, hInstance, NULL);
        hwndPass = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_PASSWORD,
                                200, 10, 120, 24, hwnd, (HMENU) ID_PASS, hInstance, NULL);
        hwndCode = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_UPPERCASE,
                                200, 44, 60, 24, hwnd, (HMENU) ID_CODE, hInstance, NULL);
        return 0;

    case WM_SETFOCUS:
        SetFocus(hwndName);
        return 0;

    case WM_COMMAND:
        return 0;

    case WM_USER:
        AskNotes();
        return 0;

    case WM_USER + 1:
        ChangeFields();
        return 0;

    case WM_USER + 2:
        UseBuffer(GetWindowWord(hwnd, GWW_HINSTANCE));
        return 0;

    case WM_USER + 3:
        SendMessage(hwndNotes, EM_GETSEL, 0, 0L);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
