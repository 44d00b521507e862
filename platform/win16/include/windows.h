/* windows.h: all that a Windows program of this session sees, in C and in C++, with the sizes
   and the words of Windows 3.1 (see win16abi.h for the types and for how a call crosses into
   the modules). Under RC_INVOKED, as the resource compiler's preprocessor defines it, only the
   constants are given. */
#ifndef WIN16_WINDOWS_H
#define WIN16_WINDOWS_H

#include "win16abi.h"

#ifndef WINVER
/* Major version in the high byte and minor in the low one: 0x030A is 3.10. A program may define
   its own value before including this header; no declaration here depends on it. */
#define WINVER 0x030A
#endif

/* Defined outside the RC_INVOKED guard so that resource scripts can use the names too. A BOOL is a
   16-bit short, and a call may report success with a nonzero value other than 1, so test results
   against zero instead of comparing them with TRUE. */
#define TRUE 1
#define FALSE 0

#ifndef RC_INVOKED
/* NULL is 0, as in the 3.1 SDK, so that it is a null handle as well as a null pointer; C++
   under STRICT keeps its own, which converts to every handle kind. */
#if !defined(WIN16_TYPED_HANDLES)
#include <stddef.h>
#undef NULL
#define NULL 0
#endif

/* The cast alone does the cutting: LOBYTE(0x1234) is 0x34. HIBYTE goes through WORD first, so a
   wider argument such as 0x00AB1234 still gives 0x12, the high byte of the low word. */
#define LOBYTE(w) ((BYTE)(w))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
/* The result is unsigned. A coordinate of -10 packed in an lParam comes out as 0xFFF6, which
   becomes 65526 in a 32-bit int; cast it to short first to get -10 back. */
#define LOWORD(l) ((WORD)(DWORD)(l))
/* The value is made a DWORD before the shift, so a negative LONG shifts in zeros and not copies of
   its sign. HIWORD(0x12345678L) is 0x1234. Like LOWORD it needs a cast to short when the word
   holds a signed quantity. */
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xFFFF))
/* Both halves are cut to 16 bits before they are joined. Without that, a negative low half would
   sign-extend over the high one: MAKELONG(-1, 2) is 0x0002FFFF, where a plain OR would give all
   ones. */
#define MAKELONG(low, high) ((LONG)(((WORD)(low)) | (((DWORD)((WORD)(high))) << 16)))
#define MAKELPARAM(low, high) ((LPARAM)MAKELONG(low, high))
#define MAKELRESULT(low, high) ((LRESULT)MAKELONG(low, high))
/* Views the 32 bits of l in place as a POINT, the low word being x and the high word y on a
   little-endian machine. For 0xFFFB0014 this gives x = 20 and y = -5, signs kept. The argument
   must be a variable, since its address is taken; put a result such as GetMessagePos() in one
   first. */
#define MAKEPOINT(l) (*((POINT FAR*)&(l)))
/* A far pointer is this machine's pointer: its selector and offset are its high and low words,
   and MAKELP(SELECTOROF(p), OFFSETOF(p)) is p again in the 32-bit build. */
#define MAKELP(sel, off) ((void FAR*)(unsigned long)(DWORD)MAKELONG(off, sel))
/* The pointer is cut to 32 bits before it is split: 0x0804A010 gives selector 0x0804 and offset
   0xA010. The two words go back in the same order, selector first, when handed to MAKELP. */
#define SELECTOROF(lp) HIWORD((DWORD)(unsigned long)(lp))
#define OFFSETOF(lp) LOWORD((DWORD)(unsigned long)(lp))
/* Carries a 16-bit number in a string parameter, as a pointer whose upper bits are zero: 32512
   becomes the pointer value 0x7F00. It is not the address of any text, so code that takes a name
   must look for a zero high part before it reads through the pointer. */
#define MAKEINTRESOURCE(i) ((LPCSTR)(unsigned long)((WORD)(i)))
/* The same encoding as MAKEINTRESOURCE. Nothing in the value tells an atom from a resource number;
   the parameter it is passed in decides. */
#define MAKEINTATOM(i) ((LPCSTR)(unsigned long)((WORD)(i)))
/* Red is in the lowest byte and blue in the third, so the layout reads 0x00BBGGRR: RGB(0x12, 0x34,
   0x56) is 0x00563412. The BYTE casts drop whatever lies above 255, so 256 becomes 0 and does not
   spill into the next colour. */
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
/* The top byte of a COLORREF tells its kind: 0 for a plain RGB colour, 1 for a palette index, 2
   for an RGB colour to be matched in the logical palette. PALETTERGB(255, 0, 0) is 0x020000FF. */
#define PALETTERGB(r, g, b) (0x02000000UL | RGB(r, g, b))
/* The low 16 bits are an entry number, not a colour: PALETTEINDEX(5) is 0x01000005. Taking it
   apart with GetRValue and its companions gives the bytes of that number. */
#define PALETTEINDEX(i) ((COLORREF)(0x01000000UL | (DWORD)(WORD)(i)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
/* The cast to BYTE after the shift discards the top byte, so this works on a PALETTERGB value as
   well: 0x02563412 >> 16 is 0x0256, cut to 0x56. */
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
/* The C runtime's far variants: with one kind of pointer they are the plain functions. */
#include <stdlib.h>
#include <string.h>
#include <strings.h>
/* These are plain name replacements, without parameters, so the far names can also be used where
   the address of the function is wanted. As with the C functions, _fmemcpy needs areas that do not
   overlap and _fmemmove does not. */
#define _fmemcpy memcpy
#define _fmemmove memmove
#define _fmemset memset
#define _fmemcmp memcmp
#define _fmemchr memchr
#define _fstrcpy strcpy
#define _fstrncpy strncpy
#define _fstrcat strcat
#define _fstrncat strncat
#define _fstrlen strlen
#define _fstrcmp strcmp
#define _fstrncmp strncmp
/* The comparison without regard to case has a POSIX name here, strcasecmp, declared in strings.h;
   that is why this header is included beside string.h. */
#define _fstricmp strcasecmp
#define _fstrnicmp strncasecmp
#define _fstrchr strchr
#define _fstrrchr strrchr
#define _fstrstr strstr
#define _fstrspn strspn
#define _fstrcspn strcspn
#define _fstrpbrk strpbrk
/* strtok keeps its place between calls in one hidden variable, which both names share. A scan
   begun with _fstrtok is lost if code called in between starts another with strtok. It also writes
   zeros into the string it scans. */
#define _fstrtok strtok
/* The copy comes from malloc, so it is released with _ffree or free and not with GlobalFree or
   LocalFree. It is null when there is no memory. */
#define _fstrdup strdup
/* The far heap is the ordinary C heap: blocks from _fmalloc and malloc may be resized or freed
   under either name. They are pointers, not handles, and are separate from what GlobalAlloc and
   LocalAlloc return. */
#define _fmalloc malloc
#define _fcalloc calloc
#define _frealloc realloc
#define _ffree free

/* A program that defines NOMINMAX (as the system does) keeps std::min and std::max. */
#ifndef NOMINMAX
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
/* The chosen argument is evaluated twice. With i = 3, min(i++, 5) tests 3 < 5, then yields 4 and
   leaves i at 5, so pass no argument with a side effect. */
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif
#endif /* RC_INVOKED */

#ifdef RC_INVOKED
/* A resource script needs the bare number, since the casts of the C definition mean nothing to the
   resource compiler. The other definition lies under #ifndef RC_INVOKED, so the two never meet,
   and IDI_APPLICATION reduces to (32512) here. */
#define MAKEINTRESOURCE(i) (i)
#endif

/* Window messages. */
#define WM_NULL 0x0000
/* Message numbers below WM_USER (0x0400) belong to the system. The list has gaps, and a gap is not
   free for a program's own use; private messages start at WM_USER. */
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
/* The new size comes in lParam, width in the low word and height in the high word, and one of the
   SIZE_ values below comes in wParam. */
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUERYENDSESSION 0x0011
#define WM_QUIT 0x0012
#define WM_QUERYOPEN 0x0013
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_ENDSESSION 0x0016
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_WININICHANGE 0x001A
#define WM_ACTIVATEAPP 0x001C
#define WM_CANCELMODE 0x001F
#define WM_SETCURSOR 0x0020
#define WM_MOUSEACTIVATE 0x0021
#define WM_CHILDACTIVATE 0x0022
#define WM_GETMINMAXINFO 0x0024
#define WM_PAINTICON 0x0026
#define WM_ICONERASEBKGND 0x0027
#define WM_NEXTDLGCTL 0x0028
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_QUERYDRAGICON 0x0037
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_NCCALCSIZE 0x0083
#define WM_NCHITTEST 0x0084
#define WM_NCPAINT 0x0085
#define WM_NCACTIVATE 0x0086
#define WM_GETDLGCODE 0x0087
#define WM_NCMOUSEMOVE 0x00A0
#define WM_NCLBUTTONDOWN 0x00A1
#define WM_NCLBUTTONUP 0x00A2
#define WM_NCLBUTTONDBLCLK 0x00A3
#define WM_NCRBUTTONDOWN 0x00A4
#define WM_NCRBUTTONUP 0x00A5
#define WM_NCRBUTTONDBLCLK 0x00A6
/* Key messages carry a virtual key (VK_) in wParam, while WM_CHAR carries a character code. The
   characters come from TranslateMessage, which posts them for the key-down messages it is given. */
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_DEADCHAR 0x0103
/* The SYS forms report keys pressed with Alt, or while no window has the focus. A window procedure
   that swallows them without calling DefWindowProc takes the keyboard away from its menus. */
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_SYSDEADCHAR 0x0107
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_TIMER 0x0113
#define WM_INITMENU 0x0116
#define WM_INITMENUPOPUP 0x0117
#define WM_MENUSELECT 0x011F
#define WM_MENUCHAR 0x0120
#define WM_ENTERIDLE 0x0121
#define MSGF_DIALOGBOX 0
#define MSGF_MENU 2
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_PARENTNOTIFY 0x0210
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
/* From here the numbers start again from the low end, so the list is not in numeric order. Search
   the whole list by value before concluding that a number is unused. */
#define WM_DEVMODECHANGE 0x001B
#define WM_FONTCHANGE 0x001D
#define WM_TIMECHANGE 0x001E
#define WM_QUEUESYNC 0x0023
#define WM_SPOOLERSTATUS 0x002A
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_VKEYTOITEM 0x002E
#define WM_CHARTOITEM 0x002F
#define WM_COMPAREITEM 0x0039
#define WM_COMPACTING 0x0041
#define WM_POWER 0x0048
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_MDICREATE 0x0220
#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
/* wParam holds the handle of the dropped files, which shellapi.h names HDROP. */
#define WM_DROPFILES 0x0233
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307
#define WM_DRAWCLIPBOARD 0x0308
#define WM_PAINTCLIPBOARD 0x0309
#define WM_VSCROLLCLIPBOARD 0x030A
#define WM_SIZECLIPBOARD 0x030B
#define WM_ASKCBFORMATNAME 0x030C
#define WM_CHANGECBCHAIN 0x030D
#define WM_HSCROLLCLIPBOARD 0x030E
#define WM_QUERYNEWPALETTE 0x030F
#define WM_PALETTEISCHANGING 0x0310
#define WM_PALETTECHANGED 0x0311
/* Bounds for the filter arguments of GetMessage and PeekMessage, both ends included. They equal
   real messages (WM_KEYFIRST is WM_KEYDOWN), so a switch cannot have a case for both names. */
#define WM_KEYFIRST WM_KEYDOWN
/* One above WM_SYSDEADCHAR (0x0107), so a test for "up to and including WM_KEYLAST" covers the
   keyboard messages listed here. */
#define WM_KEYLAST 0x0108
#define WM_MOUSEFIRST WM_MOUSEMOVE
/* The range 0x0200 to 0x0209 holds the move message and three messages for each of three buttons,
   ten in all. Mouse messages outside the client area (WM_NCMOUSEMOVE and the rest, from 0x00A0)
   fall outside it and need a filter of their own. */
#define WM_MOUSELAST WM_MBUTTONDBLCLK

/* Extended, dialog and other window styles. */
#define WS_TILED WS_OVERLAPPED
/* WS_MINIMIZE is defined further down. That does no harm, because a macro is expanded where it is
   used and not where it is defined, so these aliases may stand before their targets. */
#define WS_ICONIC WS_MINIMIZE
#define WS_SIZEBOX WS_THICKFRAME
#define WS_TILEDWINDOW WS_OVERLAPPEDWINDOW
#define WS_CHILDWINDOW WS_CHILD
/* The extended styles are a second 32-bit word, kept apart from the ordinary style: GWL_EXSTYLE
   reads it and CREATESTRUCT.dwExStyle carries it. WS_EX_TOPMOST and LBS_MULTIPLESEL are both 8, so
   a bit means something just in its own word. */
#define WS_EX_DLGMODALFRAME 0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST 0x00000008L
#define WS_EX_ACCEPTFILES 0x00000010L
#define WS_EX_TRANSPARENT 0x00000020L
#define DS_ABSALIGN 0x01L
/* Dialog styles use the low 16 bits of the style word, as the control styles do, while the WS_
   styles lie in the high 16 bits. That is why a DS_ or BS_ value can be ORed with WS_ values, and
   why two families of low styles must not be mixed. */
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
/* Changes the shape of a dialog template: with this bit set, a point size and a face name follow
   the caption. A template that has the bit without those fields, or the reverse, is misread from
   there on. */
#define DS_SETFONT 0x40L
#define DS_NOIDLEMSG 0x100L

/* Control styles. */
#define BS_PUSHBUTTON 0x00L
/* The button kinds are numbers in the low four bits, not flags. BS_AUTOCHECKBOX (3) contains the
   bits of BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2), so compare (style & 0x0F) with the kind
   instead of testing one bit. */
#define BS_DEFPUSHBUTTON 0x01L
#define BS_CHECKBOX 0x02L
#define BS_AUTOCHECKBOX 0x03L
#define BS_RADIOBUTTON 0x04L
#define BS_3STATE 0x05L
#define BS_AUTO3STATE 0x06L
#define BS_GROUPBOX 0x07L
#define BS_USERBUTTON 0x08L
#define BS_AUTORADIOBUTTON 0x09L
#define BS_OWNERDRAW 0x0BL
/* A true flag, outside the four bits of the kind: a check box with its text on the left is
   BS_CHECKBOX | BS_LEFTTEXT, 0x22. */
#define BS_LEFTTEXT 0x20L
#define ES_LEFT 0x0000L
/* ES_LEFT is 0, so left alignment shows as the absence of both ES_CENTER and ES_RIGHT; ANDing a
   style with ES_LEFT gives zero whatever the style. */
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_UPPERCASE 0x0008L
#define ES_LOWERCASE 0x0010L
#define ES_PASSWORD 0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL 0x0100L
#define ES_OEMCONVERT 0x0400L
#define ES_READONLY 0x0800L
#define ES_WANTRETURN 0x1000L
#define SS_LEFT 0x00L
/* Static kinds are numbers as well: SS_GRAYRECT (5) has the same bits as SS_CENTER | SS_BLACKRECT.
   SS_NOPREFIX (0x80) is the separate flag, which keeps an ampersand in the text from underlining
   the next character. */
#define SS_CENTER 0x01L
#define SS_RIGHT 0x02L
#define SS_ICON 0x03L
#define SS_BLACKRECT 0x04L
#define SS_GRAYRECT 0x05L
#define SS_WHITERECT 0x06L
#define SS_BLACKFRAME 0x07L
#define SS_GRAYFRAME 0x08L
#define SS_WHITEFRAME 0x09L
#define SS_SIMPLE 0x0BL
#define SS_LEFTNOWORDWRAP 0x0CL
#define SS_NOPREFIX 0x80L
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
/* Owner-drawn lists without this flag store the program's 32-bit value in place of a string. The
   value then comes back in the itemData fields of the owner-draw records. */
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
/* Adds two window styles to two list styles: 0x0001 | 0x0002 | 0x00200000 | 0x00800000 is
   0x00A00003. Such a list is sorted, so an added string can land at another index than the last. */
