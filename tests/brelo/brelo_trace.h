// brelo in scripted sessions of `win`: runs it in a folder of fixture files and reads back what
// the tests ask of the trace (the Open dialog's records, the paint lines) and of the snapshots.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drivers/display/framebuffer.h"

namespace brelo_test {

struct Session {
    std::string trace;
    std::string err;
    int status = -1;  // the exit status, or -1 when `win` did not exit normally
};

// `win OPTIONS --script SCRIPT PROGRAM ARGS` with `folder` as its working directory.
Session run_script(const std::filesystem::path& folder, const std::filesystem::path& script,
               const std::vector<std::string>& options = {}, const std::string& program = "brelo",
               const std::vector<std::string>& args = {});
Session run_win(const std::filesystem::path& folder, const std::vector<std::string>& args);

// One GetOpenFileName call: the record as passed, the result, and the record as filled.
struct OpenCall {
    std::string passed;
    std::string result;
    std::string filled;
};
std::vector<OpenCall> open_calls(const std::string& trace);

// A field of a traced record ("{a=1, b="x"}"), as it is written there; nullopt when absent.
std::optional<std::string> field(const std::string& record, const std::string& name);
// The bytes of a C string literal of the trace.
std::string unquote(const std::string& literal);

// "TextOut(HDC, X, Y, TEXT, N)" calls, without the device context.
struct TextLine {
    int x, y;
    std::string text;  // as the trace shows it, quoted
    int count;
    bool operator==(const TextLine&) const = default;
};
std::vector<TextLine> text_lines(const std::string& trace);
// How many lines of the trace hold `what`.
int count_lines(const std::string& trace, const std::string& what);

win16::Framebuffer snapshot(const std::filesystem::path& png);
// Pixels of `color` in the box [left, right) x [top, bottom).
int count_color(const win16::Framebuffer& fb, int left, int top, int right, int bottom, win16::Color color);

}  // namespace brelo_test
