/* PRNTEST.H -- menu ids of the printing test program */

#define IDM_PRINT       101
#define IDM_DRIVERCOPY  102
#define IDM_SETUP       103
#define IDM_PRINTSAVED  104
#define IDM_DEFAULT     105
#define IDM_HOOKED      106
#define IDM_BADSIZE     107
#define IDM_TOFILE      108
#define IDM_BADBLOCKS   109
#define IDM_EXIT        110

#define IDC_HOOKNOTE    301