#define LBS_STANDARD (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
/* The value 3 is CBS_SIMPLE | CBS_DROPDOWN, so the three kinds must be told apart by comparing
   (style & 3); a test for the CBS_DROPDOWN bit alone also accepts a drop-down list. */
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_OWNERDRAWFIXED 0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_OEMCONVERT 0x0080L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define CBS_NOINTEGRALHEIGHT 0x0400L
#define CBS_DISABLENOSCROLL 0x0800L
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
/* One bit has two names: it means top on a horizontal bar and left on a vertical one, so it can be
   read just together with SBS_VERT. The same holds for the bottom and right pair, 0x0004. */
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define SBS_SIZEBOX 0x0008L

/* Control notifications and messages. */
#define BN_CLICKED 0
/* A notification code arrives with WM_COMMAND in the high word of lParam; wParam holds the
   control's number and the low word of lParam its window. A menu command has zero in the low word,
   which tells the two apart. */
#define BN_PAINT 1
#define BN_HILITE 2
#define BN_UNHILITE 3
#define BN_DISABLE 4
#define BN_DOUBLECLICKED 5
/* Control messages are numbered from WM_USER in each class, so the numbers overlap: BM_GETCHECK,
   EM_GETSEL, CB_GETEDITSEL and STM_SETICON are all 0x0400. The class of the window that receives
   the message decides its meaning, so a message sent to the wrong kind of control is taken as
   something else. */
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define EN_HSCROLL 0x0601
#define EN_VSCROLL 0x0602
/* A notification code travels as an unsigned word, so -2 arrives as 0xFFFE. HIWORD(lParam) ==
   LBN_ERRSPACE would compare 65534 with -2 and fail; cast the word to short first. CBN_ERRSPACE
   needs the same care. */
#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
/* The numbers part from those of list boxes here: 4 is LBN_SETFOCUS for a list box but
   CBN_KILLFOCUS for a combo box. A handler for both kinds must know which control spoke before it
   looks at the code. */
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7

/* Scroll bars. */
#define SB_HORZ 0
/* These four choose a bar in calls such as SetScrollPos. With SB_CTL the window handle is that of
   a scroll bar control itself; with SB_HORZ and SB_VERT it is the window that owns the bar. */
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
/* Scroll requests, sent in wParam of WM_HSCROLL and WM_VSCROLL. They reuse the numbers 0 to 3 of
   the bar names above, so the two sets are not interchangeable. */
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
/* Sent when the thumb is let go, while SB_THUMBTRACK is sent repeatedly as it is dragged. For
   these two the position comes in the low word of lParam; the other requests carry none, and the
   program works out the new position itself. */
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8

/* System colours. */
#define COLOR_SCROLLBAR 0
/* Given as a class background, a colour index has 1 added: (HBRUSH)(COLOR_WINDOW + 1) is 6.
   Without the addition COLOR_SCROLLBAR, which is 0, would look like a null brush, and the others
   would be one colour off. */
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

/* Window and class words and longs. */
#define GWL_WNDPROC (-4)
/* Negative offsets name the system's own fields, while offsets from 0 up index the cbWndExtra
   bytes the class asked for. The prefix gives the width: GWW_ goes with GetWindowWord and
   SetWindowWord, GWL_ with the Long calls. */
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
/* Returns the WS_ bits together with the low control or dialog bits. To change one flag, read the
   word, alter the bit and write it all back; storing a lone flag would wipe the rest. */
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
/* Class fields are shared, so a change through one window's handle affects the other windows of
   its class. Some offsets equal those of window fields: -12 is GCW_HCURSOR here and GWW_ID above,
   and the function called decides which table is meant. */
#define GCW_HBRBACKGROUND (-10)
#define GCW_HCURSOR (-12)
#define GCW_HICON (-14)
#define GCW_STYLE (-26)
/* More of the class's fields, and how GetWindow relates two windows. */
#define GCL_MENUNAME (-8)
#define GCW_HMODULE (-16)
#define GCW_CBWNDEXTRA (-18)
#define GCW_CBCLSEXTRA (-20)
/* Relations for GetWindow. The first four stay among windows with the same parent, in
   front-to-back order; GW_CHILD goes down to the topmost child. Since the order can change while a
   loop walks it, do not destroy or restack windows in the middle of such a walk. */
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
/* Replacing the procedure here affects windows of the class created afterwards; GWL_WNDPROC
   changes one existing window. In both cases keep the old value, since the new procedure passes on
   through CallWindowProc what it does not handle. */
#define GCL_WNDPROC (-24)

/* Text drawing, mapping modes. */
#define DT_TOP 0x0000
/* Shares the value 0 with DT_TOP: both are what happens when no other alignment is given, and
   neither can be found by testing a bit. */
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
/* Vertical centring, like DT_BOTTOM, takes effect along with DT_SINGLELINE. One line centred both
   ways is DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0x0025. */
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
/* With this flag the high byte of the format is the tab width in characters, so it cannot go
   together with the flags that lie in that byte, such as DT_CALCRECT and DT_NOPREFIX. */
#define DT_TABSTOP 0x0080
#define DT_NOCLIP 0x0100
#define DT_EXTERNALLEADING 0x0200
/* Makes DrawText measure instead of draw: the rectangle passed in is changed to fit the text. A
   caller usually measures with it first and draws in a second call without it. */
#define DT_CALCRECT 0x0400
/* Keeps an ampersand in the text as it is. Text from a user or a file needs it, or each single &
   vanishes and underlines the character after it. */
#define DT_NOPREFIX 0x0800
#define MM_TEXT 1
/* One unit is 0.1 mm, and in MM_HIMETRIC 0.01 mm; the English modes use 0.01 and 0.001 inch and
   MM_TWIPS 1/1440 inch. In these modes y grows upwards, the reverse of MM_TEXT, so heights
   measured downwards are negative. */
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
/* In this mode and MM_ANISOTROPIC the program sets the scale through SetWindowExt and
   SetViewportExt. Set the mode first and the window extent before the viewport's, since the
   isotropic mode trims the viewport to keep both axes equal. */
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
/* The predefined controls number their messages from here too, so a private WM_USER + n is for
   windows of the program's own classes. For a message understood by several programs, take the
   number from RegisterWindowMessage. */
#define WM_USER 0x0400

/* Class styles. */
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
/* Without this style the window gets two ordinary button-down messages for a double click and no
   WM_LBUTTONDBLCLK. With it, the second press arrives as the DBLCLK message instead of another
   WM_LBUTTONDOWN. */
#define CS_DBLCLKS 0x0008
/* The window keeps one device context for its lifetime, so pens, fonts and mapping modes selected
   into it stay from one GetDC to the next. Without the style, each GetDC starts again from the
   defaults. */
#define CS_OWNDC 0x0020
#define CS_CLASSDC 0x0040
#define CS_PARENTDC 0x0080
#define CS_NOCLOSE 0x0200
#define CS_SAVEBITS 0x0800
#define CS_GLOBALCLASS 0x4000

/* Window styles. */
#define WS_OVERLAPPED 0x00000000L
/* The top bit, so a style kept in a signed LONG, as in CREATESTRUCT.style, is negative for a
   pop-up window. Test it with & and not with a greater-than comparison. */
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_MINIMIZE 0x20000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE 0x01000000L
/* The sum of WS_BORDER and WS_DLGFRAME. A window with just a thin border also gives nonzero for
   (style & WS_CAPTION), so a title bar is present when the result equals WS_CAPTION. */
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
/* The same bit as WS_MINIMIZEBOX, as WS_TABSTOP is the same as WS_MAXIMIZEBOX. On a control it
   marks the start of a group; on a framed window it gives the button. Read it together with the
   kind of window. */
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
/* Adds up to 0x00CF0000: 0x00C00000 for the caption, then 8, 4, 2 and 1 in the next digit for
   system menu, sizing frame and the two buttons. WS_OVERLAPPED contributes nothing, being 0. */
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
/* Gives 0x80880000. There is no title bar in it, as WS_CAPTION also needs WS_DLGFRAME; the system
   menu shows once WS_CAPTION is added. */
#define WS_POPUPWINDOW (WS_POPUP | WS_BORDER | WS_SYSMENU)
#define DS_MODALFRAME 0x80L
/* The cast makes this -32768 and not 32768. CreateWindow takes int, so the value arrives
   sign-extended, and it is unchanged when it is stored in the short fields of CREATESTRUCT; a
   plain 0x8000 would compare unequal to them. */
#define CW_USEDEFAULT ((short)0x8000)

/* ShowWindow states. */
#define SW_HIDE 0
/* These are numbers for one choice and cannot be combined. SW_SHOWNORMAL and SW_NORMAL are the
   same value, as are SW_SHOWMAXIMIZED and SW_MAXIMIZE. WinMain receives one of them as nCmdShow to
   pass to the first ShowWindow. */
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9

/* WM_SIZE kinds. */
#define SIZE_RESTORED 0
/* Not the SW_ numbers: minimized is 1 here and 2 in SW_SHOWMINIMIZED, so do not pass one set where
   the other is expected. */
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

/* WM_ACTIVATE states. */
#define WA_INACTIVE 0
/* Both active states are nonzero, so testing wParam against WA_INACTIVE is enough unless the way
   of activation matters. */
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

/* WM_MOUSEACTIVATE results. */
#define MA_ACTIVATE 1
/* The window is activated but the mouse message that caused it is thrown away, so the click does
   not also press something in the window. */
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3

/* Mouse key state in wParam. */
#define MK_LBUTTON 0x0001
/* Bits of wParam in the client-area mouse messages, to be tested with &, since several can be set:
   a left drag with Shift held is MK_LBUTTON | MK_SHIFT, 0x0005. */
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

/* WM_NCHITTEST codes. */
#define HTERROR (-2)
/* Returned from WM_NCHITTEST to let the window underneath have the mouse. It is negative, so once
   it has passed through an unsigned 16-bit word it reads 0xFFFF and must be cast to short before
   comparing. */
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTSIZE 4
#define HTMENU 5
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTREDUCE 8
#define HTMINBUTTON 8
#define HTZOOM 9
#define HTMAXBUTTON 9
/* The eight sizing edges and corners run without a gap from HTLEFT (10) to HTBOTTOMRIGHT (17), so
   a range test finds them. Their order is left, right, top and its corners, then bottom and its
   corners. */
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18

/* WM_SYSCOMMAND commands. */
#define SC_SIZE 0xF000
/* The system uses the low four bits of wParam for itself, so mask them before comparing: (0xF012 &
   0xFFF0) is SC_MOVE, while 0xF012 itself matches no name. A program's own system menu items
   should therefore be multiples of 16 below 0xF000. */
#define SC_MOVE 0xF010
#define SC_MINIMIZE 0xF020
#define SC_MAXIMIZE 0xF030
#define SC_NEXTWINDOW 0xF040
#define SC_PREVWINDOW 0xF050
#define SC_CLOSE 0xF060
#define SC_VSCROLL 0xF070
#define SC_HSCROLL 0xF080
#define SC_MOUSEMENU 0xF090
#define SC_KEYMENU 0xF100
#define SC_ARRANGE 0xF110
#define SC_RESTORE 0xF120
#define SC_TASKLIST 0xF130

/* Menu item flags. */
#define MF_GRAYED 0x0001
/* Disabled without being grey: the item looks normal but cannot be chosen. MF_GRAYED both greys
   and disables. */
#define MF_DISABLED 0x0002
#define MF_CHECKED 0x0008
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_HILITE 0x0080
/* The same bit as MF_HILITE. In a menu template it marks the last item of its level, while in the
   state of a live menu it means highlighted. */
#define MF_END 0x0080
#define MF_SEPARATOR 0x0800
#define MF_SYSMENU 0x2000
#define MF_MOUSESELECT 0x8000

/* System metrics. */
#define SM_CXSCREEN 0
/* Results are in pixels for the CX and CY entries, while entries such as SM_MOUSEPRESENT, SM_DEBUG
   and SM_SWAPBUTTON answer yes or no with nonzero or zero. */
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
/* The client area of a maximized window, without the caption; SM_CXSCREEN and SM_CYSCREEN give the
   whole screen. */
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_CYKANJIWINDOW 18
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_DEBUG 22
#define SM_SWAPBUTTON 23
/* The reserved names hold the numbers 24 to 27, so that SM_CXMIN keeps index 28. */
#define SM_RESERVED1 24
#define SM_RESERVED2 25
#define SM_RESERVED3 26
#define SM_RESERVED4 27
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
#define SM_MENUDROPALIGNMENT 40
#define SM_PENWINDOWS 41
#define SM_DBCSENABLED 42
/* The count of indexes, one more than the last valid index (42), so a loop runs while n <
   SM_CMETRICS. */
#define SM_CMETRICS 43

/* Stock objects. */
#define WHITE_BRUSH 0
/* Indexes for GetStockObject, covering brushes, pens, fonts and the palette in one numbering; 9
   has no name. Stock objects belong to the system, so a program that selects one has nothing to
   delete afterwards. */
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16

/* Standard icons and cursors. */
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
/* Loaded with a null instance handle, as they belong to the system and not to the program. The
   cursors below reuse the numbers: 32512 is both IDI_APPLICATION and IDC_ARROW, and the choice
   between LoadIcon and LoadCursor tells which is meant. */
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)

/* MessageBox styles and results. */
#define MB_OK 0x0000
/* A style is made of fields of four bits: buttons, icon, default button, and the modal kind above
   them. MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x0124. Take one value from each field; two
   from the same field merge into another value. */
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_TYPEMASK 0x000F
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
/* Needed to read the icon back, because the values are numbers within the field:
   MB_ICONEXCLAMATION (0x30) contains the bits of both MB_ICONHAND and MB_ICONQUESTION. */
#define MB_ICONMASK 0x00F0
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
#define IDOK 1
/* Besides being a MessageBox result, this is the command a dialog receives for Esc, as IDOK is for
   Enter when no other default button is set. A dialog procedure should handle it even if it has no
   Cancel button. */
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* Virtual keys. */
#define VK_LBUTTON 0x01
/* Letters and digits have no names here, since their virtual keys are the character codes of 'A'
   to 'Z' and '0' to '9'. Lower-case letters do not work: 'p' is 0x70, which is VK_F1. */
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
/* The Alt key. */
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_F1 0x70
/* The function keys follow one another, so VK_F1 + n - 1 is key n: for F5, 0x70 + 4 = 0x74. */
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

/* KERNEL: global memory. */
#define GMEM_FIXED 0x0000
/* The block may move while it is not locked, so the address from GlobalLock holds until the
   matching GlobalUnlock, and it is the handle that a program keeps. */
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE 0x2000
/* GHND is 0x0042 and GPTR 0x0040: GMEM_FIXED is 0 and leaves no trace in the value. The zero fill
   is what both add over a plain allocation. */
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

/* KERNEL: the system, modules and the rest of global memory. */
#define GMEM_DISCARDED 0x4000
/* Masks the lock count out of a GlobalFlags result; the flags, GMEM_DISCARDED among them, lie
   above it. A result of 0x4002 means discarded and locked twice, not GMEM_MOVEABLE. */
#define GMEM_LOCKCOUNT 0x00FF
/* Discarding is a reallocation to 0 bytes that leaves the handle in existence without contents.
   The block must not be locked, and it has to be reallocated and filled again before it is used. */
#define GlobalDiscard(h) GlobalReAlloc((h), 0L, GMEM_MOVEABLE)
#define WF_PMODE 0x0001
/* Bits of a GetWinFlags result. WF_STANDARD and WF_WIN286 are two names of one bit, as are
   WF_ENHANCED and WF_WIN386. */
#define WF_CPU286 0x0002
#define WF_CPU386 0x0004
#define WF_CPU486 0x0008
#define WF_STANDARD 0x0010
#define WF_WIN286 0x0010
#define WF_ENHANCED 0x0020
#define WF_WIN386 0x0020
#define WF_CPU086 0x0040
#define WF_CPU186 0x0080
#define WF_LARGEFRAME 0x0100
#define WF_SMALLFRAME 0x0200
#define WF_80x87 0x0400
#define WF_PAGING 0x0800
#define GFSR_SYSTEMRESOURCES 0x0000
#define GFSR_GDIRESOURCES 0x0001
#define GFSR_USERRESOURCES 0x0002

