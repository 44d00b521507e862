/* LARDER.H -- resource ids of the larder */

#define IDS_TITLE     1
#define IDS_SHELF     17
#define IDS_EMPTY     18
#define IDS_LAST      255
#define IDR_RECIPE    7
#define IDR_SCALES    301
