// The print job of one printer device context, driven by GDI's StartDoc, StartPage, TextOut,
// EndPage, EndDoc and AbortDoc. Calls made out of order fail as Windows 3.1 reports it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "print_surface.h"
#include "printer.h"
#include "text_metrics.h"

namespace win16 {

class PdfJob;

class PrintJob : public PrintSurface {
public:
    static constexpr int out_of_disk = -4;  // SP_OUTOFDISK

    explicit PrintJob(Printer printer);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;
    ~PrintJob() override;  // a job still open is aborted: no file

    // A positive job id, or error when a job is already open or the spool folder takes no
    // file. output, when given, names the file in place of doc_name (its last path part only:
    // every file goes to the spool folder).
    int start_doc(std::string_view doc_name, std::optional<std::string_view> output = std::nullopt) override;
    // Positive, or error outside a job or inside a page.
    int start_page() override;
    // Draws text (ANSI) with its cell's top-left corner at x, y dots; false, drawing nothing,
    // outside a page.
    bool text_out(int x, int y, std::string_view text) override;
    // Positive; error outside a page; error or out_of_disk when the spool file cannot be
    // written, which ends the job (later calls fail until end_doc or abort).
    int end_page() override;
    // Positive once the file is in place (an open page is ended first; a job without pages
    // writes none); error outside a job or when the file could not be written, never leaving
    // part of it. Either way the context can start a new job.
    int end_doc() override;
    // Discards the open job; positive, or error when there is none.
    int abort() override;
    const PageGeometry& page() const override { return printer_.page(); }

    bool in_document() const { return state_ != State::idle; }
    bool in_page() const { return state_ == State::page; }
    int job_id() const { return job_id_; }

    // The file the last finished job wrote; empty if it wrote none.
    const std::string& last_file() const { return last_file_; }
    // Why the last failing call failed, for the trace.
    const std::string& last_error() const { return last_error_; }

    const Printer& printer() const { return printer_; }
    // The printer's default font, in dots.
    static const TextMetrics& text_metrics();
    static int text_width(std::string_view text);

private:
    enum class State { idle, document, page, broken };

    int fail_job(const std::string& why);

    Printer printer_;
    std::unique_ptr<PdfJob> job_;
    State state_ = State::idle;
    int job_id_ = 0;
    std::string last_file_;
    std::string last_error_;
};

}  // namespace win16
