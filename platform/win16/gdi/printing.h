// The session's printer set-up, which the start-up fills from `win --spool DIR` and
// `--printer none`, and which the Print dialog reads to offer the installed printer.
#pragma once

#include "drivers/printer/printer.h"

#include <filesystem>
#include <optional>

namespace win16 {

struct PrinterSettings {
    bool installed = true;                // false with --printer none
    std::filesystem::path spool = ".";    // where finished jobs land as PDF files

    // The installed printer, or nothing when the session has none. (Inline: GDI itself makes no
    // printer, so that it needs the printer driver only where printer contexts are made.)
    std::optional<Printer> printer() const {
        if (!installed) return std::nullopt;
        return Printer::pdf_printer(spool);
    }
};

PrinterSettings& printer_settings();

}  // namespace win16
