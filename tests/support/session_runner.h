// Test support for scripted sessions: runs `win` (or a program itself) as a child process in a
// scratch folder with a script given as text, captures the trace, standard error and the exit
// status under a timeout, and offers a parsed view of the trace and pixel probes on snapshots.
//
// Typical use:
//
//   using namespace win16::test;
//   SessionResult r = run_session({.program = "general", .script = "click right 100 100\nclose\n"});
//   ASSERT_EQ(r.status, 0) << r.err;
//   const TraceView& t = r.trace;
//   EXPECT_TRUE(t.in_order({"# click right", "WM_RBUTTONDOWN", "InvalidateRect(0x"}));
//   std::size_t size = t.first_wndproc("WM_SIZE");       // index of the first WM_SIZE call
//   Snapshot shot = r.snapshot("after.png");             // a file the script's `snapshot` wrote
//
// The build's bin folder (where `win` and the programs land) comes from the compile definition
// WIN16_BIN_DIR, which the library passes on to every test that links it.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drivers/display/framebuffer.h"

namespace win16::test {

// The folder that holds `win` and the programs, and a program's path in it.
std::string bin_dir();
std::string program_path(const std::string& name);
// Whether a program of that name has been built (tests of programs not yet there skip).
bool program_built(const std::string& name);

// A fresh folder under the system's temporary folder, removed with everything in it when the
// last owner lets go (kept when the environment variable WIN16_KEEP_SCRATCH is set, for a look).
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void write(const std::string& name, const std::string& contents) const;
    // The file's bytes; nullopt when it cannot be read.
    std::optional<std::string> read(const std::string& name) const;

private:
    std::string path_;
};

// One line of the trace, split into its parts.
struct TraceLine {
    enum class Kind {
        Call,   // NAME(ARGS) or NAME(ARGS) = RESULT: a call with nothing traced inside it
        Open,   // NAME(ARGS) {: a call with traced calls inside it, closed by a Close line
        Close,  // } or } = RESULT
        Note,   // # ...: a line of the session's own (a script command, the end)
        Other,  // anything else (should not occur)
    };
    Kind kind = Kind::Other;
    int indent = 0;                 // the spaces before the text
    int depth = 0;                  // indentation / 2
    std::string text;               // the line without its indentation
    std::string name;               // Call, Open: e.g. "WNDPROC", "GetMessage"
    std::vector<std::string> args;  // Call, Open: each argument as written, split at top-level commas
    std::string arg_text;           // Call, Open: the arguments as written between the parentheses
    std::string result;             // Call, Close: what follows " = " (e.g. "1, {hwnd=...}"), else empty
    bool has_result = false;        // Call, Close: whether there is " = ..."

    // The result's first part: "1" of "1, {...}", or the whole result.
    std::string value() const;
    // The record that a call filled, after the value: "{...}" of "1, {...}" or of a void "= {...}".
    std::string filled() const;
};

// A record as the trace writes it, "{a=1, b={x=2, y=3}, c="text"}": field name -> value as written.
// Nested records stay text; pass them to record_fields again. Not a record: an empty map.
std::map<std::string, std::string> record_fields(std::string_view record);

// A C string literal as the trace writes it (with its quotes), decoded to its bytes.
std::optional<std::string> decode_literal(std::string_view literal);

// What a trace line must match: a substring (the default) or an ECMAScript regular expression.
struct LineMatch {
    LineMatch(const char* s) : text(s) {}
    LineMatch(std::string s) : text(std::move(s)) {}
    static LineMatch regex(std::string pattern) {
        LineMatch m(std::move(pattern));
        m.is_regex = true;
        return m;
    }
    bool matches(const std::string& line) const;
    std::string text;
    bool is_regex = false;
};

inline constexpr std::size_t npos = static_cast<std::size_t>(-1);

// The trace of a session as lines, with the searches that the assertions need.
class TraceView {
public:
    TraceView() = default;
    explicit TraceView(std::string_view text);

    std::size_t size() const { return lines_.size(); }
    const TraceLine& operator[](std::size_t i) const { return lines_[i]; }
    const std::vector<TraceLine>& lines() const { return lines_; }

    // The first line at or after `from` (and before `to`) whose text (without indentation) matches.
    std::size_t find(const LineMatch& m, std::size_t from = 0, std::size_t to = npos) const;
    std::size_t count(const LineMatch& m, std::size_t from = 0, std::size_t to = npos) const;
    // Every match, in order, one after the other (each after the line of the one before). On
    // failure the message names the first pattern not found and shows the lines around the search.
    ::testing::AssertionResult in_order(const std::vector<LineMatch>& ms, std::size_t from = 0,
                                        std::size_t to = npos) const;

    // Calls (Call or Open lines) of a name, e.g. "TextOut", at or after `from`.
    std::vector<std::size_t> calls(const std::string& name, std::size_t from = 0, std::size_t to = npos) const;
    // Calls of the window procedure (exported as WNDPROC) with a message, e.g. "WM_SIZE".
    std::vector<std::size_t> wndproc(const std::string& message, std::size_t from = 0, std::size_t to = npos) const;
    std::size_t first_wndproc(const std::string& message, std::size_t from = 0, std::size_t to = npos) const;

