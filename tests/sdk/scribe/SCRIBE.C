/* SCRIBE.C -- a main window that asks its note window to fill a line of text

   The note window's procedure is exported by _export alone; the main window's by the .def. */

#include <windows.h>
#include "scribe.h"

long FAR PASCAL _export WndProc (HWND, UINT, UINT, LONG) ;
long FAR PASCAL _export NoteProc (HWND, UINT, UINT, LONG) ;

char   szAppName[] = "Scribe" ;
char   szLine[80] ;
HANDLE hInst ;
int    nCreateOk ;

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance,
                    LPSTR lpszCmdLine, int nCmdShow)
     {
     HWND     hwnd ;
     MSG      msg ;
     WNDCLASS wndclass ;
     FARPROC  lpfnNoteProc ;

     hInst = hInstance ;

     if (!hPrevInstance)
          {
          wndclass.style         = CS_HREDRAW | CS_VREDRAW ;
          wndclass.lpfnWndProc   = WndProc ;
          wndclass.cbClsExtra    = 0 ;
          wndclass.cbWndExtra    = 0 ;
          wndclass.hInstance     = hInstance ;
          wndclass.hIcon         = LoadIcon (NULL, IDI_APPLICATION) ;
          wndclass.hCursor       = LoadCursor (NULL, IDC_ARROW) ;
          wndclass.hbrBackground = GetStockObject (WHITE_BRUSH) ;
          wndclass.lpszMenuName  = NULL ;
          wndclass.lpszClassName = szAppName ;

          RegisterClass (&wndclass) ;

          lpfnNoteProc = MakeProcInstance (NoteProc, hInstance) ;
          wndclass.lpfnWndProc   = (WNDPROC) lpfnNoteProc ;
          wndclass.lpszClassName = "ScribeNote" ;

          RegisterClass (&wndclass) ;
          }

     hwnd = CreateWindow (szAppName, "Scribe",
                          WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT,
                          NULL, NULL, hInstance, (LPSTR) szAppName) ;

     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          TranslateMessage (&msg) ;
          DispatchMessage (&msg) ;
          }
     return msg.wParam ;
     }

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     static HWND    hwndNote ;
     char           szBuffer[120] ;
     HDC            hdc ;
     PAINTSTRUCT    ps ;
     LPCREATESTRUCT lpcs ;

     switch (message)
          {
          case WM_CREATE:
               lpcs = (LPCREATESTRUCT) lParam ;
               if (lpcs->hInstance == hInst &&
                   lstrcmp ((LPSTR) lpcs->lpCreateParams, szAppName) == 0)
                    nCreateOk = 1 ;

               hwndNote = CreateWindow ("ScribeNote", NULL, WS_CHILD | WS_VISIBLE,
                                        0, 40, 200, 40, hwnd, (HMENU) ID_NOTE,
                                        lpcs->hInstance, NULL) ;

               SendMessage (hwndNote, NM_FILL, sizeof szLine, (LONG) (LPSTR) szLine) ;
               AnsiUpper (szLine) ;
               return 0 ;

          case WM_PAINT:
               hdc = BeginPaint (hwnd, &ps) ;
               wsprintf (szBuffer, "%s: %d, %04X", (LPSTR) szLine, nCreateOk, 0xBEEF) ;
               TextOut (hdc, 10, 10, szBuffer, lstrlen (szBuffer)) ;
               EndPaint (hwnd, &ps) ;
               return 0 ;

          case WM_DESTROY:
               PostQuitMessage (0) ;
               return 0 ;
          }
     return DefWindowProc (hwnd, message, wParam, lParam) ;
     }

long FAR PASCAL _export NoteProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     LPSTR lpszLine ;

     switch (message)
          {
          case NM_FILL:
               lpszLine = (LPSTR) lParam ;
               if (wParam > 18)
                    lstrcpy (lpszLine, "filled by the note") ;
               return 0 ;
          }
     return DefWindowProc (hwnd, message, wParam, lParam) ;
     }
