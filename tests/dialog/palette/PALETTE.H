/* PALETTE.H -- menu and control ids of the palette */

#define IDM_COLOUR   101

#define IDD_RED      201
#define IDD_GREEN    202
#define IDD_BLUE     203
#define IDD_BORDER   204
#define IDD_SWATCH   205
