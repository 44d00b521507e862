/* EASEL.C -- a menu of pictures: a bitmap item, a colour swatch its owner draws, a second
   column, and an item with check marks of its own. The chosen colour fills the window. The
   menu bar has more items than fit on one line, its Help item at the right. */

#include <windows.h>

#define IDM_RED     101
#define IDM_SWATCH  102
#define IDM_PLAIN   103
#define IDM_MARKED  104

HBITMAP  hRed, hOn, hOff ;
COLORREF crBack = RGB (255, 255, 255) ;

/* A bitmap of the display's colours, filled with one colour */
HBITMAP SolidBitmap (HWND hwnd, int cx, int cy, COLORREF cr)
     {
     HDC     hdc, hdcMem ;
     HBITMAP hBitmap ;
     HBRUSH  hBrush ;
     RECT    rect ;

     hdc     = GetDC (hwnd) ;
     hdcMem  = CreateCompatibleDC (hdc) ;
     hBitmap = CreateCompatibleBitmap (hdc, cx, cy) ;
     SelectObject (hdcMem, hBitmap) ;
     hBrush  = CreateSolidBrush (cr) ;
     SetRect (&rect, 0, 0, cx, cy) ;
     FillRect (hdcMem, &rect, hBrush) ;
     DeleteObject (hBrush) ;
     DeleteDC (hdcMem) ;
     ReleaseDC (hwnd, hdc) ;
     return hBitmap ;
     }

/* A monochrome mark of the size the system gives check marks: black, or black framed */
HBITMAP MarkBitmap (BOOL fFull)
     {
     static BYTE bits [32 * 2] ;
     DWORD dwSize ;
     int   cx, cy, x, y ;

     dwSize = GetMenuCheckMarkDimensions () ;
     cx = LOWORD (dwSize) ;
     cy = HIWORD (dwSize) ;
     for (y = 0 ; y < cy && y < 32 ; y++)
          for (x = 0 ; x < 16 ; x++)
               {
               BOOL fInk = x < cx && (fFull || x == 0 || y == 0 || x == cx - 1 || y == cy - 1) ;
               if (!fInk)
                    bits [y * 2 + x / 8] |= 0x80 >> (x % 8) ;
               else
                    bits [y * 2 + x / 8] &= ~(0x80 >> (x % 8)) ;
               }
     return CreateBitmap (cx, cy, 1, 1, bits) ;
     }

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     HMENU               hMenu, hColors ;
     HBRUSH              hBrush ;
     HDC                 hdc ;
     PAINTSTRUCT         ps ;
     LPMEASUREITEMSTRUCT lpmis ;
     LPDRAWITEMSTRUCT    lpdis ;
     RECT                rect ;

     switch (message)
          {
          case WM_CREATE:
               hRed = SolidBitmap (hwnd, 30, 12, RGB (255, 0, 0)) ;
               hOn  = MarkBitmap (TRUE) ;
               hOff = MarkBitmap (FALSE) ;

               hMenu   = CreateMenu () ;
               hColors = CreatePopupMenu () ;
               AppendMenu (hColors, MF_BITMAP, IDM_RED, (LPSTR) (LONG) hRed) ;
               AppendMenu (hColors, MF_OWNERDRAW, IDM_SWATCH, (LPSTR) RGB (0, 0, 255)) ;
               AppendMenu (hColors, MF_STRING | MF_MENUBARBREAK, IDM_PLAIN, "&Plain") ;
               AppendMenu (hColors, MF_STRING, IDM_MARKED, "&Marked") ;
               AppendMenu (hColors, MF_BITMAP, 105, (LPSTR) (LONG) 0x1234) ;   /* no bitmap */
               SetMenuItemBitmaps (hColors, IDM_MARKED, MF_BYCOMMAND, hOff, hOn) ;
               SetMenuItemBitmaps (hColors, IDM_MARKED, MF_BYCOMMAND, hOff, (HBITMAP) 0x1234) ;
               AppendMenu (hMenu, MF_POPUP, (UINT) hColors, "&Colors") ;
               AppendMenu (hMenu, MF_STRING, 201, "&Brushes") ;
               AppendMenu (hMenu, MF_STRING, 202, "&Frames") ;
               AppendMenu (hMenu, MF_STRING, 203, "&Layers") ;
               AppendMenu (hMenu, MF_STRING, 204, "F&ilters") ;
               AppendMenu (hMenu, MF_STRING, 205, "&Gallery") ;
               AppendMenu (hMenu, MF_STRING | MF_HELP, 299, "&Help") ;
               SetMenu (hwnd, hMenu) ;
               GetMenuState (hColors, 0, MF_BYPOSITION) ;
               GetMenuState (hColors, IDM_SWATCH, MF_BYCOMMAND) ;
               return 0 ;

          case WM_MEASUREITEM:
               lpmis = (LPMEASUREITEMSTRUCT) lParam ;
               lpmis->itemWidth  = 40 ;
               lpmis->itemHeight = 20 ;
               return TRUE ;

          case WM_DRAWITEM:
               lpdis = (LPDRAWITEMSTRUCT) lParam ;
               hBrush = CreateSolidBrush (lpdis->itemState & ODS_SELECTED ? RGB (0, 0, 0) : RGB (255, 255, 255)) ;
               FillRect (lpdis->hDC, &lpdis->rcItem, hBrush) ;
               DeleteObject (hBrush) ;
               hBrush = CreateSolidBrush ((COLORREF) lpdis->itemData) ;
               rect = lpdis->rcItem ;
               InflateRect (&rect, -4, -4) ;
               FillRect (lpdis->hDC, &rect, hBrush) ;
               DeleteObject (hBrush) ;
               return TRUE ;

          case WM_COMMAND:
               switch (wParam)
                    {
                    case IDM_RED:    crBack = RGB (255, 0, 0) ; break ;
                    case IDM_SWATCH: crBack = RGB (0, 0, 255) ; break ;
                    case IDM_PLAIN:  crBack = RGB (255, 255, 255) ; break ;
                    case IDM_MARKED:
                         hMenu = GetMenu (hwnd) ;
                         CheckMenuItem (hMenu, IDM_MARKED,
                              GetMenuState (hMenu, IDM_MARKED, MF_BYCOMMAND) & MF_CHECKED ? MF_UNCHECKED : MF_CHECKED) ;
                         break ;
                    }
               InvalidateRect (hwnd, NULL, TRUE) ;
               return 0 ;

          case WM_PAINT:
               hdc = BeginPaint (hwnd, &ps) ;
               hBrush = CreateSolidBrush (crBack) ;
               GetClientRect (hwnd, &rect) ;
               FillRect (hdc, &rect, hBrush) ;
               DeleteObject (hBrush) ;
               EndPaint (hwnd, &ps) ;
               return 0 ;

          case WM_DESTROY:
               DeleteObject (hRed) ;
               DeleteObject (hOn) ;
               DeleteObject (hOff) ;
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
     wc.hCursor       = LoadCursor (NULL, IDC_ARROW) ;
     wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
     wc.lpszMenuName  = NULL ;
     wc.lpszClassName = "Easel" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("Easel", "Easel", WS_OVERLAPPEDWINDOW,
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
