// Trace text of PRINTDLG, DEVMODE and DEVNAMES: constants by name, blocks read through the
// global heap (a block that is not one of the program's shows as its handle alone).
#include "print_records.h"

#include "drivers/printer/device_records.h"
#include "far_pointers.h"
#include "kernel.h"
#include "trace_format.h"

#include <span>
#include <vector>

namespace win16 {

namespace {

// Each entry is a single bit. PD_ALLPAGES is 0 and so has no entry: a record for all pages shows
// neither PD_SELECTION nor PD_PAGENUMS.
constexpr fmt::Name kFlagNames[] = {
    {PD_SELECTION, "PD_SELECTION"},
    {PD_PAGENUMS, "PD_PAGENUMS"},
    {PD_NOSELECTION, "PD_NOSELECTION"},
    {PD_NOPAGENUMS, "PD_NOPAGENUMS"},
    {PD_COLLATE, "PD_COLLATE"},
    {PD_PRINTTOFILE, "PD_PRINTTOFILE"},
    {PD_PRINTSETUP, "PD_PRINTSETUP"},
    {PD_NOWARNING, "PD_NOWARNING"},
    {PD_RETURNDC, "PD_RETURNDC"},
    {PD_RETURNIC, "PD_RETURNIC"},
    {PD_RETURNDEFAULT, "PD_RETURNDEFAULT"},
    {PD_SHOWHELP, "PD_SHOWHELP"},
    {PD_ENABLEPRINTHOOK, "PD_ENABLEPRINTHOOK"},
    {PD_ENABLESETUPHOOK, "PD_ENABLESETUPHOOK"},
    {PD_ENABLEPRINTTEMPLATE, "PD_ENABLEPRINTTEMPLATE"},
    {PD_ENABLESETUPTEMPLATE, "PD_ENABLESETUPTEMPLATE"},
    {PD_ENABLEPRINTTEMPLATEHANDLE, "PD_ENABLEPRINTTEMPLATEHANDLE"},
    {PD_ENABLESETUPTEMPLATEHANDLE, "PD_ENABLESETUPTEMPLATEHANDLE"},
    {PD_USEDEVMODECOPIES, "PD_USEDEVMODECOPIES"},
    {PD_DISABLEPRINTTOFILE, "PD_DISABLEPRINTTOFILE"},
    {PD_HIDEPRINTTOFILE, "PD_HIDEPRINTTOFILE"},
};

// Bits of dmFields, telling which members of the DEVMODE count. A value of 0x0103, for example, is
// DM_ORIENTATION, DM_PAPERSIZE and DM_COPIES together.
constexpr fmt::Name kFieldNames[] = {
    {0x0001, "DM_ORIENTATION"}, {0x0002, "DM_PAPERSIZE"},   {0x0004, "DM_PAPERLENGTH"}, {0x0008, "DM_PAPERWIDTH"},
    {0x0010, "DM_SCALE"},       {0x0100, "DM_COPIES"},      {0x0200, "DM_DEFAULTSOURCE"}, {0x0400, "DM_PRINTQUALITY"},
    {0x0800, "DM_COLOR"},       {0x1000, "DM_DUPLEX"},      {0x2000, "DM_YRESOLUTION"}, {0x4000, "DM_TTOPTION"},
};
// From here on the tables hold whole values, not bits, so they go to fmt::named and not to
// fmt::flags.
constexpr fmt::Name kOrientations[] = {{1, "DMORIENT_PORTRAIT"}, {2, "DMORIENT_LANDSCAPE"}};
// Not the full set of Windows paper sizes: DMPAPER_A3, which is 8, has no entry, for one.
constexpr fmt::Name kPapers[] = {{1, "DMPAPER_LETTER"}, {5, "DMPAPER_LEGAL"}, {7, "DMPAPER_EXECUTIVE"},
                                 {9, "DMPAPER_A4"},     {11, "DMPAPER_A5"},   {13, "DMPAPER_B5"},
                                 {20, "DMPAPER_ENV_10"}, {27, "DMPAPER_ENV_DL"}};
constexpr fmt::Name kSources[] = {{1, "DMBIN_UPPER"}, {2, "DMBIN_LOWER"}, {3, "DMBIN_MIDDLE"}, {4, "DMBIN_MANUAL"},
                                  {5, "DMBIN_ENVELOPE"}, {6, "DMBIN_ENVMANUAL"}, {7, "DMBIN_AUTO"}, {8, "DMBIN_TRACTOR"}};
constexpr fmt::Name kColors[] = {{1, "DMCOLOR_MONOCHROME"}, {2, "DMCOLOR_COLOR"}};
constexpr fmt::Name kDuplex[] = {{1, "DMDUP_SIMPLEX"}, {2, "DMDUP_VERTICAL"}, {3, "DMDUP_HORIZONTAL"}};
constexpr fmt::Name kTrueType[] = {{1, "DMTT_BITMAP"}, {2, "DMTT_DOWNLOAD"}, {3, "DMTT_SUBDEV"}};

// A template because the print hook and the setup hook are separate fields with types of their
// own. Both are cast to the one window procedure signature that fmt::proc is given, and null is
// answered before the cast.
template <class Hook>
std::string hook(Hook h) {
    return h ? fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(h)) : std::string("NULL");
}

// A copy of the block's bytes; empty when it is no block.
std::vector<std::uint8_t> block_bytes(HGLOBAL h) {
    GlobalMemory& memory = Kernel::get().global();
    // A null handle is never passed to the heap. It counts as size 0, the same as a handle for
    // which the heap reports no size.
    const DWORD size = h ? memory.size(h) : 0;
    if (size == 0) return {};
    auto* p = static_cast<const std::uint8_t*>(memory.lock(h));
    // A block that cannot be locked also gives an empty result. The function of the same name in
    // print_dialog.cpp throws here instead; tracing must not make the call fail.
    if (!p) return {};
    // The bytes are copied while the block is locked, since a moveable block may move once it is
    // unlocked.
    std::vector<std::uint8_t> bytes(p, p + size);
    memory.unlock(h);
    return bytes;
}

// Low byte first: the bytes 0x34 0x12 give 0x1234. There is no bounds check, so the caller must
// know that at + 1 lies inside the block.
unsigned word(std::span<const std::uint8_t> b, std::size_t at) { return unsigned(b[at] | (b[at + 1] << 8)); }

// Takes the block as raw bytes and reads each member at its offset from the devmode constants, so
// the text does not depend on how a compiler would lay out the structure.
std::string devmode_text(std::span<const std::uint8_t> b) {
    namespace dm = devmode;
    // A block shorter than the record is shown as plain bytes. This test is what makes the
    // unchecked reads through word below stay in range. Driver data after the record is not shown.
    if (b.size() < dm::record_size) return fmt::bytes(b.data(), b.size());
    std::string name(reinterpret_cast<const char*>(b.data()), dm::device_name_size);
    // The name field has a fixed size and may lack a terminator. Without one, find gives npos and
    // the whole field is kept.
    name = name.substr(0, name.find('\0'));
    // n shows a word as unsigned and s as signed: 0xFFFF is 65535 through n and -1 through s.
    // Signed matters for dmPrintQuality, where the DMRES constants are negative.
    auto n = [&](std::size_t at) { return fmt::integer(long(word(b, at))); };
    auto s = [&](std::size_t at) { return fmt::integer(long(short(word(b, at)))); };
    auto named = [&](std::size_t at, std::span<const fmt::Name> names) { return fmt::named(word(b, at), names); };
    // The 32-bit dmFields is put together from two words, the low one first.
    const std::uint32_t fields = std::uint32_t(word(b, dm::fields)) | (std::uint32_t(word(b, dm::fields + 2)) << 16);
    return "{dmDeviceName=" + fmt::literal(name) + ", dmSpecVersion=" + fmt::hex4(word(b, dm::spec_version)) +
           ", dmDriverVersion=" + fmt::hex4(word(b, dm::driver_version)) + ", dmSize=" + n(dm::size) +
           ", dmDriverExtra=" + n(dm::driver_extra) + ", dmFields=" + fmt::flags(fields, kFieldNames) +
           ", dmOrientation=" + named(dm::orientation, kOrientations) + ", dmPaperSize=" + named(dm::paper_size, kPapers) +
           ", dmPaperLength=" + s(dm::paper_length) + ", dmPaperWidth=" + s(dm::paper_width) + ", dmScale=" + s(dm::scale) +
           ", dmCopies=" + s(dm::copies) + ", dmDefaultSource=" + named(dm::default_source, kSources) +
           ", dmPrintQuality=" + s(dm::print_quality) + ", dmColor=" + named(dm::color, kColors) +
           ", dmDuplex=" + named(dm::duplex, kDuplex) + ", dmYResolution=" + s(dm::y_resolution) +
           ", dmTTOption=" + named(dm::tt_option, kTrueType) + "}";
}

// A block that read_devnames refuses is shown as plain bytes. For the others, the offsets appear
// next to the strings. wDefault gets its name only when it equals DN_DEFAULTPRN exactly; with
// further bits set it is shown in hex.
std::string devnames_text(std::span<const std::uint8_t> b) {
    const auto names = read_devnames(b);
    if (!names) return fmt::bytes(b.data(), b.size());
    return "{wDriverOffset=" + fmt::integer(long(word(b, devnames::driver_offset))) +
           ", wDeviceOffset=" + fmt::integer(long(word(b, devnames::device_offset))) +
           ", wOutputOffset=" + fmt::integer(long(word(b, devnames::output_offset))) +
           ", wDefault=" + (names->flags == DN_DEFAULTPRN ? std::string("DN_DEFAULTPRN") : fmt::hex4(names->flags)) +
           ", driver=" + fmt::literal(names->driver) + ", device=" + fmt::literal(names->device) +
           ", output=" + fmt::literal(names->output) + "}";
}

}  // namespace

