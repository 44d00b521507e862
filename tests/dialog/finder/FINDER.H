/* FINDER.H -- control ids of the finder's modeless dialog */

#define IDD_TEXT   101
#define IDD_UP     102
#define IDD_DOWN   103
#define IDD_LABEL  104
