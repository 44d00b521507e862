// Draws a job's pages with cairo's PDF surface, which streams its bytes into the spool file
// through a buffer of the job's.
#include "pdf_job.h"

#include <cairo-pdf.h>

#include <cerrno>
#include <cstring>

#include "ansi_text.h"
#include "printer_font.h"
#include "spool_name.h"

namespace win16 {

namespace {

constexpr std::size_t kWriteOutAt = 1 << 16;

}  // namespace

std::unique_ptr<PdfJob> PdfJob::open(const Printer& printer, std::string_view job_name, std::string& error,
                                     std::string_view file_name_source) {
    auto spool = SpoolFile::create(printer.spool_folder(), error);
    if (!spool) return nullptr;
    std::string stem = spool_stem(file_name_source.empty() ? job_name : file_name_source);
    auto job = std::unique_ptr<PdfJob>(new PdfJob(printer, std::move(spool), std::move(stem), job_name));
    if (cairo_status(job->cr_) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot start a PDF: ") + cairo_status_to_string(cairo_status(job->cr_));
        return nullptr;
    }
    return job;
}

std::unique_ptr<PdfJob> PdfJob::open_file(const Printer& printer, std::string_view job_name,
                                          const std::filesystem::path& file, std::string& error) {
    if (file.filename().empty()) {
        error = "no file name in " + file.string();
        return nullptr;
    }
    auto spool = SpoolFile::create(file.parent_path(), error);
    if (!spool) return nullptr;
    auto job = std::unique_ptr<PdfJob>(new PdfJob(printer, std::move(spool), {}, job_name));
    job->exact_name_ = file.filename();
    if (cairo_status(job->cr_) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot start a PDF: ") + cairo_status_to_string(cairo_status(job->cr_));
        return nullptr;
    }
    return job;
}

PdfJob::PdfJob(const Printer& printer, std::unique_ptr<SpoolFile> spool, std::string stem, std::string_view title)
    : page_(printer.page()), spool_(std::move(spool)), stem_(std::move(stem)), copies_(printer.setup().copies) {
    const double points_per_dot = 72.0 / page_.dots_per_inch;
    surface_ = cairo_pdf_surface_create_for_stream(&PdfJob::write_to_spool, this,
                                                   page_.paper_width * points_per_dot,
                                                   page_.paper_height * points_per_dot);
    // No creation date (cairo writes the clock's time unless told otherwise), so that the same
    // job gives the same bytes every time.
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATE_DATE, "");
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, ansi_to_utf8(title).c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, printer.device_name().c_str());

    cr_ = cairo_create(surface_);
    // From here on user space is device space: dots from the printable area's top-left corner.
    cairo_scale(cr_, points_per_dot, points_per_dot);
    cairo_translate(cr_, page_.printable_left, page_.printable_top);
    cairo_set_source_rgb(cr_, 0, 0, 0);

    const PrinterFont& font = PrinterFont::standard();
    if (font.usable()) {
        cairo_set_font_face(cr_, font.face());
        cairo_set_font_size(cr_, font.em_dots());
        cairo_font_options_t* options = cairo_font_options_create();
        set_print_font_options(options);
        cairo_set_font_options(cr_, options);
        cairo_font_options_destroy(options);
    }
}

PdfJob::~PdfJob() {
    // The file goes first: destroying an unfinished surface finishes the PDF, and its writes
    // should then fail at once rather than fill a file that is thrown away.
    spool_->discard();
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

cairo_status_t PdfJob::write_to_spool(void* closure, const unsigned char* data, unsigned int length) {
    auto* job = static_cast<PdfJob*>(closure);
    if (job->spool_->error_number() != 0) return CAIRO_STATUS_WRITE_ERROR;
    job->unwritten_.append(reinterpret_cast<const char*>(data), length);
    if (job->unwritten_.size() >= kWriteOutAt && !job->write_out()) return CAIRO_STATUS_WRITE_ERROR;
    return CAIRO_STATUS_SUCCESS;
}

bool PdfJob::write_out() {
    bool ok = unwritten_.empty() || spool_->write(unwritten_.data(), unwritten_.size());
    unwritten_.clear();
    return ok;
}

void PdfJob::draw_text(int x, int y, std::string_view ansi) {
    const PrinterFont& font = PrinterFont::standard();
    if (finished_ || ansi.empty() || !font.usable()) return;
    // Off-sheet text is skipped here rather than clipped, as cairo's fixed-point coordinates
    // would wrap for positions far outside the page.
    const long long left = x, top = y;
    const long long right = left + (long long)font.metrics().max_char_width * (long long)ansi.size();
    const long long bottom = top + font.metrics().height;
    if (right <= -page_.printable_left || bottom <= -page_.printable_top ||
        left >= page_.paper_width - page_.printable_left || top >= page_.paper_height - page_.printable_top)
        return;
    const std::string utf8 = ansi_to_utf8(ansi);
    cairo_move_to(cr_, x, y + font.metrics().ascent);
    cairo_show_text(cr_, utf8.c_str());
}

bool PdfJob::end_page() {
    if (finished_) return false;
    // Each copy but the last keeps the page's drawing for the next.
    for (unsigned copy = 1; copy < copies_; ++copy) cairo_copy_page(cr_);
    cairo_show_page(cr_);
    pages_ += int(copies_);
    return write_out() && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

bool PdfJob::finish(std::filesystem::path& written, std::string& error) {
    written.clear();
    if (finished_) {
        error = "the job has already finished";
        return false;
    }
    finished_ = true;
    if (pages_ == 0) {
        // Nothing was printed: cairo would make a blank page of it, so no PDF is written.
        spool_->discard();
        return true;
    }
    cairo_surface_finish(surface_);
    write_out();  // a failure shows in the spool file's error, below
    const cairo_status_t status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS && spool_->error_number() == 0) {
        error = std::string("cannot write the PDF: ") + cairo_status_to_string(status);
        return false;
    }
    written = exact_name_.empty() ? spool_->commit(stem_, error) : spool_->commit_as(exact_name_.string(), error);
    return !written.empty();
}

}  // namespace win16
