// GDI's fonts as programs make and list them: CreateFont and CreateFontIndirect keep the request
// (the mapper realises it when a context draws), EnumFonts and EnumFontFamilies call a program's
// procedure once for each font of a device.
#include <windows.h>

#include "api_call.h"
#include "device_context.h"
#include "far_pointers.h"
#include "font_faces.h"
#include "font_trace.h"
#include "kernel.h"
#include "trace_format.h"

#include <strings.h>

#include <cstring>
#include <functional>
#include <vector>

using namespace win16;

namespace {

constexpr fmt::Name kFontTypes[] = {
    {RASTER_FONTTYPE, "RASTER_FONTTYPE"}, {DEVICE_FONTTYPE, "DEVICE_FONTTYPE"}, {TRUETYPE_FONTTYPE, "TRUETYPE_FONTTYPE"}};

HFONT made_font(ApiCall& call, const LOGFONT& lf) {
    auto obj = std::make_unique<GdiObject>();
    obj->kind = GdiObject::Kind::Font;
    obj->logfont = std::make_shared<const LOGFONT>(lf);
    const HGDIOBJ h = Gdi::get().add_object(std::move(obj));
    return call.returns(HFONT(h.value), fmt::handle(h));
}

// One font of a device as the enumerations describe it.
struct Listed {
    LOGFONT lf{};
    TEXTMETRIC tm{};
    int type = RASTER_FONTTYPE;
};

Listed listed(const Face& face, const Strike& strike) {
    Listed l;
    RealizedFont(FontChoice{&face, &strike}).metrics(l.tm);
    l.lf.lfHeight = l.tm.tmHeight;
    l.lf.lfWidth = l.tm.tmAveCharWidth;
    l.lf.lfWeight = short(face.weight);
    l.lf.lfCharSet = ANSI_CHARSET;
    l.lf.lfPitchAndFamily = face.pitch_and_family;
    std::strncpy(l.lf.lfFaceName, face.name, LF_FACESIZE - 1);
    return l;
}

// The printer's one built-in face: a 12-point Courier at 300 dots per inch.
Listed printer_font() {
    Listed l;
    TEXTMETRIC& tm = l.tm;
    tm.tmHeight = 50;
    tm.tmAscent = 40;
    tm.tmDescent = 10;
    tm.tmAveCharWidth = tm.tmMaxCharWidth = 30;
    tm.tmWeight = FW_NORMAL;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 128;
    tm.tmBreakChar = 32;
    tm.tmPitchAndFamily = FF_MODERN | 0x08;  // fixed pitch (low bit clear), a device font (bit 3)
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 300;
    l.lf.lfHeight = tm.tmHeight;
    l.lf.lfWidth = tm.tmAveCharWidth;
    l.lf.lfWeight = FW_NORMAL;
    l.lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(l.lf.lfFaceName, "Courier");
    l.type = DEVICE_FONTTYPE;
    return l;
}

// The fonts of the context: with no face, one of each face (the size nearest the system font's);
// with one, each size of that face.
std::vector<Listed> fonts_of(const DeviceContext& dc, const char* face_name) {
    std::vector<Listed> out;
    if (dc.kind() == DeviceContext::Kind::Printer) {
        if (!face_name || strcasecmp(face_name, "Courier") == 0) out.push_back(printer_font());
        return out;
    }
    for (const Face& f : display_faces()) {
        if (face_name && strcasecmp(face_name, f.name) != 0) continue;
        if (face_name) {
            for (const Strike& s : f.strikes) out.push_back(listed(f, s));
        } else {
            LOGFONT request{};
            std::strcpy(request.lfFaceName, f.name);
            out.push_back(listed(f, *choose_font(request, 0).strike));
        }
    }
    return out;
}

// Calls the program's procedure for each font until it returns 0; its last result (1 when there
// was nothing to list).
template <class Proc, class Call>
int enumerate(const std::vector<Listed>& fonts, Proc proc, LPARAM lp, Call&& call_one,
              const std::function<std::string(const Listed&)>& shown) {
    Kernel& kernel = Kernel::get();
    auto as_window_proc = win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(proc);
    if (kernel.several_tasks())
        if (Task* t = kernel.current_task()) as_window_proc = kernel.proc_for_instance(as_window_proc, t->instance->handle);
    Trace& trace = Trace::get();
    int result = 1;
    for (const Listed& f : fonts) {
        const char* name = trace.enabled() ? kernel.export_name(as_window_proc) : nullptr;
        if (name)
            trace.begin_with([&](TraceLine& line) {
                line << name << '(' << shown(f) << ", " << fmt::named(std::uint32_t(f.type), kFontTypes) << ", "
                     << fmt::lparam(lp) << ')';
            });
        result = call_one(as_window_proc, f);
        if (name) trace.end_with([&](TraceLine& line) { line << " = " << fmt::integer(result); });
        if (result == 0) break;
    }
    return result;
}

std::string face_arg(LPCSTR s) { return s ? fmt::string(s) : "NULL"; }

}  // namespace

