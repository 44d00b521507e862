/* PROFTEST.C -- reads and writes WIN.INI and a private INI file of its own, then ends */

#include <windows.h>

char szBuffer[200] ;
char szSmall[8] ;

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance,
                    LPSTR lpszCmdLine, int nCmdShow)
     {
     GetWindowsDirectory (szBuffer, sizeof szBuffer) ;
     GetSystemDirectory (szBuffer, sizeof szBuffer) ;
     GetWindowsDirectory (szSmall, sizeof szSmall) ;

     GetProfileString ("Intl", "SCOUNTRY", "", szBuffer, sizeof szBuffer) ;
     GetProfileString ("intl", "sLongDate", "", szSmall, sizeof szSmall) ;
     GetProfileString ("windows", "NoSuchKey", "fallback", szBuffer, sizeof szBuffer) ;
     GetProfileString ("NoSuchSection", "key", NULL, szBuffer, sizeof szBuffer) ;
     GetProfileInt ("windows", "CursorBlinkRate", 500) ;
     GetProfileInt ("windows", "NoSuchKey", 7) ;
     GetProfileInt ("windows", "Beep", 7) ;
     GetProfileString ("intl", NULL, "", szSmall, sizeof szSmall) ;

     WriteProfileString ("Scores", "Best", "  \"  42 \"  ") ;
     GetProfileString ("SCORES", "best", "", szBuffer, sizeof szBuffer) ;
     WriteProfileString ("scores", "BEST", "43") ;
     GetProfileInt ("Scores", "Best", 0) ;
     WriteProfileString ("scores", "Best", NULL) ;
     GetProfileString ("Scores", "Best", "gone", szBuffer, sizeof szBuffer) ;

     WritePrivateProfileString ("Game", "Level", "3", "proftest.ini") ;
     WritePrivateProfileString ("Game", "Name", "Knight", "C:\\WINDOWS\\PROFTEST.INI") ;
     WritePrivateProfileString ("Sound", "On", "1", "PROFTEST.INI") ;
     GetPrivateProfileString ("game", NULL, "", szBuffer, sizeof szBuffer, "PROFTEST.INI") ;
     GetPrivateProfileString (NULL, NULL, "", szBuffer, sizeof szBuffer, "PROFTEST.INI") ;
     GetPrivateProfileInt ("GAME", "level", 0, "proftest.ini") ;
     WritePrivateProfileString ("Sound", NULL, NULL, "PROFTEST.INI") ;
     GetPrivateProfileString (NULL, NULL, "", szBuffer, sizeof szBuffer, "PROFTEST.INI") ;

     /* Outside the Windows directory, or no MS-DOS name: refused. */
     WritePrivateProfileString ("Game", "Level", "4", "..\\..\\ESCAPE.INI") ;
     WritePrivateProfileString ("Game", "Level", "4", "C:\\OTHER\\GAME.INI") ;
     WritePrivateProfileString ("Game", "Level", "4", "much_too_long.ini") ;
     GetPrivateProfileString ("Game", "Level", "none", szBuffer, sizeof szBuffer, "/etc/passwd") ;
     return 0 ;
     }
