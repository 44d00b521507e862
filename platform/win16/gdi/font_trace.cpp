// The font records in the trace.
#include "font_trace.h"

#include "trace_format.h"

#include <cstring>
#include <string_view>

namespace win16::fmt {

// Turns a font request or a font's metrics into one line of text, `{name=value, ...}`, by
// appending to a single string in a fixed order. Both functions only read the record, and both
// drop optional fields that are 0 so that ordinary fonts stay short.
std::string logfont(const LOGFONT& lf) {
    std::string s = "{lfHeight=" + integer(lf.lfHeight) + ", lfWidth=" + integer(lf.lfWidth);
    auto field = [&](const char* name, long v, bool hex = false) {
        // A zero adds nothing, not even its comma, so each field brings its own leading separator.
        if (v) s += std::string(", ") + name + "=" + (hex ? hex4(std::uint32_t(v)) : integer(v));
    };
    field("lfEscapement", lf.lfEscapement);
    field("lfOrientation", lf.lfOrientation);
    s += ", lfWeight=" + integer(lf.lfWeight);
    field("lfItalic", lf.lfItalic);
    field("lfUnderline", lf.lfUnderline);
    field("lfStrikeOut", lf.lfStrikeOut);
    field("lfCharSet", lf.lfCharSet);
    field("lfOutPrecision", lf.lfOutPrecision);
    field("lfClipPrecision", lf.lfClipPrecision);
    field("lfQuality", lf.lfQuality);
    field("lfPitchAndFamily", lf.lfPitchAndFamily, true);
    // The length is bounded by the field because a name that fills all of it has no NUL to stop
    // at.
    const std::size_t n = ::strnlen(lf.lfFaceName, LF_FACESIZE);
    return s + ", lfFaceName=" + literal(std::string_view(lf.lfFaceName, n)) + "}";
}

std::string textmetric(const TEXTMETRIC& tm) {
    std::string s = "{tmHeight=" + integer(tm.tmHeight) + ", tmAscent=" + integer(tm.tmAscent) +
                    ", tmDescent=" + integer(tm.tmDescent) + ", tmInternalLeading=" + integer(tm.tmInternalLeading) +
                    ", tmExternalLeading=" + integer(tm.tmExternalLeading) + ", tmAveCharWidth=" +
                    integer(tm.tmAveCharWidth) + ", tmMaxCharWidth=" + integer(tm.tmMaxCharWidth) +
                    ", tmWeight=" + integer(tm.tmWeight) + ", tmPitchAndFamily=" + hex4(tm.tmPitchAndFamily) +
                    ", tmCharSet=" + integer(tm.tmCharSet);
    // Any nonzero style byte shows as 1, whereas the overhang below keeps its value. The first,
    // last, default and break characters and the digitized aspect are left out.
    if (tm.tmItalic) s += ", tmItalic=1";
    if (tm.tmUnderlined) s += ", tmUnderlined=1";
    if (tm.tmStruckOut) s += ", tmStruckOut=1";
    if (tm.tmOverhang) s += ", tmOverhang=" + integer(tm.tmOverhang);
    return s + "}";
}

}  // namespace win16::fmt
