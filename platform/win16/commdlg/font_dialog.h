// The Font dialog's working state: the fonts it offers (from the CHOOSEFONT's flags and
// device), what is chosen in it, and the LOGFONT that the choice makes.
#pragma once

#include <commdlg.h>

#include "dialog_template.h"
#include "font_faces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace win16 {

// One face of the Font list: a display face, or the printer's device font.
struct OfferedFace {
    std::string name;
    const Face* display = nullptr;  // null: the printer's Courier
    std::vector<int> sizes;         // point sizes, smallest first
    BYTE pitch_and_family = 0;
    int weight = FW_NORMAL;         // the weight its glyphs have
};

struct FontChoiceState {
    CHOOSEFONT* cf = nullptr;
    std::vector<OfferedFace> faces;
    int face = 0;  // index into faces
    bool bold = false, italic = false, underline = false, strikeout = false;
    int points = 10;
    // False while nothing is chosen in a list that starts without a selection (CF_NOFACESEL,
    // CF_NOSTYLESEL, CF_NOSIZESEL): the LOGFONT's fields of that list come back as given.
    bool face_chosen = true, style_chosen = true, size_chosen = true;
    COLORREF color = 0;
    HGDIOBJ sample_font;  // the font the sample is drawn in
};

// The fonts the record asks for; empty when there are none (CFERR_NOFONTS).
std::vector<OfferedFace> offered_faces(const CHOOSEFONT& cf);
// The styles a face offers, in the order the Font Style list shows them (each: bold, italic).
struct StyleEntry {
    const char* name;
    bool bold, italic;
};
std::vector<StyleEntry> styles_of(const OfferedFace& face, bool no_simulations);
// The state's choice as a LOGFONT, its height in the display's pixels.
LOGFONT chosen_logfont(const FontChoiceState& s);
// The LOGFONT the caller gets: the choice, with the fields of the lists in which nothing was
// chosen as the caller's LOGFONT has them.
LOGFONT returned_logfont(const FontChoiceState& s);
// Takes the initial choice from the record's LOGFONT (CF_INITTOLOGFONTSTRUCT) and style
// (CF_USESTYLE); else the first face in its first style and smallest size.
void initial_choice(FontChoiceState& s);

// The record as the trace shows it, read at a far address ("" when it cannot be read).
std::string choosefont_record(std::uint32_t far);

// The dialog as the session lays it out for the record's flags (Effects, Apply, Help).
DialogTemplate font_template(DWORD flags);
// Runs the dialog from that template (or the program's) as a window of `instance`; IDOK, IDCANCEL,
// or -1 when it could not be made.
int run_font_dialog(FontChoiceState& s, const DialogTemplate& t, HINSTANCE instance);

}  // namespace win16