/* KERNEL: local memory. */
#define LMEM_FIXED 0x0000
#define LMEM_MOVEABLE 0x0002
#define LMEM_NOCOMPACT 0x0010
#define LMEM_NODISCARD 0x0020
#define LMEM_ZEROINIT 0x0040
#define LMEM_MODIFY 0x0080
/* Not the value of GMEM_DISCARDABLE (0x0100), although most local flags equal their global
   namesakes. Keep the LMEM_ names with the Local calls. */
#define LMEM_DISCARDABLE 0x0F00
#define LMEM_DISCARDED 0x4000
#define LMEM_LOCKCOUNT 0x00FF
#define LHND (LMEM_MOVEABLE | LMEM_ZEROINIT)
#define LPTR (LMEM_FIXED | LMEM_ZEROINIT)
/* Like LHND without LMEM_ZEROINIT: the contents of the new block are undefined until the program
   writes them. */
#define NONZEROLHND (LMEM_MOVEABLE)
#define NONZEROLPTR (LMEM_FIXED)
/* The local counterpart of GlobalDiscard, with the same condition that the block is not locked. */
#define LocalDiscard(h) LocalReAlloc((h), 0, LMEM_MOVEABLE)

#define TRANSPARENT 1
#define OPAQUE 2
/* Printing calls report failure with values of zero or less, of which this is the general one, so
   test StartDoc and EndPage for <= 0 and not for equality with it. */
#define SP_ERROR (-1)

#ifndef RC_INVOKED

/* Records, with the field order and 16-bit field sizes of Windows 3.1. */
typedef struct tagPOINT {
    /* Coordinates are 16 bits wide while int is 32 here, so a computed value is cut on assignment:
       40000 becomes -25536. Do the arithmetic in int or LONG and check the range before storing
       it. */
    short x;
    short y;
} POINT;
typedef POINT FAR* LPPOINT;
typedef POINT NEAR* PPOINT;
typedef POINT NEAR* NPPOINT;

typedef struct tagSIZE {
    short cx;
    short cy;
} SIZE;
typedef SIZE FAR* LPSIZE;

typedef struct tagRECT {
    /* The right and bottom edges lie just outside the area, so the width is right - left with
       nothing added: from 10 to 20 is 10 pixels, the last of them at 19. */
    short left;
    short top;
    short right;
    short bottom;
} RECT;
typedef RECT FAR* LPRECT;
typedef RECT NEAR* PRECT;
typedef RECT NEAR* NPRECT;

/* No packing is in force for this record, so the compiler puts two bytes of padding before lParam
   to align it: 20 bytes, where the bare fields add up to 18. Copy such records field by field when
   they come from 16-bit data. */
typedef struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    /* What this holds depends on the message: packed words, a handle or the address of a record.
       When it is an address, the memory belongs to the sender and is good just while the message
       is being handled. */
    LPARAM lParam;
    DWORD time;
    /* Where the mouse was when the message was posted, in screen coordinates; ScreenToClient
       converts it for a window. */
    POINT pt;
} MSG;
typedef MSG FAR* LPMSG;
typedef MSG NEAR* PMSG;
typedef MSG NEAR* NPMSG;

