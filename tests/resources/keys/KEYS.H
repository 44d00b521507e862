/* KEYS.H -- the menu commands of the accelerator demonstration */

#define IDM_OPEN   101
#define IDM_SAVE   102
#define IDM_UNDO   201
#define IDM_CUT    202
#define IDM_LOWX   301
