/* print.h: the printer's settings (DEVMODE) and the printer escapes, as programs of Windows 3.1
   name them. The session's printer takes StartDoc, StartPage, EndPage and EndDoc (windows.h);
   the records and constants here are for programs that pass them along. */
#ifndef WIN16_PRINT_H
#define WIN16_PRINT_H

#include "windows.h"

/* Printer escapes. */
#define NEWFRAME 1
#define ABORTDOC 2
#define NEXTBAND 3
#define SETCOLORTABLE 4
#define GETCOLORTABLE 5
#define FLUSHOUTPUT 6
#define DRAFTMODE 7
#define QUERYESCSUPPORT 8
#define SETABORTPROC 9
#define STARTDOC 10
#define ENDDOC 11
#define GETPHYSPAGESIZE 12
#define GETPRINTINGOFFSET 13
#define GETSCALINGFACTOR 14
#define SETCOPYCOUNT 17
#define PASSTHROUGH 19
#define GETTECHNOLGY 20
/* Both spellings give escape 20, so source written with either one compiles; a switch can have a
   case for just one of them. */
#define GETTECHNOLOGY 20
#define SETLINECAP 21
#define SETLINEJOIN 22
#define SETMITERLIMIT 23
#define BANDINFO 24
#define GETVECTORPENSIZE 26
#define GETVECTORBRUSHSIZE 27
#define ENABLEDUPLEX 28
#define GETSETPAPERBINS 29
#define GETSETPRINTORIENT 30
#define ENUMPAPERBINS 31
#define GETEXTENDEDTEXTMETRICS 256
#define GETPAIRKERNTABLE 258
#define GETTRACKKERNTABLE 259

/* DEVMODE: what dmFields says is set. */
#define DM_SPECVERSION 0x030A
/* These bits go in dmFields, and a member of DEVMODE counts when its bit is set. Orientation and
   copies together make 0x00000101; the other members are then to be ignored. */
#define DM_ORIENTATION 0x0000001L
#define DM_PAPERSIZE 0x0000002L
#define DM_PAPERLENGTH 0x0000004L
#define DM_PAPERWIDTH 0x0000008L
#define DM_SCALE 0x0000010L
#define DM_COPIES 0x0000100L
#define DM_DEFAULTSOURCE 0x0000200L
#define DM_PRINTQUALITY 0x0000400L
#define DM_COLOR 0x0000800L
#define DM_DUPLEX 0x0001000L
#define DM_YRESOLUTION 0x0002000L
#define DM_TTOPTION 0x0004000L
#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMPAPER_LETTER 1
#define DMPAPER_LEGAL 5
#define DMPAPER_A4 9
#define DMBIN_UPPER 1
#define DMBIN_LOWER 2
#define DMBIN_AUTO 7
/* Negative, so that dmPrintQuality can also carry a positive resolution in dots per inch. */
#define DMRES_DRAFT (-1)
#define DMRES_LOW (-2)
#define DMRES_MEDIUM (-3)
#define DMRES_HIGH (-4)
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2
#define DMDUP_SIMPLEX 1
#define DMDUP_VERTICAL 2
#define DMDUP_HORIZONTAL 3
#define DM_UPDATE 1
#define DM_COPY 2
#define DM_PROMPT 4
#define DM_MODIFY 8
/* The mode flags of a driver call, not dmFields bits: DM_COPY and DM_PAPERSIZE are both 2. The IN
   and OUT names give the same bits by the direction of the buffer. */
#define DM_IN_BUFFER DM_MODIFY
#define DM_IN_PROMPT DM_PROMPT
#define DM_OUT_BUFFER DM_COPY
#define DM_OUT_DEFAULT DM_UPDATE
#define CCHDEVICENAME 32

#ifndef RC_INVOKED
typedef struct tagDEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    UINT dmSpecVersion;
    UINT dmDriverVersion;
    UINT dmSize;
    /* Count of the driver's private bytes that follow the structure. Copying a whole record takes
       dmSize + dmDriverExtra bytes, as sizeof(DEVMODE) leaves those out. */
    UINT dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmPaperLength;
    short dmPaperWidth;
    short dmScale;
    short dmCopies;
    short dmDefaultSource;
    short dmPrintQuality;
    short dmColor;
    short dmDuplex;
    short dmYResolution;
    short dmTTOption;
} DEVMODE;
typedef DEVMODE FAR* LPDEVMODE;
typedef DEVMODE NEAR* PDEVMODE;
#endif

#endif