typedef struct tagWNDCLASS {
    UINT style;
    /* Declared as WINDOWPROC and not WNDPROC, since WNDPROC does not exist when a program defines
       WIN16_NO_WNDPROC_TYPE to use that name itself. */
    WINDOWPROC lpfnWndProc;
    short cbClsExtra;
    /* Extra bytes kept for each window, read and written with offsets from 0 up. A dialog class
       registered by the program needs DLGWINDOWEXTRA (30) here, as the dialog manager keeps its
       own data in them. Set it to 0 when unused, for a leftover value asks for memory. */
    short cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    /* May be MAKEINTRESOURCE of a menu number instead of a name, or null for a class without a
       menu. */
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASS;
typedef WNDCLASS FAR* LPWNDCLASS;
typedef WNDCLASS NEAR* PWNDCLASS;
typedef WNDCLASS NEAR* NPWNDCLASS;

/* Filled by BeginPaint and handed back unchanged to EndPaint, so it has to live as long as the
   painting does, normally as a local variable of the WM_PAINT handler. */
typedef struct tagPAINTSTRUCT {
    HDC hdc;
    /* Nonzero when the background still has to be erased by the program, as happens when the class
       has no background brush. */
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[16];
} PAINTSTRUCT;
typedef PAINTSTRUCT FAR* LPPAINTSTRUCT;
typedef PAINTSTRUCT NEAR* PPAINTSTRUCT;
typedef PAINTSTRUCT NEAR* NPPAINTSTRUCT;

typedef struct tagCREATESTRUCT {
    /* The last argument of CreateWindow, passed on untouched. It lets a procedure receive its own
       data in WM_CREATE, before CreateWindow has returned a handle. */
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    /* Size and place are in the reverse order of CreateWindow's arguments: height, width, y, x.
       Use the names and not the position when filling or copying them. */
    short cy;
    short cx;
    short y;
    short x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCT;
typedef CREATESTRUCT FAR* LPCREATESTRUCT;

/* Comes with WM_GETMINMAXINFO already holding the defaults, so a handler changes the limits it
   cares about and leaves the others. The message can arrive before WM_CREATE, when the window's
   own data is not set up yet. */
typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO;
typedef MINMAXINFO FAR* LPMINMAXINFO;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    /* The window this one is placed behind, or one of the HWND_ constants. It has no effect when
       flags contains SWP_NOZORDER. */
    HWND hwndInsertAfter;
    short x;
    short y;
    short cx;
    short cy;
    UINT flags;
} WINDOWPOS;
typedef WINDOWPOS FAR* LPWINDOWPOS;

/* WINDOWPOS.flags: what a change of place leaves alone, or shows or hides. */
#define SWP_NOSIZE 0x0001
/* The NO flags take work away, so flags of 0 moves, resizes, restacks and activates at once. With
   SWP_NOMOVE x and y are ignored, and with SWP_NOSIZE cx and cy. */
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
/* Makes the system recompute the frame after a style change. On its own that is SWP_NOSIZE |
   SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED, 0x0027. */
#define SWP_FRAMECHANGED 0x0020
#define SWP_DRAWFRAME SWP_FRAMECHANGED
#define SWP_SHOWWINDOW 0x0040
#define SWP_HIDEWINDOW 0x0080
#define SWP_NOCOPYBITS 0x0100
#define SWP_NOOWNERZORDER 0x0200
#define SWP_NOREPOSITION SWP_NOOWNERZORDER

typedef struct tagNCCALCSIZE_PARAMS {
    /* For WM_NCCALCSIZE with wParam true, the entries are the new window rectangle, the old one
       and the old client area. The handler replaces the first with the new client area; if it
       leaves it alone, the client area covers the whole window and no frame remains. */
    RECT rgrc[3];
    WINDOWPOS FAR* lppos;
} NCCALCSIZE_PARAMS;
typedef NCCALCSIZE_PARAMS FAR* LPNCCALCSIZE_PARAMS;

typedef struct tagTEXTMETRIC {
    /* Ascent plus descent, with the internal leading included and the external leading left out.
       The step from one line to the next is therefore tmHeight + tmExternalLeading: a font of 16
       with 2 of external leading needs 18. */
    short tmHeight;
    short tmAscent;
    short tmDescent;
    short tmInternalLeading;
    short tmExternalLeading;
    short tmAveCharWidth;
    short tmMaxCharWidth;
    short tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    /* The low bit has the opposite sense to its usual name: when it is set, the pitch is variable.
       The font family is in the high four bits, as in the FF_ values. */
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    short tmOverhang;
    short tmDigitizedAspectX;
    short tmDigitizedAspectY;
} TEXTMETRIC;
typedef TEXTMETRIC FAR* LPTEXTMETRIC;

typedef struct tagDOCINFO {
    /* The size of this structure in bytes, to be set by the caller before StartDoc. */
    short cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
} DOCINFO;
typedef DOCINFO FAR* LPDOCINFO;

/* The entry points, by module. */
WIN16_BEGIN_C

/* KERNEL: global memory, procedure instances, strings. */
WIN16_API(KERNEL, HGLOBAL, GlobalAlloc, (UINT fuAlloc, DWORD cbAlloc), (fuAlloc, cbAlloc))
WIN16_API(KERNEL, LPVOID, GlobalLock, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, BOOL, GlobalUnlock, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, HGLOBAL, GlobalFree, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, DWORD, GlobalSize, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, HGLOBAL, GlobalReAlloc, (HGLOBAL hglb, DWORD cbNewSize, UINT fuAlloc), (hglb, cbNewSize, fuAlloc))
WIN16_API(KERNEL, DWORD, GlobalHandle, (UINT uGlobalSel), (uGlobalSel))
WIN16_API(KERNEL, UINT, GlobalFlags, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, DWORD, GlobalCompact, (DWORD dwMinFree), (dwMinFree))
WIN16_API(KERNEL, DWORD, GetFreeSpace, (UINT fuFlags), (fuFlags))
WIN16_API(KERNEL, UINT, GetFreeSystemResources, (UINT fuSysResource), (fuSysResource))
WIN16_API(KERNEL, DWORD, GetVersion, (void), ())
WIN16_API(KERNEL, DWORD, GetWinFlags, (void), ())
WIN16_API(KERNEL, LPSTR, GetDOSEnvironment, (void), ())
WIN16_API(KERNEL, HMODULE, GetModuleHandle, (LPCSTR lpszModuleName), (lpszModuleName))
WIN16_API(KERNEL, int, GetModuleFileName, (HINSTANCE hinst, LPSTR lpszFilename, int cbFileName), (hinst, lpszFilename, cbFileName))
WIN16_API(KERNEL, int, GetModuleUsage, (HINSTANCE hinst), (hinst))
WIN16_API(KERNEL, HLOCAL, LocalAlloc, (UINT fuAllocFlags, UINT fuAlloc), (fuAllocFlags, fuAlloc))
WIN16_API(KERNEL, void NEAR*, LocalLock, (HLOCAL hloc), (hloc))
WIN16_API(KERNEL, BOOL, LocalUnlock, (HLOCAL hloc), (hloc))
WIN16_API(KERNEL, HLOCAL, LocalFree, (HLOCAL hloc), (hloc))
WIN16_API(KERNEL, HLOCAL, LocalReAlloc, (HLOCAL hloc, UINT fuNewSize, UINT fuFlags), (hloc, fuNewSize, fuFlags))
WIN16_API(KERNEL, UINT, LocalSize, (HLOCAL hloc), (hloc))
WIN16_API(KERNEL, UINT, LocalFlags, (HLOCAL hloc), (hloc))
WIN16_API(KERNEL, HLOCAL, LocalHandle, (void NEAR* pvMem), (pvMem))
WIN16_API(KERNEL, UINT, LocalCompact, (UINT uMinFree), (uMinFree))
WIN16_API(KERNEL, UINT, GetWindowsDirectory, (LPSTR lpszSysPath, UINT cbSysPath), (lpszSysPath, cbSysPath))
WIN16_API(KERNEL, UINT, GetSystemDirectory, (LPSTR lpszSysPath, UINT cbSysPath), (lpszSysPath, cbSysPath))
WIN16_API(KERNEL, int, GetProfileString,
          (LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer, int cbReturnBuffer),
          (lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer, cbReturnBuffer))
WIN16_API(KERNEL, UINT, GetProfileInt, (LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault), (lpszSection, lpszEntry, nDefault))
WIN16_API(KERNEL, BOOL, WriteProfileString, (LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString),
          (lpszSection, lpszEntry, lpszString))
WIN16_API(KERNEL, int, GetPrivateProfileString,
          (LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault, LPSTR lpszReturnBuffer, int cbReturnBuffer,
           LPCSTR lpszFilename),
          (lpszSection, lpszEntry, lpszDefault, lpszReturnBuffer, cbReturnBuffer, lpszFilename))
WIN16_API(KERNEL, UINT, GetPrivateProfileInt, (LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault, LPCSTR lpszFilename),
          (lpszSection, lpszEntry, nDefault, lpszFilename))
WIN16_API(KERNEL, BOOL, WritePrivateProfileString,
          (LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString, LPCSTR lpszFilename),
          (lpszSection, lpszEntry, lpszString, lpszFilename))
WIN16_API(KERNEL, FARPROC, MakeProcInstance, (FARPROC lpProc, HINSTANCE hinst), (lpProc, hinst))
WIN16_API(KERNEL, void, FreeProcInstance, (FARPROC lpProc), (lpProc))
LPSTR WINAPI lstrcpy(LPSTR lpszString1, LPCSTR lpszString2);
/* cChars counts the closing zero, so 5 copies at most four characters of "abcdefg" and ends them:
   "abcd". Like its neighbours it handles neither handles nor procedures, so a plain declaration
   serves under STRICT too and no WIN16_API is needed. */
LPSTR WINAPI lstrcpyn(LPSTR lpszString1, LPCSTR lpszString2, int cChars);
LPSTR WINAPI lstrcat(LPSTR lpszString1, LPCSTR lpszString2);
int WINAPI lstrlen(LPCSTR lpszString);
/* Compares by the language's sorting order and not by byte value, so its sign can differ from
   strcmp's. Use strcmp where a table has to be kept in byte order. */
int WINAPI lstrcmp(LPCSTR lpszString1, LPCSTR lpszString2);
int WINAPI lstrcmpi(LPCSTR lpszString1, LPCSTR lpszString2);

/* USER: classes, windows and messages. */
WIN16_API(USER, ATOM, RegisterClass, (const WNDCLASS FAR* lpwc), (lpwc))
WIN16_API(USER, BOOL, UnregisterClass, (LPCSTR lpszClassName, HINSTANCE hinst), (lpszClassName, hinst))
WIN16_API(USER, HWND, CreateWindow,
          (LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth, int nHeight,
           HWND hwndParent, HMENU hmenu, HINSTANCE hinst, LPVOID lpvParam),
          (lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight, hwndParent, hmenu, hinst, lpvParam))
WIN16_API(USER, BOOL, DestroyWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, ShowWindow, (HWND hwnd, int nCmdShow), (hwnd, nCmdShow))
WIN16_API(USER, void, UpdateWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, IsWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, IsIconic, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, IsZoomed, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, EnableWindow, (HWND hwnd, BOOL fEnable), (hwnd, fEnable))
WIN16_API(USER, BOOL, IsWindowEnabled, (HWND hwnd), (hwnd))
WIN16_API(USER, void, SetWindowText, (HWND hwnd, LPCSTR lpsz), (hwnd, lpsz))
WIN16_API(USER, int, GetWindowText, (HWND hwnd, LPSTR lpsz, int cbMax), (hwnd, lpsz, cbMax))
WIN16_API(USER, void, GetClientRect, (HWND hwnd, RECT FAR* lprc), (hwnd, lprc))
WIN16_API(USER, void, GetWindowRect, (HWND hwnd, RECT FAR* lprc), (hwnd, lprc))
WIN16_API(USER, void, MoveWindow, (HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint),
          (hwnd, x, y, cx, cy, fRepaint))
WIN16_API(USER, HWND, GetActiveWindow, (void), ())
WIN16_API(USER, HWND, SetFocus, (HWND hwnd), (hwnd))
WIN16_API(USER, HWND, GetFocus, (void), ())
WIN16_API(USER, HMENU, GetMenu, (HWND hwnd), (hwnd))
int WINAPI GetSystemMetrics(int nIndex);
/* WIN16_API takes the parameters twice, once declared and once as bare names, and the two lists
   must agree in order. The plain build throws the second list away, so a swap there shows up under
   STRICT C++ alone, where the inline function forwards it. The macro supplies its own semicolon. */
WIN16_API(USER, HICON, LoadIcon, (HINSTANCE hinst, LPCSTR pszIcon), (hinst, pszIcon))
WIN16_API(USER, HCURSOR, LoadCursor, (HINSTANCE hinst, LPCSTR pszCursor), (hinst, pszCursor))
WIN16_API(USER, HMENU, LoadMenu, (HINSTANCE hinst, LPCSTR lpszMenuName), (hinst, lpszMenuName))

WIN16_API(USER, BOOL, GetMessage, (MSG FAR* lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax),
          (lpmsg, hwnd, uMsgFilterMin, uMsgFilterMax))
BOOL WINAPI TranslateMessage(const MSG FAR* lpmsg);
/* Calls the window's procedure and returns its result. TranslateMessage comes before it in the
   loop, so that a key's character message is queued before the key is handled; without that step
   no WM_CHAR arrives. */
LONG WINAPI DispatchMessage(const MSG FAR* lpmsg);
/* Returns after the procedure has handled the message, so lParam may point to the caller's local
   data. PostMessage returns at once and the message is handled later, when such an address may no
   longer be good. */
WIN16_API(USER, LRESULT, SendMessage, (HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (hwnd, uMsg, wParam, lParam))
WIN16_API(USER, BOOL, PostMessage, (HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (hwnd, uMsg, wParam, lParam))
void WINAPI PostQuitMessage(int nExitCode);
/* Handles what a window procedure leaves alone, and its result must be returned as the procedure's
   own. In WM_PAINT it validates the window; a handler that neither calls it nor BeginPaint keeps
   receiving the message. */
WIN16_API(USER, LRESULT, DefWindowProc, (HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (hwnd, uMsg, wParam, lParam))
/* Without STRICT the procedure comes as a FARPROC, from GetWindowLong or MakeProcInstance. */
#ifdef STRICT
WIN16_API(USER, LRESULT, CallWindowProc,
          (WINDOWPROC wndprcPrev, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (wndprcPrev, hwnd, uMsg, wParam, lParam))
#else
WIN16_API(USER, LRESULT, CallWindowProc, (FARPROC wndprcPrev, HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (wndprcPrev, hwnd, uMsg, wParam, lParam))
#endif

/* USER: timers, the message queue beyond GetMessage, the mouse and its cursor, the places of
   windows (the input family). */
#ifdef STRICT
typedef void (CALLBACK* TIMERPROC)(HWND, UINT, UINT, DWORD);
/* The callback returns nonzero to go on and zero to stop the enumeration. lParam is the value the
   caller gave to EnumWindows or EnumChildWindows. */
typedef BOOL (CALLBACK* WNDENUMPROC)(HWND, LPARAM);
#else
/* Without STRICT the procedure types collapse into FARPROC, so the compiler checks no parameters.
   A callback with the wrong signature compiles once it is cast and fails when it is called. */
typedef FARPROC TIMERPROC;
typedef FARPROC WNDENUMPROC;
#endif
#ifdef WIN16_TYPED_HANDLES
namespace win16_abi {
/* A second spelling for the boundary. The entry points are declared inside win16_abi, where these
   names are found before the global ones; the global types take an HWND structure, while here the
   window is a plain WORD. A new procedure type with a handle among its parameters needs the same
   pair. */
typedef void (*TIMERPROC)(WORD, UINT, UINT, DWORD);
typedef BOOL (*WNDENUMPROC)(WORD, LPARAM);
}
#endif
/* With a null window the given number is ignored and a new one is returned, which KillTimer then
   needs. Zero means that no timer was set. WM_TIMER is a low-priority message, so ticks can come
   late or run together. */
WIN16_API(USER, UINT, SetTimer, (HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc), (hwnd, idTimer, uTimeout, tmprc))
WIN16_API(USER, BOOL, KillTimer, (HWND hwnd, UINT idTimer), (hwnd, idTimer))
DWORD WINAPI GetTickCount(void);
/* Milliseconds, as from GetTickCount. The count wraps after 2^32 ms, about 49.7 days, so subtract
   in DWORD and compare the difference: from 0xFFFFFFF0 to 0x00000010 is 0x20, 32 ms, although the
   later reading is smaller. */
DWORD WINAPI GetCurrentTime(void);
LONG WINAPI GetMessageTime(void);
/* Packs the position as x in the low word and y in the high word, in screen coordinates, for the
   message last taken from the queue. Use GetCursorPos for where the mouse is now. */
DWORD WINAPI GetMessagePos(void);

#define PM_NOREMOVE 0x0000
/* Without this bit the message stays in the queue, and a loop that peeks again finds the same one. */
#define PM_REMOVE 0x0001
#define PM_NOYIELD 0x0002
/* Does not wait: a zero result means the queue had nothing that fits. Two filter values of 0 let
   through every message. A loop that uses it should call WaitMessage when it has no work, or it
   keeps the processor busy. */
WIN16_API(USER, BOOL, PeekMessage, (MSG FAR* lpmsg, HWND hwnd, UINT uFilterFirst, UINT uFilterLast, UINT fuRemove),
          (lpmsg, hwnd, uFilterFirst, uFilterLast, fuRemove))
void WINAPI WaitMessage(void);
void WINAPI Yield(void);
/* Gives the task that PostAppMessage wants. A message posted that way has a null window, so
   DispatchMessage has no procedure to call and the program's own loop must recognise it. */
WIN16_API(USER, HTASK, GetWindowTask, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, PostAppMessage, (HTASK htask, UINT uMsg, WPARAM wParam, LPARAM lParam), (htask, uMsg, wParam, lParam))
void WINAPI ReplyMessage(LRESULT lResult);
/* True while the current message was sent from another task, which is waiting for the answer.
   ReplyMessage lets that task go on early; do so before opening a dialog or message box in such a
   handler. */
BOOL WINAPI InSendMessage(void);
LONG WINAPI GetMessageExtraInfo(void);
/* The same string gives the same number to all programs of the session, which is how they agree on
   a message. The number is known at run time alone, so it is compared with if and cannot be a case
   label. Zero means failure. */
UINT WINAPI RegisterWindowMessage(LPCSTR lpsz);

/* Sends mouse messages to this window even when the mouse is outside it, so coordinates can be
   negative and must be read as signed. Pair it with ReleaseCapture, usually on button down and
   button up. */
WIN16_API(USER, HWND, SetCapture, (HWND hwnd), (hwnd))
void WINAPI ReleaseCapture(void);
WIN16_API(USER, HWND, GetCapture, (void), ())
WIN16_API(USER, HCURSOR, SetCursor, (HCURSOR hcur), (hcur))
int WINAPI ShowCursor(BOOL fShow);
void WINAPI SetCursorPos(int x, int y);
/* Screen coordinates; ScreenToClient turns them into those of a window. */
void WINAPI GetCursorPos(POINT FAR* lppt);
/* Confines the cursor to a rectangle in screen coordinates, and a null pointer frees it again. The
   cursor is shared by all programs, so a program must lift the limit when it is done. */
void WINAPI ClipCursor(const RECT FAR* lprc);
void WINAPI GetClipCursor(RECT FAR* lprc);
UINT WINAPI GetDoubleClickTime(void);
void WINAPI SetDoubleClickTime(UINT uInterval);
BOOL WINAPI SwapMouseButton(BOOL fSwap);

#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
/* As a 16-bit handle -1 is 0xFFFF, and HWND_NOTOPMOST is 0xFFFE. Compare with these names and not
   with a bare -1, which a WORD of 65535 does not equal. */
#define HWND_TOPMOST ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
/* Does in one step what would otherwise take a move, a resize, a restack and a show; the SWP_
   flags leave out the parts not wanted. The position is in the parent's client coordinates for a
   child window and in screen coordinates otherwise. */
WIN16_API(USER, BOOL, SetWindowPos, (HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy, UINT fuFlags),
          (hwnd, hwndInsertAfter, x, y, cx, cy, fuFlags))
WIN16_API(USER, HWND, SetParent, (HWND hwndChild, HWND hwndNewParent), (hwndChild, hwndNewParent))
WIN16_API(USER, BOOL, EnumWindows, (WNDENUMPROC wndenmprc, LPARAM lParam), (wndenmprc, lParam))
WIN16_API(USER, BOOL, EnumChildWindows, (HWND hwndParent, WNDENUMPROC wndenmprc, LPARAM lParam),
          (hwndParent, wndenmprc, lParam))
WIN16_API(USER, HWND, SetActiveWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, void, CloseWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, OpenIcon, (HWND hwnd), (hwnd))


/* USER: window and class data, the family of windows, points and places. */
WIN16_API(USER, WORD, GetWindowWord, (HWND hwnd, int nOffset), (hwnd, nOffset))
WIN16_API(USER, WORD, SetWindowWord, (HWND hwnd, int nOffset, WORD wNewWord), (hwnd, nOffset, wNewWord))
WIN16_API(USER, LONG, GetWindowLong, (HWND hwnd, int nOffset), (hwnd, nOffset))
WIN16_API(USER, LONG, SetWindowLong, (HWND hwnd, int nOffset, LONG lNewLong), (hwnd, nOffset, lNewLong))
WIN16_API(USER, WORD, GetClassWord, (HWND hwnd, int nOffset), (hwnd, nOffset))
WIN16_API(USER, WORD, SetClassWord, (HWND hwnd, int nOffset, WORD wNewWord), (hwnd, nOffset, wNewWord))
WIN16_API(USER, LONG, GetClassLong, (HWND hwnd, int nOffset), (hwnd, nOffset))
WIN16_API(USER, LONG, SetClassLong, (HWND hwnd, int nOffset, LONG lNewLong), (hwnd, nOffset, lNewLong))
WIN16_API(USER, int, GetClassName, (HWND hwnd, LPSTR lpszClassName, int cchClassName),
          (hwnd, lpszClassName, cchClassName))
WIN16_API(USER, int, GetWindowTextLength, (HWND hwnd), (hwnd))
WIN16_API(USER, HWND, GetParent, (HWND hwnd), (hwnd))
WIN16_API(USER, int, GetDlgCtrlID, (HWND hwnd), (hwnd))
WIN16_API(USER, HWND, GetWindow, (HWND hwnd, UINT fuRel), (hwnd, fuRel))
WIN16_API(USER, HWND, GetNextWindow, (HWND hwnd, UINT uFlag), (hwnd, uFlag))
WIN16_API(USER, HWND, GetTopWindow, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, IsChild, (HWND hwndParent, HWND hwnd), (hwndParent, hwnd))
WIN16_API(USER, BOOL, IsWindowVisible, (HWND hwnd), (hwnd))
WIN16_API(USER, HWND, FindWindow, (LPCSTR lpszClassName, LPCSTR lpszTitle), (lpszClassName, lpszTitle))
WIN16_API(USER, void, BringWindowToTop, (HWND hwnd), (hwnd))
WIN16_API(USER, void, ClientToScreen, (HWND hwnd, POINT FAR* lppt), (hwnd, lppt))
WIN16_API(USER, void, ScreenToClient, (HWND hwnd, POINT FAR* lppt), (hwnd, lppt))
WIN16_API(USER, HWND, WindowFromPoint, (POINT pt), (pt))
WIN16_API(USER, HWND, ChildWindowFromPoint, (HWND hwndParent, POINT pt), (hwndParent, pt))

/* USER: painting, message boxes. */
WIN16_API(USER, HDC, BeginPaint, (HWND hwnd, PAINTSTRUCT FAR* lpps), (hwnd, lpps))
WIN16_API(USER, void, EndPaint, (HWND hwnd, const PAINTSTRUCT FAR* lpps), (hwnd, lpps))
WIN16_API(USER, void, InvalidateRect, (HWND hwnd, const RECT FAR* lprc, BOOL fErase), (hwnd, lprc, fErase))
WIN16_API(USER, void, ValidateRect, (HWND hwnd, const RECT FAR* lprc), (hwnd, lprc))
WIN16_API(USER, HDC, GetDC, (HWND hwnd), (hwnd))
WIN16_API(USER, int, ReleaseDC, (HWND hwnd, HDC hdc), (hwnd, hdc))
WIN16_API(USER, int, MessageBox, (HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle),
          (hwndParent, lpszText, lpszTitle, fuStyle))
void WINAPI MessageBeep(UINT uAlert);

/* USER: strings in the Windows character set. wsprintf writes at most 1024 bytes; its %d, %u,
   %x and %c take an int-sized argument as 16 bits, %ld, %lu and %lx a LONG, %s a pointer.
   wvsprintf takes the arguments as they lie in memory: a va_list of the 32-bit build, or an
   array of int, LONG and pointer values. */
int FAR CDECL wsprintf(LPSTR lpszOutput, LPCSTR lpszFormat, ...);
/* Neither this function nor wsprintf is told the size of the output, so the caller's buffer must
   hold the whole result. The untyped list also means that no argument is converted: under STRICT
   C++ a handle has to be passed as its value member. */
int WINAPI wvsprintf(LPSTR lpszOutput, LPCSTR lpszFormat, const void FAR* lpvArgList);
/* Changes the string in place and returns it. It also accepts a single character in the low word
   of the pointer, with the high word zero, and then returns the converted character in the same
   form. */
LPSTR WINAPI AnsiUpper(LPSTR lpsz);
LPSTR WINAPI AnsiLower(LPSTR lpsz);
/* Moves by whole characters, so that a two-byte character is not split, and stays put at the
   closing zero. The result has lost the const of the argument; do not write through it if the text
   is constant. */
LPSTR WINAPI AnsiNext(LPCSTR lpchCurrentChar);
LPSTR WINAPI AnsiPrev(LPCSTR lpchStart, LPCSTR lpchCurrentChar);

/* GDI. */
WIN16_API(GDI, HGDIOBJ, GetStockObject, (int fnObject), (fnObject))
WIN16_API(GDI, BOOL, DeleteObject, (HGDIOBJ hgdiobj), (hgdiobj))
WIN16_API(GDI, HGDIOBJ, SelectObject, (HDC hdc, HGDIOBJ hgdiobj), (hdc, hgdiobj))
WIN16_API(GDI, BOOL, TextOut, (HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString),
          (hdc, nXStart, nYStart, lpszString, cbString))
WIN16_API(GDI, COLORREF, SetTextColor, (HDC hdc, COLORREF clrref), (hdc, clrref))
WIN16_API(GDI, COLORREF, SetBkColor, (HDC hdc, COLORREF clrref), (hdc, clrref))
WIN16_API(GDI, int, SetBkMode, (HDC hdc, int fnBkMode), (hdc, fnBkMode))
WIN16_API(GDI, BOOL, DeleteDC, (HDC hdc), (hdc))

/* GDI: printing. */
WIN16_API(GDI, int, StartDoc, (HDC hdc, const DOCINFO FAR* lpdi), (hdc, lpdi))
WIN16_API(GDI, int, StartPage, (HDC hdc), (hdc))
WIN16_API(GDI, int, EndPage, (HDC hdc), (hdc))
WIN16_API(GDI, int, EndDoc, (HDC hdc), (hdc))
WIN16_API(GDI, int, AbortDoc, (HDC hdc), (hdc))

/* KERNEL and USER: a program's own resources. UnlockResource is GlobalUnlock. */
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)
WIN16_API(KERNEL, HRSRC, FindResource, (HINSTANCE hinst, LPCSTR lpszName, LPCSTR lpszType), (hinst, lpszName, lpszType))
WIN16_API(KERNEL, HGLOBAL, LoadResource, (HINSTANCE hinst, HRSRC hrsrc), (hinst, hrsrc))
WIN16_API(KERNEL, LPVOID, LockResource, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, BOOL, FreeResource, (HGLOBAL hglb), (hglb))
WIN16_API(KERNEL, DWORD, SizeofResource, (HINSTANCE hinst, HRSRC hrsrc), (hinst, hrsrc))
#define UnlockResource(hglb) GlobalUnlock(hglb)
WIN16_API(USER, int, LoadString, (HINSTANCE hinst, UINT idResource, LPSTR lpszBuffer, int cbBuffer),
          (hinst, idResource, lpszBuffer, cbBuffer))

/* USER: menus built and changed at run time. */
#define MF_STRING 0x0000
#define MF_ENABLED 0x0000
#define MF_UNCHECKED 0x0000
#define MF_UNHILITE 0x0000
#define MF_BYCOMMAND 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_USECHECKBITMAPS 0x0200
#define MF_BYPOSITION 0x0400
#define MF_HELP 0x4000
WIN16_API(USER, HMENU, CreateMenu, (void), ())
WIN16_API(USER, HMENU, CreatePopupMenu, (void), ())
WIN16_API(USER, BOOL, DestroyMenu, (HMENU hmenu), (hmenu))
WIN16_API(USER, BOOL, AppendMenu, (HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem),
          (hmenu, fuFlags, idNewItem, lpszNewItem))
WIN16_API(USER, BOOL, InsertMenu, (HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem),
          (hmenu, idItem, fuFlags, idNewItem, lpszNewItem))
WIN16_API(USER, BOOL, ModifyMenu, (HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem),
          (hmenu, idItem, fuFlags, idNewItem, lpszNewItem))
WIN16_API(USER, BOOL, DeleteMenu, (HMENU hmenu, UINT idItem, UINT fuFlags), (hmenu, idItem, fuFlags))
WIN16_API(USER, BOOL, RemoveMenu, (HMENU hmenu, UINT idItem, UINT fuFlags), (hmenu, idItem, fuFlags))
WIN16_API(USER, BOOL, CheckMenuItem, (HMENU hmenu, UINT idCheckItem, UINT fuCheck), (hmenu, idCheckItem, fuCheck))
WIN16_API(USER, BOOL, EnableMenuItem, (HMENU hmenu, UINT idEnableItem, UINT fuEnable), (hmenu, idEnableItem, fuEnable))
WIN16_API(USER, UINT, GetMenuState, (HMENU hmenu, UINT idItem, UINT fuFlags), (hmenu, idItem, fuFlags))
WIN16_API(USER, int, GetMenuString, (HMENU hmenu, UINT idItem, LPSTR lpsz, int cbMax, UINT fuFlags),
          (hmenu, idItem, lpsz, cbMax, fuFlags))
WIN16_API(USER, UINT, GetMenuItemID, (HMENU hmenu, int nPos), (hmenu, nPos))
WIN16_API(USER, int, GetMenuItemCount, (HMENU hmenu), (hmenu))
WIN16_API(USER, HMENU, GetSubMenu, (HMENU hmenu, int nPos), (hmenu, nPos))
WIN16_API(USER, BOOL, SetMenu, (HWND hwnd, HMENU hmenu), (hwnd, hmenu))
WIN16_API(USER, void, DrawMenuBar, (HWND hwnd), (hwnd))

/* USER: icons. */
WIN16_API(USER, BOOL, DrawIcon, (HDC hdc, int x, int y, HICON hicon), (hdc, x, y, hicon))

/* KERNEL and USER: bitmaps from a program's resources, a resource read through a file handle. */
WIN16_API(USER, HBITMAP, LoadBitmap, (HINSTANCE hinst, LPCSTR lpszBitmap), (hinst, lpszBitmap))
WIN16_API(KERNEL, int, AccessResource, (HINSTANCE hinst, HRSRC hrsrc), (hinst, hrsrc))

/* USER: the check marks of menu items, the program's own bitmaps in their place. */
WIN16_API(USER, DWORD, GetMenuCheckMarkDimensions, (void), ())
WIN16_API(USER, BOOL, SetMenuItemBitmaps, (HMENU hmenu, UINT idItem, UINT fuFlags, HBITMAP hbmUnchecked, HBITMAP hbmChecked),
          (hmenu, idItem, fuFlags, hbmUnchecked, hbmChecked))

/* USER: dialog boxes from templates and the dialog manager. */
#define DLGWINDOWEXTRA 30
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 4
#define DWL_USER 8
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
DWORD WINAPI GetDialogBaseUnits(void);
/* Converts in place from dialog units to pixels, by x * base width / 4 and y * base height / 8.
   With a base of 8 by 16, the point (40, 40) becomes (80, 80). Calling it twice on the same
   rectangle scales it twice. */
WIN16_API(USER, void, MapDialogRect, (HWND hwndDlg, RECT FAR* lprc), (hwndDlg, lprc))
WIN16_API(USER, int, DialogBox, (HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc),
          (hinst, lpszDlgTemp, hwndOwner, dlgprc))
WIN16_API(USER, int, DialogBoxParam,
          (HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit),
          (hinst, lpszDlgTemp, hwndOwner, dlgprc, lParamInit))
WIN16_API(USER, int, DialogBoxIndirect, (HINSTANCE hinst, HGLOBAL hglbDlgTemp, HWND hwndOwner, DLGPROC dlgprc),
          (hinst, hglbDlgTemp, hwndOwner, dlgprc))
WIN16_API(USER, int, DialogBoxIndirectParam,
          (HINSTANCE hinst, HGLOBAL hglbDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit),
          (hinst, hglbDlgTemp, hwndOwner, dlgprc, lParamInit))
WIN16_API(USER, void, EndDialog, (HWND hwndDlg, int nResult), (hwndDlg, nResult))
WIN16_API(USER, HWND, CreateDialog, (HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc),
          (hinst, lpszDlgTemp, hwndOwner, dlgprc))
WIN16_API(USER, HWND, CreateDialogParam,
          (HINSTANCE hinst, LPCSTR lpszDlgTemp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit),
          (hinst, lpszDlgTemp, hwndOwner, dlgprc, lParamInit))
WIN16_API(USER, HWND, CreateDialogIndirect, (HINSTANCE hinst, const void FAR* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc),
          (hinst, lpvDlgTmp, hwndOwner, dlgprc))
WIN16_API(USER, HWND, CreateDialogIndirectParam,
          (HINSTANCE hinst, const void FAR* lpvDlgTmp, HWND hwndOwner, DLGPROC dlgprc, LPARAM lParamInit),
          (hinst, lpvDlgTmp, hwndOwner, dlgprc, lParamInit))
WIN16_API(USER, BOOL, IsDialogMessage, (HWND hwndDlg, MSG FAR* lpmsg), (hwndDlg, lpmsg))
WIN16_API(USER, LRESULT, DefDlgProc, (HWND hwndDlg, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (hwndDlg, uMsg, wParam, lParam))
WIN16_API(USER, HWND, GetDlgItem, (HWND hwndDlg, int idControl), (hwndDlg, idControl))
WIN16_API(USER, int, GetDlgItemText, (HWND hwndDlg, int idControl, LPSTR lpsz, int cbMax),
          (hwndDlg, idControl, lpsz, cbMax))
WIN16_API(USER, void, SetDlgItemText, (HWND hwndDlg, int idControl, LPCSTR lpsz), (hwndDlg, idControl, lpsz))
WIN16_API(USER, UINT, GetDlgItemInt, (HWND hwndDlg, int idControl, BOOL FAR* lpfTranslated, BOOL fSigned),
          (hwndDlg, idControl, lpfTranslated, fSigned))
WIN16_API(USER, void, SetDlgItemInt, (HWND hwndDlg, int idControl, UINT uValue, BOOL fSigned),
          (hwndDlg, idControl, uValue, fSigned))
WIN16_API(USER, void, CheckDlgButton, (HWND hwndDlg, int idButton, UINT uCheck), (hwndDlg, idButton, uCheck))
WIN16_API(USER, UINT, IsDlgButtonChecked, (HWND hwndDlg, int idButton), (hwndDlg, idButton))
WIN16_API(USER, void, CheckRadioButton, (HWND hwndDlg, int idFirstButton, int idLastButton, int idCheckButton),
          (hwndDlg, idFirstButton, idLastButton, idCheckButton))
WIN16_API(USER, LRESULT, SendDlgItemMessage, (HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam, LPARAM lParam),
          (hwndDlg, idControl, uMsg, wParam, lParam))
WIN16_API(USER, HWND, GetNextDlgGroupItem, (HWND hwndDlg, HWND hwndCtl, BOOL fPrevious), (hwndDlg, hwndCtl, fPrevious))
WIN16_API(USER, HWND, GetNextDlgTabItem, (HWND hwndDlg, HWND hwndCtl, BOOL fPrevious), (hwndDlg, hwndCtl, fPrevious))

/* USER: rectangles. */
void WINAPI SetRect(RECT FAR* lprc, int nLeft, int nTop, int nRight, int nBottom);
void WINAPI SetRectEmpty(RECT FAR* lprc);
void WINAPI CopyRect(RECT FAR* lprcDst, const RECT FAR* lprcSrc);
/* A rectangle whose right edge is not beyond its left, or whose bottom is not beyond its top,
   counts as empty, so one with swapped edges is empty too. */
BOOL WINAPI IsRectEmpty(const RECT FAR* lprc);
/* The left and top edges count as inside, the right and bottom ones as outside: in a rectangle
   from 10 to 20, x = 10 is in and x = 20 is not. Neighbouring rectangles that share an edge
   therefore never both claim a point. */
BOOL WINAPI PtInRect(const RECT FAR* lprc, POINT pt);
void WINAPI OffsetRect(RECT FAR* lprc, int x, int y);
/* The amounts are applied on both sides, so the width grows by twice xAmt: {10, 10, 20, 20} by 2
   and 3 becomes {8, 7, 22, 23}. Negative amounts shrink the rectangle and can turn it inside out. */
void WINAPI InflateRect(RECT FAR* lprc, int xAmt, int yAmt);
/* Returns zero and empties the destination when the two share no area. Touching is not
   overlapping: 0 to 10 and 10 to 20 have nothing in common. */
BOOL WINAPI IntersectRect(RECT FAR* lprcDst, const RECT FAR* lprcSrc1, const RECT FAR* lprcSrc2);
/* Gives the smallest rectangle around both, which can cover places that lie in neither. An empty
   source is left out, so a union can be built up from an empty rectangle. */
BOOL WINAPI UnionRect(RECT FAR* lprcDst, const RECT FAR* lprcSrc1, const RECT FAR* lprcSrc2);
BOOL WINAPI EqualRect(const RECT FAR* lprc1, const RECT FAR* lprc2);

/* USER: the system colours (COLOR_ indexes). */
DWORD WINAPI GetSysColor(int nDspElement);
/* The two arrays run in parallel, one index and one colour per element. The indexes are int, 32
   bits wide here, so an array of 16-bit values cannot be passed. The change reaches all programs,
   which learn of it through WM_SYSCOLORCHANGE. */
void WINAPI SetSysColors(int cDspElements, const int FAR* lpnDspElements, const COLORREF FAR* lpdwRgbValues);

/* GDI: what the device can do (GetDeviceCaps). */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
/* Bits of one pixel in one plane, so the depth is BITSPIXEL times PLANES: 1 bit in 4 planes gives
   1 << 4 = 16 colours. Neither value says enough alone. */
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMMARKERS 20
#define NUMFONTS 22
#define NUMCOLORS 24
#define PDEVICESIZE 26
#define CURVECAPS 28
#define LINECAPS 30
#define POLYGONALCAPS 32
#define TEXTCAPS 34
#define CLIPCAPS 36
#define RASTERCAPS 38
#define ASPECTX 40
#define ASPECTY 42
#define ASPECTXY 44
#define LOGPIXELSX 88
/* Used to turn points into pixels: a 12-point font at 96 per inch is 12 * 96 / 72 = 16 pixels,
   given as -16 in lfHeight to mean the character height. */
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
/* Answers to the TECHNOLOGY index, although they share a prefix with the DrawText flags:
   DT_RASPRINTER and DT_RIGHT are both 2. */
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define DT_RASCAMERA 3
#define DT_CHARSTREAM 4
#define DT_METAFILE 5
#define DT_DISPFILE 6
#define CC_NONE 0x0000
/* From here to RC_DEVBITS the names are bits within the answer for one index: CC_ for CURVECAPS,
   LC_ for LINECAPS, PC_ for POLYGONALCAPS, CP_ for CLIPCAPS, TC_ for TEXTCAPS and RC_ for
   RASTERCAPS. The same bit means different things under different indexes. */
#define CC_CIRCLES 0x0001
#define CC_PIE 0x0002
#define CC_CHORD 0x0004
#define CC_ELLIPSES 0x0008
#define CC_WIDE 0x0010
#define CC_STYLED 0x0020
#define CC_WIDESTYLED 0x0040
#define CC_INTERIORS 0x0080
#define LC_NONE 0x0000
#define LC_POLYLINE 0x0002
#define LC_MARKER 0x0004
#define LC_POLYMARKER 0x0008
#define LC_WIDE 0x0010
#define LC_STYLED 0x0020
#define LC_WIDESTYLED 0x0040
#define LC_INTERIORS 0x0080
#define PC_NONE 0x0000
#define PC_POLYGON 0x0001
#define PC_RECTANGLE 0x0002
#define PC_WINDPOLYGON 0x0004
#define PC_SCANLINE 0x0008
#define PC_WIDE 0x0010
#define PC_STYLED 0x0020
#define PC_WIDESTYLED 0x0040
#define PC_INTERIORS 0x0080
#define CP_NONE 0x0000
#define CP_RECTANGLE 0x0001
#define TC_OP_CHARACTER 0x0001
#define TC_OP_STROKE 0x0002
#define TC_CP_STROKE 0x0004
#define TC_CR_90 0x0008
#define TC_CR_ANY 0x0010
#define TC_SF_X_YINDEP 0x0020
#define TC_SA_DOUBLE 0x0040
#define TC_SA_INTEGER 0x0080
#define TC_SA_CONTIN 0x0100
#define TC_EA_DOUBLE 0x0200
#define TC_IA_ABLE 0x0400
#define TC_UA_ABLE 0x0800
#define TC_SO_ABLE 0x1000
#define TC_RA_ABLE 0x2000
#define TC_VA_ABLE 0x4000
#define TC_RESERVED 0x8000
/* Ask for these before relying on raster work, above all for a printer: a device without RC_BITBLT
   cannot take a BitBlt, and RC_BANDING says that it wants the page in bands. */
#define RC_BITBLT 0x0001
#define RC_BANDING 0x0002
#define RC_SCALING 0x0004
#define RC_BITMAP64 0x0008
#define RC_GDI20_OUTPUT 0x0010
#define RC_SAVEBITMAP 0x0040
#define RC_DI_BITMAP 0x0080
/* Says that the device has a palette; without this bit the values for SIZEPALETTE, NUMRESERVED and
   COLORRES mean nothing. */
#define RC_PALETTE 0x0100
#define RC_DIBTODEV 0x0200
#define RC_BIGFONT 0x0400
#define RC_STRETCHBLT 0x0800
#define RC_FLOODFILL 0x1000
#define RC_STRETCHDIB 0x2000
#define RC_OP_DX_OUTPUT 0x4000
#define RC_DEVBITS 0x8000
WIN16_API(GDI, int, GetDeviceCaps, (HDC hdc, int nIndex), (hdc, nIndex))

/* GDI: text metrics, extents and alignment. */
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_HEAVY 900
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
#define ANSI_CHARSET 0
#define SYMBOL_CHARSET 2
#define OEM_CHARSET 255
WIN16_API(GDI, BOOL, GetTextMetrics, (HDC hdc, TEXTMETRIC FAR* lptm), (hdc, lptm))
WIN16_API(GDI, DWORD, GetTextExtent, (HDC hdc, LPCSTR lpszString, int cbString), (hdc, lpszString, cbString))
WIN16_API(GDI, int, GetTextFace, (HDC hdc, int cbBuffer, LPSTR lpszFace), (hdc, cbBuffer, lpszFace))
WIN16_API(GDI, UINT, SetTextAlign, (HDC hdc, UINT fuAlign), (hdc, fuAlign))
WIN16_API(GDI, UINT, GetTextAlign, (HDC hdc), (hdc))
WIN16_API(GDI, int, SetTextCharacterExtra, (HDC hdc, int nCharExtra), (hdc, nCharExtra))
WIN16_API(GDI, int, GetTextCharacterExtra, (HDC hdc), (hdc))

/* KERNEL: files, temporary file names and another instance's data. */
#define HFILE_ERROR ((HFILE)-1)
#define OFS_MAXPATHNAME 128
typedef struct tagOFSTRUCT {
    /* Length of the record in bytes. It fits in one byte: 1 + 1 + 2 + 4 + 128 is 136. */
    BYTE cBytes;
    BYTE fFixedDisk;
    /* The DOS error code when OpenFile returns HFILE_ERROR. */
    UINT nErrCode;
    BYTE reserved[4];
    /* The full path as OpenFile resolved it, in the OEM character set; pass it through OemToAnsi
       before showing it in a window. A later call with OF_REOPEN uses this path, so the file is
       found again even if the current directory has changed. */
    char szPathName[OFS_MAXPATHNAME];
} OFSTRUCT;
typedef OFSTRUCT FAR* LPOFSTRUCT;
#define OF_READ 0x0000
/* The access mode is a number in the lowest bits: OF_READ is 0 and OF_READWRITE is 2, so reading
   cannot be tested as a flag. */
#define OF_WRITE 0x0001
#define OF_READWRITE 0x0002
#define OF_SHARE_COMPAT 0x0000
/* The sharing modes are numbers in a field of their own, as OF_SHARE_DENY_READ (0x30) has the bits
   of both names above it. One access mode, one sharing mode and the action bits below are ORed
   together. */
#define OF_SHARE_EXCLUSIVE 0x0010
#define OF_SHARE_DENY_WRITE 0x0020
#define OF_SHARE_DENY_READ 0x0030
#define OF_SHARE_DENY_NONE 0x0040
#define OF_PARSE 0x0100
#define OF_DELETE 0x0200
#define OF_VERIFY 0x0400
#define OF_CANCEL 0x0800
/* Truncates a file that already exists. To find out first, use OF_EXIST, which opens the file and
   closes it again, so the handle it returns serves as a yes or no and not for reading. */
#define OF_CREATE 0x1000
#define OF_PROMPT 0x2000
#define OF_EXIST 0x4000
#define OF_REOPEN 0x8000
#define READ 0
#define WRITE 1
#define READ_WRITE 2
/* Set on the drive letter given to GetTempFileName to insist on that drive: 'C' | 0x80 is 0xC3.
   Without it the letter is a suggestion that the environment's temporary directory can override. */
#define TF_FORCEDRIVE ((BYTE)0x80)
/* Failure is HFILE_ERROR, -1, so test for that and not for zero. _lread and _lwrite return a
   16-bit UINT, in which the same error is 65535; compare their results with (UINT)HFILE_ERROR. */
WIN16_API(KERNEL, HFILE, OpenFile, (LPCSTR lpszFileName, OFSTRUCT FAR* lpOpenBuff, UINT fuMode),
          (lpszFileName, lpOpenBuff, fuMode))
WIN16_API(KERNEL, HFILE, _lopen, (LPCSTR lpszFileName, int fnOpenMode), (lpszFileName, fnOpenMode))
WIN16_API(KERNEL, HFILE, _lcreat, (LPCSTR lpszFileName, int fnAttribute), (lpszFileName, fnAttribute))
WIN16_API(KERNEL, UINT, _lread, (HFILE hf, void _huge* hpvBuffer, UINT cbBuffer), (hf, hpvBuffer, cbBuffer))
WIN16_API(KERNEL, UINT, _lwrite, (HFILE hf, const void _huge* hpvBuffer, UINT cbBuffer), (hf, hpvBuffer, cbBuffer))
WIN16_API(KERNEL, LONG, _hread, (HFILE hf, void _huge* hpvBuffer, LONG cbBuffer), (hf, hpvBuffer, cbBuffer))
WIN16_API(KERNEL, LONG, _hwrite, (HFILE hf, const void _huge* hpvBuffer, LONG cbBuffer), (hf, hpvBuffer, cbBuffer))
WIN16_API(KERNEL, LONG, _llseek, (HFILE hf, LONG lOffset, int nOrigin), (hf, lOffset, nOrigin))
WIN16_API(KERNEL, HFILE, _lclose, (HFILE hf), (hf))
WIN16_API(KERNEL, int, GetTempFileName, (BYTE bDriveLetter, LPCSTR lpszPrefixString, UINT uUnique, LPSTR lpszTempFileName),
          (bDriveLetter, lpszPrefixString, uUnique, lpszTempFileName))
WIN16_API(KERNEL, BYTE, GetTempDrive, (char chDriveLetter), (chDriveLetter))
WIN16_API(KERNEL, UINT, SetHandleCount, (UINT cHandles), (cHandles))
WIN16_API(KERNEL, int, GetInstanceData, (HINSTANCE hinst, BYTE NEAR* pbData, int cbData), (hinst, pbData, cbData))

/* USER: accelerator tables, and a bar item inverted by the program. */
WIN16_API(USER, HACCEL, LoadAccelerators, (HINSTANCE hinst, LPCSTR lpszTableName), (hinst, lpszTableName))
WIN16_API(USER, int, TranslateAccelerator, (HWND hwnd, HACCEL haccl, MSG FAR* lpmsg), (hwnd, haccl, lpmsg))
WIN16_API(USER, BOOL, HiliteMenuItem, (HWND hwnd, HMENU hmenu, UINT idHiliteItem, UINT fuHilite),
          (hwnd, hmenu, idHiliteItem, fuHilite))

/* USER and GDI: formatted, tabbed, spaced and justified text. */
#define DT_INTERNAL 0x1000
#define ETO_GRAYED 0x0001
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
WIN16_API(USER, int, DrawText, (HDC hdc, LPCSTR lpsz, int cb, RECT FAR* lprc, UINT fuFormat),
          (hdc, lpsz, cb, lprc, fuFormat))
WIN16_API(USER, LONG, TabbedTextOut,
          (HDC hdc, int xPosStart, int yPosStart, LPCSTR lpszString, int cbString, int cTabStops,
           int FAR* lpnTabPositions, int nTabOrigin),
          (hdc, xPosStart, yPosStart, lpszString, cbString, cTabStops, lpnTabPositions, nTabOrigin))
WIN16_API(USER, DWORD, GetTabbedTextExtent,
          (HDC hdc, LPCSTR lpszString, int cbString, int cTabStops, int FAR* lpnTabPositions),
          (hdc, lpszString, cbString, cTabStops, lpnTabPositions))
WIN16_API(GDI, BOOL, ExtTextOut,
          (HDC hdc, int nXStart, int nYStart, UINT fuOptions, const RECT FAR* lprc, LPCSTR lpszString,
           UINT cbString, int FAR* lpDx),
          (hdc, nXStart, nYStart, fuOptions, lprc, lpszString, cbString, lpDx))
WIN16_API(GDI, int, SetTextJustification, (HDC hdc, int nExtraSpace, int cBreakChars), (hdc, nExtraSpace, cBreakChars))

/* USER: menus from a template in memory, and the older ChangeMenu. */
#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
WIN16_API(USER, HMENU, LoadMenuIndirect, (const void FAR* lpmit), (lpmit))
WIN16_API(USER, BOOL, ChangeMenu, (HMENU hmenu, UINT idChangeItem, LPCSTR lpszNewItem, UINT idNewItem, UINT fuFlags),
          (hmenu, idChangeItem, lpszNewItem, idNewItem, fuFlags))

/* USER: a window's own system menu, floating pop-ups. */
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
WIN16_API(USER, HMENU, GetSystemMenu, (HWND hwnd, BOOL fRevert), (hwnd, fRevert))
WIN16_API(USER, BOOL, TrackPopupMenu, (HMENU hmenu, UINT fuFlags, int x, int y, int nReserved, HWND hwnd, const RECT FAR* lprc),
          (hmenu, fuFlags, x, y, nReserved, hwnd, lprc))

/* USER: the keyboard's state, key names, characters and the OEM character set. */
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_NUMPAD2 0x62
#define VK_NUMPAD3 0x63
#define VK_NUMPAD4 0x64
#define VK_NUMPAD5 0x65
#define VK_NUMPAD6 0x66
#define VK_NUMPAD7 0x67
#define VK_NUMPAD8 0x68
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F13 0x7C
#define VK_F14 0x7D
#define VK_F15 0x7E
#define VK_F16 0x7F
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
WIN16_API(USER, int, GetKeyState, (int vkey), (vkey))
WIN16_API(USER, int, GetAsyncKeyState, (int vkey), (vkey))
WIN16_API(USER, void, GetKeyboardState, (BYTE FAR* lpbKeyState), (lpbKeyState))
WIN16_API(USER, void, SetKeyboardState, (BYTE FAR* lpbKeyState), (lpbKeyState))
WIN16_API(USER, int, GetKeyNameText, (LONG lParam, LPSTR lpszBuffer, int cbMaxKey), (lParam, lpszBuffer, cbMaxKey))
WIN16_API(USER, int, ToAscii,
          (UINT uVirtKey, UINT uScanCode, BYTE FAR* lpbKeyState, DWORD FAR* lpdwTransKey, UINT fuState),
          (uVirtKey, uScanCode, lpbKeyState, lpdwTransKey, fuState))
WIN16_API(USER, UINT, VkKeyScan, (UINT uChar), (uChar))
WIN16_API(USER, void, OemToAnsi, (const char FAR* lpszOemStr, char FAR* lpszWindowsStr), (lpszOemStr, lpszWindowsStr))
WIN16_API(USER, void, AnsiToOem, (const char FAR* lpszWindowsStr, char FAR* lpszOemStr), (lpszWindowsStr, lpszOemStr))
WIN16_API(USER, void, OemToAnsiBuff, (LPCSTR lpszOemStr, LPSTR lpszWindowsStr, UINT cbWindowsStr),
          (lpszOemStr, lpszWindowsStr, cbWindowsStr))
WIN16_API(USER, void, AnsiToOemBuff, (LPCSTR lpszWindowsStr, LPSTR lpszOemStr, UINT cbOemStr),
          (lpszWindowsStr, lpszOemStr, cbOemStr))

/* USER: the caret. CreateCaret's bitmap (HBITMAP)1 makes it grey. */
WIN16_API(USER, void, CreateCaret, (HWND hwnd, HBITMAP hbmp, int nWidth, int nHeight), (hwnd, hbmp, nWidth, nHeight))
WIN16_API(USER, void, DestroyCaret, (void), ())
WIN16_API(USER, void, ShowCaret, (HWND hwnd), (hwnd))
WIN16_API(USER, void, HideCaret, (HWND hwnd), (hwnd))
WIN16_API(USER, void, SetCaretPos, (int x, int y), (x, y))
WIN16_API(USER, void, GetCaretPos, (POINT FAR* lppt), (lppt))
WIN16_API(USER, void, SetCaretBlinkTime, (UINT uMSeconds), (uMSeconds))
WIN16_API(USER, UINT, GetCaretBlinkTime, (void), ())

/* USER: the edit control's messages. */
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_GETRECT (WM_USER + 2)
#define EM_SETRECT (WM_USER + 3)
#define EM_SETRECTNP (WM_USER + 4)
#define EM_SCROLL (WM_USER + 5)
#define EM_LINESCROLL (WM_USER + 6)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
#define EM_SETHANDLE (WM_USER + 12)
#define EM_GETHANDLE (WM_USER + 13)
#define EM_GETTHUMB (WM_USER + 14)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_SETFONT (WM_USER + 19)
#define EM_GETLINE (WM_USER + 20)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_CANUNDO (WM_USER + 22)
#define EM_UNDO (WM_USER + 23)
#define EM_FMTLINES (WM_USER + 24)
#define EM_LINEFROMCHAR (WM_USER + 25)
#define EM_SETWORDBREAK (WM_USER + 26)
#define EM_SETTABSTOPS (WM_USER + 27)
#define EM_SETPASSWORDCHAR (WM_USER + 28)
#define EM_EMPTYUNDOBUFFER (WM_USER + 29)
#define EM_GETFIRSTVISIBLELINE (WM_USER + 30)
#define EM_SETREADONLY (WM_USER + 31)
#define EM_SETWORDBREAKPROC (WM_USER + 32)
#define EM_GETWORDBREAKPROC (WM_USER + 33)
#define EM_GETPASSWORDCHAR (WM_USER + 34)

/* USER: the predefined controls (WM_CTLCOLOR types, owner-drawn items, dialog codes) and the
   scroll bars of windows. */
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6
#define CTLCOLOR_MAX 8
#define ODT_MENU 1
#define ODT_LISTBOX 2
#define ODT_COMBOBOX 3
#define ODT_BUTTON 4
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010
typedef struct tagDRAWITEMSTRUCT {
    /* One of the ODT_ values, and the first thing to look at: for a menu, CtlID is not used and
       hwndItem holds the menu's handle instead of a window. */
    UINT CtlType;
    UINT CtlID;
    /* The index in a list or combo box, or the command number of a menu item. An empty list asks
       for its focus rectangle with -1, which is 65535 in this field, so compare it with (UINT)-1
       before using it as an index. */
    UINT itemID;
    /* Says why the item is drawn, in ODA_ bits, while itemState says how it should look
       afterwards. A handler that redraws everything each time can go by itemState alone. */
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    /* Lent for the length of the message. Select the original pen, brush, font and other objects
       back before returning. */
    HDC hDC;
    RECT rcItem;
    /* The 32-bit value given when the item was added, which for a list without LBS_HASSTRINGS
       stands in place of the text. */
    DWORD itemData;
} DRAWITEMSTRUCT;
typedef DRAWITEMSTRUCT FAR* LPDRAWITEMSTRUCT;
/* These names were defined above with the dialog manager. Repeating a macro is allowed while both
   definitions are the same, so a changed value has to be changed in both places. */
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define SBS_SIZEBOXTOPLEFTALIGN 0x0002L
#define SBS_SIZEBOXBOTTOMRIGHTALIGN 0x0004L
/* Horizontal names for the same requests: SB_LINELEFT is SB_LINEUP and SB_RIGHT is SB_BOTTOM. One
   handler can serve both directions, but a switch can name just one of each pair. */
#define SB_LINELEFT 0
#define SB_LINERIGHT 1
#define SB_PAGELEFT 2
#define SB_PAGERIGHT 3
#define SB_LEFT 6
#define SB_RIGHT 7
#define ESB_ENABLE_BOTH 0x0000
/* The flags name the arrows to disable, so enabling both is 0 and disabling both is 1 | 2 = 3.
   Passing ESB_DISABLE_LEFT leaves the right arrow enabled. */
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP 0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT
/* Returns the previous position. A window's scroll bar does not keep the thumb where it was
   dragged: the WM_HSCROLL or WM_VSCROLL handler works out the new position, scrolls the contents
   and calls this to move the thumb. */
WIN16_API(USER, int, SetScrollPos, (HWND hwnd, int fnBar, int nPos, BOOL fRedraw), (hwnd, fnBar, nPos, fRedraw))
WIN16_API(USER, int, GetScrollPos, (HWND hwnd, int fnBar), (hwnd, fnBar))
WIN16_API(USER, void, SetScrollRange, (HWND hwnd, int fnBar, int nMin, int nMax, BOOL fRedraw),
          (hwnd, fnBar, nMin, nMax, fRedraw))
WIN16_API(USER, void, GetScrollRange, (HWND hwnd, int fnBar, int FAR* lpnMinPos, int FAR* lpnMaxPos),
          (hwnd, fnBar, lpnMinPos, lpnMaxPos))
WIN16_API(USER, void, ShowScrollBar, (HWND hwnd, int fnBar, BOOL fShow), (hwnd, fnBar, fShow))
WIN16_API(USER, BOOL, EnableScrollBar, (HWND hwnd, int fnSBFlags, UINT fuArrowFlags), (hwnd, fnSBFlags, fuArrowFlags))
WIN16_API(USER, void, ScrollWindow, (HWND hwnd, int dx, int dy, const RECT FAR* lprcScroll, const RECT FAR* lprcClip),
          (hwnd, dx, dy, lprcScroll, lprcClip))

/* USER: the clipboard. Data is given as global blocks (GMEM_DDESHARE), which the clipboard then
   owns and frees. */
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_PENDATA 10
#define CF_RIFF 11
#define CF_WAVE 12
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_DSPBITMAP 0x0082
#define CF_DSPMETAFILEPICT 0x0083
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF
#ifndef GMEM_DDESHARE
#define GMEM_DDESHARE 0x2000
#endif
WIN16_API(USER, BOOL, OpenClipboard, (HWND hwnd), (hwnd))
WIN16_API(USER, BOOL, CloseClipboard, (void), ())
WIN16_API(USER, BOOL, EmptyClipboard, (void), ())
WIN16_API(USER, HANDLE, SetClipboardData, (UINT uFormat, HANDLE hData), (uFormat, hData))
WIN16_API(USER, HANDLE, GetClipboardData, (UINT uFormat), (uFormat))
WIN16_API(USER, BOOL, IsClipboardFormatAvailable, (UINT uFormat), (uFormat))
WIN16_API(USER, int, CountClipboardFormats, (void), ())
WIN16_API(USER, UINT, EnumClipboardFormats, (UINT uFormat), (uFormat))
WIN16_API(USER, HWND, GetClipboardOwner, (void), ())
WIN16_API(USER, HWND, GetOpenClipboardWindow, (void), ())
WIN16_API(USER, UINT, RegisterClipboardFormat, (LPCSTR lpszFormatName), (lpszFormatName))
WIN16_API(USER, int, GetClipboardFormatName, (UINT uFormat, LPSTR lpszFormatName, int cbMax),
          (uFormat, lpszFormatName, cbMax))
/* USER: list boxes and combo boxes (messages, results, LB_DIR's attributes, owner-draw records,
   DlgDirList and its kin). */
#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)
#define LB_ADDSTRING (WM_USER + 1)
#define LB_INSERTSTRING (WM_USER + 2)
#define LB_DELETESTRING (WM_USER + 3)
#define LB_RESETCONTENT (WM_USER + 5)
#define LB_SETSEL (WM_USER + 6)
#define LB_SETCURSEL (WM_USER + 7)
#define LB_GETSEL (WM_USER + 8)
#define LB_GETCURSEL (WM_USER + 9)
#define LB_GETTEXT (WM_USER + 10)
#define LB_GETTEXTLEN (WM_USER + 11)
#define LB_GETCOUNT (WM_USER + 12)
#define LB_SELECTSTRING (WM_USER + 13)
#define LB_DIR (WM_USER + 14)
#define LB_GETTOPINDEX (WM_USER + 15)
#define LB_FINDSTRING (WM_USER + 16)
#define LB_GETSELCOUNT (WM_USER + 17)
#define LB_GETSELITEMS (WM_USER + 18)
#define LB_SETTABSTOPS (WM_USER + 19)
#define LB_GETHORIZONTALEXTENT (WM_USER + 20)
#define LB_SETHORIZONTALEXTENT (WM_USER + 21)
#define LB_SETCOLUMNWIDTH (WM_USER + 22)
#define LB_SETTOPINDEX (WM_USER + 24)
#define LB_GETITEMRECT (WM_USER + 25)
#define LB_GETITEMDATA (WM_USER + 26)
#define LB_SETITEMDATA (WM_USER + 27)
#define LB_SELITEMRANGE (WM_USER + 28)
#define LB_SETCARETINDEX (WM_USER + 31)
#define LB_GETCARETINDEX (WM_USER + 32)
#define LB_SETITEMHEIGHT (WM_USER + 33)
#define LB_GETITEMHEIGHT (WM_USER + 34)
#define LB_FINDSTRINGEXACT (WM_USER + 35)
#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define CB_GETEDITSEL (WM_USER + 0)
#define CB_LIMITTEXT (WM_USER + 1)
#define CB_SETEDITSEL (WM_USER + 2)
#define CB_ADDSTRING (WM_USER + 3)
#define CB_DELETESTRING (WM_USER + 4)
#define CB_DIR (WM_USER + 5)
#define CB_GETCOUNT (WM_USER + 6)
#define CB_GETCURSEL (WM_USER + 7)
#define CB_GETLBTEXT (WM_USER + 8)
#define CB_GETLBTEXTLEN (WM_USER + 9)
#define CB_INSERTSTRING (WM_USER + 10)
#define CB_RESETCONTENT (WM_USER + 11)
#define CB_FINDSTRING (WM_USER + 12)
#define CB_SELECTSTRING (WM_USER + 13)
#define CB_SETCURSEL (WM_USER + 14)
#define CB_SHOWDROPDOWN (WM_USER + 15)
#define CB_GETITEMDATA (WM_USER + 16)
#define CB_SETITEMDATA (WM_USER + 17)
#define CB_GETDROPPEDCONTROLRECT (WM_USER + 18)
#define CB_SETITEMHEIGHT (WM_USER + 19)
#define CB_GETITEMHEIGHT (WM_USER + 20)
#define CB_SETEXTENDEDUI (WM_USER + 21)
#define CB_GETEXTENDEDUI (WM_USER + 22)
#define CB_GETDROPPEDSTATE (WM_USER + 23)
#define CB_FINDSTRINGEXACT (WM_USER + 24)
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10
#define DDL_READWRITE 0x0000
#define DDL_READONLY 0x0001
#define DDL_HIDDEN 0x0002
#define DDL_SYSTEM 0x0004
#define DDL_DIRECTORY 0x0010
#define DDL_ARCHIVE 0x0020
#define DDL_POSTMSGS 0x2000
#define DDL_DRIVES 0x4000
#define DDL_EXCLUSIVE 0x8000
typedef struct tagMEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    /* Width and height are the answer: the handler of WM_MEASUREITEM fills them in before
       returning. The message can come before WM_INITDIALOG, so it must not depend on data set up
       there. */
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
} MEASUREITEMSTRUCT;
typedef MEASUREITEMSTRUCT FAR* LPMEASUREITEMSTRUCT;
typedef struct tagCOMPAREITEMSTRUCT {
    /* For a sorted owner-drawn list without strings. The handler returns -1, 0 or 1 as the first
       item goes before, with or after the second; the order must be consistent or the insertion
       place is arbitrary. */
    UINT CtlType;
    UINT CtlID;
    /* Third here, but after itemID in DELETEITEMSTRUCT and later still in DRAWITEMSTRUCT, so these
       records share no more than their first two fields and cannot be read through one another's
       type. */
    HWND hwndItem;
    UINT itemID1;
    DWORD itemData1;
    UINT itemID2;
    DWORD itemData2;
} COMPAREITEMSTRUCT;
typedef COMPAREITEMSTRUCT FAR* LPCOMPAREITEMSTRUCT;
typedef struct tagDELETEITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    /* The last chance to free memory that the program attached to the item. */
    DWORD itemData;
} DELETEITEMSTRUCT;
typedef DELETEITEMSTRUCT FAR* LPDELETEITEMSTRUCT;
/* lpszPath is not const because the call writes to it: the drive and directory are stripped and
   the file pattern is left. Pass a writable buffer and not a string literal. */
WIN16_API(USER, int, DlgDirList, (HWND hwndDlg, LPSTR lpszPath, int idListBox, int idStaticPath, UINT uFileType),
          (hwndDlg, lpszPath, idListBox, idStaticPath, uFileType))
WIN16_API(USER, BOOL, DlgDirSelect, (HWND hwndDlg, LPSTR lpszPath, int idListBox), (hwndDlg, lpszPath, idListBox))
WIN16_API(USER, BOOL, DlgDirSelectEx, (HWND hwndDlg, LPSTR lpszPath, int cbPath, int idListBox),
          (hwndDlg, lpszPath, cbPath, idListBox))
WIN16_API(USER, int, DlgDirListComboBox,
          (HWND hwndDlg, LPSTR lpszPath, int idComboBox, int idStaticPath, UINT uFileType),
          (hwndDlg, lpszPath, idComboBox, idStaticPath, uFileType))
WIN16_API(USER, BOOL, DlgDirSelectComboBox, (HWND hwndDlg, LPSTR lpszPath, int idComboBox),
          (hwndDlg, lpszPath, idComboBox))
WIN16_API(USER, BOOL, DlgDirSelectComboBoxEx, (HWND hwndDlg, LPSTR lpszPath, int cbPath, int idComboBox),
          (hwndDlg, lpszPath, cbPath, idComboBox))
/* GDI: drawing. Pens, brushes, bitmaps and regions; shapes, raster operations, mapping modes,
   memory contexts and clipping. The records keep their 16-bit layout (packed to 2 bytes). */
#pragma pack(push, 2)
typedef struct tagLOGPEN {
    /* With packing to 2 bytes the record takes 2 + 4 + 4 = 10 bytes; natural alignment would push
       the colour to offset 8 and make it 12. GetObject's size argument and records stored in files
       depend on this. */
    UINT lopnStyle;
    /* Only x is the width; y is not used. */
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN;
typedef LOGPEN FAR* LPLOGPEN;
typedef LOGPEN NEAR* NPLOGPEN;
typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    /* Depends on lbStyle: an HS_ value for BS_HATCHED, a bitmap handle for BS_PATTERN, a global
       handle of a packed bitmap for BS_DIBPATTERN. It is ignored for a solid or hollow brush. */
    short lbHatch;
} LOGBRUSH;
typedef LOGBRUSH FAR* LPLOGBRUSH;
typedef LOGBRUSH NEAR* NPLOGBRUSH;
typedef struct tagBITMAP {
    short bmType;
    short bmWidth;
    short bmHeight;
    /* Bytes in one row of one plane, rounded up to an even number. A monochrome row of 17 pixels
       takes (17 + 15) / 16 = 2 words, 4 bytes. The whole image is this times bmHeight times
       bmPlanes. */
    short bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void FAR* bmBits;
} BITMAP;
typedef BITMAP FAR* LPBITMAP;
typedef BITMAP NEAR* NPBITMAP;
#define LF_FACESIZE 32
typedef struct tagLOGFONT {
    /* The sign chooses what is matched: a positive value is the height of the cell, a negative one
       the height of the characters without the internal leading, and 0 asks for a default size. */
    short lfHeight;
    short lfWidth;
    /* In tenths of a degree, counterclockwise from the x axis: 900 writes straight upwards. */
    short lfEscapement;
    short lfOrientation;
    short lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    /* Holds 31 characters and the closing zero. An empty name leaves the choice of face to the
       font mapper, guided by the other fields. */
    char lfFaceName[LF_FACESIZE];
} LOGFONT;
typedef LOGFONT FAR* LPLOGFONT;
#pragma pack(pop)

#define PS_SOLID 0
/* The dashed and dotted styles work for pens one unit wide; a wider pen comes out solid. */
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define BS_SOLID 0
/* The brush styles share the BS_ prefix with the button styles and reuse their numbers: 2 is
   BS_HATCHED here and BS_CHECKBOX on a control. */
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
/* The sixteen modes are the sixteen ways to combine two bits, numbered from 1. Take the pen as
   1100 and the screen as 1010 in binary; the result plus 1 is the code. XOR gives 0110, 6, so
   R2_XORPEN is 7; the pen itself gives 1100, 12, so R2_COPYPEN is 13. */
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
#define ALTERNATE 1
#define WINDING 2
/* Says what becomes of rows and columns that a shrinking StretchBlt removes: this mode ANDs them
   into those that stay, WHITEONBLACK ORs them, and COLORONCOLOR drops them. Merging suits
   monochrome images; on colour ones it mixes the bits of unrelated colours. */
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define FLOODFILLBORDER 0
#define FLOODFILLSURFACE 1
/* The third byte is the truth table of the operation, with pattern 0xF0, source 0xCC and
   destination 0xAA. SRCCOPY keeps 0xCC, SRCAND is 0xCC & 0xAA = 0x88, SRCINVERT 0xCC ^ 0xAA =
   0x66. PatBlt has no source, so it takes codes that do not involve one, such as PATCOPY. */
#define SRCCOPY 0x00CC0020L
#define SRCPAINT 0x00EE0086L
#define SRCAND 0x008800C6L
#define SRCINVERT 0x00660046L
#define SRCERASE 0x00440328L
#define NOTSRCCOPY 0x00330008L
#define NOTSRCERASE 0x001100A6L
#define MERGECOPY 0x00C000CAL
#define MERGEPAINT 0x00BB0226L
#define PATCOPY 0x00F00021L
#define PATPAINT 0x00FB0A09L
#define PATINVERT 0x005A0049L
#define DSTINVERT 0x00550009L
#define BLACKNESS 0x00000042L
#define WHITENESS 0x00FF0062L
#define ERROR 0
/* An empty region is a success and has a nonzero code; failure alone is ERROR, 0. A clip result
   has to be compared with NULLREGION to learn that nothing would be drawn. */
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
/* The first source less the second, so the order of the arguments matters here, unlike in the
   three modes above. RGN_COPY takes the first source and ignores the second. */
#define RGN_DIFF 4
#define RGN_COPY 5
/* Has all 32 bits set, so it equals no colour made with RGB, whose top byte is 0. GetPixel returns
   it for a point outside the clipping area. */
#define CLR_INVALID 0xFFFFFFFFL

#ifdef STRICT
/* Has no handle among its parameters, so it is the same on both sides of the boundary and needs no
   second spelling in win16_abi, unlike TIMERPROC. */
typedef void (CALLBACK* LINEDDAPROC)(int, int, LPARAM);
#else
typedef FARPROC LINEDDAPROC;
#endif

/* The program owns what the Create calls return and frees it with DeleteObject. An object must not
   be deleted while it is selected in a device context, so keep the handle SelectObject returns and
   select it back first. */
WIN16_API(GDI, HPEN, CreatePen, (int fnPenStyle, int nWidth, COLORREF clrref), (fnPenStyle, nWidth, clrref))
WIN16_API(GDI, HPEN, CreatePenIndirect, (const LOGPEN FAR* lplgpn), (lplgpn))
WIN16_API(GDI, HBRUSH, CreateSolidBrush, (COLORREF clrref), (clrref))
WIN16_API(GDI, HBRUSH, CreateHatchBrush, (int fnStyle, COLORREF clrref), (fnStyle, clrref))
WIN16_API(GDI, HBRUSH, CreatePatternBrush, (HBITMAP hbmp), (hbmp))
WIN16_API(GDI, HBRUSH, CreateBrushIndirect, (const LOGBRUSH FAR* lplb), (lplb))
WIN16_API(GDI, int, GetObject, (HGDIOBJ hgdiobj, int cbBuffer, void FAR* lpvObject), (hgdiobj, cbBuffer, lpvObject))
WIN16_API(GDI, BOOL, UnrealizeObject, (HGDIOBJ hgdiobj), (hgdiobj))
WIN16_API(GDI, DWORD, SetBrushOrg, (HDC hdc, int nXOrg, int nYOrg), (hdc, nXOrg, nYOrg))
WIN16_API(GDI, DWORD, GetBrushOrg, (HDC hdc), (hdc))
WIN16_API(GDI, COLORREF, GetNearestColor, (HDC hdc, COLORREF clrref), (hdc, clrref))

WIN16_API(GDI, DWORD, MoveTo, (HDC hdc, int nXPos, int nYPos), (hdc, nXPos, nYPos))
WIN16_API(GDI, DWORD, GetCurrentPosition, (HDC hdc), (hdc))
WIN16_API(GDI, BOOL, LineTo, (HDC hdc, int nXEnd, int nYEnd), (hdc, nXEnd, nYEnd))
WIN16_API(GDI, BOOL, Rectangle, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, BOOL, RoundRect, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect, int nEllipseWidth, int nEllipseHeight),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, nEllipseWidth, nEllipseHeight))
WIN16_API(GDI, BOOL, Ellipse, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, BOOL, Arc, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect, int nXStartArc, int nYStartArc, int nXEndArc, int nYEndArc),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, nXStartArc, nYStartArc, nXEndArc, nYEndArc))
WIN16_API(GDI, BOOL, Chord, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect, int nXStartLine, int nYStartLine, int nXEndLine, int nYEndLine),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, nXStartLine, nYStartLine, nXEndLine, nYEndLine))
WIN16_API(GDI, BOOL, Pie, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect, int nXStartArc, int nYStartArc, int nXEndArc, int nYEndArc),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, nXStartArc, nYStartArc, nXEndArc, nYEndArc))
WIN16_API(GDI, BOOL, Polygon, (HDC hdc, const POINT FAR* lppt, int cPoints), (hdc, lppt, cPoints))
WIN16_API(GDI, BOOL, Polyline, (HDC hdc, const POINT FAR* lppt, int cPoints), (hdc, lppt, cPoints))
WIN16_API(GDI, BOOL, PolyPolygon, (HDC hdc, const POINT FAR* lppt, const int FAR* lpnPolyCounts, int cPolygons),
          (hdc, lppt, lpnPolyCounts, cPolygons))
