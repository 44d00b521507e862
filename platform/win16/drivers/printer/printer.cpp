// The installed printer's identity and page.
#include "printer.h"

#include <utility>

namespace win16 {

Printer Printer::pdf_printer(std::filesystem::path spool_folder) {
    return Printer("PDF Printer", "PDFPRN", "PDF:", std::move(spool_folder));
}

Printer::Printer(std::string device_name, std::string driver_name, std::string port_name,
                 std::filesystem::path spool_folder)
    : device_name_(std::move(device_name)),
      driver_name_(std::move(driver_name)),
      port_name_(std::move(port_name)),
      spool_folder_(std::move(spool_folder)) {}

}  // namespace win16
