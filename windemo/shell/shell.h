/* The application shell that general, sulvo and brelo share: WinMain's steps with each
   program's own class name, menu name, title and window procedure. */
#ifndef SHELL_H
#define SHELL_H

#include <windows.h>

/* Registers the class (first instance only), creates the full-screen main window, shows it and
   runs the message loop; returns WinMain's result. When pxScreen and pyScreen are not NULL, the
   screen size is stored there before the window is created. */
int ShellWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, int nCmdShow, LPCSTR lpszClassName,
                 LPCSTR lpszMenuName, LPCSTR lpszTitle, WINDOWPROC lpfnWndProc, short* pxScreen,
                 short* pyScreen);

#endif
