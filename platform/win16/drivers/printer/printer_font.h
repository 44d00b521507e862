// The printer's one built-in font, a fixed-pitch 12-point face like a laser printer's Courier,
// found through fontconfig. It gives GDI its text metrics in dots and the PDF its glyphs.
#pragma once

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>
#include <string_view>

#include "text_metrics.h"

namespace win16 {

class PrinterFont {
public:
    // Shared by every job of the session (the printer prints at 300 dots per inch); made on
    // first use and kept.
    static const PrinterFont& standard();

    PrinterFont(const PrinterFont&) = delete;
    PrinterFont& operator=(const PrinterFont&) = delete;
    ~PrinterFont();

    // False when the system has no usable font at all; jobs then print pages without text.
    bool usable() const { return face_ != nullptr; }
    const TextMetrics& metrics() const { return metrics_; }
    const std::string& family() const { return family_; }  // "Liberation Mono" where installed
    const std::string& file() const { return file_; }
    // The em size in dots: 12 points at the printer's resolution.
    double em_dots() const { return em_dots_; }
    cairo_font_face_t* face() const { return face_; }

    // The advance of the ANSI text, in dots, as GetTextExtent gives it.
    int text_width(std::string_view ansi) const;

private:
    explicit PrinterFont(int dots_per_inch);
    FcPattern* match_font();

    FcConfig* config_ = nullptr;
    cairo_font_face_t* face_ = nullptr;
    cairo_scaled_font_t* scaled_ = nullptr;
    double em_dots_ = 0;
    TextMetrics metrics_;
    std::string family_;
    std::string file_;
};

// Font options for drawing on a PDF page: outlines unhinted, so metrics and layout do not depend
// on any screen setting of fontconfig.
void set_print_font_options(cairo_font_options_t* options);

}  // namespace win16
