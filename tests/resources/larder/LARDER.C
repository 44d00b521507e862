/* LARDER.C -- reads its strings and its own kinds of data, and shows what it found

   Each resource is found, loaded, locked, shown through wsprintf and given back. */

#include <windows.h>
#include "larder.h"

char szLine[128] ;

void ShowResource (HANDLE hInstance, LPCSTR lpszName, LPCSTR lpszType)
     {
     HANDLE hRes, hMem, hAgain ;
     LPSTR  lpData ;
     DWORD  dwSize ;

     hRes = FindResource (hInstance, lpszName, lpszType) ;
     if (hRes == NULL)
          return ;
     dwSize = SizeofResource (hInstance, hRes) ;
     hMem   = LoadResource (hInstance, hRes) ;
     hAgain = LoadResource (hInstance, hRes) ;
     lpData = LockResource (hMem) ;
     if (lpData != NULL)
          {
          lstrcpyn (szLine, lpData, (int) dwSize + 1) ;
          wsprintf (szLine, "%lu bytes, same block %d", dwSize, hAgain == hMem) ;
          }
     UnlockResource (hMem) ;
     FreeResource (hAgain) ;
     FreeResource (hMem) ;
     }

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance,
                    LPSTR lpszCmdLine, int nCmdShow)
     {
     char   szText[40] ;
     HANDLE hRes, hMem ;
     WORD FAR * lpn ;

     LoadString (hInstance, IDS_TITLE, szText, sizeof szText) ;
     LoadString (hInstance, IDS_SHELF, szText, sizeof szText) ;
     LoadString (hInstance, IDS_SHELF, szText, 7) ;
     LoadString (hInstance, IDS_EMPTY, szText, sizeof szText) ;
     LoadString (hInstance, IDS_LAST, szText, sizeof szText) ;
     LoadString (hInstance, 2, szText, sizeof szText) ;
     LoadString (hInstance, 4000, szText, sizeof szText) ;

     ShowResource (hInstance, MAKEINTRESOURCE (IDR_RECIPE), "RECIPE") ;
     ShowResource (hInstance, "pantry", "recipe") ;
     ShowResource (hInstance, "#7", "Recipe") ;
     ShowResource (hInstance, "MISSING", "RECIPE") ;
     ShowResource (hInstance, "PANTRY", RT_RCDATA) ;

     hRes = FindResource (hInstance, MAKEINTRESOURCE (IDR_SCALES), MAKEINTRESOURCE (IDR_SCALES)) ;
     hMem = LoadResource (hInstance, hRes) ;
     lpn  = (WORD FAR *) LockResource (hMem) ;
     wsprintf (szLine, "scales %d %d %d", lpn[0], lpn[1], lpn[2]) ;
     UnlockResource (hMem) ;
     FreeResource (hMem) ;
     FreeResource (hMem) ;

     hRes = FindResource (hInstance, "Weights", RT_RCDATA) ;
     hMem = LoadResource (hInstance, hRes) ;
     lpn  = (WORD FAR *) LockResource (hMem) ;
     wsprintf (szLine, "weights %d %d", lpn[0], lpn[1]) ;
     FreeResource (hMem) ;

     LoadResource (hInstance, 0) ;
     return 0 ;
     }
