// Loading the printer's drawing half from beside this library, once.
#include "print_driver.h"

#include "drivers/sibling_library.h"

namespace win16 {

namespace {

using OpenJob = PrintSurface* (*)(const Printer*);

// The cast must match the entry's real signature, since no compiler checks a function found by
// name.
OpenJob load(std::string& why) {
    return reinterpret_cast<OpenJob>(load_sibling_entry(reinterpret_cast<void*>(&open_print_job),
                                                        "the printer driver", "libwin16_pdf.so",
                                                        "win16_open_print_job", why));
}

}  // namespace

std::unique_ptr<PrintSurface> open_print_job(const Printer& printer, std::string& why) {
    // Declared before open because load writes the reason into it. Both are set on the first call
    // only, so a failed load is not tried again and later callers get the same reason.
    static std::string failure;
    static const OpenJob open = load(failure);
    if (!open) {
        why = failure;
        return nullptr;
    }
    return std::unique_ptr<PrintSurface>(open(&printer));
}

}  // namespace win16
