/* FILETEST.C -- writes, reads and finds files by their MS-DOS names, names temporary files,
   then keeps a window open.  A second instance only reads the first one's greeting with
   GetInstanceData and ends.

   Every answer is in the trace; the program keeps none of them. */

#include <windows.h>

char     szGreeting[32] = "not yet" ;
char     szBuffer[64] ;
char     szTemp[144] ;
OFSTRUCT of ;

long FAR PASCAL _export WndProc (HWND hwnd, UINT message, UINT wParam, LONG lParam)
     {
     if (message == WM_DESTROY)
          {
          PostQuitMessage (0) ;
          return 0 ;
          }
     return DefWindowProc (hwnd, message, wParam, lParam) ;
     }

static void WriteAndReadBack (void)
     {
     HFILE hFile ;

     hFile = _lcreat ("NOTES.TXT", 0) ;
     _lwrite (hFile, "Hello, disk", 11) ;
     _lclose (hFile) ;

     hFile = _lopen ("c:\\notes.txt", READ) ;
     _llseek (hFile, 7L, 0) ;
     _lread (hFile, szBuffer, sizeof szBuffer) ;
     _llseek (hFile, 0L, 2) ;
     _lwrite (hFile, "!", 1) ;                     /* opened for reading only */
     _lclose (hFile) ;
     _lclose (hFile) ;                             /* closed already          */
     }

static void FindFiles (void)
     {
     HFILE hFile ;

     OpenFile ("notes.txt", &of, OF_EXIST) ;
     OpenFile ("SUB\\..\\..\\NOTES.TXT", &of, OF_PARSE) ;
     OpenFile ("C:\\NOSUCH\\X.TXT", &of, OF_READ) ;
     OpenFile ("MISSING.TXT", &of, OF_READ) ;
     OpenFile ("D:\\X.TXT", &of, OF_READ) ;
     OpenFile ("SUB\\INSIDE.TXT", &of, OF_READ | OF_SHARE_DENY_WRITE) ;
     hFile = OpenFile ("WIN.INI", &of, OF_READ) ;  /* found in the Windows directory */
     _lclose (hFile) ;

     hFile = OpenFile ("ALONGF~1.TXT", &of, OF_READ) ;
     _lread (hFile, szBuffer, sizeof szBuffer) ;
     _lclose (hFile) ;
     hFile = OpenFile (NULL, &of, OF_REOPEN | OF_READ) ;
     _lclose (hFile) ;

     OpenFile ("notes.txt", &of, OF_DELETE) ;
     OpenFile ("notes.txt", &of, OF_EXIST) ;
     }

static void NameTemporaryFiles (void)
     {
     GetTempFileName (0, "abc", 0x1234, szTemp) ;
     GetTempFileName (TF_FORCEDRIVE | 'C', "WRK", 7, szTemp) ;
     GetTempFileName (0, "new", 0, szTemp) ;
     OpenFile (szTemp, &of, OF_EXIST) ;
     }

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow)
     {
     WNDCLASS wc ;
     HWND     hwnd ;
     MSG      msg ;

     if (hPrevInstance)
          {
          GetInstanceData (hPrevInstance, (BYTE NEAR *) szGreeting, sizeof szGreeting) ;
          lstrlen (szGreeting) ;
          return 0 ;
          }

     WriteAndReadBack () ;
     FindFiles () ;
     NameTemporaryFiles () ;
     lstrcpy (szGreeting, "from the first") ;

     wc.style         = 0 ;
     wc.lpfnWndProc   = WndProc ;
     wc.cbClsExtra    = 0 ;
     wc.cbWndExtra    = 0 ;
     wc.hInstance     = hInstance ;
     wc.hIcon         = NULL ;
     wc.hCursor       = NULL ;
     wc.hbrBackground = GetStockObject (WHITE_BRUSH) ;
     wc.lpszMenuName  = NULL ;
     wc.lpszClassName = "FileTest" ;
     RegisterClass (&wc) ;

     hwnd = CreateWindow ("FileTest", "File test", WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT, 300, 200, NULL, NULL, hInstance, NULL) ;
     ShowWindow (hwnd, nCmdShow) ;

     while (GetMessage (&msg, NULL, 0, 0))
          DispatchMessage (&msg) ;
     return msg.wParam ;
     }
