// ChooseFont: the checks of the CHOOSEFONT record, the fonts it offers, the initial choice, and
// the LOGFONT, point size, colour, style and font type it returns (font_dialog_box.cpp runs the
// dialog itself).
#include "font_dialog.h"

#include "api_call.h"
#include "device_context.h"
#include "extended_error.h"
#include "far_pointers.h"
#include "font_trace.h"
#include "kernel.h"
#include "record_size.h"
#include "template_loader.h"
#include "trace_format.h"
#include "user.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

using namespace win16;

namespace {

constexpr fmt::Name kFlagNames[] = {
    {CF_SCREENFONTS, "CF_SCREENFONTS"}, {CF_PRINTERFONTS, "CF_PRINTERFONTS"}, {CF_SHOWHELP, "CF_SHOWHELP"},
    {CF_ENABLEHOOK, "CF_ENABLEHOOK"}, {CF_ENABLETEMPLATE, "CF_ENABLETEMPLATE"},
    {CF_ENABLETEMPLATEHANDLE, "CF_ENABLETEMPLATEHANDLE"}, {CF_INITTOLOGFONTSTRUCT, "CF_INITTOLOGFONTSTRUCT"},
    {CF_USESTYLE, "CF_USESTYLE"}, {CF_EFFECTS, "CF_EFFECTS"}, {CF_APPLY, "CF_APPLY"}, {CF_ANSIONLY, "CF_ANSIONLY"},
    {CF_NOVECTORFONTS, "CF_NOVECTORFONTS"}, {CF_NOSIMULATIONS, "CF_NOSIMULATIONS"}, {CF_LIMITSIZE, "CF_LIMITSIZE"},
    {CF_FIXEDPITCHONLY, "CF_FIXEDPITCHONLY"}, {CF_WYSIWYG, "CF_WYSIWYG"}, {CF_FORCEFONTEXIST, "CF_FORCEFONTEXIST"},
    {CF_SCALABLEONLY, "CF_SCALABLEONLY"}, {CF_TTONLY, "CF_TTONLY"}, {CF_NOFACESEL, "CF_NOFACESEL"},
    {CF_NOSTYLESEL, "CF_NOSTYLESEL"}, {CF_NOSIZESEL, "CF_NOSIZESEL"},
};
constexpr fmt::Name kTypeNames[] = {
    {SIMULATED_FONTTYPE, "SIMULATED_FONTTYPE"}, {PRINTER_FONTTYPE, "PRINTER_FONTTYPE"},
    {SCREEN_FONTTYPE, "SCREEN_FONTTYPE"}, {BOLD_FONTTYPE, "BOLD_FONTTYPE"}, {ITALIC_FONTTYPE, "ITALIC_FONTTYPE"},
    {REGULAR_FONTTYPE, "REGULAR_FONTTYPE"}, {RASTER_FONTTYPE, "RASTER_FONTTYPE"}, {DEVICE_FONTTYPE, "DEVICE_FONTTYPE"},
};

// The record by field; the LOGFONT it points to is shown where it can be read.
std::string choosefont(const CHOOSEFONT& cf) {
    using namespace fmt;
    // The program's pointers are tested before anything is read through them, so a bad one is
    // printed as a bare address. The style string is shown whenever it can be read, whether or not
    // CF_USESTYLE is set.
    const bool lf_ok = cf.lpLogFont && readable(cf.lpLogFont, sizeof(LOGFONT));
    const bool style_ok = cf.lpszStyle && readable_string(cf.lpszStyle);
    return "{lStructSize=" + integer(long(cf.lStructSize)) + ", hwndOwner=" + handle(cf.hwndOwner) +
           ", hDC=" + handle(cf.hDC) + ", lpLogFont=" + (lf_ok ? logfont(*cf.lpLogFont) : pointer(cf.lpLogFont)) +
           ", iPointSize=" + integer(cf.iPointSize) + ", Flags=" + flags(cf.Flags, kFlagNames) +
           ", rgbColors=" + hex8(cf.rgbColors) + ", lCustData=" + lparam(cf.lCustData) +
           ", lpfnHook=" + (cf.lpfnHook ? std::string("<hook>") : std::string("NULL")) +
           ", lpTemplateName=" + resource(cf.lpTemplateName, {}) + ", hInstance=" + handle(cf.hInstance) +
           ", lpszStyle=" + (style_ok ? string(cf.lpszStyle) : pointer(cf.lpszStyle)) +
           ", nFontType=" + flags(cf.nFontType, kTypeNames) + ", nSizeMin=" + integer(cf.nSizeMin) +
           ", nSizeMax=" + integer(cf.nSizeMax) + "}";
}

// Why the record cannot be shown, or 0.
DWORD record_error(const CHOOSEFONT& cf) {
    // The size comes first, so a record of the wrong size is reported as such before its other
    // fields are judged.
    if (DWORD e = commdlg::struct_size_error(cf)) return e;
    // The LOGFONT must be writable even without CF_INITTOLOGFONTSTRUCT, because ChooseFont stores
    // the result there on OK.
    if (!cf.lpLogFont || !writable(cf.lpLogFont, sizeof(LOGFONT))) return CDERR_INITIALIZATION;
    if (cf.hwndOwner && !User::get().window(cf.hwndOwner)) return CDERR_INITIALIZATION;
    if ((cf.Flags & CF_ENABLEHOOK) && !cf.lpfnHook) return CDERR_NOHOOK;
    // With CF_USESTYLE the buffer is both read and written, so it must hold LF_FACESIZE bytes.
    if ((cf.Flags & CF_USESTYLE) && (!cf.lpszStyle || !writable(cf.lpszStyle, LF_FACESIZE))) return CDERR_INITIALIZATION;
    // Equal limits pass: 12 to 12 offers just the 12 point size.
    if ((cf.Flags & CF_LIMITSIZE) && cf.nSizeMax < cf.nSizeMin) return CFERR_MAXLESSTHANMIN;
    return 0;
}

// The printer's one built-in font, as its context lists it.
OfferedFace printer_face() { return {"Courier", nullptr, {12}, FIXED_PITCH | FF_MODERN, FW_NORMAL}; }

}  // namespace

