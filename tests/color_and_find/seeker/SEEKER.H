/* SEEKER.H -- menu ids of the seeker */

#define IDM_FIND      101
#define IDM_REPLACE   102
#define IDM_OPTIONS   103
#define IDM_HOOKED    104
#define IDM_EMPTY     105
#define IDM_BADSIZE   106
