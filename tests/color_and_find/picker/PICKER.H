/* PICKER.H -- menu ids of the colour picker */

#define IDM_BASIC     101
#define IDM_FULL      102
#define IDM_PREVENT   103
#define IDM_HOOK      104
#define IDM_TEMPLATE  105
#define IDM_BADSIZE   106
#define IDM_NOHOOK    107

#define IDD_NOTE      201
