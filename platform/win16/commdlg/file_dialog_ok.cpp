// What OK does in the file dialogs: a pattern becomes the filter, a folder is entered, and a file
// name (or several) is checked against the OFN_ flags, with their message boxes, and handed back.
#include "file_dialog.h"

#include "controls/listbox.h"
#include "dialog.h"
#include "drive_map.h"
#include "folder_listing.h"
#include "user.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sys/stat.h>

namespace win16::file_dialog {

namespace {

// Turns the text of the name field into one of three outcomes: a new pattern, a change of folder,
// or file names written back to the program's record. ok() cleans the text and passes it to
// take(), which sorts it in a fixed order: wildcards, then several names, then a folder, then a
// single file. Files go through accept_file() or accept_files(), and both end in finish(), which
// fills the record, asks the hook and ends the dialog. A name that fails a check gets a message
// box and leaves the dialog open, with the record not yet written.
std::string lowered(std::string s) {
    // tolower is undefined for a negative value, which a plain char above 0x7F can have, hence the
    // cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed(std::string s) {
    // For text of spaces only, npos here erases it all; below, npos + 1 wraps to 0, which is
    // harmless on the empty string.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct HostFile {
    bool exists = false, folder = false, read_only = false;
};

HostFile host_file(const std::string& host) {
    struct stat st {};
    if (host.empty() || stat(host.c_str(), &st) != 0) return {};
    // Read-only is judged by the owner's write bit alone, not by whether this process could open
    // the file for writing.
    return {true, S_ISDIR(st.st_mode), (st.st_mode & S_IWUSR) == 0};
}

// The last part of a DOS path and the folder part before it ("sub\\*.c": "sub\\", "*.c").
std::pair<std::string, std::string> split(const std::string& text) {
    // The separator stays with the folder part, so "c:*.txt" gives "c:" and "*.txt", and the two
    // parts joined give the text again.
    std::size_t cut = text.find_last_of("\\:");
    if (cut == std::string::npos) return {{}, text};
    return {text.substr(0, cut + 1), text.substr(cut + 1)};
}

// Checks a path part by part after its drive: "c:\sub\..\a.txt" yields "", "sub", ".." and
// "a.txt". Empty parts and the dot names pass; the others need a non-empty result from
// dos_file_name.
bool valid_parts(const std::string& text) {
    std::string rest = text.size() >= 2 && text[1] == ':' ? text.substr(2) : text;
    for (std::size_t at = 0; at <= rest.size();) {
        std::size_t end = std::min(rest.find('\\', at), rest.size());
        std::string part = rest.substr(at, end - at);
        if (!part.empty() && part != "." && part != ".." && dos_file_name(part).empty()) return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

// Offsets of the name and of the extension after its dot: "c:\sub\a.txt" gives 7 and 9. Without a
// dot the extension offset is the path's length, where its NUL stands.
NameOffsets offsets_of(const std::string& path) {
    std::size_t file = path.find_last_of("\\:");
    file = file == std::string::npos ? 0 : file + 1;
    std::size_t dot = path.find('.', file);
    return {file, dot == std::string::npos ? path.size() : dot + 1};
}

void FileDialog::ok() {
    Window* focus = User::get().focus;
    // Enter in the folder tree opens the folder chosen there, as a double click does.
    if (focus && focus == item(kFolderTree)) return open_tree_item(list_selected(focus));
    Window* name = item(kNameField);
    if (!name) return;
    std::string text = trimmed(name->text);
    std::replace(text.begin(), text.end(), '/', '\\');
    if (!text.empty()) take(text);
}

void FileDialog::take(std::string text) {
    const DWORD flags = ofn_.Flags;
    if (files::has_wildcard(text)) {
        auto [folder, pattern] = split(text);
        // A wildcard may stand in the last part only: "sub\*.c" passes, "s*b\a.c" is refused.
        if (files::has_wildcard(folder)) {
            tell(lowered(text) + "\nThe above file name is invalid.", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The old patterns are kept so that a folder that cannot be entered leaves the filter as
        // it was.
        std::string old = patterns_;
        patterns_ = pattern;
        if (!enter(folder.empty() ? folder_ : folder)) patterns_ = old;
        typed_pattern_ = patterns_;
        show_pattern();
        return;
    }
    if ((flags & OFN_ALLOWMULTISELECT) && text.find(' ') != std::string::npos) {
        std::vector<std::string> names;
        for (std::size_t at = 0; at < text.size();) {
            // Runs of spaces yield no empty names, since a name is added only when end lies past
            // at.
            std::size_t end = std::min(text.find(' ', at), text.size());
            if (end > at) names.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        accept_files(names);
        return;
    }
    DriveMap::Resolved r = DriveMap::get().resolve(text);
    if (r.error == dos_error::invalid_drive) {
        tell("Cannot read drive " + lowered(r.dos.substr(0, 2)) + ".", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Folders are tried before the name checks and the default extension, so that "sub" enters the
    // folder rather than becoming "sub.txt".
    if (!r.error && host_file(r.host).folder) {
        if (enter(r.dos)) show_pattern();
        return;
    }
    if (!(flags & OFN_NOVALIDATE) && !valid_parts(text)) {
        tell(lowered(text) + "\nThe above file name is invalid.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A name without an extension takes the default one.
    if (ofn_.lpstrDefExt && *ofn_.lpstrDefExt && split(text).second.find('.') == std::string::npos) {
        // At most three characters are taken: "report" with "text" becomes "report.tex". The path
        // must then be resolved again, because the checks below are about the completed name.
        text += "." + std::string(ofn_.lpstrDefExt, strnlen(ofn_.lpstrDefExt, 3));
        r = DriveMap::get().resolve(text);
    }
    std::string shown = lowered(r.dos);
    if (r.error == dos_error::path_not_found && (flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST))) {
        tell(shown + "\nPath does not exist.\nPlease verify the correct path was given.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // A path that did not resolve counts as a file that does not exist, so it can still meet the
    // OFN_FILEMUSTEXIST and OFN_CREATEPROMPT checks.
    HostFile file = r.error ? HostFile{} : host_file(r.host);
    if (!file.exists && (flags & OFN_FILEMUSTEXIST)) {
        tell(shown + "\nFile not found.\nPlease verify the correct filename was given.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (file.exists && file.read_only && (flags & OFN_NOREADONLYRETURN)) {
        tell(shown + "\nThis file exists and is read-only.\nUse a different filename.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (file.exists && save_ && (flags & OFN_OVERWRITEPROMPT) &&
        tell(shown + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    if (!file.exists && (flags & OFN_CREATEPROMPT) &&
        tell(shown + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    accept_file(r.dos);
}

// Builds the folder followed by the names, separated by spaces: "c:\docs a.txt b.txt". `names`
// must not be empty, as its front becomes the title. One bad name stops the whole selection before
// the record is touched.
bool FileDialog::accept_files(const std::vector<std::string>& names) {
    std::string result = lowered(folder_);
    for (const std::string& n : names) {
        if (!(ofn_.Flags & OFN_NOVALIDATE) && (n.find_first_of("\\:") != std::string::npos || dos_file_name(n).empty())) {
            tell(lowered(n) + "\nThe above file name is invalid.", MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // A root such as "c:\" is three characters long and already ends in a backslash; a longer
        // folder needs one added.
        DriveMap::Resolved r = DriveMap::get().resolve(folder_ + (folder_.size() > 3 ? "\\" : "") + n);
        if ((ofn_.Flags & OFN_FILEMUSTEXIST) && (r.error || !host_file(r.host).exists)) {
            tell(lowered(r.dos) + "\nFile not found.\nPlease verify the correct filename was given.", MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        result += " " + lowered(n);
    }
    return finish(result, folder_.size() + 1, lowered(names.front()));
}

bool FileDialog::accept_file(const std::string& dos_path) {
    std::string result = lowered(dos_path);
    NameOffsets at = offsets_of(result);
    return finish(result, at.file, result.substr(at.file));
}

// Common end of both accept functions. `offset` is used only for a result with several names; for
// a single path the offsets are worked out from the result itself.
bool FileDialog::finish(const std::string& result, std::size_t offset, const std::string& title) {
    // A buffer too small for the name: FALSE, and the size it needs in its first two bytes.
    if (result.size() + 1 > ofn_.nMaxFile) {
        // The size counts the NUL and goes low byte first: a result of 300 characters needs 301,
        // 0x012D, stored as 0x2D, 0x01.
        std::size_t need = std::min<std::size_t>(result.size() + 1, 0xFFFF);
        if (ofn_.nMaxFile >= 2) {
            ofn_.lpstrFile[0] = char(need & 0xFF);
            ofn_.lpstrFile[1] = char(need >> 8);
        }
        error_ = FNERR_BUFFERTOOSMALL;
        end(IDABORT);
        return false;
    }
    std::memcpy(ofn_.lpstrFile, result.c_str(), result.size() + 1);
    if (ofn_.lpstrFileTitle && ofn_.nMaxFileTitle > 0) {
        std::size_t n = std::min<std::size_t>(title.size(), ofn_.nMaxFileTitle - 1);  // cut to fit, never past
        std::memcpy(ofn_.lpstrFileTitle, title.data(), n);
        ofn_.lpstrFileTitle[n] = '\0';
    }
    const bool several = result.find(' ') != std::string::npos;
    // For "c:\docs a.txt b.txt" the offset is 8, the first name after the folder; there is no
    // single extension, so that field becomes 0.
    NameOffsets at = several ? NameOffsets{offset, offset} : offsets_of(result);
    ofn_.nFileOffset = UINT(std::min<std::size_t>(at.file, 0xFFFF));
    ofn_.nFileExtension = UINT(std::min<std::size_t>(several ? 0 : at.extension, 0xFFFF));
    if (type_ >= 0) ofn_.nFilterIndex = types_[std::size_t(type_)].index;
    // Both flags are results here, so what the program passed in is cleared before they are set
    // anew.
    ofn_.Flags &= ~DWORD(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (Window* box = item(kReadOnly); box && send_message(box, BM_GETCHECK, 0, 0)) ofn_.Flags |= OFN_READONLY;
    if (ofn_.lpstrDefExt && !several) {
        std::string ext = result.substr(std::min(at.extension, result.size()));
        std::string wanted = lowered(std::string(ofn_.lpstrDefExt, strnlen(ofn_.lpstrDefExt, 3)));
        if (ext != wanted) ofn_.Flags |= OFN_EXTENSIONDIFFERENT;
    }
    // A pattern the user typed goes into the custom filter's pattern, where it fits.
    if (!typed_pattern_.empty() && ofn_.lpstrCustomFilter && ofn_.nMaxCustFilter > 0) {
        std::size_t d = strnlen(ofn_.lpstrCustomFilter, ofn_.nMaxCustFilter);
        // Room is needed for the first string, its NUL, the pattern and two closing NULs. With d =
        // 5 and "*.c" that is 11 bytes: the sum is 10, the index of the last NUL, and must be
        // below the size.
        if (d + 1 + typed_pattern_.size() + 1 < ofn_.nMaxCustFilter) {
            std::memcpy(ofn_.lpstrCustomFilter + d + 1, typed_pattern_.c_str(), typed_pattern_.size() + 1);
            ofn_.lpstrCustomFilter[d + 2 + typed_pattern_.size()] = '\0';
        }
    }
    // The hook may still refuse the name: the dialog then stays.
    if (const Messages& m = messages(); m.file_ok && (ofn_.Flags & OFN_ENABLEHOOK) && call_hook(m.file_ok, 0, far_record_->lparam()))
        return false;
    end(IDOK);
    return true;
}

}  // namespace win16::file_dialog
