// A test program for GetOpenFileName with no window of its own. Its command line picks a case:
//   records  records that fail at once (each call must return 0 without a dialog), some at
//            pointers to nothing
//   small    buffers of 24 and 8 characters between guard bytes, for a script to fill
//   options  an initial folder "sub", a caption, the default extension "cpp", OFN_FILEMUSTEXIST
//            and a custom filter
// The exit status is 0 when every check held, else the number of the first that failed.
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <initializer_list>

namespace {

OPENFILENAME base(char* file, DWORD size) {
    OPENFILENAME o;
    std::memset(static_cast<void*>(&o), 0, sizeof o);
    o.lStructSize = 72;
    o.lpstrFilter = "Text (*.txt)\0*.txt\0C and headers (*.c;*.h)\0*.c;*.h\0";
    o.nFilterIndex = 1;
    o.lpstrFile = file;
    o.nMaxFile = size;
    return o;
}

int records() {
    char file[64] = "";
    OPENFILENAME o = base(file, sizeof file);
    int check = 1;
    for (DWORD size : {DWORD(0), DWORD(60), DWORD(76), DWORD(144)}) {  // 72 is right
        o.lStructSize = size;
        if (GetOpenFileName(&o)) return check;
    }
    ++check;
    o = base(nullptr, 64);
    if (GetOpenFileName(&o)) return check;
    ++check;
    o = base(file, 0);
    if (GetOpenFileName(&o)) return check;
    ++check;
    o = base(file, sizeof file);
    o.hwndOwner = HWND(WORD(0x1234));
    if (GetOpenFileName(&o)) return check;
    ++check;
    o = base(file, sizeof file);
    o.Flags = OFN_ENABLEHOOK;
    if (GetOpenFileName(&o)) return check;
    ++check;
    if (GetOpenFileName(nullptr)) return check;
    ++check;
    // Pointers to nothing: the record, and a buffer in it.
    if (GetOpenFileName(reinterpret_cast<OPENFILENAME*>(0x12345678))) return check;
    ++check;
    o = base(reinterpret_cast<char*>(0x12345678), 64);
    if (GetOpenFileName(&o)) return check;
    ++check;
    return file[0] == '\0' ? 0 : check;
}

// Buffers with guard bytes on both sides that a write past either end would change.
struct Guarded {
    char before[8];
    char buffer[24];
    char after[8];
};

bool intact(const Guarded& g) {
    for (int i = 0; i < 8; ++i)
        if (g.before[i] != '#' || g.after[i] != '#') return false;
    return true;
}

int small() {
    Guarded file, title;
    std::memset(&file, '#', sizeof file);
    std::memset(&title, '#', sizeof title);
    file.buffer[0] = title.buffer[0] = '\0';
    OPENFILENAME o = base(file.buffer, 24);
    o.lpstrFileTitle = title.buffer;
    o.nMaxFileTitle = 8;
    BOOL ok = GetOpenFileName(&o);
    if (!intact(file) || !intact(title)) return 1;
    if (!ok) return 2;
    if (std::strlen(file.buffer) > 23 || std::strlen(title.buffer) > 7) return 3;
    return 0;
}

int options() {
    char file[256] = "";
    char custom[64] = "Mine\0*.cpp\0";
    OPENFILENAME o = base(file, sizeof file);
    o.lpstrInitialDir = "sub";
    o.lpstrTitle = "Pick a source";
    o.lpstrDefExt = "cpp";
    o.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    o.lpstrCustomFilter = custom;
    o.nMaxCustFilter = sizeof custom;
    o.nFilterIndex = 0;
    return GetOpenFileName(&o) ? 0 : 1;
}

}  // namespace

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR lpszCmdLine, int) {
    if (std::strcmp(lpszCmdLine, "records") == 0) return records();
    if (std::strcmp(lpszCmdLine, "small") == 0) return small();
    if (std::strcmp(lpszCmdLine, "options") == 0) return options();
    return 99;
}
