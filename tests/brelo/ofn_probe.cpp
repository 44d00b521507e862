// A test program for GetOpenFileName with no window of its own. Its command line picks a case:
//   records  records that fail at once (each call must return 0 without a dialog), some at
//            pointers to nothing
//   small    buffers of 24 and 8 characters between guard bytes, for a script to fill
//   options  an initial folder "sub", a caption, the default extension "cpp", OFN_FILEMUSTEXIST
//            and a custom filter
//   save     Save As with OFN_OVERWRITEPROMPT, OFN_NOCHANGEDIR and the default extension "txt"
//   multi    the Open dialog with OFN_ALLOWMULTISELECT and OFN_FILEMUSTEXIST
//   hook     a hook that checks its WM_INITDIALOG and refuses the first name it is told of
//   template the program's own template PickFile (its line 999 there for the hook to find),
//            with the hook
//   title    GetFileTitle's answers
// The exit status is 0 when every check held, else the number of the first that failed.
#include <windows.h>
#include <commdlg.h>

#include <cstring>
#include <initializer_list>

// The hook's record and what it saw.
static OPENFILENAME hooked;
static int told = 0;
static int init_seen = 0;
static int own_line = 0;

UINT FAR PASCAL _export OfnHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    (void)wParam;
    if (msg == WM_INITDIALOG) {
        init_seen = lParam == (LPARAM)&hooked ? 1 : -1;
        own_line = GetDlgItem(hwnd, 999) != NULL;
        return TRUE;
    }
    if (msg == RegisterWindowMessage(FILEOKSTRING)) return ++told == 1;  /* the first name is refused */
    return FALSE;
}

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
        if (GetOpenFileName(&o) || CommDlgExtendedError() != CDERR_STRUCTSIZE) return check;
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
    if (GetOpenFileName(&o) || CommDlgExtendedError() != CDERR_NOHOOK) return check;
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

// The first path is too long for 24 characters: FALSE, with the size it needs (34) in the first
// two bytes. The second fits, and its title is cut to the 8 characters of its buffer.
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
    if (ok || file.buffer[0] != 34 || file.buffer[1] != 0 || CommDlgExtendedError() != FNERR_BUFFERTOOSMALL) return 2;
    file.buffer[0] = '\0';
    ok = GetOpenFileName(&o);
    if (!intact(file) || !intact(title)) return 3;
    if (!ok || std::strcmp(file.buffer, "c:\\abcdefgh.txt") != 0 || std::strcmp(title.buffer, "abcdefg") != 0) return 4;
    if (CommDlgExtendedError() != 0) return 5;
    return 0;
}

int save() {
    char file[128] = "";
    OPENFILENAME o = base(file, sizeof file);
    o.lpstrFilter = "Text (*.txt)\0*.txt\0";
    o.lpstrDefExt = "txt";
    o.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    return GetSaveFileName(&o) ? 0 : 1;
}

int multi() {
    char file[128] = "";
    OPENFILENAME o = base(file, sizeof file);
    o.lpstrFilter = "Sources (*.cpp)\0*.cpp\0";
    o.Flags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
    return GetOpenFileName(&o) ? 0 : 1;
}

int hook() {
    char file[128] = "";
    hooked = base(file, sizeof file);
    hooked.Flags = OFN_ENABLEHOOK;
    hooked.lpfnHook = (LPOFNHOOKPROC)OfnHook;
    hooked.lCustData = 0x1234;
    if (!GetOpenFileName(&hooked)) return 1;
    if (init_seen != 1) return 2;
    return told == 2 ? 0 : 3;
}

int own_template(HINSTANCE instance) {
    char file[128] = "";
    hooked = base(file, sizeof file);
    hooked.hInstance = instance;
    hooked.lpTemplateName = "PickFile";
    hooked.Flags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
    hooked.lpfnHook = (LPOFNHOOKPROC)OfnHook;
    if (!GetOpenFileName(&hooked)) return 1;
    if (init_seen != 1 || !own_line) return 2;
    /* A template that is not there fails, and says why. */
    hooked.lpTemplateName = "NoSuchDialog";
    if (GetOpenFileName(&hooked) || CommDlgExtendedError() != CDERR_FINDRESFAILURE) return 3;
    return 0;
}

int title() {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    if (GetFileTitle("c:\\sub\\a.cpp", buffer, 13) != 0 || std::strcmp(buffer, "a.cpp") != 0) return 1;
    if (GetFileTitle("a.cpp", buffer, 3) != 6) return 2;        /* too small: the size it needs */
    if (GetFileTitle("c:\\sub\\", buffer, 13) >= 0) return 3;  /* a folder */
    if (GetFileTitle("*.cpp", buffer, 13) >= 0) return 4;        /* a pattern */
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

int PASCAL WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpszCmdLine, int) {
    if (std::strcmp(lpszCmdLine, "records") == 0) return records();
    if (std::strcmp(lpszCmdLine, "small") == 0) return small();
    if (std::strcmp(lpszCmdLine, "options") == 0) return options();
    if (std::strcmp(lpszCmdLine, "save") == 0) return save();
    if (std::strcmp(lpszCmdLine, "multi") == 0) return multi();
    if (std::strcmp(lpszCmdLine, "hook") == 0) return hook();
    if (std::strcmp(lpszCmdLine, "title") == 0) return title();
    if (std::strcmp(lpszCmdLine, "template") == 0) return own_template(hInstance);
    return 99;
}
