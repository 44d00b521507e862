// The installed printer: its names, its page in device units (dots) and the folder its jobs go to.
// GDI asks it for device capabilities; device_records.h turns it into COMMDLG's records.
#pragma once

#include <filesystem>
#include <string>

namespace win16 {

// The sheet and the part of it that can be drawn on, in dots; the printable area's top-left
// corner is device point 0,0. A PDF page has no margin that a print engine cannot reach, so the
// printable area is the whole sheet and device point 600,600 lands 2 inches into the PDF page.
struct PageGeometry {
    int dots_per_inch = 300;
    int paper_width = 2550;    // US Letter, 8.5 in
    int paper_height = 3300;   // 11 in
    int printable_left = 0;    // offset of the printable area on the sheet
    int printable_top = 0;
    int printable_width = 2550;
    int printable_height = 3300;
};

class Printer {
public:
    // The one printer the session installs unless told otherwise.
    static Printer pdf_printer(std::filesystem::path spool_folder = ".");

    Printer(std::string device_name, std::string driver_name, std::string port_name,
            std::filesystem::path spool_folder);

    const std::string& device_name() const { return device_name_; }  // "PDF Printer"
    const std::string& driver_name() const { return driver_name_; }  // "PDFPRN"
    const std::string& port_name() const { return port_name_; }      // "PDF:"
    const PageGeometry& page() const { return page_; }

    const std::filesystem::path& spool_folder() const { return spool_folder_; }
    void set_spool_folder(std::filesystem::path folder) { spool_folder_ = std::move(folder); }

private:
    std::string device_name_;
    std::string driver_name_;
    std::string port_name_;
    std::filesystem::path spool_folder_;
    PageGeometry page_;
};

}  // namespace win16
