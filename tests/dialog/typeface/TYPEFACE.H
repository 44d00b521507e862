/* TYPEFACE.H -- menu and control ids of the typeface program */

#define IDM_SMALL     101
#define IDM_PLAIN     102
#define IDM_EXIT      103

#define IDD_TITLE     201
#define IDD_LIST      202
#define IDD_COMBO     203
#define IDD_EDIT      204
#define IDD_CHECK     205
#define IDD_LARGER    206
#define IDD_RESET     207
#define IDD_SAMPLE    208
