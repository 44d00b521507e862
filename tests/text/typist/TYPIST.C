/* TYPIST.C -- types a line as the keys come, with a caret after it, and asks the keyboard
   what it knows */

#include <windows.h>

long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

static char szLine[80];
static int nLine;

static void PlaceCaret(HWND hwnd)
{
    HDC hdc;
    DWORD ext;

    hdc = GetDC(hwnd);
    ext = GetTextExtent(hdc, szLine, nLine);
    ReleaseDC(hwnd, hdc);
    SetCaretPos(10 + LOWORD(ext), 10);
}

static void Characters(void)
{
    char szAnsi[16], szOem[16];
    static char szFromOem[] = "\x84\x94\x81\xE1\xC9\xCD\xBB";   /* a o u umlauts, sharp s, a box corner */
    static long keys[] = { 0x001E0001L, 0x001C0001L, 0x011C0001L, 0x01480001L, 0x00480001L,
                           0x00360001L, 0x02360001L, 0x003A0001L, 0x00570001L, 0x00000001L };
    char szName[32];
    int i;

    OemToAnsi(szFromOem, szAnsi);
    AnsiToOem(szAnsi, szOem);
    AnsiToOem("\xC0\xE9\xD7", szOem);        /* A grave has no OEM form: a bare A */
    OemToAnsiBuff("\x9B\x00\xF8", szAnsi, 3);
    VkKeyScan('a');
    VkKeyScan('A');
    VkKeyScan('?');
    VkKeyScan('\r');
    VkKeyScan(3);
    VkKeyScan(0xE9);
    for (i = 0; i < sizeof keys / sizeof keys[0]; i++)
        GetKeyNameText(keys[i], szName, sizeof szName);
    GetKeyNameText(0x00390001L, szName, 3);
}

static void Keyboard(void)
{
    BYTE state[256];
    DWORD dwChar;

    GetAsyncKeyState(VK_LBUTTON);
    GetKeyboardState(state);
    state[VK_CAPITAL] = 1;
    SetKeyboardState(state);
    GetKeyState(VK_CAPITAL);
    state[VK_SHIFT] = 0x80;
    ToAscii('A', 0x1E, state, &dwChar, 0);
    state[VK_CAPITAL] = 0;
    ToAscii('A', 0x1E, state, &dwChar, 0);
    ToAscii('A', 0x801E, state, &dwChar, 0);
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    PAINTSTRUCT ps;
    HDC hdc;
    POINT pt;
    char szName[32];

    switch (message)
    {
    case WM_CREATE:
        Characters();
        return 0;

    case WM_SETFOCUS:
        CreateCaret(hwnd, NULL, 2, 16);
        PlaceCaret(hwnd);
        ShowCaret(hwnd);
        return 0;

    case WM_KILLFOCUS:
        HideCaret(hwnd);
        DestroyCaret();
        return 0;

    case WM_RBUTTONDOWN:
        /* Hidden twice, shown once: still hidden */
        HideCaret(hwnd);
        HideCaret(NULL);
        ShowCaret(hwnd);
        GetCaretPos(&pt);
        return 0;

    case WM_MBUTTONDOWN:
        CreateCaret(hwnd, (HBITMAP)1, 8, 16);
        PlaceCaret(hwnd);
        ShowCaret(hwnd);
        GetCaretBlinkTime();
        SetCaretBlinkTime(250);
        GetCaretBlinkTime();
        return 0;

    case WM_KEYDOWN:
        if (wParam == VK_F2)
            ShowCaret(hwnd);
        if (wParam == VK_F3)
        {
            /* A caret of a bitmap: the white of rows 0 and 2's left half inverts, the black
               leaves the screen alone */
            static BYTE bits[] = { 0xF0, 0, 0, 0, 0xF0, 0, 0, 0 };
            HBITMAP hbm = CreateBitmap(8, 4, 1, 1, bits);
            CreateCaret(hwnd, hbm, 0, 0);
            PlaceCaret(hwnd);
            ShowCaret(hwnd);
        }
        GetKeyState(VK_SHIFT);
        GetKeyState(VK_CAPITAL);
        GetKeyNameText(lParam, szName, sizeof szName);
        return 0;

    case WM_DEADCHAR:
        return 0;

    case WM_CHAR:
        if (wParam >= ' ' && nLine < sizeof szLine - 1)
        {
            szLine[nLine++] = (char)wParam;
            InvalidateRect(hwnd, NULL, TRUE);
            PlaceCaret(hwnd);
        }
        return 0;

    case WM_LBUTTONDOWN:
        Keyboard();
        return 0;

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        TextOut(hdc, 10, 10, szLine, nLine);
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    static char szAppName[] = "Typist";
    HWND hwnd;
    MSG msg;
    WNDCLASS wndclass;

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
    hwnd = CreateWindow(szAppName, "Typist", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    (void)lpszCmdLine;
    return msg.wParam;
}