WIN16_API(GDI, int, SetPolyFillMode, (HDC hdc, int fnMode), (hdc, fnMode))
WIN16_API(GDI, int, GetPolyFillMode, (HDC hdc), (hdc))
WIN16_API(GDI, int, SetROP2, (HDC hdc, int fnDrawMode), (hdc, fnDrawMode))
WIN16_API(GDI, int, GetROP2, (HDC hdc), (hdc))
WIN16_API(GDI, COLORREF, SetPixel, (HDC hdc, int nXPos, int nYPos, COLORREF clrref), (hdc, nXPos, nYPos, clrref))
WIN16_API(GDI, COLORREF, GetPixel, (HDC hdc, int nXPos, int nYPos), (hdc, nXPos, nYPos))
WIN16_API(GDI, BOOL, FloodFill, (HDC hdc, int nXStart, int nYStart, COLORREF clrref), (hdc, nXStart, nYStart, clrref))
WIN16_API(GDI, BOOL, ExtFloodFill, (HDC hdc, int nXStart, int nYStart, COLORREF clrref, UINT fuFillType),
          (hdc, nXStart, nYStart, clrref, fuFillType))
WIN16_API(GDI, void, LineDDA, (int nXStart, int nYStart, int nXEnd, int nYEnd, LINEDDAPROC lnddaprc, LPARAM lParam),
          (nXStart, nYStart, nXEnd, nYEnd, lnddaprc, lParam))
