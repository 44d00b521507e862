// Finds the printer's font (Liberation Mono, which has Courier's metrics, or fontconfig's
// monospace face where it is missing) and works out its metrics in dots.
#include "printer_font.h"

#include <cairo-ft.h>

#include <algorithm>
#include <cmath>
#include <unistd.h>

#include "ansi_text.h"

namespace win16 {
namespace {

constexpr double font_points = 12.0;
constexpr const char* font_pattern = "Liberation Mono,monospace:style=Regular";
// Where fonts-liberation2 puts the face (found when the build is configured), or empty.
constexpr const char* known_font_file = WIN16_PRINTER_FONT_FILE;

int round_dots(double v) { return int(std::lround(v)); }

}  // namespace

void set_print_font_options(cairo_font_options_t* options) {
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
}

const PrinterFont& PrinterFont::standard() {
    static const PrinterFont font(300);
    return font;
}

// The face as fontconfig would match it, with the configuration's settings for it. Where the
// face's file is known and present, it is read alone: scanning every font of the system to find
// it costs more than the rest of a job.
FcPattern* PrinterFont::match_font() {
    const bool direct = known_font_file[0] != '\0' && ::access(known_font_file, R_OK) == 0;
    config_ = direct ? FcInitLoadConfig() : FcInitLoadConfigAndFonts();
    FcPattern* pattern = config_ ? FcNameParse(reinterpret_cast<const FcChar8*>(font_pattern)) : nullptr;
    if (!pattern) return nullptr;
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcPattern* match = nullptr;
    if (direct) {
        int faces = 0;
        if (FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(known_font_file), 0, nullptr, &faces)) {
            match = FcFontRenderPrepare(config_, pattern, face);
            FcPatternDestroy(face);
        }
    } else {
        FcResult result = FcResultNoMatch;
        match = FcFontMatch(config_, pattern, &result);
    }
    FcPatternDestroy(pattern);
    return match;
}

PrinterFont::PrinterFont(int dots_per_inch) : em_dots_(font_points * dots_per_inch / 72.0) {
    // A configuration of our own rather than fontconfig's implicit global one, which is never
    // freed and so shows up as a leak in every sanitized run that prints.
    FcPattern* match = match_font();
    if (!match) return;

    FcChar8* text = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &text) == FcResultMatch) family_ = reinterpret_cast<char*>(text);
    if (FcPatternGetString(match, FC_FILE, 0, &text) == FcResultMatch) file_ = reinterpret_cast<char*>(text);
    if (file_.empty()) {
        FcPatternDestroy(match);
        return;
    }
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
    FcPatternDestroy(match);  // the face keeps its own reference, and needs no configuration

    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, em_dots_, em_dots_);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    set_print_font_options(options);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(scaled);
        cairo_font_face_destroy(face);
        return;
    }
    face_ = face;
    scaled_ = scaled;

    cairo_font_extents_t font;
    cairo_scaled_font_extents(scaled_, &font);
    cairo_text_extents_t x;
    cairo_scaled_font_text_extents(scaled_, "x", &x);
    // Rounded once here, so that the cell GDI reports is the cell the page draws.
    metrics_.ascent = round_dots(font.ascent);
    metrics_.descent = round_dots(font.descent);
    metrics_.height = metrics_.ascent + metrics_.descent;
    metrics_.internal_leading = std::max(0, metrics_.height - round_dots(em_dots_));
    metrics_.external_leading = std::max(0, round_dots(font.height) - metrics_.height);
    metrics_.ave_char_width = round_dots(x.x_advance);
    metrics_.max_char_width = round_dots(font.max_x_advance);
}

PrinterFont::~PrinterFont() {
    if (scaled_) cairo_scaled_font_destroy(scaled_);
    if (face_) cairo_font_face_destroy(face_);
    if (config_) FcConfigDestroy(config_);
}

int PrinterFont::text_width(std::string_view ansi) const {
    if (!scaled_ || ansi.empty()) return 0;
    const std::string utf8 = ansi_to_utf8(ansi);
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(scaled_, utf8.c_str(), &extents);
    return round_dots(extents.x_advance);
}

}  // namespace win16
