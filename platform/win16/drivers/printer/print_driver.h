// The printer's drawing half (PDF through cairo, its font through fontconfig), loaded at the first
// print job: a program that never prints, or has not printed yet, carries none of it.
#pragma once

#include <memory>
#include <string>

#include "print_surface.h"
#include "printer.h"

namespace win16 {

// A new job for the printer, from libwin16_pdf (loaded beside this library on first use); null,
// with the reason in `why`, when that library cannot be loaded.
std::unique_ptr<PrintSurface> open_print_job(const Printer& printer, std::string& why);

}  // namespace win16

// The one name libwin16_pdf is known by: a new job (a PrintJob) for the printer.
extern "C" win16::PrintSurface* win16_open_print_job(const win16::Printer* printer);
