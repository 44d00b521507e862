// GetSystemMetrics' numbers: the screen's size and the frame, caption, icon and mouse metrics.
#include "metrics.h"
#include "screen.h"
#include "user.h"

namespace win16 {

// Answers from two sources: the screen's size is asked of Screen at each call, while the rest are
// constants from metrics, apart from the mouse's fixed 1. A metric that the window code also uses
// should be changed in metrics, so that programs are told what is really drawn.
int system_metric(int index) {
    Screen& s = Screen::get();
    switch (index) {
        case SM_CXSCREEN: return s.width();
        case SM_CYSCREEN: return s.height();
        case SM_CXVSCROLL: return metrics::cx_vscroll;
        case SM_CYHSCROLL: return metrics::cy_hscroll;
        case SM_CYCAPTION: return metrics::cy_caption;
        case SM_CXBORDER: return metrics::cx_border;
        case SM_CYBORDER: return metrics::cy_border;
        case SM_CXDLGFRAME: return metrics::cx_dlg_frame;
        case SM_CYDLGFRAME: return metrics::cy_dlg_frame;
        case SM_CYVTHUMB: return metrics::cy_vthumb;
        case SM_CXHTHUMB: return metrics::cx_hthumb;
        case SM_CXICON: return metrics::cx_icon;
        case SM_CYICON: return metrics::cy_icon;
        case SM_CXCURSOR: return metrics::cx_cursor;
        case SM_CYCURSOR: return metrics::cy_cursor;
        case SM_CYMENU: return metrics::cy_menu;
        // The full width, with nothing taken off for borders at the sides.
        case SM_CXFULLSCREEN: return s.width();
        // The height less the caption, with one border's height given back: a screen of 480 with a
        // caption of 20 and a border of 1 would give 461.
        case SM_CYFULLSCREEN: return s.height() - metrics::cy_caption + metrics::cy_border;
        case SM_MOUSEPRESENT: return 1;
        case SM_CYVSCROLL: return metrics::cy_vscroll;
        case SM_CXHSCROLL: return metrics::cx_hscroll;
        case SM_CXMIN: return metrics::cx_min;
        case SM_CYMIN: return metrics::cy_min;
        case SM_CXSIZE: return metrics::cx_size;
        case SM_CYSIZE: return metrics::cy_size;
        case SM_CXFRAME: return metrics::cx_frame;
        case SM_CYFRAME: return metrics::cy_frame;
        // The tracking minimum shares its constants with SM_CXMIN and SM_CYMIN, so the two pairs
        // cannot differ.
        case SM_CXMINTRACK: return metrics::cx_min;
        case SM_CYMINTRACK: return metrics::cy_min;
        case SM_CXDOUBLECLK: return metrics::cx_double_click;
        case SM_CYDOUBLECLK: return metrics::cy_double_click;
        case SM_CXICONSPACING: return metrics::cx_icon_spacing;
        case SM_CYICONSPACING: return metrics::cy_icon_spacing;
        // An unknown index gives 0, which the caller cannot tell from a metric that is 0.
        default: return 0;
    }
}

}  // namespace win16
