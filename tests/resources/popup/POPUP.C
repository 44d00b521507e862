/* POPUP.C -- a right click opens a floating pop-up of colours at the mouse; the system menu
   gets an item of the program's own, which a second choice takes away again. */

#include <windows.h>

#define IDM_RED     1
#define IDM_BLUE    2
#define IDM_ABOUT   0x100

HMENU hPopup ;

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     POINT pt ;
     HMENU hSystem ;

     switch (message)
          {
          case WM_CREATE:
               hPopup = CreatePopupMenu () ;
               AppendMenu (hPopup, MF_STRING, IDM_RED,  "&Red") ;
               AppendMenu (hPopup, MF_STRING, IDM_BLUE, "&Blue") ;
               hSystem = GetSystemMenu (hwnd, FALSE) ;
               AppendMenu (hSystem, MF_SEPARATOR, 0, NULL) ;
               AppendMenu (hSystem, MF_STRING, IDM_ABOUT, "&About...") ;
               return 0 ;

          case WM_RBUTTONDOWN:
               pt.x = LOWORD (lParam) ;
               pt.y = HIWORD (lParam) ;
               ClientToScreen (hwnd, &pt) ;
               TrackPopupMenu (hPopup, TPM_RIGHTBUTTON, pt.x, pt.y, 0, hwnd, NULL) ;
               return 0 ;

          case WM_COMMAND:
               return 0 ;

          case WM_SYSCOMMAND:
               if (wParam == IDM_ABOUT)
                    {
                    GetSystemMenu (hwnd, TRUE) ;
                    GetMenuItemCount (GetSystemMenu (hwnd, FALSE)) ;
                    return 0 ;
                    }
               break ;

          case WM_DESTROY:
               DestroyMenu (hPopup) ;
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
     wc.lpszMenuName  = NULL ;
     wc.lpszClassName = "Popup" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("Popup", "Pop-ups", WS_OVERLAPPEDWINDOW,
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
