// Parsing `win`'s options.
#include "options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <span>
#include <string_view>

namespace win16 {

namespace {

// Every operation of windows.h and commdlg.h that a program can call, and so can be failed.
constexpr std::string_view kOperations[] = {
    "AbortDoc", "BeginPaint", "CallWindowProc", "CreateWindow", "DefWindowProc", "DeleteDC", "DeleteObject",
    "DestroyWindow", "DispatchMessage", "EnableWindow", "EndDoc", "EndPage", "EndPaint", "FindResource", "FreeResource", "GetActiveWindow",
    "GetClientRect", "GetDC", "GetFocus", "GetMenu", "GetMessage", "GetOpenFileName", "GetStockObject",
    "GetSystemMetrics", "GetWindowRect", "GetWindowText", "GlobalAlloc", "GlobalFree", "GlobalLock", "GlobalSize",
    "GlobalUnlock", "InvalidateRect", "IsIconic", "IsWindow", "IsWindowEnabled", "IsZoomed", "LoadCursor",
    "LoadIcon", "LoadMenu", "LoadResource", "LoadString", "LockResource", "MakeProcInstance", "MessageBeep", "MessageBox", "MoveWindow", "PostMessage", "PostQuitMessage", "PrintDlg",
    "RegisterClass", "ReleaseDC", "SelectObject", "SendMessage", "SetBkColor", "SetBkMode", "SetFocus",
    "SetTextColor", "SetWindowText", "ShowWindow", "SizeofResource", "StartDoc", "StartPage", "TextOut", "TranslateMessage",
    "UnregisterClass", "UpdateWindow", "ValidateRect", "lstrcat", "lstrcpy", "lstrcpyn", "wsprintf", "wvsprintf",
};
// KERNEL's files, settings, modules and memory.
constexpr std::string_view kKernelOperations[] = {
    "GetFreeSpace", "GetModuleFileName", "GetModuleHandle", "GetModuleUsage", "GlobalCompact", "GlobalHandle",
    "GlobalReAlloc", "LocalAlloc", "LocalFree", "LocalLock", "LocalReAlloc", "GetProfileString",
    "GetPrivateProfileString", "WriteProfileString", "WritePrivateProfileString",
};
// Timers, the message queue, the mouse and the places of windows.
constexpr std::string_view kInputOperations[] = {
    "SetTimer", "KillTimer", "PeekMessage", "PostAppMessage", "RegisterWindowMessage",
    "SetCapture", "SetCursor", "SetWindowPos", "SetParent", "EnumWindows", "EnumChildWindows", "SetActiveWindow",
    "CloseWindow", "OpenIcon",
};

// COMMDLG's file dialogs.
constexpr std::string_view kFileDialogOperations[] = {"GetSaveFileName", "GetFileTitle"};

// Text, the keyboard and the caret.
// COMMDLG's Color, Find and Replace dialogs.
constexpr std::string_view kColorFindOperations[] = {"ChooseColor", "FindText", "ReplaceText"};
// Names from the text and caret calls that `--fail` accepts; `is_operation` searches this table
// along with the others.
constexpr std::string_view kTextOperations[] = {"CreateCaret", "DrawText", "ExtTextOut", "TabbedTextOut"};
// USER's clipboard.
constexpr std::string_view kClipboardOperations[] = {
    "CloseClipboard", "EmptyClipboard", "GetClipboardData", "OpenClipboard", "RegisterClipboardFormat", "SetClipboardData",
};
// USER's lists of files and folders in dialogs.
constexpr std::string_view kDirListOperations[] = {
    "DlgDirList", "DlgDirListComboBox", "DlgDirSelect", "DlgDirSelectComboBox", "DlgDirSelectComboBoxEx", "DlgDirSelectEx",
};

// GDI's drawing: objects, figures, bitmaps, contexts and regions.
constexpr std::string_view kGdiOperations[] = {
    "Arc", "BitBlt", "Chord", "CombineRgn", "CreateBitmap", "CreateBitmapIndirect", "CreateBrushIndirect",
    "CreateCompatibleBitmap", "CreateCompatibleDC", "CreateDC", "CreateHatchBrush", "CreateIC", "CreatePatternBrush",
    "CreatePen", "CreatePenIndirect", "CreateRectRgn", "CreateRectRgnIndirect", "CreateSolidBrush", "Ellipse",
    "ExtFloodFill", "FillRect", "FloodFill", "FrameRect", "GetObject", "GetPixel", "LineTo", "PatBlt", "Pie",
    "PolyPolygon", "Polygon", "Polyline", "Rectangle", "RestoreDC", "RoundRect", "SaveDC", "SelectClipRgn",
    "SetMapMode", "SetPixel", "StretchBlt",
};
// GDI's fonts and the Font dialog.
constexpr std::string_view kFontOperations[] = {"ChooseFont", "CreateFont", "CreateFontIndirect", "EnumFontFamilies", "EnumFonts"};
// A program's resources beyond FindResource's family, and its menus' pictures.
constexpr std::string_view kResourceOperations[] = {"AccessResource", "LoadBitmap", "SetMenuItemBitmaps"};
// USER's scroll bars.
constexpr std::string_view kScrollOperations[] = {
    "EnableScrollBar", "GetScrollPos", "GetScrollRange", "ScrollDC", "ScrollWindow", "SetScrollPos", "SetScrollRange", "ShowScrollBar",
};

// Tells whether `--fail` may name this operation, by a linear search of each table in turn. The
// match is exact and case-sensitive: "GetDC" is found, "getdc" and "GetDC,GetMenu" are not. A new
// table has to be added to the list in the loop as well, or the names in it are refused as
// unknown.
bool is_operation(std::string_view name) {
    // Arrays of different lengths are different types, so each is wrapped in a span to give the
    // braced list one element type to loop over.
    for (const auto& names : {std::span<const std::string_view>(kOperations), std::span<const std::string_view>(kKernelOperations),
                              std::span<const std::string_view>(kTextOperations),
                              std::span<const std::string_view>(kClipboardOperations),
                              std::span<const std::string_view>(kInputOperations),
                              std::span<const std::string_view>(kDirListOperations),
                              std::span<const std::string_view>(kFileDialogOperations),
                              std::span<const std::string_view>(kGdiOperations),
                              std::span<const std::string_view>(kScrollOperations),
                              std::span<const std::string_view>(kColorFindOperations),
                              std::span<const std::string_view>(kFontOperations),
                              std::span<const std::string_view>(kResourceOperations)})
        if (std::find(names.begin(), names.end(), name) != names.end()) return true;
    return false;
}

// Splits the text at its first 'x' and reads a decimal number on either side: "640x480" gives w =
// 640 and h = 480. Only the form is checked here; "-5x0" parses, and the caller's range test turns
// it down. On false, w or h may already have been overwritten, so the caller must not use them.
bool parse_size(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    // from_chars skips no spaces and takes no plus sign, and it reports a number too big for an
    // int through ec. It also stops quietly at the first character that is not a digit, hence the
    // test that it reached the end: in "640x480x2" the second part is "480x2", which stops at the
    // 'x' and fails.
    auto num = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    return num(std::string_view(text).substr(0, x), w) && num(std::string_view(text).substr(x + 1), h);
}

}  // namespace

// Works in two passes over one index: options up to the first argument that is not one, then the
// program, its arguments and any further programs after "+". `argv` starts at the first argument
// after the command's own name, since index 0 is read as an option. `error` is written only when
// the result is nullopt. An option given twice keeps its last value, except those that fill a list
// (`--fail`, `--drive`, `--trace-only`, `--trace-omit`), which add to it.
std::optional<SessionOptions> parse_options(const std::vector<std::string>& argv, std::string& error) {
    SessionOptions o;
    std::size_t i = 0;
    // Takes the argument after the option and moves `i` onto it, so the loop's own ++i then steps
    // past both. The next argument is taken whatever it looks like: `--script -` yields "-", and
    // `--trace --help` yields a file named "--help".
    auto value = [&](const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= argv.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        return argv[++i];
    };
    for (; i < argv.size(); ++i) {
        // A reference into `argv`, not to position `i`, so `a` still names the option after
        // `value` has moved `i` on.
        const std::string& a = argv[i];
        // A lone "-" or an empty argument ends the options and is taken as the program's name.
        if (a.empty() || a[0] != '-' || a == "-") break;
        // "--" is itself skipped, so that a program whose name begins with '-' can follow it.
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--screen") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // The form is tested first, so the limits are compared only with numbers that were
            // really read. Both limits are included: 320x200 and 4096x4096 pass, 319x200 does not.
            if (!parse_size(*v, o.screen_width, o.screen_height) || o.screen_width < 320 || o.screen_height < 200 ||
                o.screen_width > 4096 || o.screen_height > 4096) {
                error = "--screen takes WxH between 320x200 and 4096x4096, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--show") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // The numbers are windows.h's SW_SHOWNORMAL, SW_SHOWMINIMIZED and SW_SHOWMAXIMIZED.
            if (*v == "normal") o.show = 1;
            else if (*v == "minimized") o.show = 2;
            else if (*v == "maximized") o.show = 3;
            else {
                error = "--show takes normal, minimized or maximized, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--script") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.script = *v;
        } else if (a == "--trace") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.trace = *v;
        } else if (a == "--trace-decode") {
            o.trace_decode = true;
        } else if (a == "--trace-only" || a == "--trace-omit") {
            // The terms are stored as typed, commas included; they are neither split nor checked
            // here.
            auto v = value(a);
            if (!v) return std::nullopt;
            (a == "--trace-only" ? o.trace_only : o.trace_omit).push_back(*v);
        } else if (a == "--trace-html") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.trace_html = *v;
        } else if (a == "--fail") {
            auto v = value(a);
            if (!v) return std::nullopt;
            // A misspelt name is refused at once, rather than leaving a session in which nothing
            // fails.
            if (!is_operation(*v)) {
                error = "--fail: no operation is named '" + *v + "'";
                return std::nullopt;
            }
            o.fail.push_back(*v);
        } else if (a == "--spool") {
            auto v = value(a);
            if (!v) return std::nullopt;
            o.spool = *v;
        } else if (a == "--printer") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (*v != "none") {
                error = "--printer takes only 'none'";
                return std::nullopt;
            }
            o.no_printer = true;
        } else if (a == "--drive") {
            auto v = value(a);
            if (!v) return std::nullopt;
            std::error_code ec;
            // The cast matters because toupper is undefined for negative values, which a plain
            // char holding a byte above 0x7F can be. An empty value gives 0, which the letter test
            // below refuses.
            char letter = v->empty() ? 0 : char(std::toupper(static_cast<unsigned char>((*v)[0])));
            // The shortest value accepted has three characters: letter, '=' and one character of
            // folder. Testing the size first keeps the read of (*v)[1] inside the string. "d=/tmp"
            // becomes drive 'D' with the folder "/tmp".
            if (v->size() < 3 || (*v)[1] != '=' || letter < 'A' || letter > 'Z') {
                error = "--drive takes LETTER=FOLDER, not '" + *v + "'";
                return std::nullopt;
            }
            // With an error_code the call does not throw: a path that is missing or cannot be
            // examined simply counts as not a folder. A relative folder is looked up from the
            // current directory of the process that is parsing.
            if (!std::filesystem::is_directory(v->substr(2), ec)) {
                error = "--drive " + std::string(1, letter) + ": '" + v->substr(2) + "' is not a folder";
                return std::nullopt;
            }
            o.drives.push_back({letter, v->substr(2)});
        } else if (a == "--describe") {
            o.describe = true;
        } else if (a == "--help") {
            // Returns at once, so `--help` needs no program and whatever follows it goes
            // unchecked; a bad option before it has already failed.
            o.help = true;
            return o;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Reached with nothing left when the arguments were empty, were all options, or ended in "--".
    if (i >= argv.size()) {
        error = "no program named (usage: win [OPTIONS] PROGRAM [ARGS...])";
        return std::nullopt;
    }
    // From here on a leading '-' means nothing special: every argument but "+" belongs to the
    // program before it.
    o.program = argv[i++];
    // Points at the list of the program now being read: first the main program's, then that of the
    // latest entry in `more`. For `a x + b y`, x goes to o.args and y to o.more[0].args.
    std::vector<std::string>* args = &o.args;
    for (; i < argv.size(); ++i) {
        if (argv[i] != "+") {
            args->push_back(argv[i]);
            continue;
        }
        // Only a "+" in last place is refused. The argument after a "+" is taken as a name unseen,
        // so in `a + + b` the second program is called "+" and b is its argument.
        if (i + 1 >= argv.size()) {
            error = "'+' must be followed by a program";
            return std::nullopt;
        }
        o.more.push_back({argv[++i], {}});
        // Set again after each push_back, which may move the entries of `more` and leave a pointer
        // to an older one dangling.
        args = &o.more.back().args;
    }
    return o;
}