WIN16_API(GDI, BOOL, PatBlt, (HDC hdc, int nLeftRect, int nTopRect, int nWidth, int nHeight, DWORD fdwRop),
          (hdc, nLeftRect, nTopRect, nWidth, nHeight, fdwRop))
WIN16_API(USER, int, FillRect, (HDC hdc, const RECT FAR* lprc, HBRUSH hbr), (hdc, lprc, hbr))
WIN16_API(USER, int, FrameRect, (HDC hdc, const RECT FAR* lprc, HBRUSH hbr), (hdc, lprc, hbr))
WIN16_API(USER, void, InvertRect, (HDC hdc, const RECT FAR* lprc), (hdc, lprc))
WIN16_API(USER, void, DrawFocusRect, (HDC hdc, const RECT FAR* lprc), (hdc, lprc))

WIN16_API(GDI, int, SetMapMode, (HDC hdc, int fnMapMode), (hdc, fnMapMode))
WIN16_API(GDI, int, GetMapMode, (HDC hdc), (hdc))
WIN16_API(GDI, DWORD, SetWindowOrg, (HDC hdc, int nXOrigin, int nYOrigin), (hdc, nXOrigin, nYOrigin))
WIN16_API(GDI, DWORD, SetWindowExt, (HDC hdc, int nXExtent, int nYExtent), (hdc, nXExtent, nYExtent))
WIN16_API(GDI, DWORD, SetViewportOrg, (HDC hdc, int nXOrigin, int nYOrigin), (hdc, nXOrigin, nYOrigin))
WIN16_API(GDI, DWORD, SetViewportExt, (HDC hdc, int nXExtent, int nYExtent), (hdc, nXExtent, nYExtent))
WIN16_API(GDI, DWORD, GetWindowOrg, (HDC hdc), (hdc))
WIN16_API(GDI, DWORD, GetWindowExt, (HDC hdc), (hdc))
WIN16_API(GDI, DWORD, GetViewportOrg, (HDC hdc), (hdc))
WIN16_API(GDI, DWORD, GetViewportExt, (HDC hdc), (hdc))
WIN16_API(GDI, DWORD, OffsetWindowOrg, (HDC hdc, int nXOffset, int nYOffset), (hdc, nXOffset, nYOffset))
WIN16_API(GDI, DWORD, OffsetViewportOrg, (HDC hdc, int nXOffset, int nYOffset), (hdc, nXOffset, nYOffset))
WIN16_API(GDI, DWORD, ScaleWindowExt, (HDC hdc, int nXNum, int nXDenom, int nYNum, int nYDenom), (hdc, nXNum, nXDenom, nYNum, nYDenom))
WIN16_API(GDI, DWORD, ScaleViewportExt, (HDC hdc, int nXNum, int nXDenom, int nYNum, int nYDenom), (hdc, nXNum, nXDenom, nYNum, nYDenom))
WIN16_API(GDI, BOOL, DPtoLP, (HDC hdc, POINT FAR* lppt, int cPoints), (hdc, lppt, cPoints))
WIN16_API(GDI, BOOL, LPtoDP, (HDC hdc, POINT FAR* lppt, int cPoints), (hdc, lppt, cPoints))

