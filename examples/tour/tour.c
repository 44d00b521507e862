/* tour.c: a tour of the common dialogs. The window shows one line of text; File, Save As asks
   where it would go, Search, Find and Replace look for words in it through the modeless Find and
   Replace dialogs, and Format, Color and Font choose the colour and the font it is drawn in. */

#include <windows.h>
#include <commdlg.h>
#include <string.h>
#include "tour.h"

/* Keeps one line of text, its colour and font, and a status line in globals, which the menu
   handlers change and WM_PAINT draws. The file, font and colour dialogs are modal, so their
   handlers read the result as soon as the call returns. Find and Replace stay open beside the
   window and report through a registered message, which WndProc passes to DoFindRequest. DoSearch
   has to fill fr before that, since the search reads its options from fr.Flags. A handler that
   changes something visible invalidates the window. */
long FAR PASCAL _export WndProc(HWND, UINT, UINT, LONG);

char szAppName[] = "Tour";
char szText[128] = "The cat sat on the mat with another cat";
char szStatus[80] = "Choose a dialog from the menu";
char szFindWhat[40] = "cat";
char szReplaceWith[40] = "dog";
char szFile[128] = "tour.txt";
COLORREF rgbText = RGB(0, 0, 0);
LOGFONT lfText;
HFONT hfText;
COLORREF rgbCustom[16];
/* The modeless dialog goes on using this structure and its two text buffers after FindText or
   ReplaceText returns, so they cannot be locals. */
FINDREPLACE fr;
HWND hDlgFind;
UINT uFindMsg;
/* Going down, the first index to try; going up, the end of the last match. */
int nFrom;

