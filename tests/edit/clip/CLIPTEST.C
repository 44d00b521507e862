#include <windows.h>

/* The clipboard as two windows of one program share it: the main window puts text, a private
   format and a promised one on it, the viewer reads them back (the promise rendered on request)
   and empties it, and the answers of a closed clipboard come first. */

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

HWND hwndMain, hwndViewer;

/* A global block holding a string, as the clipboard takes it. */
HANDLE MakeText(LPSTR lpszText)
{
    HANDLE hText;
    LPSTR lpText;

    hText = GlobalAlloc(GHND | GMEM_DDESHARE, (DWORD) lstrlen(lpszText) + 1);
    lpText = GlobalLock(hText);
    lstrcpy(lpText, lpszText);
    GlobalUnlock(hText);
    return hText;
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    MSG msg;
    HANDLE hText, hPrivate, hData;
    LPSTR lpText;
    UINT cfPrivate, cf;
    char szName[32];

    if (!hPrevInstance) {
        wc.style = 0;
        wc.lpfnWndProc = WndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = 0;
        wc.hInstance = hInstance;
        wc.hIcon = LoadIcon(NULL, IDI_APPLICATION);
        wc.hCursor = LoadCursor(NULL, IDC_ARROW);
        wc.hbrBackground = GetStockObject(WHITE_BRUSH);
        wc.lpszMenuName = NULL;
        wc.lpszClassName = "ClipTest";
        RegisterClass(&wc);
    }
    hwndMain = CreateWindow("ClipTest", "Clipboard", WS_OVERLAPPEDWINDOW, 20, 20, 300, 200,
                            NULL, NULL, hInstance, NULL);
    hwndViewer = CreateWindow("ClipTest", "Viewer", WS_OVERLAPPED | WS_CAPTION, 340, 20, 280, 100,
                              NULL, NULL, hInstance, NULL);
    ShowWindow(hwndMain, nCmdShow);

    /* A closed clipboard refuses everything but the questions. */
    hText = MakeText("Hello, clipboard");
    GetOpenClipboardWindow();
    CloseClipboard();
    EmptyClipboard();
    SetClipboardData(CF_TEXT, hText);
    GetClipboardData(CF_TEXT);
    EnumClipboardFormats(0);

    /* Only one window has it open at a time; the same one may open it again. */
    OpenClipboard(hwndMain);
    OpenClipboard(hwndMain);
    OpenClipboard(hwndViewer);
    GetOpenClipboardWindow();
    EmptyClipboard();
    GetClipboardOwner();

    cfPrivate = RegisterClipboardFormat("ClipTest Private");
    hPrivate = MakeText("private");
    SetClipboardData(CF_TEXT, hText);
    SetClipboardData(cfPrivate, hPrivate);
    SetClipboardData(CF_OEMTEXT, NULL);
    SetClipboardData(CF_TEXT, (HANDLE) 0x1234);
    CountClipboardFormats();
    cf = 0;
    while ((cf = EnumClipboardFormats(cf)) != 0)
        ;
    CloseClipboard();
    IsClipboardFormatAvailable(CF_TEXT);
    IsClipboardFormatAvailable(CF_BITMAP);

    /* The viewer reads the text, has the promised format rendered, and empties the clipboard. */
    OpenClipboard(hwndViewer);
    hData = GetClipboardData(CF_TEXT);
    lpText = GlobalLock(hData);
    SetWindowText(hwndViewer, lpText);
    GlobalUnlock(hData);
    hData = GetClipboardData(CF_OEMTEXT);
    lpText = GlobalLock(hData);
    SetWindowText(hwndViewer, lpText);
    GlobalUnlock(hData);
    GetClipboardData(CF_BITMAP);
    EmptyClipboard();
    GetClipboardOwner();
    CountClipboardFormats();
    CloseClipboard();
    GlobalSize(hText);

    /* Names of registered formats. */
    RegisterClipboardFormat("CLIPTEST PRIVATE");
    GetClipboardFormatName(cfPrivate, szName, 8);
    GetClipboardFormatName(CF_TEXT, szName, sizeof szName);
    RegisterClipboardFormat("");

    /* A window that goes lets go of the clipboard it has open and owns. */
    OpenClipboard(hwndViewer);
    DestroyWindow(hwndViewer);
    GetOpenClipboardWindow();
    GetClipboardOwner();
    OpenClipboard(NULL);
    OpenClipboard(hwndMain);
    CloseClipboard();

    while (GetMessage(&msg, NULL, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return msg.wParam;
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    switch (message) {
    case WM_RENDERFORMAT:
        SetClipboardData(wParam, MakeText("RENDERED"));
        return 0;

    case WM_DESTROYCLIPBOARD:
        return 0;

    case WM_DESTROY:
        if (hwnd == hwndMain)
            PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