HFONT WINAPI CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int fnWeight, BYTE fbItalic,
                        BYTE fbUnderline, BYTE fbStrikeOut, BYTE fbCharSet, BYTE fbOutputPrecision,
                        BYTE fbClipPrecision, BYTE fbQuality, BYTE fbPitchAndFamily, LPCSTR lpszFace) {
    LOGFONT lf{};
    lf.lfHeight = short(nHeight);
    lf.lfWidth = short(nWidth);
    lf.lfEscapement = short(nEscapement);
    lf.lfOrientation = short(nOrientation);
    lf.lfWeight = short(fnWeight);
    lf.lfItalic = fbItalic;
    lf.lfUnderline = fbUnderline;
    lf.lfStrikeOut = fbStrikeOut;
    lf.lfCharSet = fbCharSet;
    lf.lfOutPrecision = fbOutputPrecision;
    lf.lfClipPrecision = fbClipPrecision;
    lf.lfQuality = fbQuality;
    lf.lfPitchAndFamily = fbPitchAndFamily;
    // A face that cannot be read is no face: the mapper chooses by the other fields.
    const bool face_ok = lpszFace && readable_string(lpszFace);
    if (face_ok) std::strncpy(lf.lfFaceName, lpszFace, LF_FACESIZE - 1);
    // The arguments shown as the record they fill; a face that cannot be read by its address.
    ApiCall call("CreateFont", [&] { return fmt::logfont(lf) + (lpszFace && !face_ok ? ", " + fmt::pointer(lpszFace) : ""); });
    if (call.failing()) return call.returns(HFONT{}, "NULL");
    return made_font(call, lf);
}

HFONT WINAPI CreateFontIndirect(const LOGFONT FAR* lplf) {
    const bool ok = readable(lplf, sizeof *lplf);
    ApiCall call("CreateFontIndirect", [&] { return ok ? fmt::logfont(*lplf) : fmt::pointer(lplf); });
    if (call.failing() || !ok) return call.returns(HFONT{}, "NULL");
    LOGFONT lf = *lplf;
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return made_font(call, lf);
}

int WINAPI EnumFonts(HDC hdc, LPCSTR lpszFace, OLDFONTENUMPROC fntenmprc, LPARAM lParam) {
    const bool face_ok = !lpszFace || readable_string(lpszFace);
    ApiCall call("EnumFonts", [&] {
        return fmt::handle(hdc) + ", " + (face_ok ? face_arg(lpszFace) : fmt::pointer(lpszFace)) + ", " +
               fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(fntenmprc)) + ", " +
               fmt::lparam(lParam);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || !fntenmprc || !face_ok) return call.returns(0, "0");
    const int r = enumerate(
        fonts_of(*dc, lpszFace), fntenmprc, lParam,
        [&](auto proc, const Listed& f) {
            return win16_abi::call_procedure<int>(proc, &f.lf, &f.tm, f.type, lParam);
        },
        [](const Listed& f) { return fmt::logfont(f.lf) + ", " + fmt::textmetric(f.tm); });
    return call.returns(r, fmt::integer(r));
}

int WINAPI EnumFontFamilies(HDC hdc, LPCSTR lpszFamily, FONTENUMPROC fntenmprc, LPARAM lParam) {
    const bool face_ok = !lpszFamily || readable_string(lpszFamily);
    ApiCall call("EnumFontFamilies", [&] {
        return fmt::handle(hdc) + ", " + (face_ok ? face_arg(lpszFamily) : fmt::pointer(lpszFamily)) + ", " +
               fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(fntenmprc)) + ", " +
               fmt::lparam(lParam);
    });
    DeviceContext* dc = Gdi::get().dc(hdc);
    if (call.failing() || !dc || !fntenmprc || !face_ok) return call.returns(0, "0");
    // The records grow by the full name and style (raster faces have no style name) and by the
    // metrics that only TrueType fills in.
    const int r = enumerate(
        fonts_of(*dc, lpszFamily), fntenmprc, lParam,
        [&](auto proc, const Listed& f) {
            ENUMLOGFONT elf{};
            elf.elfLogFont = f.lf;
            std::memcpy(elf.elfFullName, f.lf.lfFaceName, LF_FACESIZE);
            NEWTEXTMETRIC ntm{};
            std::memcpy(&ntm, &f.tm, sizeof f.tm);
            return win16_abi::call_procedure<int>(proc, &elf, &ntm, f.type, lParam);
        },
        [](const Listed& f) {
            return "{elfLogFont=" + fmt::logfont(f.lf) + ", elfFullName=" + fmt::string(f.lf.lfFaceName) +
                   ", elfStyle=\"\"}, " + fmt::textmetric(f.tm);
        });
    return call.returns(r, fmt::integer(r));
}
