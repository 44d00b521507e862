/* SCRIBE.H -- identifiers shared by SCRIBE.C and SCRIBE.RC */

#define NM_FILL     (WM_USER + 1)
#define ID_NOTE     1
#define IDD_ABOUT   10
#define IDC_NAME    101