// The defaults and limits quoted here are plain text, repeated from SessionOptions and
// parse_options, so a change there has to be made here too. The `extern` declaration in the header
// gives this constant external linkage; a const at namespace scope would otherwise be private to
// its file.
const char* const kUsage =
    "usage: win [OPTIONS] PROGRAM [ARGS...] [+ PROGRAM [ARGS...]]...\n"
    "Runs Windows programs in a session: from a script, or in a window on the desktop.\n"
    "PROGRAM is a path, or a name found beside win (general, sulvo, brelo).\n"
    "\n"
    "  --script FILE        run the session from a script (-: standard input); trace to standard output\n"
    "  --trace FILE         write the trace to FILE instead (-: standard output)\n"
    "  --trace-decode       after each message's call, its parameters by name as a comment\n"
    "  --trace-only TERMS   trace only what the terms choose: wndproc, api, WM_NAME, window:HWND,\n"
    "                       instance:HINSTANCE, program:NAME (comma-separated, repeatable)\n"
    "  --trace-omit TERMS   leave out what the terms choose (the same terms)\n"
    "  --trace-html FILE    also write the session as one HTML page to explore in a browser\n"
    "  --screen WxH         the screen's size, default 640x480 (320x200 to 4096x4096)\n"
    "  --show STATE         normal, minimized or maximized: the show state given to WinMain\n"
    "  --fail OPERATION     the operation returns its failure result (repeatable)\n"
    "  --drive L=FOLDER     the program sees FOLDER as drive L: (repeatable; C: is the current folder)\n"
    "  --describe           print the module settings and resources the program carries\n"
    "  --spool DIR          where the printer writes its PDF files (default: the current folder)\n"
    "  --printer none       a session with no printer installed\n"
    "  --help               print this and exit\n"
    "\n"
    "Exit status: the program's own (what WinMain returned); 2 for win's own errors (a bad\n"
    "option, a script error, a program not found or not a Windows program, a trace that cannot\n"
    "be written); 3 when the script ends while the program still runs.\n";

