// The job state machine of a printer device context, over the PDF printer driver.
#include "print_job.h"

#include <cerrno>
#include <utility>

#include "pdf_job.h"
#include "print_driver.h"
#include "printer_font.h"

namespace win16 {
namespace {

// Job ids are positive 16-bit values, as a program of the time stores them.
int next_job_id() {
    // One counter serves all jobs in the process. The first id is 1, and after 32767 it goes back
    // to 1, so an id is never 0 or negative and can't be mistaken for an error code.
    static int last = 0;
    last = last >= 0x7FFF ? 1 : last + 1;
    return last;
}

// The file name a DOCINFO output names, without its folder or drive.
std::string_view last_path_part(std::string_view output) {
    // "C:\OUT\A.PRN" gives "A.PRN". An output that ends in a separator, such as "LPT1:", gives an
    // empty name.
    const auto cut = output.find_last_of("/\\:");
    return cut == std::string_view::npos ? output : output.substr(cut + 1);
}

}  // namespace

PrintJob::PrintJob(Printer printer) : printer_(std::move(printer)) {}

PrintJob::~PrintJob() = default;  // job_ goes with its file

const TextMetrics& PrintJob::text_metrics() { return PrinterFont::standard().metrics(); }

int PrintJob::text_width(std::string_view text) { return PrinterFont::standard().text_width(text); }

int PrintJob::start_doc(std::string_view doc_name, std::optional<std::string_view> output) {
    if (state_ != State::idle) {
        last_error_ = "StartDoc while a job is open";
        return error;
    }
    last_file_.clear();
    std::string why;
    // The prompt is asked only when the caller named no output. Its answer is used as a full path,
    // while a given output only supplies a name.
    if (output_prompt_ && !output) {
        const std::optional<std::filesystem::path> file = output_prompt_();
        if (!file) {
            last_error_ = "no output file was named";
            return error;
        }
        job_ = PdfJob::open_file(printer_, doc_name, *file, why);
    } else {
        job_ = PdfJob::open(printer_, doc_name, why, output ? last_path_part(*output) : std::string_view{});
    }
    if (!job_) {
        last_error_ = why;
        return error;
    }
    // The state changes only once the job is open, so each failure above leaves the context idle
    // and ready for another try.
    state_ = State::document;
    job_id_ = next_job_id();
    return job_id_;
}

int PrintJob::start_page() {
    if (state_ != State::document) {
        last_error_ = state_ == State::page ? "StartPage inside a page" : "StartPage outside a job";
        return error;
    }
    state_ = State::page;
    return 1;
}

bool PrintJob::text_out(int x, int y, std::string_view text) {
    if (state_ != State::page) {
        last_error_ = "TextOut outside a page";
        return false;
    }
    // job_ is set whenever the state is document or page, so the state check above also guards
    // this pointer.
    job_->draw_text(x, y, text);
    return true;
}

int PrintJob::fail_job(const std::string& why) {
    // The error number is read before the reset, because it goes with the job. The state is left
    // to the caller: end_page sets broken, end_doc sets idle.
    const int err = job_ ? job_->error_number() : 0;
    job_.reset();
    last_error_ = why;
    return err == ENOSPC || err == EDQUOT ? out_of_disk : error;
}

int PrintJob::end_page() {
    if (state_ != State::page) {
        last_error_ = "EndPage outside a page";
        return error;
    }
    if (!job_->end_page()) {
        // From broken, only end_doc or abort leads back to idle.
        state_ = State::broken;
        return fail_job("cannot write the page to the spool folder");
    }
    state_ = State::document;
    return 1;
}

int PrintJob::end_doc() {
    if (state_ == State::idle) {
        last_error_ = "EndDoc outside a job";
        return error;
    }
    if (state_ == State::page) {
        const int ended = end_page();
        // Returning end_page's own code keeps out_of_disk visible to the caller; falling through
        // to the broken case would turn it into a plain error.
        if (ended < 0) {
            state_ = State::idle;
            return ended;
        }
    }
    if (state_ == State::broken) {
        state_ = State::idle;
        job_.reset();
        last_error_ = "EndDoc after the job failed";
        return error;
    }
    // Set before finishing, so a new job can start whether or not the file gets written.
    state_ = State::idle;
    std::filesystem::path written;
    std::string why;
    const bool ok = job_->finish(written, why);
    if (!ok) return fail_job(why);
    job_.reset();
    last_file_ = written.string();
    return 1;
}

int PrintJob::abort() {
    if (state_ == State::idle) {
        last_error_ = "AbortDoc outside a job";
        return error;
    }
    // After a failed page job_ is already null; the reset then does nothing and the abort still
    // succeeds.
    job_.reset();
    state_ = State::idle;
    return 1;
}

}  // namespace win16

extern "C" win16::PrintSurface* win16_open_print_job(const win16::Printer* printer) {
    // The caller owns the returned object. The job keeps its own copy of the printer, so later
    // setup changes to the original don't reach it.
    return new win16::PrintJob(*printer);
}
