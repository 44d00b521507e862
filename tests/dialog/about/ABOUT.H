/* ABOUT.H -- menu and control ids of the about-box program */

#define IDM_ABOUT     101
#define IDM_GREETING  102
#define IDM_EXIT      103

#define IDD_NAME      201