    // For an Open line, the index of its Close line; for a Call line, the line itself.
    std::size_t end_of(std::size_t i) const;
    // The result of the call at line i: its own for a Call line, its Close line's for an Open line.
    const TraceLine& result_line(std::size_t i) const { return lines_[end_of(i)]; }
    // The call that line i is nested in (npos at the top level).
    std::size_t parent_of(std::size_t i) const;
    // The line of a script command's note, "# COMMAND", at or after `from`.
    std::size_t command(const std::string& command, std::size_t from = 0) const;

    // Lines [from, to) as text, indented as written, for failure messages.
    std::string excerpt(std::size_t from, std::size_t to) const;

private:
    std::vector<TraceLine> lines_;
};

// How wide and tall the system font draws a text, in pixels.
int system_text_width(std::string_view text);
int system_text_height();

// A snapshot read back from its PNG, with pixel probes in screen coordinates.
class Snapshot {
public:
    // Throws std::runtime_error when the file cannot be read as a PNG.
    static Snapshot load(const std::string& path);

    int width() const { return fb_.width(); }
    int height() const { return fb_.height(); }
    Color at(int x, int y) const { return fb_.pixel(x, y); }
    const Framebuffer& pixels() const { return fb_; }

    // How many pixels of the box (clipped to the image) have the colour; whether all of them do.
    long count(const Box& box, Color c) const;
    bool all(const Box& box, Color c) const;
    // The smallest box holding every pixel of the colour inside `area`; an empty Box when none.
    Box bounds_of(Color c, const Box& area) const;
    // Whether the box holds exactly the same pixels as the same box of another snapshot.
    bool same_pixels(const Snapshot& other, const Box& box) const;
    // The smallest box holding every pixel that differs from another snapshot of the same size
    // (an empty Box when none does; the whole image when the sizes differ).
    Box diff_bounds(const Snapshot& other) const;

    // Whether the system font draws `text` in `fg` with the top left of its first cell at (x, y).
    // With `bg`, every pixel of the text's cells is compared (an opaque TextOut); without it, only
    // the ink: the glyphs' pixels must be `fg` and the rest of the cells anything but `fg` (text
    // over a pattern, or with a focus rectangle through its cells).
    bool text_at(int x, int y, std::string_view text, Color fg, std::optional<Color> bg) const;
    // Where inside `area` that text is drawn (the top left of its first cell), if anywhere.
    std::optional<std::pair<int, int>> find_text(std::string_view text, Color fg, std::optional<Color> bg,
                                                 const Box& area) const;
    // Shown in failure messages: the colours in a box, as rows of palette letters.
    std::string dump(const Box& box) const;

private:
    explicit Snapshot(Framebuffer fb) : fb_(std::move(fb)) {}
    Framebuffer fb_;
};

// What to run. With `script`, `win` runs `program` with the options, "--script FILE" (the script
// written into the scratch folder as script_name) and the arguments; with `script_file` instead,
// FILE is that file, left where it is (so the folder holds only what the session writes);
// without either, `win` runs `program` after the options (e.g. {"--describe"}). `program` is a
// name `win` finds beside it or a path. `direct` runs the program's executable itself, outside a
// session. The child runs in the scratch folder, so snapshots land there: a fresh one, or
// `folder` when the test has laid out files in it first.
struct SessionRequest {
    std::string program = "general";
    std::vector<std::string> options;   // before the program, e.g. {"--screen", "800x600"}
    std::vector<std::string> args;      // after the program
    std::optional<std::string> script;  // the script's text
    std::string script_name = "session.script";
    std::optional<std::string> script_file;  // a script file's path, absolute or from the folder
    std::string input;                  // standard input
    bool direct = false;
    std::chrono::milliseconds timeout{60000};
    std::shared_ptr<ScratchFolder> folder;  // where to run; a fresh folder when null
};

struct SessionResult {
    int status = -1;         // the exit status; 128 + the signal's number when killed by one
    int signal = 0;          // the signal that killed it, 0 when it exited
    bool timed_out = false;  // killed at the timeout (signal is then SIGKILL)
    std::string out;         // standard output: the trace
    std::string err;         // standard error
    TraceView trace;         // `out` as lines
    std::shared_ptr<ScratchFolder> folder;

    // A snapshot that the session wrote into its folder (name as in the script).
    Snapshot snapshot(const std::string& name) const;
    std::optional<std::string> file(const std::string& name) const { return folder->read(name); }
};

SessionResult run_session(const SessionRequest& request);

// The files of folder `dir` copied into a fresh scratch folder and built there by wincc with
// `args` (a build that fails is a test failure); the folder to run the program in.
std::shared_ptr<ScratchFolder> built_with_wincc(const std::string& dir, const std::vector<std::string>& args);

}  // namespace win16::test
