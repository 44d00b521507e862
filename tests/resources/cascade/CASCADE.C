/* CASCADE.C -- a menu of shapes whose pop-up cascades two levels deep; the same pop-up floats
   at the mouse on a right click, and "Move right" takes the window to the screen's right edge. */

#include <windows.h>

#define IDM_LINE      10
#define IDM_RIGHT     11
#define IDM_TRIANGLE  20
#define IDM_FIVE      30
#define IDM_SIX       31

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     POINT pt ;

     switch (message)
          {
          case WM_RBUTTONDOWN:
               pt.x = LOWORD (lParam) ;
               pt.y = HIWORD (lParam) ;
               ClientToScreen (hwnd, &pt) ;
               TrackPopupMenu (GetSubMenu (GetMenu (hwnd), 0), 0, pt.x, pt.y, 0, hwnd, NULL) ;
               return 0 ;

          case WM_COMMAND:
               if (wParam == IDM_RIGHT)
                    MoveWindow (hwnd, 440, 0, 200, 200, TRUE) ;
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
     MSG      msg ;

     wc.style         = 0 ;
     wc.lpfnWndProc   = WndProc ;
     wc.cbClsExtra    = 0 ;
     wc.cbWndExtra    = 0 ;
     wc.hInstance     = hInstance ;
     wc.hIcon         = NULL ;
     wc.hCursor       = NULL ;
     wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
     wc.lpszMenuName  = "Cascade" ;
     wc.lpszClassName = "Cascade" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("Cascade", "Cascades", WS_OVERLAPPEDWINDOW,
                          0, 0, 400, 300, NULL, NULL, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          TranslateMessage (&msg) ;
          DispatchMessage (&msg) ;
          }
     return msg.wParam ;
     }