// The arguments "ab" and "" become "2:ab0:". Lengths count bytes, not characters, and an empty
// list becomes an empty string, which decode_options turns back into an empty list.
std::string encode_options(const std::vector<std::string>& argv) {
    std::string out;
    for (const std::string& a : argv) {
        out += std::to_string(a.size());
        out += ':';
        out += a;
    }
    return out;
}

// Cuts one argument off the front of the view per turn until nothing is left. "2:ab0:" gives "ab",
// then "0:" gives an empty argument. A fault anywhere discards the arguments already read, so the
// caller gets the full list or nullopt.
std::optional<std::vector<std::string>> decode_options(std::string_view encoded) {
    std::vector<std::string> out;
    while (!encoded.empty()) {
        std::size_t size = 0;
        auto [end, ec] = std::from_chars(encoded.data(), encoded.data() + encoded.size(), size);
        const std::size_t digits = std::size_t(end - encoded.data());
        // The order of the tests counts: digits == encoded.size() means the text ended without a
        // ':', and must be ruled out before *end is read. It also keeps the subtraction from
        // wrapping below zero. Comparing `size` with the bytes that remain, instead of adding to
        // it, means a huge length cannot overflow: "9:ab" has 4 - 1 - 1 = 2 bytes left and is
        // refused.
        if (ec != std::errc() || digits == 0 || digits == encoded.size() || *end != ':' ||
            size > encoded.size() - digits - 1)
            return std::nullopt;
        out.emplace_back(encoded.substr(digits + 1, size));
        encoded.remove_prefix(digits + 1 + size);
    }
    return out;
}

}  // namespace win16
