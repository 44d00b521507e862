/* KEYS.C -- menu commands that are also keys: the message loop passes every message through
   TranslateAccelerator first.  Save is grayed whenever the File menu is opened. */

#include <windows.h>
#include "keys.h"

char szAppName[] = "Keys" ;

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     switch (message)
          {
          case WM_INITMENUPOPUP:
               EnableMenuItem ((HMENU) wParam, IDM_SAVE, MF_BYCOMMAND | MF_GRAYED) ;
               return 0 ;

          case WM_COMMAND:
               if (wParam == IDM_OPEN)
                    MessageBox (hwnd, "Open chosen", szAppName, MB_OK) ;
               return 0 ;

          case WM_DESTROY:
               PostQuitMessage (0) ;
               return 0 ;
          }
     return DefWindowProc (hwnd, message, wParam, lParam) ;
     }

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
     {
     WNDCLASS wc ;
     HWND     hwnd ;
     HANDLE   hAccel ;
     MSG      msg ;

     if (!hPrevInstance)
          {
          wc.style         = CS_HREDRAW | CS_VREDRAW ;
          wc.lpfnWndProc   = WndProc ;
          wc.cbClsExtra    = 0 ;
          wc.cbWndExtra    = 0 ;
          wc.hInstance     = hInstance ;
          wc.hIcon         = NULL ;
          wc.hCursor       = NULL ;
          wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
          wc.lpszMenuName  = szAppName ;
          wc.lpszClassName = szAppName ;
          RegisterClass (&wc) ;
          }

     hwnd = CreateWindow (szAppName, "Accelerators", WS_OVERLAPPEDWINDOW,
                          0, 0, 400, 300, NULL, NULL, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     hAccel = LoadAccelerators (hInstance, szAppName) ;
     LoadAccelerators (hInstance, "NOSUCH") ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          if (!TranslateAccelerator (hwnd, hAccel, &msg))
               {
               TranslateMessage (&msg) ;
               DispatchMessage (&msg) ;
               }
          }
     return msg.wParam ;
     }
