/* MENUTPL.C -- a menu made from a template the program keeps in its own data, then changed
   with ChangeMenu, the older way of AppendMenu, ModifyMenu, InsertMenu and DeleteMenu.

   Every answer is in the trace; the program keeps none of them. */

#include <windows.h>

BYTE MenuTemplate[] = {
     0, 0, 0, 0,                                         /* version 0, no header bytes  */
     0x10, 0x00, '&', 'F', 'i', 'l', 'e', 0,             /* POPUP "&File"               */
     0x80, 0x00, 101, 0, '&', 'O', 'p', 'e', 'n', 0,     /*   MENUITEM "&Open", 101     */
     0x90, 0x00, '&', 'H', 'e', 'l', 'p', 0,             /* POPUP "&Help", the last     */
     0x80, 0x00, 0x85, 0x03, '&', 'A', 'b', 'o', 'u', 't', 0   /*   "&About", 901      */
} ;

BYTE BadTemplate[] = { 1, 0, 0, 0, 0x80, 0x00, 1, 0, 'X', 0 } ;   /* version 1 */

char szText[32] ;

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
     {
     HMENU hMenu, hFile ;

     hMenu = LoadMenuIndirect (MenuTemplate) ;
     GetMenuItemCount (hMenu) ;
     hFile = GetSubMenu (hMenu, 0) ;
     GetMenuItemID (GetSubMenu (hMenu, 1), 0) ;

     ChangeMenu (hFile, 0, "&Save", 102, MF_APPEND) ;
     ChangeMenu (hFile, 101, "&Open...", 111, MF_CHANGE) ;
     ChangeMenu (hFile, 102, "&New", 100, MF_INSERT | MF_GRAYED) ;
     ChangeMenu (hFile, 111, NULL, 0, MF_DELETE) ;
     ChangeMenu (hFile, 555, NULL, 0, MF_DELETE) ;
     GetMenuItemCount (hFile) ;
     GetMenuString (hFile, 0, szText, sizeof szText, MF_BYPOSITION) ;
     GetMenuState (hFile, 0, MF_BYPOSITION) ;

     LoadMenuIndirect (BadTemplate) ;
     DestroyMenu (hMenu) ;
     return 0 ;
     }