namespace win16 {

// Gathers display faces first, then the printer's, passing both through one filter, and sorts at
// the end. FontChoiceState::face indexes the result, so the order must not change once an index
// has been taken.
std::vector<OfferedFace> offered_faces(const CHOOSEFONT& cf) {
    std::vector<OfferedFace> out;
    const bool limit = cf.Flags & CF_LIMITSIZE;
    auto add = [&](OfferedFace f) {
        // The low two bits hold the pitch and the rest the family: Courier's FIXED_PITCH |
        // FF_MODERN is 0x31, and 0x31 & 3 gives 1, FIXED_PITCH.
        if ((cf.Flags & CF_FIXEDPITCHONLY) && (f.pitch_and_family & 3) != FIXED_PITCH) return;
        if (limit)
            std::erase_if(f.sizes, [&](int p) { return p < cf.nSizeMin || p > cf.nSizeMax; });
        // A face with no size left is dropped, so an offered face has at least one. initial_choice
        // and fill_face_lists rely on this when they take sizes.front().
        if (f.sizes.empty()) return;
        auto same = [&](const OfferedFace& o) { return o.name == f.name; };
        // The first face of a name wins, so a display face called Courier keeps the printer's out
        // when both kinds are asked for.
        if (std::find_if(out.begin(), out.end(), same) == out.end()) out.push_back(std::move(f));
    };
    // Scalable, TrueType and vector fonts are none of the session's: asking only for them finds nothing.
    if (cf.Flags & (CF_SCALABLEONLY | CF_TTONLY)) return out;
    if (cf.Flags & CF_SCREENFONTS)
        for (const Face& face : display_faces()) {
            OfferedFace f{face.name, &face, {}, face.pitch_and_family, face.weight};
            for (const Strike& s : face.strikes) f.sizes.push_back(s.point_size);
            add(std::move(f));
        }
    if (cf.Flags & CF_PRINTERFONTS) {
        // hDC matters for printer fonts alone. A handle that finds no context, or one that is not
        // a printer's, adds nothing, and with no screen fonts either the call ends in
        // CFERR_NOFONTS.
        const DeviceContext* dc = Gdi::get().dc(cf.hDC);
        if (dc && dc->kind() == DeviceContext::Kind::Printer) add(printer_face());
    }
    std::sort(out.begin(), out.end(), [](const OfferedFace& a, const OfferedFace& b) { return a.name < b.name; });
    return out;
}

// Bold and italic can be simulated on a regular face, but a bold face cannot be made lighter, so
// it gets no Regular or Italic. The result is never empty and its first entry is the face's own
// style, which callers use as the fallback.
std::vector<StyleEntry> styles_of(const OfferedFace& face, bool no_simulations) {
    if (face.weight >= FW_SEMIBOLD) {
        if (no_simulations) return {{"Bold", true, false}};
        return {{"Bold", true, false}, {"Bold Italic", true, true}};
    }
    if (no_simulations) return {{"Regular", false, false}};
    return {{"Regular", false, false}, {"Italic", false, true}, {"Bold", true, false}, {"Bold Italic", true, true}};
}

LOGFONT chosen_logfont(const FontChoiceState& s) {
    const OfferedFace& f = s.faces[std::size_t(s.face)];
    LOGFONT lf{};
    // A negative height asks for an em height in pixels at 96 dots per inch: 12 points give 12 *
    // 96 / 72 = 16, stored as -16.
    lf.lfHeight = short(-mul_div(s.points, 96, 72));
    lf.lfWeight = short(s.bold ? FW_BOLD : FW_NORMAL);
    lf.lfItalic = s.italic;
    lf.lfUnderline = s.underline;
    lf.lfStrikeOut = s.strikeout;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = f.pitch_and_family;
    // The record starts zeroed and at most LF_FACESIZE - 1 bytes are copied, so a long name is cut
    // and still ends in a zero.
    std::strncpy(lf.lfFaceName, f.name.c_str(), LF_FACESIZE - 1);
    return lf;
}

// Reads the caller's LOGFONT through s.cf, so it has to run before that record is overwritten.
// Underline, strikeout and character set come from the choice in any case, since no CF_NO*SEL flag
// covers them.
LOGFONT returned_logfont(const FontChoiceState& s) {
    LOGFONT lf = chosen_logfont(s);
    const LOGFONT& given = *s.cf->lpLogFont;
    if (!s.face_chosen) {
        std::memcpy(lf.lfFaceName, given.lfFaceName, LF_FACESIZE);
        lf.lfPitchAndFamily = given.lfPitchAndFamily;
    }
    if (!s.style_chosen) lf.lfWeight = given.lfWeight, lf.lfItalic = given.lfItalic;
    if (!s.size_chosen) lf.lfHeight = given.lfHeight;
    return lf;
}

// Needs at least one face in s.faces. The steps go from weak to strong: the first face's defaults,
// then the LOGFONT, then the style name, and last a check that the face offers the outcome. Even
// with CF_NOFACESEL, s.face is a valid index, so the sample has a face to draw.
void initial_choice(FontChoiceState& s) {
    const CHOOSEFONT& cf = *s.cf;
    s.face_chosen = !(cf.Flags & CF_NOFACESEL);
    s.style_chosen = !(cf.Flags & CF_NOSTYLESEL);
    s.size_chosen = !(cf.Flags & CF_NOSIZESEL);
    const OfferedFace* face = &s.faces.front();
    s.face = 0;
    s.points = face->sizes.front();
    s.bold = face->weight >= FW_SEMIBOLD;
    // The top byte of a COLORREF is not part of the colour, and init_dialog compares whole values:
    // 0x02FF0000 becomes 0x00FF0000 and matches Blue.
    if (cf.Flags & CF_EFFECTS) s.color = cf.rgbColors & 0x00FFFFFFu;
    if (cf.Flags & CF_INITTOLOGFONTSTRUCT) {
        const LOGFONT& lf = *cf.lpLogFont;
        // A face name may fill its field without a closing zero; the extra byte supplies one.
        char name[LF_FACESIZE + 1] = {};
        std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
        // Where face_named finds a face, that face's own name is looked for, else the name as
        // given. If nothing matches, the first face stays chosen.
        const Face* named = face_named(name);
        for (std::size_t i = 0; i < s.faces.size(); ++i)
            if (strcasecmp(s.faces[i].name.c_str(), named ? named->name : name) == 0) s.face = int(i);
        face = &s.faces[std::size_t(s.face)];
        // A height in pixels at 96 dots per inch: an em height, or a cell less its leading.
        int em = lf.lfHeight < 0 ? -lf.lfHeight : 0;
        if (lf.lfHeight > 0 && face->display)
            em = lf.lfHeight - choose_font(lf, lf.lfHeight).strike->internal_leading;
        // A height of -16 gives 16 * 72 / 96 = 12 points, and so does a cell of 20 with 4 of
        // leading. Height 0 keeps the smallest size. A size the face lacks is replaced when
        // fill_face_lists runs.
        if (em > 0) s.points = mul_div(em, 72, 96);
        s.bold = lf.lfWeight > FW_MEDIUM || face->weight >= FW_SEMIBOLD;
        s.italic = lf.lfItalic != 0;
        // Without CF_EFFECTS both stay false, so the returned LOGFONT has them cleared whatever
        // the caller passed.
        if (cf.Flags & CF_EFFECTS) {
            s.underline = lf.lfUnderline != 0;
            s.strikeout = lf.lfStrikeOut != 0;
        }
    }
    if (cf.Flags & CF_USESTYLE) {
        for (const StyleEntry& st : styles_of(*face, cf.Flags & CF_NOSIMULATIONS))
            if (strcasecmp(st.name, cf.lpszStyle) == 0) s.bold = st.bold, s.italic = st.italic;
    }
    // The style must be one the face offers.
    const std::vector<StyleEntry> styles = styles_of(*face, cf.Flags & CF_NOSIMULATIONS);
    // For example, an italic LOGFONT on a regular face with CF_NOSIMULATIONS finds only Regular in
    // the list and falls back to it.
    if (std::none_of(styles.begin(), styles.end(), [&](const StyleEntry& st) { return st.bold == s.bold && st.italic == s.italic; }))
        s.bold = styles.front().bold, s.italic = styles.front().italic;
}

}  // namespace win16

