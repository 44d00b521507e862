/* KITE.C -- a program with an icon of its own: the class shows it when the window is
   minimized, and the window draws it in its client area too. */

#include <windows.h>

HICON hIcon ;

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     HDC         hdc ;
     PAINTSTRUCT ps ;

     switch (message)
          {
          case WM_PAINT:
               hdc = BeginPaint (hwnd, &ps) ;
               DrawIcon (hdc, 10, 10, hIcon) ;
               EndPaint (hwnd, &ps) ;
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

     hIcon = LoadIcon (hInstance, "KITE") ;
     LoadIcon (hInstance, "kite") ;
     LoadIcon (hInstance, MAKEINTRESOURCE (99)) ;

     wc.style         = 0 ;
     wc.lpfnWndProc   = WndProc ;
     wc.cbClsExtra    = 0 ;
     wc.cbWndExtra    = 0 ;
     wc.hInstance     = hInstance ;
     wc.hIcon         = hIcon ;
     wc.hCursor       = NULL ;
     wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
     wc.lpszMenuName  = NULL ;
     wc.lpszClassName = "Kite" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("Kite", "Kite", WS_OVERLAPPEDWINDOW,
                          0, 0, 300, 200, NULL, NULL, hInstance, NULL) ;
     /* the same icon once more, shown by a static control that names it */
     CreateWindow ("static", "Kite", WS_CHILD | WS_VISIBLE | SS_ICON,
                   150, 10, 32, 32, hwnd, (HMENU) 1, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          TranslateMessage (&msg) ;
          DispatchMessage (&msg) ;
          }
     return msg.wParam ;
     }
