// Text metrics of the printer's font in device units, kept apart from the font itself so that
// GDI can hand them on without seeing cairo.
#pragma once

namespace win16 {

// The TEXTMETRIC values a program can ask for, in dots.
struct TextMetrics {
    int height = 0;  // ascent + descent: one line's cell
    int ascent = 0;  // from the cell's top to the baseline
    int descent = 0;
    int internal_leading = 0;  // the part of the cell above the em square
    int external_leading = 0;  // extra space the font suggests between lines
    int ave_char_width = 0;
    int max_char_width = 0;
    int weight = 400;  // FW_NORMAL
    bool fixed_pitch = true;
};

}  // namespace win16