// Shows the two blocks and the templates by handle only and locks no global memory. Use
// printdlg_with_blocks when the contents are wanted.
std::string printdlg_record(const PRINTDLG& pd) {
    using namespace fmt;
    return "{lStructSize=" + integer(long(pd.lStructSize)) + ", hwndOwner=" + handle(pd.hwndOwner) +
           ", hDevMode=" + handle(pd.hDevMode) + ", hDevNames=" + handle(pd.hDevNames) + ", hDC=" + handle(pd.hDC) +
           ", Flags=" + flags(pd.Flags, kFlagNames) + ", nFromPage=" + integer(pd.nFromPage) +
           ", nToPage=" + integer(pd.nToPage) + ", nMinPage=" + integer(pd.nMinPage) +
           ", nMaxPage=" + integer(pd.nMaxPage) + ", nCopies=" + integer(pd.nCopies) +
           ", hInstance=" + handle(pd.hInstance) + ", lCustData=" + lparam(pd.lCustData) +
           ", lpfnPrintHook=" + hook(pd.lpfnPrintHook) + ", lpfnSetupHook=" + hook(pd.lpfnSetupHook) +
           ", lpPrintTemplateName=" + resource(pd.lpPrintTemplateName, {}) +
           ", lpSetupTemplateName=" + resource(pd.lpSetupTemplateName, {}) +
           ", hPrintTemplate=" + handle(pd.hPrintTemplate) + ", hSetupTemplate=" + handle(pd.hSetupTemplate) + "}";
}

// Works from a far address by reading the record into a local copy. An address that cannot be read
// gives an empty string. send_help in print_box.cpp passes this function on along with the
// record's address.
std::string printdlg_at(std::uint32_t far) {
    PRINTDLG pd;
    return far_read_as(far, pd) ? printdlg_record(pd) : std::string();
}

// PrintDlg uses this for the record on entry and again on success, when the handles may be new
// ones, so the blocks are looked up afresh from pd each time. A block's contents follow the record
// under the same name as its handle, and are left out when block_bytes finds nothing.
std::string printdlg_with_blocks(const PRINTDLG& pd) {
    std::string text = printdlg_record(pd);
    if (auto b = block_bytes(pd.hDevMode); !b.empty()) text += ", hDevMode=" + devmode_text(b);
    if (auto b = block_bytes(pd.hDevNames); !b.empty()) text += ", hDevNames=" + devnames_text(b);
    return text;
}

}  // namespace win16
