// The session's printer set-up. Apart from the printer contexts, so that the start-up, which
// fills it, brings no printer driver into a program that never prints.
#include "printing.h"

namespace win16 {

PrinterSettings& printer_settings() {
    static PrinterSettings settings;
    return settings;
}

}  // namespace win16
