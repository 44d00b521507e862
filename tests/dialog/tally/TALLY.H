/* TALLY.H -- control ids of the tally */

#define IDD_NUMBER   101
#define IDD_TOTAL    102
#define IDD_ADD      103
#define IDD_SIGNED   104

#define IDM_CLEAR    201