int PASCAL WinMain(HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    WNDCLASS wc;
    HWND hwnd;
    MSG msg;
    int i;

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
        if (!RegisterClass(&wc))
            return 0;
    }
    for (i = 0; i < 16; i++)
        rgbCustom[i] = RGB(255, 255, 255);
    uFindMsg = RegisterWindowMessage(FINDMSGSTRING);
    hwnd = CreateWindow(szAppName, "Common Dialogs", WS_OVERLAPPEDWINDOW,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                        NULL, NULL, hInstance, NULL);
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);
    while (GetMessage(&msg, NULL, 0, 0)) {
        /* While a Find or Replace dialog is open it gets the first look at each message, for its
           keyboard handling; a message it takes must not be dispatched again. */
        if (!hDlgFind || !IsDialogMessage(hDlgFind, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    return msg.wParam;
}

/* Folds only the letters A to Z; accented letters come back unchanged. */
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? (char) (c - 'A' + 'a') : c;
}

BOOL IsLetter(char c)
{
    return Lower(c) >= 'a' && Lower(c) <= 'z';
}

/* Whether the word at szText[i] matches, as the Find dialog's options say. */
BOOL Matches(int i, int n)
{
    int k;
    char a, b;

    for (k = 0; k < n; k++) {
        a = szText[i + k];
        b = szFindWhat[k];
        if (!(fr.Flags & FR_MATCHCASE)) {
            a = Lower(a);
            b = Lower(b);
        }
        if (a != b)
            return FALSE;
    }
    if (fr.Flags & FR_WHOLEWORD) {
        if (i > 0 && IsLetter(szText[i - 1]))
            return FALSE;
        /* At the end of the line this reads the terminator, which is no letter, so the last "cat"
           of the starting text still counts as a whole word. */
        if (IsLetter(szText[i + n]))
            return FALSE;
    }
    return TRUE;
}

/* The next match from nFrom on, down or up the line; -1 when there is none. */
int FindNext(void)
{
    int n = lstrlen(szFindWhat);
    int len = lstrlen(szText);
    int i;

    if (fr.Flags & FR_DOWN) {
        for (i = nFrom; i + n <= len; i++)
            if (Matches(i, n))
                return i;
    } else {
        /* Starts one place before the last match: after "cat" at 36, nFrom is 39 and the search
           goes on from 35. */
        for (i = nFrom - n - 1; i >= 0; i--)
            if (Matches(i, n))
                return i;
    }
    return -1;
}

/* Puts szReplaceWith in place of the n characters at szText[i]. */
void ReplaceAt(int i, int n)
{
    char szRest[128];

    /* The tail is saved first because copying the replacement in may overwrite it. */
    lstrcpy(szRest, szText + i + n);
    /* One byte must stay for the terminator, so a result of 127 characters fits and one of 128
       leaves the text as it was. */
    if (i + lstrlen(szReplaceWith) + lstrlen(szRest) >= sizeof szText)
        return;
    lstrcpy(szText + i, szReplaceWith);
    lstrcat(szText, szRest);
}

void DoFindRequest(HWND hwnd)
{
    int i;
    int nCount = 0;

    /* Tested before the other requests, because the dialog is going away; clearing the handle lets
       DoSearch open a new one and stops the message loop from using it. */
    if (fr.Flags & FR_DIALOGTERM) {
        hDlgFind = 0;
        lstrcpy(szStatus, "The dialog is closed");
    } else if (fr.Flags & FR_REPLACEALL) {
        nFrom = 0;
        while ((i = FindNext()) >= 0) {
            ReplaceAt(i, lstrlen(szFindWhat));
            /* Resumes behind the inserted text, so a replacement that contains the search word is
               not matched again: "cat" at 4 replaced by "cats" goes on from 8. */
            nFrom = i + lstrlen(szReplaceWith);
            nCount++;
        }
        wsprintf(szStatus, "Replaced %d", nCount);
    } else {
        i = FindNext();
        if (i >= 0 && (fr.Flags & FR_REPLACE))
            ReplaceAt(i, lstrlen(szFindWhat));
        if (i < 0) {
            lstrcpy(szStatus, "Not found");
        } else {
            wsprintf(szStatus, "%s at %d", (LPSTR) ((fr.Flags & FR_REPLACE) ? "Replaced" : "Found"), i);
            nFrom = (fr.Flags & FR_DOWN) ? i + 1 : i + lstrlen(szFindWhat);
        }
    }
    InvalidateRect(hwnd, NULL, TRUE);
}

void DoSearch(HWND hwnd, BOOL bReplace)
{
    /* Only one of the two dialogs is open at a time, as both share fr; asking again moves the
       focus to it. */
    if (hDlgFind) {
        SetFocus(hDlgFind);
        return;
    }
    fr.lStructSize = sizeof(FINDREPLACE);
    fr.hwndOwner = hwnd;
    fr.Flags = FR_DOWN;
    fr.lpstrFindWhat = szFindWhat;
    fr.wFindWhatLen = sizeof szFindWhat;
    fr.lpstrReplaceWith = szReplaceWith;
    fr.wReplaceWithLen = sizeof szReplaceWith;
    nFrom = 0;
    hDlgFind = bReplace ? ReplaceText(&fr) : FindText(&fr);
}

void DoSaveAs(HWND hwnd)
{
    OPENFILENAME ofn;
    char szTitle[16];

    memset(&ofn, 0, sizeof ofn);
    ofn.lStructSize = sizeof(OPENFILENAME);
    ofn.hwndOwner = hwnd;
    /* Pairs of description and pattern, each ended by a null; the literal's own terminator adds
       the second null that closes the list. */
    ofn.lpstrFilter = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = sizeof szFile;
    ofn.lpstrFileTitle = szTitle;
    ofn.nMaxFileTitle = sizeof szTitle;
    ofn.lpstrDefExt = "txt";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    if (GetSaveFileName(&ofn)) {
        wsprintf(szStatus, "Would save as %s", (LPSTR) szFile);
        InvalidateRect(hwnd, NULL, TRUE);
    }
}

void DoFont(HWND hwnd)
{
    CHOOSEFONT cf;
    HFONT hfNew;

    memset(&cf, 0, sizeof cf);
    cf.lStructSize = sizeof(CHOOSEFONT);
    cf.hwndOwner = hwnd;
    cf.lpLogFont = &lfText;
    /* lfText holds a usable font only after one has been chosen, so the dialog starts from it only
       then. */
    cf.Flags = CF_SCREENFONTS | CF_EFFECTS | (hfText ? CF_INITTOLOGFONTSTRUCT : 0);
    cf.rgbColors = rgbText;
    if (ChooseFont(&cf)) {
        hfNew = CreateFontIndirect(&lfText);
        /* The old font is deleted only once the new one exists, so a failed creation leaves the
           text with a valid font. */
        if (hfNew) {
            if (hfText)
                DeleteObject(hfText);
            hfText = hfNew;
        }
        rgbText = cf.rgbColors;
        /* iPointSize is in tenths of a point: 120 shows as 12. */
        wsprintf(szStatus, "%s, %d points", (LPSTR) lfText.lfFaceName, cf.iPointSize / 10);
        InvalidateRect(hwnd, NULL, TRUE);
    }
}

void DoColor(HWND hwnd)
{
    CHOOSECOLOR cc;

    cc.lStructSize = sizeof(CHOOSECOLOR);
    cc.hwndOwner = hwnd;
    cc.hInstance = NULL;
    cc.rgbResult = rgbText;
    cc.lpCustColors = rgbCustom;
    cc.Flags = CC_RGBINIT;
    cc.lCustData = 0L;
    cc.lpfnHook = NULL;
    cc.lpTemplateName = NULL;
    if (ChooseColor(&cc)) {
        rgbText = cc.rgbResult;
        /* A COLORREF holds red in its lowest byte, so pure red shows as 0000FF. */
        wsprintf(szStatus, "Colour %06lX", rgbText);
        InvalidateRect(hwnd, NULL, TRUE);
    }
}

long FAR PASCAL _export WndProc(HWND hwnd, UINT message, UINT wParam, LONG lParam)
{
    HDC hdc;
    PAINTSTRUCT ps;

    /* The message number is known only at run time, so it cannot be a case label; 0 would mean
       that registration failed. */
    if (message == uFindMsg && uFindMsg != 0) {
        DoFindRequest(hwnd);
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
        switch (wParam) {
        case IDM_SAVEAS:
            DoSaveAs(hwnd);
            return 0;
        case IDM_EXIT:
            DestroyWindow(hwnd);
            return 0;
        case IDM_FIND:
            DoSearch(hwnd, FALSE);
            return 0;
        case IDM_REPLACE:
            DoSearch(hwnd, TRUE);
            return 0;
        case IDM_COLOR:
            DoColor(hwnd);
            return 0;
        case IDM_FONT:
            DoFont(hwnd);
            return 0;
        }
        break;
    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        SetTextColor(hdc, rgbText);
        if (hfText)
            SelectObject(hdc, hfText);
        TextOut(hdc, 16, 16, szText, lstrlen(szText));
        /* Takes the chosen font out of the context again, so the status line is drawn in the
           system font and black whatever the user picked. */
        SelectObject(hdc, GetStockObject(SYSTEM_FONT));
        SetTextColor(hdc, RGB(0, 0, 0));
        TextOut(hdc, 16, 48, szStatus, lstrlen(szStatus));
        EndPaint(hwnd, &ps);
        return 0;
    case WM_DESTROY:
        if (hfText)
            DeleteObject(hfText);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}
