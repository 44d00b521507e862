// One print job of the PDF printer: pages of text drawn through cairo into a spool file, which
// becomes a visible PDF in the spool folder only when the job finishes.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "printer.h"
#include "spool_file.h"

namespace win16 {

class PdfJob {
public:
    // Starts a job named job_name (ANSI) for printer. Returns null, saying why in error, when
    // the spool folder takes no file. file_name_source, when not empty, names the file
    // instead of the job's name.
    static std::unique_ptr<PdfJob> open(const Printer& printer, std::string_view job_name, std::string& error,
                                        std::string_view file_name_source = {});
    // A job whose PDF becomes exactly `file` (Print to File), replacing a file there.
    static std::unique_ptr<PdfJob> open_file(const Printer& printer, std::string_view job_name,
                                             const std::filesystem::path& file, std::string& error);

    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;
    ~PdfJob();  // a job not finished leaves no file

    // Text in the printer's font with its cell's top-left corner at x, y dots. Text wholly off
    // the sheet is not drawn.
    void draw_text(int x, int y, std::string_view ansi);
    // Ends the page being drawn (the printer's copies of it, one after the other) and starts the
    // next one; false once the spool file has failed.
    bool end_page();
    int pages() const { return pages_; }  // sheets, copies counted

    // Completes the PDF and names it. A job with no finished page writes no file and succeeds
    // with an empty path. False on failure, with error set; nothing is left behind.
    bool finish(std::filesystem::path& written, std::string& error);

    // The errno of the first failure of the spool file, 0 while all is well.
    int error_number() const { return spool_->error_number(); }

private:
    PdfJob(const Printer& printer, std::unique_ptr<SpoolFile> spool, std::string stem, std::string_view title);
    static cairo_status_t write_to_spool(void* closure, const unsigned char* data, unsigned int length);
    // Hands what cairo wrote to the spool file: at each page's end, at the job's and when much
    // has gathered, rather than in the many small pieces that cairo writes.
    bool write_out();

    PageGeometry page_;
    std::unique_ptr<SpoolFile> spool_;
    std::string unwritten_;
    std::string stem_;
    std::filesystem::path exact_name_;  // Print to File: the file's own name, else empty
    unsigned copies_ = 1;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int pages_ = 0;
    bool finished_ = false;
};

}  // namespace win16
