/* tour.h: menu command numbers of the common dialogs' tour. */

#define IDM_SAVEAS   1001
#define IDM_EXIT     1002
#define IDM_FIND     1011
#define IDM_REPLACE  1012
#define IDM_COLOR    1021
#define IDM_FONT     1022