WIN16_API(GDI, HDC, CreateCompatibleDC, (HDC hdc), (hdc))
WIN16_API(GDI, HBITMAP, CreateCompatibleBitmap, (HDC hdc, int nWidth, int nHeight), (hdc, nWidth, nHeight))
WIN16_API(GDI, HBITMAP, CreateBitmap, (int nWidth, int nHeight, UINT cbPlanes, UINT cbBits, const void FAR* lpvBits),
          (nWidth, nHeight, cbPlanes, cbBits, lpvBits))
WIN16_API(GDI, HBITMAP, CreateBitmapIndirect, (BITMAP FAR* lpbm), (lpbm))
WIN16_API(GDI, LONG, SetBitmapBits, (HBITMAP hbmp, DWORD cBits, const void FAR* lpvBits), (hbmp, cBits, lpvBits))
WIN16_API(GDI, LONG, GetBitmapBits, (HBITMAP hbmp, LONG cbBuffer, void FAR* lpvBits), (hbmp, cbBuffer, lpvBits))
WIN16_API(GDI, BOOL, BitBlt, (HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc, int nYSrc, DWORD dwRop),
          (hdcDest, nXDest, nYDest, nWidth, nHeight, hdcSrc, nXSrc, nYSrc, dwRop))
WIN16_API(GDI, BOOL, StretchBlt, (HDC hdcDest, int nXOriginDest, int nYOriginDest, int nWidthDest, int nHeightDest, HDC hdcSrc, int nXOriginSrc, int nYOriginSrc, int nWidthSrc, int nHeightSrc, DWORD dwRop),
          (hdcDest, nXOriginDest, nYOriginDest, nWidthDest, nHeightDest, hdcSrc, nXOriginSrc, nYOriginSrc, nWidthSrc, nHeightSrc, dwRop))