std::string win16::choosefont_record(std::uint32_t far) {
    CHOOSEFONT cf;
    return far_read_as(far, cf) ? choosefont(cf) : std::string();
}

// Checks the record, loads the template, gathers the fonts, runs the dialog and writes the results
// back. A failure stores its code as the extended error and returns 0; the first failing step
// decides the code.
BOOL WINAPI ChooseFont(CHOOSEFONT FAR* lpcf) {
    const bool ok = writable(lpcf, sizeof *lpcf);
    ApiCall call("ChooseFont", [&] { return ok ? choosefont(*lpcf) : fmt::pointer(lpcf); });
    // Cleared at the start so that a program can tell Cancel (0 with no error) from a failure (0
    // with a code).
    commdlg::set_extended_error(0);
    if (call.failing()) return call.returns<BOOL>(0, "0");
    auto fail = [&](DWORD code) {
        commdlg::set_extended_error(code);
        return call.returns<BOOL>(0, "0");
    };
    if (!ok) return fail(CDERR_INITIALIZATION);
    CHOOSEFONT& cf = *lpcf;
    if (DWORD e = record_error(cf)) return fail(e);
    DWORD error = 0;
    // hInstance has two meanings: with CF_ENABLETEMPLATEHANDLE it is the memory handle of a
    // template, otherwise the module that holds the named one. Both readings are passed along.
    const commdlg::TemplateSource source = commdlg::template_source(
        cf.Flags, CF_ENABLETEMPLATE, CF_ENABLETEMPLATEHANDLE, cf.hInstance, cf.lpTemplateName, HGLOBAL(cf.hInstance.value));
    const std::optional<DialogTemplate> t = commdlg::load_template(font_template(cf.Flags), source, error);
    if (!t) return fail(error);
    // The dialog procedure keeps a pointer to this local state, which works because
    // run_font_dialog returns only after the modal dialog has ended.
    FontChoiceState s;
    s.cf = &cf;
    s.faces = offered_faces(cf);
    if (s.faces.empty()) return fail(CFERR_NOFONTS);
    initial_choice(s);
    const int r = run_font_dialog(s, *t, commdlg::dialog_instance(source));
    if (r == -1) return fail(CDERR_DIALOGFAILURE);
    if (r != IDOK) return call.returns<BOOL>(0, "0");

    const OfferedFace& face = s.faces[std::size_t(s.face)];
    *cf.lpLogFont = returned_logfont(s);
    // iPointSize counts tenths of a point, so 12 points are stored as 120; with no size chosen it
    // stays as given.
    if (s.size_chosen) cf.iPointSize = short(s.points * 10);
    if (cf.Flags & CF_EFFECTS) cf.rgbColors = s.color;
    const bool drawn_bold = face.weight >= FW_SEMIBOLD;
    UINT type = face.display ? SCREEN_FONTTYPE : PRINTER_FONTTYPE;
    type |= s.bold ? BOLD_FONTTYPE : REGULAR_FONTTYPE;
    if (s.italic) type |= ITALIC_FONTTYPE;
    // Italic is drawn by simulation on any display face, bold only where the glyphs are not bold
    // already. A regular display face in bold italic returns SCREEN, BOLD, ITALIC and SIMULATED
    // together; the printer's face never gets SIMULATED.
    if (face.display && (s.italic || (s.bold && !drawn_bold))) type |= SIMULATED_FONTTYPE;
    cf.nFontType = type;
    if ((cf.Flags & CF_USESTYLE) && s.style_chosen) {
        for (const StyleEntry& st : styles_of(face, cf.Flags & CF_NOSIMULATIONS))
            if (st.bold == s.bold && st.italic == s.italic) std::strncpy(cf.lpszStyle, st.name, LF_FACESIZE - 1);
    }
    return call.returns<BOOL>(1, "1", ", " + choosefont(cf));
}
