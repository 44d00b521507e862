// GetOpenFileName and GetSaveFileName: the OPENFILENAME record checked field by field before any
// dialog is shown, traced as {...} on the way in and out, and the error each refusal gives.
#include "file_dialog_call.h"

#include "api_call.h"
#include "far_pointers.h"
#include "file_dialog.h"
#include "extended_error.h"
#include "record_size.h"
#include "template_loader.h"
#include "trace_format.h"
#include "user.h"

#include <cstring>

namespace win16::file_dialog {

namespace {

// Longest filter list read, so that a list without its final NUL cannot run on.
constexpr std::size_t kFilterListLimit = 8192;

const fmt::Name kFlagNames[] = {
    {OFN_READONLY, "OFN_READONLY"},
    {OFN_OVERWRITEPROMPT, "OFN_OVERWRITEPROMPT"},
    {OFN_HIDEREADONLY, "OFN_HIDEREADONLY"},
    {OFN_NOCHANGEDIR, "OFN_NOCHANGEDIR"},
    {OFN_SHOWHELP, "OFN_SHOWHELP"},
    {OFN_ENABLEHOOK, "OFN_ENABLEHOOK"},
    {OFN_ENABLETEMPLATE, "OFN_ENABLETEMPLATE"},
    {OFN_ENABLETEMPLATEHANDLE, "OFN_ENABLETEMPLATEHANDLE"},
    {OFN_NOVALIDATE, "OFN_NOVALIDATE"},
    {OFN_ALLOWMULTISELECT, "OFN_ALLOWMULTISELECT"},
    {OFN_EXTENSIONDIFFERENT, "OFN_EXTENSIONDIFFERENT"},
    {OFN_PATHMUSTEXIST, "OFN_PATHMUSTEXIST"},
    {OFN_FILEMUSTEXIST, "OFN_FILEMUSTEXIST"},
    {OFN_CREATEPROMPT, "OFN_CREATEPROMPT"},
    {OFN_SHAREAWARE, "OFN_SHAREAWARE"},
    {OFN_NOREADONLYRETURN, "OFN_NOREADONLYRETURN"},
    {OFN_NOTESTFILECREATE, "OFN_NOTESTFILECREATE"},
};

std::size_t bounded_length(const char* s, DWORD max) { return s ? strnlen(s, max) : 0; }

// A buffer's string, never read past the buffer's size.
std::string bounded(const char* s, DWORD max) {
    if (!s) return "NULL";
    if (!readable_string(s, max) && !readable(s, max)) return fmt::pointer(s);
    return fmt::literal(std::string_view(s, bounded_length(s, max)));
}

// The custom filter's description and pattern, within nMaxCustFilter.
std::string custom_filter(const char* s, DWORD max) {
    if (!s) return "NULL";
    if (!readable(s, max)) return fmt::pointer(s);
    std::size_t first = bounded_length(s, max);
    std::size_t n = first;
    if (first < max) n += 1 + bounded_length(s + first + 1, DWORD(max - first - 1));
    if (n < max) ++n;
    return fmt::literal(std::string_view(s, n));
}

std::string record(const OPENFILENAME& o) {
    auto str = [](const char* s) { return fmt::string(s); };
    // A template names a resource; with OFN_ENABLETEMPLATEHANDLE hInstance is the block itself.
    return "{lStructSize=" + fmt::integer(long(o.lStructSize)) + ", hwndOwner=" + fmt::handle(o.hwndOwner) +
           ", hInstance=" + fmt::handle(o.hInstance) + ", lpstrFilter=" + fmt::string_list(o.lpstrFilter) +
           ", lpstrCustomFilter=" + custom_filter(o.lpstrCustomFilter, o.nMaxCustFilter) +
           ", nMaxCustFilter=" + fmt::integer(long(o.nMaxCustFilter)) +
           ", nFilterIndex=" + fmt::integer(long(o.nFilterIndex)) + ", lpstrFile=" + bounded(o.lpstrFile, o.nMaxFile) +
           ", nMaxFile=" + fmt::integer(long(o.nMaxFile)) +
           ", lpstrFileTitle=" + bounded(o.lpstrFileTitle, o.nMaxFileTitle) +
           ", nMaxFileTitle=" + fmt::integer(long(o.nMaxFileTitle)) + ", lpstrInitialDir=" + str(o.lpstrInitialDir) +
           ", lpstrTitle=" + str(o.lpstrTitle) + ", Flags=" + fmt::flags(o.Flags, kFlagNames) +
           ", nFileOffset=" + fmt::integer(o.nFileOffset) + ", nFileExtension=" + fmt::integer(o.nFileExtension) +
           ", lpstrDefExt=" + str(o.lpstrDefExt) + ", lCustData=" + fmt::lparam(o.lCustData) +
           ", lpfnHook=" + (o.lpfnHook ? fmt::proc(win16_abi::procedure_cast<LRESULT(HWND, UINT, WPARAM, LPARAM)>(o.lpfnHook))
                                      : std::string("NULL")) +
           ", lpTemplateName=" + (o.lpTemplateName ? fmt::resource(o.lpTemplateName, {}) : std::string("NULL")) + "}";
}

// The file types of the record; false when its filter list does not end within reach.
bool read_types(const OPENFILENAME& o, std::vector<FileType>& out) {
    if (o.lpstrCustomFilter && o.nMaxCustFilter > 0) {
        std::size_t first = bounded_length(o.lpstrCustomFilter, o.nMaxCustFilter);
        if (first + 1 < o.nMaxCustFilter) {
            const char* pattern = o.lpstrCustomFilter + first + 1;
            std::size_t n = bounded_length(pattern, DWORD(o.nMaxCustFilter - first - 1));
            if (n > 0) out.push_back({std::string(o.lpstrCustomFilter, first), std::string(pattern, n), 0});
        }
    }
    if (!o.lpstrFilter) return true;
    const char* s = o.lpstrFilter;
    std::size_t at = 0;
    for (DWORD index = 1;; ++index) {
        if (!readable_string(s + at, kFilterListLimit - at)) return false;
        std::size_t d = strnlen(s + at, kFilterListLimit - at);
        if (at + d >= kFilterListLimit) return false;
        if (d == 0) return true;
        std::string description(s + at, d);
        at += d + 1;
        if (at < kFilterListLimit && !readable_string(s + at, kFilterListLimit - at)) return false;
        std::size_t p = strnlen(s + at, kFilterListLimit - at);
        if (at + p >= kFilterListLimit) return false;
        std::string pattern(s + at, p);
        // A description without a pattern ends the list, as its empty pattern is the final NUL.
        out.push_back({std::move(description), p ? std::move(pattern) : std::string("*.*"), index});
        if (p == 0) return true;
        at += p + 1;
    }
}

// Why a record is refused before any dialog, or 0.
DWORD refusal(const OPENFILENAME& o, const Window* owner) {
    if (DWORD code = commdlg::struct_size_error(o)) return code;
    if ((o.hwndOwner && !owner) || !o.lpstrFile || o.nMaxFile == 0 || (o.lpstrFileTitle && o.nMaxFileTitle == 0))
        return CDERR_INITIALIZATION;
    if ((o.Flags & OFN_ENABLEHOOK) && !o.lpfnHook) return CDERR_NOHOOK;
    // Every buffer and string the dialog will use, before it is shown.
    if (!writable(o.lpstrFile, o.nMaxFile) || (o.lpstrFileTitle && !writable(o.lpstrFileTitle, o.nMaxFileTitle)) ||
        (o.lpstrCustomFilter && !writable(o.lpstrCustomFilter, o.nMaxCustFilter)) ||
        !readable_names(o.lpstrInitialDir, o.lpstrTitle, o.lpstrDefExt))
        return CDERR_INITIALIZATION;
    return 0;
}

}  // namespace

std::string openfilename_record(std::uint32_t far) {
    OPENFILENAME o;
    return far_read_as(far, o) ? record(o) : std::string();
}

BOOL call(const char* name, OPENFILENAME FAR* lpofn, bool save) {
    bool ok = writable(lpofn, sizeof *lpofn);
    ApiCall api(name, [&] { return ok ? record(*lpofn) : fmt::pointer(lpofn); });
    auto result = [&](BOOL r, DWORD code) {
        commdlg::set_extended_error(code);
        return api.returns(r, fmt::integer(r), ok ? ", " + record(*lpofn) : std::string());
    };
    if (api.failing()) return result(FALSE, CDERR_DIALOGFAILURE);
    if (!ok) return result(FALSE, CDERR_INITIALIZATION);
    OPENFILENAME& o = *lpofn;
    Window* owner = User::get().window(o.hwndOwner);
    if (DWORD code = refusal(o, owner)) return result(FALSE, code);
    std::vector<FileType> types;
    if (!read_types(o, types)) return result(FALSE, CDERR_INITIALIZATION);
    DWORD code = 0;
    // The standard template, the program's DIALOG resource, or its global block.
    const commdlg::TemplateSource source = commdlg::template_source(o.Flags, OFN_ENABLETEMPLATE, OFN_ENABLETEMPLATEHANDLE,
                                                                    o.hInstance, o.lpTemplateName, HGLOBAL(o.hInstance.value));
    const DialogTemplate standard = standard_template(save, (o.Flags & OFN_ALLOWMULTISELECT) != 0);
    std::optional<DialogTemplate> t = commdlg::load_template(standard, source, code);
    if (!t) return result(FALSE, code);
    FileDialog dialog(o, save, std::move(types));
    BOOL accepted = dialog.run(*t, commdlg::dialog_instance(source), code);
    return result(accepted, code);
}

}  // namespace win16::file_dialog
