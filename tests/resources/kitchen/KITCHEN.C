/* KITCHEN.C -- a main window whose menu is built in WM_CREATE and changed by its own commands */

#include <windows.h>

#define IDM_OPEN   101
#define IDM_SAVE   102
#define IDM_EXIT   103
#define IDM_ABOUT  201

long FAR PASCAL _export WndProc (HWND, UINT, UINT, LONG) ;

char szAppName[] = "Kitchen" ;

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance,
                    LPSTR lpszCmdLine, int nCmdShow)
     {
     HWND     hwnd ;
     MSG      msg ;
     WNDCLASS wndclass ;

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
          }

     hwnd = CreateWindow (szAppName, "Kitchen", WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                          NULL, NULL, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;
     UpdateWindow (hwnd) ;

     while (GetMessage (&msg, NULL, 0, 0))
          {
          TranslateMessage (&msg) ;
          DispatchMessage (&msg) ;
          }
     return msg.wParam ;
     }

void BuildMenu (HWND hwnd)
     {
     HMENU hMenu, hFile, hHelp ;
     char  szText[40] ;

     hMenu = CreateMenu () ;
     hFile = CreatePopupMenu () ;
     AppendMenu (hFile, MF_STRING, IDM_OPEN, "&Open") ;
     AppendMenu (hFile, MF_SEPARATOR, 0, NULL) ;
     AppendMenu (hFile, MF_STRING, IDM_EXIT, "E&xit\tAlt+X") ;
     InsertMenu (hFile, IDM_EXIT, MF_BYCOMMAND | MF_STRING, IDM_SAVE, "&Save") ;
     AppendMenu (hMenu, MF_POPUP, (UINT) hFile, "&File") ;
     hHelp = CreatePopupMenu () ;
     AppendMenu (hHelp, MF_STRING, IDM_ABOUT, "About Demo...") ;
     AppendMenu (hMenu, MF_POPUP, (UINT) hHelp, "&Help") ;
     AppendMenu (hFile, MF_POPUP, (UINT) hMenu, "Loop") ;
     SetMenu (hwnd, hMenu) ;

     CheckMenuItem (hMenu, IDM_OPEN, MF_BYCOMMAND | MF_CHECKED) ;
     EnableMenuItem (hMenu, IDM_SAVE, MF_BYCOMMAND | MF_GRAYED) ;
     GetMenuState (hMenu, IDM_SAVE, MF_BYCOMMAND) ;
     GetMenuState (hMenu, 0, MF_BYPOSITION) ;
     GetMenuString (hMenu, IDM_EXIT, szText, sizeof szText, MF_BYCOMMAND) ;
     GetMenuItemCount (hFile) ;
     GetMenuItemID (hFile, 1) ;
     GetMenuItemID (hMenu, 0) ;
     GetSubMenu (hMenu, 1) ;
     CheckMenuItem (hMenu, 999, MF_BYCOMMAND | MF_CHECKED) ;
     }

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     switch (message)
          {
          case WM_CREATE:
               BuildMenu (hwnd) ;
               return 0 ;

          case WM_COMMAND:
               switch (wParam)
                    {
                    case IDM_ABOUT:
                         ModifyMenu (GetMenu (hwnd), IDM_ABOUT, MF_BYCOMMAND | MF_STRING, IDM_ABOUT, "About Again") ;
                         return 0 ;
                    case IDM_OPEN:
                         DeleteMenu (GetMenu (hwnd), 1, MF_BYPOSITION) ;
                         DrawMenuBar (hwnd) ;
                         return 0 ;
                    case IDM_EXIT:
                         DestroyWindow (hwnd) ;
                         return 0 ;
                    }
               break ;

          case WM_DESTROY:
               PostQuitMessage (0) ;
               return 0 ;
          }
     return DefWindowProc (hwnd, message, wParam, lParam) ;
     }
