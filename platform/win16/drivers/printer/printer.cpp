// The installed printer's identity, its paper sizes and sources, and the page of its setup.
#include "printer.h"

#include <algorithm>
#include <utility>

namespace win16 {

namespace {

// Sizes in dots at 300 per inch, upright; the metric ones rounded to the nearest dot.
constexpr PaperSize kPapers[] = {
    {1, "Letter 8 1/2 x 11 in", 2550, 3300},
    {5, "Legal 8 1/2 x 14 in", 2550, 4200},
    {7, "Executive 7 1/4 x 10 1/2 in", 2175, 3150},
    {9, "A4 210 x 297 mm", 2480, 3508},
    {11, "A5 148 x 210 mm", 1748, 2480},
    {13, "B5 182 x 257 mm", 2150, 3035},
    {20, "Envelope #10 4 1/8 x 9 1/2 in", 1238, 2850},
    {27, "Envelope DL 110 x 220 mm", 1299, 2598},
};

constexpr PaperSource kSources[] = {
    {7, "Auto Select"},
    {1, "Upper Tray"},
    {4, "Manual Feed"},
};

}  // namespace

// Both spans view static tables, so they stay valid for the life of the program.
std::span<const PaperSize> paper_sizes() { return kPapers; }
std::span<const PaperSource> paper_sources() { return kSources; }

// Gives a pointer into the static table, not to be freed, or null for a code the table lacks.
// set_setup relies on that null to spot unknown papers.
const PaperSize* find_paper(unsigned code) {
    for (const PaperSize& p : kPapers)
        if (p.code == code) return &p;
    return nullptr;
}

const PaperSource* find_source(unsigned code) {
    for (const PaperSource& s : kSources)
        if (s.code == code) return &s;
    return nullptr;
}

Printer Printer::pdf_printer(std::filesystem::path spool_folder) {
    return Printer("PDF Printer", "PDFPRN", "PDF:", std::move(spool_folder));
}

Printer::Printer(std::string device_name, std::string driver_name, std::string port_name,
                 std::filesystem::path spool_folder)
    : device_name_(std::move(device_name)),
      driver_name_(std::move(driver_name)),
      port_name_(std::move(port_name)),
      spool_folder_(std::move(spool_folder)) {
    // Applying the default setup here computes page_ from the paper table, so the page matches the
    // setup from the start.
    set_setup({});
}

void Printer::set_setup(const PrinterSetup& setup) {
    setup_ = setup;
    // Each field is checked on its own, so one unknown value doesn't discard the others.
    if (setup_.orientation != kPortrait && setup_.orientation != kLandscape) setup_.orientation = kPortrait;
    if (!find_paper(setup_.paper)) setup_.paper = kPaperLetter;
    if (!find_source(setup_.source)) setup_.source = kSourceAuto;
    // 0 copies becomes 1, and 5000 becomes 999.
    setup_.copies = std::clamp(setup_.copies, 1u, kMostCopies);

    // The lookup can't give null, since an unknown paper was replaced above; this holds only while
    // the table keeps its kPaperLetter entry.
    const PaperSize& paper = *find_paper(setup_.paper);
    const bool turned = setup_.orientation == kLandscape;
    // The table holds upright sheets, so landscape swaps the sides: A4 becomes 3508 wide and 2480
    // high.
    page_.paper_width = turned ? paper.height : paper.width;
    page_.paper_height = turned ? paper.width : paper.height;
    // The printable size follows the turned sheet, and the left and top offsets stay 0.
    page_.printable_width = page_.paper_width;
    page_.printable_height = page_.paper_height;
}

}  // namespace win16
