/* PICTURE.C -- a program with a cursor and bitmaps of its own: the class cursor is its hand,
   the window shows a black and white checker and a coloured tile side by side, and a note
   kept among its resources is read through the file handle AccessResource gives. */

#include <windows.h>

HINSTANCE hInst ;
HBITMAP   hChecker, hTiles ;

void ReadNote (void)
     {
     HRSRC hRes ;
     int   hFile ;
     char  szNote [64] ;
     UINT  cb ;

     hRes  = FindResource (hInst, "NOTE", RT_RCDATA) ;
     hFile = AccessResource (hInst, hRes) ;
     cb    = _lread (hFile, szNote, sizeof szNote - 1) ;
     szNote [cb] = '\0' ;
     lstrlen (szNote) ;
     _lwrite (hFile, "x", 1) ;       /* the resource is only for reading */
     _lclose (hFile) ;
     AccessResource (hInst, NULL) ;
     }

void ShowBitmap (HDC hdc, HBITMAP hBitmap, int x, int y)
     {
     HDC    hdcMem ;
     BITMAP bm ;

     GetObject (hBitmap, sizeof bm, (LPSTR) &bm) ;
     hdcMem = CreateCompatibleDC (hdc) ;
     SelectObject (hdcMem, hBitmap) ;
     BitBlt (hdc, x, y, bm.bmWidth, bm.bmHeight, hdcMem, 0, 0, SRCCOPY) ;
     DeleteDC (hdcMem) ;
     }

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     HDC         hdc ;
     PAINTSTRUCT ps ;

     switch (message)
          {
          case WM_PAINT:
               hdc = BeginPaint (hwnd, &ps) ;
               ShowBitmap (hdc, hChecker, 10, 10) ;
               ShowBitmap (hdc, hTiles, 40, 10) ;
               EndPaint (hwnd, &ps) ;
               return 0 ;

          case WM_LBUTTONDOWN:
               SetCursor (LoadCursor (NULL, IDC_WAIT)) ;
               return 0 ;

          case WM_DESTROY:
               DeleteObject (hChecker) ;
               DeleteObject (hTiles) ;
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

     hInst = hInstance ;
     wc.hCursor = LoadCursor (hInstance, "HAND") ;
     LoadCursor (hInstance, "hand") ;
     LoadCursor (hInstance, IDC_ARROW) ;       /* not among the program's own */
     hChecker = LoadBitmap (hInstance, "CHECKER") ;
     hTiles   = LoadBitmap (hInstance, "Tiles") ;
     LoadBitmap (hInstance, MAKEINTRESOURCE (5)) ;
     LoadBitmap (hInstance, "HAND") ;           /* a cursor is no bitmap */
     ReadNote () ;

     wc.style         = 0 ;
     wc.lpfnWndProc   = WndProc ;
     wc.cbClsExtra    = 0 ;
     wc.cbWndExtra    = 0 ;
     wc.hInstance     = hInstance ;
     wc.hIcon         = NULL ;
     wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
     wc.lpszMenuName  = NULL ;
     wc.lpszClassName = "Picture" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("Picture", "Picture", WS_OVERLAPPEDWINDOW,
                          0, 0, 300, 200, NULL, NULL, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          TranslateMessage (&msg) ;
          DispatchMessage (&msg) ;
          }
     return msg.wParam ;
     }
