/* CHOOSER.H -- menu and control ids of the colour chooser */

#define IDM_CHOOSE    101
#define IDM_EXIT      102

#define IDD_LABEL     201
#define IDD_COLOUR    202
#define IDD_NAME      203
#define IDD_BOLD      204
#define IDD_PICTURE   205
#define IDD_LOCK      206
#define IDD_MORE      207
#define IDD_NOTE      208
#define IDD_NAMELABEL 209
#define IDD_SHOWN     210
