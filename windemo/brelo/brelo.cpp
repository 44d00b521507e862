/* brelo: the File menu's Open command shows the common Open dialog with a fixed list of file
   types; from then on the window shows the chosen path name and file name. */
#include <string.h>
#include <windows.h>
#include <commdlg.h>

#include "shell.h"

#define IDM_OPEN 1001

/* The separator is the text's last character; the text ends with two of them. */
static const char filterText[] =
    "All files (*.*)|*.*|Header files (*.h)|*.h|C++ (*.cpp)|*.cpp|Make files (*.mak)|*.mak|"
    "Resource script (*.rc)|*.rc|Module definition (*.def)|*.def|Word for Windows (*.doc)|*.doc||";

static char pathName[256];
static char fileTitle[256];
static short dialogShown;

LRESULT CALLBACK WNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    char filterBuffer[256];
    char separator;
    int i;
    OPENFILENAME ofn;
    PAINTSTRUCT ps;
    HDC hdc;

    switch (message) {
    case WM_COMMAND:
        if (wParam == IDM_OPEN) {
            strcpy(filterBuffer, filterText);
            separator = filterBuffer[strlen(filterBuffer) - 1];
            for (i = 0; filterBuffer[i] != '\0'; i++) {
                if (filterBuffer[i] == separator)
                    filterBuffer[i] = '\0';
            }

            memset((void*)&ofn, 0, sizeof ofn);
            ofn.lStructSize = 72;   /* the size of the record in the 16-bit layout */
            ofn.hwndOwner = hwnd;
            ofn.lpstrFilter = filterBuffer;
            ofn.nFilterIndex = 1;
            ofn.lpstrFile = pathName;
            ofn.nMaxFile = sizeof pathName;
            ofn.lpstrFileTitle = fileTitle;
            ofn.nMaxFileTitle = sizeof fileTitle;
            GetOpenFileName(&ofn);

            dialogShown = 1;
            InvalidateRect(hwnd, NULL, TRUE);
            return 0;
        }
        /* Any other command paints, as WM_PAINT does. */
        /* falls through */

    case WM_PAINT:
        hdc = BeginPaint(hwnd, &ps);
        if (dialogShown) {
            TextOut(hdc, 40, 100, "Selected path name:", 19);
            TextOut(hdc, 40, 140, pathName, (int)strlen(pathName));
            TextOut(hdc, 40, 180, fileTitle, (int)strlen(fileTitle));
        }
        EndPaint(hwnd, &ps);
        return 0;

    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
{
    (void)lpszCmdLine;
    return ShellWinMain(hInstance, hPrevInstance, nCmdShow, "nivo", "Brelo", "File dialog box", WNDPROC,
                        NULL, NULL);
}
