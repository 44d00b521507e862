// Parsing `win`'s options.
#include "options.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace win16 {

namespace {

// Every operation of windows.h and commdlg.h that a program can call, and so can be failed.
constexpr std::string_view kOperations[] = {
    "AbortDoc", "BeginPaint", "CallWindowProc", "CreateWindow", "DefWindowProc", "DeleteDC", "DeleteObject",
    "DestroyWindow", "DispatchMessage", "EnableWindow", "EndDoc", "EndPage", "EndPaint", "GetActiveWindow",
    "GetClientRect", "GetDC", "GetFocus", "GetMenu", "GetMessage", "GetOpenFileName", "GetStockObject",
    "GetSystemMetrics", "GetWindowRect", "GetWindowText", "GlobalAlloc", "GlobalFree", "GlobalLock", "GlobalSize",
    "GlobalUnlock", "InvalidateRect", "IsIconic", "IsWindow", "IsWindowEnabled", "IsZoomed", "LoadCursor",
    "LoadIcon", "LoadMenu", "MessageBeep", "MessageBox", "MoveWindow", "PostMessage", "PostQuitMessage", "PrintDlg",
    "RegisterClass", "ReleaseDC", "SelectObject", "SendMessage", "SetBkColor", "SetBkMode", "SetFocus",
    "SetTextColor", "SetWindowText", "ShowWindow", "StartDoc", "StartPage", "TextOut", "TranslateMessage",
    "UnregisterClass", "UpdateWindow", "ValidateRect",
};

bool parse_size(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto num = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    return num(std::string_view(text).substr(0, x), w) && num(std::string_view(text).substr(x + 1), h);
}

}  // namespace

std::optional<SessionOptions> parse_options(const std::vector<std::string>& argv, std::string& error) {
    SessionOptions o;
    std::size_t i = 0;
    auto value = [&](const std::string& name) -> std::optional<std::string> {
        if (i + 1 >= argv.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        return argv[++i];
    };
    for (; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a.empty() || a[0] != '-' || a == "-") break;
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--screen") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (!parse_size(*v, o.screen_width, o.screen_height) || o.screen_width < 320 || o.screen_height < 200 ||
                o.screen_width > 4096 || o.screen_height > 4096) {
                error = "--screen takes WxH between 320x200 and 4096x4096, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--show") {
            auto v = value(a);
            if (!v) return std::nullopt;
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
        } else if (a == "--fail") {
            auto v = value(a);
            if (!v) return std::nullopt;
            if (std::find(std::begin(kOperations), std::end(kOperations), *v) == std::end(kOperations)) {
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
        } else if (a == "--describe") {
            o.describe = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (i >= argv.size()) {
        error = "no program named (usage: win [OPTIONS] PROGRAM [ARGS...])";
        return std::nullopt;
    }
    o.program = argv[i++];
    std::vector<std::string>* args = &o.args;
    for (; i < argv.size(); ++i) {
        if (argv[i] != "+") {
            args->push_back(argv[i]);
            continue;
        }
        if (i + 1 >= argv.size()) {
            error = "'+' must be followed by a program";
            return std::nullopt;
        }
        o.more.push_back({argv[++i], {}});
        args = &o.more.back().args;
    }
    return o;
}

std::string encode_options(const std::vector<std::string>& argv) {
    std::string out;
    for (const std::string& a : argv) {
        out += a;
        out += '\x1f';
    }
    return out;
}

std::vector<std::string> decode_options(const std::string& encoded) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : encoded) {
        if (c == '\x1f') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

}  // namespace win16