WIN16_API(GDI, int, SetStretchBltMode, (HDC hdc, int fnStretchMode), (hdc, fnStretchMode))
WIN16_API(GDI, int, GetStretchBltMode, (HDC hdc), (hdc))
WIN16_API(GDI, int, SaveDC, (HDC hdc), (hdc))
WIN16_API(GDI, BOOL, RestoreDC, (HDC hdc, int nSavedDC), (hdc, nSavedDC))

WIN16_API(GDI, HRGN, CreateRectRgn, (int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, HRGN, CreateRectRgnIndirect, (const RECT FAR* lprc), (lprc))
WIN16_API(GDI, void, SetRectRgn, (HRGN hrgn, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (hrgn, nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, int, CombineRgn, (HRGN hrgnDest, HRGN hrgnSrc1, HRGN hrgnSrc2, int fnCombineMode),
          (hrgnDest, hrgnSrc1, hrgnSrc2, fnCombineMode))
WIN16_API(GDI, int, OffsetRgn, (HRGN hrgn, int nXOffset, int nYOffset), (hrgn, nXOffset, nYOffset))
WIN16_API(GDI, int, GetRgnBox, (HRGN hrgn, RECT FAR* lprc), (hrgn, lprc))
WIN16_API(GDI, BOOL, PtInRegion, (HRGN hrgn, int nXPos, int nYPos), (hrgn, nXPos, nYPos))
WIN16_API(GDI, BOOL, EqualRgn, (HRGN hrgnSrc1, HRGN hrgnSrc2), (hrgnSrc1, hrgnSrc2))
WIN16_API(GDI, int, SelectClipRgn, (HDC hdc, HRGN hrgn), (hdc, hrgn))
WIN16_API(GDI, int, IntersectClipRect, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, int, ExcludeClipRect, (HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect),
          (hdc, nLeftRect, nTopRect, nRightRect, nBottomRect))
WIN16_API(GDI, int, OffsetClipRgn, (HDC hdc, int nXOffset, int nYOffset), (hdc, nXOffset, nYOffset))
WIN16_API(GDI, BOOL, PtVisible, (HDC hdc, int nXPos, int nYPos), (hdc, nXPos, nYPos))
WIN16_API(GDI, BOOL, RectVisible, (HDC hdc, const RECT FAR* lprc), (hdc, lprc))
WIN16_API(GDI, int, GetClipBox, (HDC hdc, RECT FAR* lprc), (hdc, lprc))
WIN16_API(GDI, HDC, CreateDC, (LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void FAR* lpvInitData),
          (lpszDriver, lpszDevice, lpszOutput, lpvInitData))
WIN16_API(GDI, HDC, CreateIC, (LPCSTR lpszDriver, LPCSTR lpszDevice, LPCSTR lpszOutput, const void FAR* lpvInitData),
          (lpszDriver, lpszDevice, lpszOutput, lpvInitData))
WIN16_API(USER, void, InvalidateRgn, (HWND hwnd, HRGN hrgn, BOOL fErase), (hwnd, hrgn, fErase))
WIN16_API(USER, void, ValidateRgn, (HWND hwnd, HRGN hrgn), (hwnd, hrgn))
WIN16_API(USER, BOOL, GetUpdateRect, (HWND hwnd, RECT FAR* lprc, BOOL fErase), (hwnd, lprc, fErase))
WIN16_API(USER, int, GetUpdateRgn, (HWND hwnd, HRGN hrgn, BOOL fErase), (hwnd, hrgn, fErase))
WIN16_API(USER, HDC, GetWindowDC, (HWND hwnd), (hwnd))

/* USER: scrolling a device context's pixels. */
WIN16_API(USER, BOOL, ScrollDC,
          (HDC hdc, int dx, int dy, const RECT FAR* lprcScroll, const RECT FAR* lprcClip, HRGN hrgnUpdate,
           RECT FAR* lprcUpdate),
          (hdc, dx, dy, lprcScroll, lprcClip, hrgnUpdate, lprcUpdate))

/* GDI: fonts (logical fonts, the font mapper's choice, enumerating the faces of a device). */
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define CLIP_MASK 0x0F
#define CLIP_LH_ANGLES 0x10
#define CLIP_TT_ALWAYS 0x20
#define CLIP_EMBEDDED 0x80
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define CHINESEBIG5_CHARSET 136
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004
#define LF_FULLFACESIZE 64
#define NTM_REGULAR 0x00000040L
#define NTM_BOLD 0x00000020L
#define NTM_ITALIC 0x00000001L
#pragma pack(push, 1)
typedef struct tagENUMLOGFONT {
    /* Stands first, so the address of the whole record is also that of a LOGFONT and can be given
       to CreateFontIndirect. */
    LOGFONT elfLogFont;
    char elfFullName[LF_FULLFACESIZE];
    char elfStyle[LF_FACESIZE];
} ENUMLOGFONT;
typedef ENUMLOGFONT FAR* LPENUMLOGFONT;
/* Repeats the fields of TEXTMETRIC but is packed to single bytes. Nine BYTE fields end at offset
   25, where tmOverhang follows at once; in TEXTMETRIC it is aligned to 26. The two records agree
   just up to tmCharSet, so do not cast one into the other to read the last three metrics. */
typedef struct tagNEWTEXTMETRIC {
    short tmHeight;
    short tmAscent;
    short tmDescent;
    short tmInternalLeading;
    short tmExternalLeading;
    short tmAveCharWidth;
    short tmMaxCharWidth;
    short tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    short tmOverhang;
    short tmDigitizedAspectX;
    short tmDigitizedAspectY;
    /* Holds the NTM_ bits for regular, bold and italic. */
    DWORD ntmFlags;
    /* The size of the em square in the font's own design units; ntmCellHeight and ntmAvgWidth are
       in the same units and not in pixels. */
    UINT ntmSizeEM;
    UINT ntmCellHeight;
    UINT ntmAvgWidth;
} NEWTEXTMETRIC;
typedef NEWTEXTMETRIC FAR* LPNEWTEXTMETRIC;
#pragma pack(pop)
#ifdef STRICT
/* The int parameter is a set of RASTER_FONTTYPE, DEVICE_FONTTYPE and TRUETYPE_FONTTYPE bits, and
   the LPARAM is the caller's own value. Returning 0 ends the enumeration. The records belong to
   the system during the call, so copy what is to be kept. */
typedef int (CALLBACK* OLDFONTENUMPROC)(const LOGFONT FAR*, const TEXTMETRIC FAR*, int, LPARAM);
typedef int (CALLBACK* FONTENUMPROC)(const ENUMLOGFONT FAR*, const NEWTEXTMETRIC FAR*, int, LPARAM);
#else
typedef FARPROC OLDFONTENUMPROC;
typedef FARPROC FONTENUMPROC;
#endif
/* The parameters follow the fields of LOGFONT in order, so the two ways of creating a font carry
   the same request. A width of 0 lets the mapper choose one that fits the height. The last byte
   joins a pitch and a family: VARIABLE_PITCH | FF_SWISS is 0x22. */
WIN16_API(GDI, HFONT, CreateFont, (int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, BYTE fbItalic,
          BYTE fbUnderline, BYTE fbStrikeOut, BYTE fbCharSet, BYTE fbOutputPrecision, BYTE fbClipPrecision,
          BYTE fbQuality, BYTE fbPitchAndFamily, LPCSTR lpszFace),
          (nHeight, nWidth, nEscapement, nOrientation, fnWeight, fbItalic, fbUnderline, fbStrikeOut, fbCharSet,
           fbOutputPrecision, fbClipPrecision, fbQuality, fbPitchAndFamily, lpszFace))
WIN16_API(GDI, HFONT, CreateFontIndirect, (const LOGFONT FAR* lplf), (lplf))
WIN16_API(GDI, int, EnumFonts, (HDC hdc, LPCSTR lpszFace, OLDFONTENUMPROC fntenmprc, LPARAM lParam),
          (hdc, lpszFace, fntenmprc, lParam))
WIN16_API(GDI, int, EnumFontFamilies, (HDC hdc, LPCSTR lpszFamily, FONTENUMPROC fntenmprc, LPARAM lParam),
          (hdc, lpszFamily, fntenmprc, lParam))

/* USER: the icon of an icon control (SS_ICON). */
#define STM_SETICON (WM_USER + 0)
#define STM_GETICON (WM_USER + 1)

/* The program's entry point, called by the start-up. */
int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpszCmdLine, int nCmdShow);

/* The two macros below must stay after the declarations. Defined earlier, they would be expanded
   inside the lines that declare MakeProcInstance and FreeProcInstance. Once defined, they put the
   function's name in parentheses, which keeps it from being taken for the macro again. */
WIN16_END_C

/* A procedure of any type goes through MakeProcInstance and FreeProcInstance. */
#define MakeProcInstance(lpProc, hinst) (MakeProcInstance)((FARPROC)(void (*)(void))(lpProc), (hinst))
#define FreeProcInstance(lpProc) (FreeProcInstance)((FARPROC)(void (*)(void))(lpProc))

#endif /* RC_INVOKED */

#endif
