// The installed printer: its names, the settings a job prints with (orientation, paper, source,
// copies), its page in device units (dots) and the folder its jobs go to. GDI asks it for device
// capabilities; device_records.h turns it into COMMDLG's records and back.
#pragma once

#include <filesystem>
#include <span>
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

// A paper size the printer takes: its DMPAPER_ number, its name as the dialogs list it and the
// sheet upright, in dots.
struct PaperSize {
    unsigned code;
    const char* name;
    int width, height;
};
// A paper source (DMBIN_ number and name).
struct PaperSource {
    unsigned code;
    const char* name;
};

inline constexpr unsigned kPortrait = 1, kLandscape = 2;  // DMORIENT_
inline constexpr unsigned kPaperLetter = 1;               // DMPAPER_LETTER
inline constexpr unsigned kSourceAuto = 7;                // DMBIN_AUTO
inline constexpr unsigned kMostCopies = 999;

std::span<const PaperSize> paper_sizes();
std::span<const PaperSource> paper_sources();
const PaperSize* find_paper(unsigned code);
const PaperSource* find_source(unsigned code);

// What a job prints with, as a DEVMODE carries it.
struct PrinterSetup {
    unsigned orientation = kPortrait;
    unsigned paper = kPaperLetter;
    unsigned source = kSourceAuto;
    unsigned copies = 1;  // each page is printed this many times over

    friend bool operator==(const PrinterSetup&, const PrinterSetup&) = default;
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
    // The page of the current setup: the paper's sheet, turned for landscape.
    const PageGeometry& page() const { return page_; }

    const PrinterSetup& setup() const { return setup_; }
    // Takes the setup, with each value the printer does not know replaced by its default.
    void set_setup(const PrinterSetup& setup);

    const std::filesystem::path& spool_folder() const { return spool_folder_; }
    void set_spool_folder(std::filesystem::path folder) { spool_folder_ = std::move(folder); }

private:
    std::string device_name_;
    std::string driver_name_;
    std::string port_name_;
    std::filesystem::path spool_folder_;
    PrinterSetup setup_;
    PageGeometry page_;
};

}  // namespace win16
