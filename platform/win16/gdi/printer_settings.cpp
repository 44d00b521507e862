// The session's printer set-up. Apart from the printer contexts, so that the start-up, which
// fills it, brings no printer driver into a program that never prints.
#include "printing.h"

namespace win16 {

std::optional<Printer> PrinterSettings::printer() const {
    if (!installed) return std::nullopt;
    return Printer::pdf_printer(spool);
}

PrinterSettings& printer_settings() {
    static PrinterSettings settings;
    return settings;
}

}  // namespace win16
