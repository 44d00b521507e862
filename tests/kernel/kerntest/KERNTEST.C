/* KERNTEST.C -- asks KERNEL about the system, its own module and global memory, then ends

   Every answer is in the trace; the program keeps none of them. */

#include <windows.h>

char szFile[80] ;
char szShort[6] ;

static void AskAboutTheSystem (void)
     {
     GetVersion () ;
     GetWinFlags () ;
     GetFreeSpace (0) ;
     GetFreeSystemResources (GFSR_SYSTEMRESOURCES) ;
     GetFreeSystemResources (GFSR_USERRESOURCES) ;
     GetFreeSystemResources (GFSR_GDIRESOURCES) ;
     GetDOSEnvironment () ;
     }

static void AskAboutTheModule (HANDLE hInstance)
     {
     HANDLE hModule ;

     hModule = GetModuleHandle ("KERNTEST") ;
     GetModuleHandle ("c:\\kerntest.exe") ;
     GetModuleHandle ("User") ;
     GetModuleHandle ("NOSUCH") ;
     GetModuleHandle ((LPSTR) MAKELONG (hInstance, 0)) ;
     GetModuleFileName (hInstance, szFile, sizeof szFile) ;
     GetModuleFileName (hModule, szShort, sizeof szShort) ;
     GetModuleFileName (GetModuleHandle ("KERNEL"), szFile, sizeof szFile) ;
     GetModuleFileName (0, szFile, sizeof szFile) ;
     GetModuleUsage (hInstance) ;
     GetModuleUsage (hModule) ;
     }

static void DiscardAndReallocate (void)
     {
     HANDLE hMem, hFixed ;
     LPSTR  lp ;

     hMem = GlobalAlloc (GMEM_MOVEABLE | GMEM_DISCARDABLE, 100) ;
     GetFreeSpace (0) ;
     GlobalFlags (hMem) ;
     lp = GlobalLock (hMem) ;
     lp[0] = 'K' ;
     GlobalFlags (hMem) ;
     GlobalDiscard (hMem) ;                         /* locked: not discarded   */
     GlobalReAlloc (hMem, 4000, GMEM_MOVEABLE) ;    /* locked: does not grow   */
     GlobalReAlloc (hMem, 50, GMEM_MOVEABLE) ;      /* shrinks in place        */
     GlobalSize (hMem) ;
     GlobalUnlock (hMem) ;
     GlobalCompact ((DWORD) -1) ;                   /* discards it             */
     GlobalFlags (hMem) ;
     GlobalLock (hMem) ;
     GlobalSize (hMem) ;
     GlobalReAlloc (hMem, 200, GMEM_MOVEABLE) ;     /* brings it back          */
     GlobalReAlloc (hMem, 0, GMEM_MODIFY) ;         /* no longer discardable   */
     GlobalCompact ((DWORD) -1) ;
     GlobalFlags (hMem) ;
     GlobalSize (hMem) ;
     GlobalHandle ((UINT) hMem) ;
     GlobalFree (hMem) ;
     GlobalHandle ((UINT) hMem) ;
     GlobalReAlloc (hMem, 10, GMEM_MOVEABLE) ;

     hFixed = GlobalAlloc (GMEM_FIXED, 16) ;
     GlobalReAlloc (hFixed, 5000, 0) ;              /* a fixed block stays put */
     GlobalReAlloc (hFixed, 5000, GMEM_MOVEABLE) ;
     GlobalSize (hFixed) ;
     GlobalDiscard (hFixed) ;
     GlobalFree (hFixed) ;
     }

static void UseTheLocalHeap (void)
     {
     HANDLE hLocal, hFixed, hBig ;
     char * p ;

     hLocal = LocalAlloc (LHND | LMEM_DISCARDABLE, 40) ;
     p = LocalLock (hLocal) ;
     p[0] = 'L' ;
     LocalFlags (hLocal) ;
     LocalHandle (p) ;
     LocalReAlloc (hLocal, 400, LMEM_MOVEABLE) ;    /* locked: does not grow   */
     LocalDiscard (hLocal) ;                        /* locked: not discarded   */
     LocalUnlock (hLocal) ;
     LocalUnlock (hLocal) ;                         /* no longer locked        */
     LocalReAlloc (hLocal, 400, LMEM_MOVEABLE) ;
     LocalSize (hLocal) ;
     LocalCompact (0xFFFF) ;                        /* discards it             */
     LocalFlags (hLocal) ;
     LocalLock (hLocal) ;
     LocalFree (hLocal) ;
     LocalFree (hLocal) ;                           /* already freed           */

     hFixed = LocalAlloc (LPTR, 10) ;
     LocalLock (hFixed) ;                           /* no lock count           */
     LocalFlags (hFixed) ;
     LocalUnlock (hFixed) ;
     LocalAlloc (LMEM_FIXED, 0) ;
     hBig = LocalAlloc (LMEM_MOVEABLE, 0) ;         /* made discarded          */
     LocalFlags (hBig) ;
     LocalAlloc (LMEM_FIXED, 60000) ;               /* more than the segment   */
     LocalFree (hFixed) ;
     LocalFree (hBig) ;
     }

int PASCAL WinMain (HANDLE hInstance, HANDLE hPrevInstance,
                    LPSTR lpszCmdLine, int nCmdShow)
     {
     AskAboutTheSystem () ;
     AskAboutTheModule (hInstance) ;
     DiscardAndReallocate () ;
     UseTheLocalHeap () ;
     return 0 ;
     }
