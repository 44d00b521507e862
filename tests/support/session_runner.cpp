// Scripted sessions for tests: the child process with its pipes and timeout, the trace parser,
// and the snapshot probes.
#include "session_runner.h"

#include "drivers/display/font.h"
#include "drivers/display/png_file.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef WIN16_BIN_DIR
#error "WIN16_BIN_DIR must name the build's bin folder"
#endif

namespace fs = std::filesystem;

namespace win16::test {

// Runs a program with its input and output on pipes and under a deadline, then offers what it left
// behind for checking. run_session prepares a scratch folder and the argument list, forks, moves
// data through the pipes until both outputs end, reaps the child and builds a TraceView from its
// standard output. The view is a flat list of parsed lines, and its queries pass line indexes to
// one another, with npos for "not found". Snapshots are loaded from the session's folder, which
// the result shares ownership of, and are checked by pixel or by comparing against text drawn with
// the system font.
std::string bin_dir() { return WIN16_BIN_DIR; }

std::string program_path(const std::string& name) { return bin_dir() + "/" + name; }

bool program_built(const std::string& name) { return ::access(program_path(name).c_str(), X_OK) == 0; }

// ---------------------------------------------------------------------------------------------
// Scratch folders

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer, and `templ` holds the
    // real name afterwards.
    std::string templ = (fs::temp_directory_path() / "win16-session-XXXXXX").string();
    if (::mkdtemp(templ.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

ScratchFolder::~ScratchFolder() {
    // The variable only has to be set; its value does not matter.
    if (std::getenv("WIN16_KEEP_SCRATCH")) return;
    // The overload with an error code does not report failures by throwing, which a destructor
    // must not do.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void ScratchFolder::write(const std::string& name, const std::string& contents) const {
    // The name may include subfolders, which are made as needed.
    fs::path p = fs::path(path_) / name;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << contents;
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::optional<std::string> ScratchFolder::read(const std::string& name) const {
    std::ifstream in(fs::path(path_) / name, std::ios::binary);
    // A file that cannot be opened gives nullopt, which a test can tell from the empty string of
    // an empty file.
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// Parsing the trace

namespace {

// Walks text from `from`, skipping string literals, and calls visit(i, depth) for each character
// outside them, with the bracket depth after it (parentheses and braces); stops when visit says so.
template <class Visit>
void walk_outside_strings(std::string_view text, std::size_t from, Visit visit) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = from; i < text.size(); ++i) {
        char c = text[i];
        if (in_string) {
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        else if (c == '(' || c == '{') ++depth;
        else if (c == ')' || c == '}') --depth;
        else if (!visit(i, depth)) return;
        // A closing bracket is visited after the count has dropped, so the one that ends the
        // outermost level is seen at depth 0. Opening brackets and quotes change the state without
        // a visit. For "(a)" the visits are 'a' at depth 1 and ')' at depth 0.
        if ((c == ')' || c == '}') && !visit(i, depth)) return;
    }
}

// Splits at `sep` outside parentheses, braces and string literals; parts are trimmed.
std::vector<std::string> split_top_level(std::string_view text, char sep) {
    // For `0x0F34, {a=1, b=2}, "x, y"` the result has three parts, since the commas in the record
    // are at depth 1 and the one in the string is not visited.
    std::vector<std::string> parts;
    std::size_t start = 0;
    auto push = [&](std::size_t end) {
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        parts.emplace_back(part);
    };
    walk_outside_strings(text, 0, [&](std::size_t i, int depth) {
        if (text[i] == sep && depth == 0) {
            push(i);
            start = i + 1;
        }
        return true;
    });
    // Empty text gives no parts, so a call without arguments has an empty list, while "a," gives
    // "a" and an empty part.
    if (!text.empty()) push(text.size());
    return parts;
}

// The index of the bracket that closes the one at `open`, skipping string literals; npos if none.
std::size_t matching_close(std::string_view text, std::size_t open) {
    std::size_t found = std::string_view::npos;
    // The walk starts on the opening bracket itself, which makes the depth 1, so the first closing
    // bracket seen at depth 0 is its partner.
    walk_outside_strings(text, open, [&](std::size_t i, int depth) {
        if ((text[i] == ')' || text[i] == '}') && depth == 0) {
            found = i;
            return false;
        }
        return true;
    });
    return found;
}

TraceLine parse_line(std::string_view raw) {
    // A line that fits none of the shapes below returns early or falls through with its kind as
    // constructed; parsing does not fail. `EndPage(0x0F34) = 1` becomes a Call with one argument
    // and the result 1.
    TraceLine line;
    std::size_t indent = 0;
    while (indent < raw.size() && raw[indent] == ' ') ++indent;
    line.indent = int(indent);
    // Two spaces make one level; end_of and parent_of rely on this depth.
    line.depth = int(indent / 2);
    line.text = std::string(raw.substr(indent));
    std::string_view t = line.text;
    if (t.starts_with("#")) {
        line.kind = TraceLine::Kind::Note;
        return line;
    }
    if (t.starts_with("}")) {
        line.kind = TraceLine::Kind::Close;
        // The result of a call with inner lines is on its closing line, so it is stored there and
        // not on the Open line. end_of leads from one to the other.
        if (t.starts_with("} = ")) {
            line.has_result = true;
            line.result = std::string(t.substr(4));
        }
        return line;
    }
    std::size_t paren = t.find('(');
    if (paren == std::string_view::npos || paren == 0) return line;
    std::size_t close = matching_close(t, paren);
    if (close == std::string_view::npos) return line;
    line.name = std::string(t.substr(0, paren));
    line.arg_text = std::string(t.substr(paren + 1, close - paren - 1));
    line.args = split_top_level(line.arg_text, ',');
    std::string_view tail = t.substr(close + 1);
    if (tail.empty()) {
        line.kind = TraceLine::Kind::Call;
    } else if (tail == " {") {
        line.kind = TraceLine::Kind::Open;
    } else if (tail.starts_with(" = ")) {
        line.kind = TraceLine::Kind::Call;
        line.has_result = true;
        line.result = std::string(tail.substr(3));
    }
    return line;
}

}  // namespace

std::string TraceLine::value() const {
    // For "1, {hDC=NULL}" value gives "1" and filled gives the record. A result that starts with a
    // record has no value of its own, so value is empty and filled returns it whole.
    if (result.starts_with("{")) return {};
    auto parts = split_top_level(result, ',');
    return parts.empty() ? std::string() : parts[0];
}

std::string TraceLine::filled() const {
    if (result.starts_with("{")) return result;
    auto parts = split_top_level(result, ',');
    return parts.size() > 1 ? parts[1] : std::string();
}

std::map<std::string, std::string> record_fields(std::string_view record) {
    std::map<std::string, std::string> fields;
    // The first brace must be closed by the last character. "{a=1}, {b=2}" begins and ends with
    // braces but is two records, and gives an empty map.
    if (record.size() < 2 || record.front() != '{' || matching_close(record, 0) != record.size() - 1) return fields;
    for (const std::string& part : split_top_level(record.substr(1, record.size() - 2), ',')) {
        // The split is at the first '=', so a value may contain more of them, and a nested record
        // stays as text that can be passed to this function again. A repeated name keeps the last
        // value.
        auto eq = part.find('=');
        if (eq == std::string::npos) continue;
        fields[part.substr(0, eq)] = part.substr(eq + 1);
    }
    return fields;
}

std::optional<std::string> decode_literal(std::string_view literal) {
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
    std::string_view body = literal.substr(1, literal.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '\\') {
            out += body[i];
            continue;
        }
        // A backslash with nothing after it is malformed, as is an escape not listed below; both
        // give nullopt.
        if (++i >= body.size()) return std::nullopt;
        switch (body[i]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '0': out += '\0'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'x': {
                // Two more characters must follow the x. For \x41 they give 'A', and `i` is moved
                // to the last of them so that the loop's own step goes past it.
                if (i + 2 >= body.size()) return std::nullopt;
                std::string hex(body.substr(i + 1, 2));
                char* end = nullptr;
                long v = std::strtol(hex.c_str(), &end, 16);
                if (hex.size() != 2 || end != hex.c_str() + 2) return std::nullopt;
                out += char(v);
                i += 2;
                break;
            }
            default: return std::nullopt;
        }
    }
    return out;
}

bool LineMatch::matches(const std::string& line) const {
    if (!is_regex) return line.find(text) != std::string::npos;
    return std::regex_search(line, std::regex(text));
}

TraceView::TraceView(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        // Empty lines are kept as entries, so an index is the zero-based line number in the
        // output. A final newline adds no entry, and a last line without one is still taken.
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines_.push_back(parse_line(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::size_t TraceView::find(const LineMatch& m, std::size_t from, std::size_t to) const {
    // The range is half open and clamped, so npos can stand for the end of the trace. Matching
    // uses the text without its indentation, so a regex with ^ starts at the call's name.
    to = std::min(to, lines_.size());
    if (!m.is_regex) {
        for (std::size_t i = from; i < to; ++i)
            if (lines_[i].text.find(m.text) != std::string::npos) return i;
        return npos;
    }
    // Compiled once for the whole range, as building a regex costs far more than a search in a
    // short line.
    std::regex re(m.text);
    for (std::size_t i = from; i < to; ++i)
        if (std::regex_search(lines_[i].text, re)) return i;
    return npos;
}

std::size_t TraceView::count(const LineMatch& m, std::size_t from, std::size_t to) const {
    std::size_t n = 0;
    // Counts matching lines, so a line that holds the text twice adds one.
    for (std::size_t i = find(m, from, to); i != npos; i = find(m, i + 1, to)) ++n;
    return n;
}

::testing::AssertionResult TraceView::in_order(const std::vector<LineMatch>& ms, std::size_t from,
                                               std::size_t to) const {
    // Each pattern takes its first match after the previous one's line, so one line cannot serve
    // two patterns, while other lines may lie between. Taking the earliest match leaves the
    // longest rest for the patterns that follow.
    std::size_t at = from;
    std::size_t last = from;
    for (std::size_t k = 0; k < ms.size(); ++k) {
        std::size_t i = find(ms[k], at, to);
        if (i == npos) {
            // The message shows at most 40 lines, starting at the last match, which keeps a long
            // trace readable.
            std::size_t shown_to = std::min({to, lines_.size(), last + 40});
            return ::testing::AssertionFailure()
                   << "pattern " << k + 1 << " of " << ms.size() << (ms[k].is_regex ? " (regex) " : " ")
                   << '"' << ms[k].text << "\" not found after line " << at << "; lines from " << last
                   << ":\n" << excerpt(last, shown_to);
        }
        last = i;
        at = i + 1;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::size_t> TraceView::calls(const std::string& name, std::size_t from, std::size_t to) const {
    std::vector<std::size_t> out;
    to = std::min(to, lines_.size());
    for (std::size_t i = from; i < to; ++i) {
        const TraceLine& l = lines_[i];
        // The kind is checked too because a line with an unexpected tail has a name but is not
        // classified as a call.
        if ((l.kind == TraceLine::Kind::Call || l.kind == TraceLine::Kind::Open) && l.name == name) out.push_back(i);
    }
    return out;
}

std::vector<std::size_t> TraceView::wndproc(const std::string& message, std::size_t from, std::size_t to) const {
    std::vector<std::size_t> out;
    // The message is compared as a whole argument, so "WM_SIZE" does not match "WM_SIZING" as a
    // substring search in the line could with a shorter name.
    for (std::size_t i : calls("WNDPROC", from, to))
        if (lines_[i].args.size() == 4 && lines_[i].args[1] == message) out.push_back(i);
    return out;
}

std::size_t TraceView::first_wndproc(const std::string& message, std::size_t from, std::size_t to) const {
    auto all = wndproc(message, from, to);
    return all.empty() ? npos : all.front();
}

std::size_t TraceView::end_of(std::size_t i) const {
    // A line that opens nothing is its own end, so callers can use end_of(i) + 1 as the end of a
    // range for one-line calls as well.
    if (i >= lines_.size() || lines_[i].kind != TraceLine::Kind::Open) return i;
    for (std::size_t j = i + 1; j < lines_.size(); ++j) {
        const TraceLine& l = lines_[j];
        // A note's indentation says nothing about nesting; at column 0 its depth would end the
        // search below too early.
        if (l.kind == TraceLine::Kind::Note) continue;
        if (l.depth == lines_[i].depth && l.kind == TraceLine::Kind::Close) return j;
        // A line at this depth or above it that is not the closing brace means that the call was
        // never closed.
        if (l.depth <= lines_[i].depth) break;
    }
    return i;  // never closed (the session ended inside it)
}

std::size_t TraceView::parent_of(std::size_t i) const {
    if (i >= lines_.size() || lines_[i].depth == 0) return npos;
    // In a nested trace the nearest earlier Open line one level up is the enclosing call, because
    // a sibling of that call cannot begin before it has ended. Top-level lines give npos, which
    // ends a loop that climbs from parent to parent.
    for (std::size_t j = i; j-- > 0;) {
        const TraceLine& l = lines_[j];
        if (l.kind == TraceLine::Kind::Open && l.depth == lines_[i].depth - 1) return j;
    }
    return npos;
}

std::size_t TraceView::command(const std::string& cmd, std::size_t from) const {
    // The whole note must equal the command, unlike the substring search of find, so "menu File"
    // does not stop at "menu File Print".
    for (std::size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].kind == TraceLine::Kind::Note && lines_[i].text == "# " + cmd) return i;
    return npos;
}

std::string TraceView::excerpt(std::size_t from, std::size_t to) const {
    std::string out;
    to = std::min(to, lines_.size());
    for (std::size_t i = from; i < to; ++i) {
        out += std::to_string(i) + ": " + std::string(std::size_t(lines_[i].depth) * 2, ' ') + lines_[i].text + "\n";
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Snapshots

int system_text_width(std::string_view text) { return Font::system().text_width(text); }
int system_text_height() { return Font::system().height(); }

Snapshot Snapshot::load(const std::string& path) {
    std::string error;
    auto fb = read_png(path, error);
    // An unreadable picture throws, so a missing snapshot is not mistaken for a blank one.
    if (!fb) throw std::runtime_error("cannot read the snapshot " + path + ": " + error);
    return Snapshot(std::move(*fb));
}

long Snapshot::count(const Box& box, Color c) const {
    // The part of the box outside the picture is dropped and adds nothing to the count.
    Box b = box.intersect(fb_.bounds());
    long n = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (fb_.pixel(x, y) == c) ++n;
    return n;
}

bool Snapshot::all(const Box& box, Color c) const {
    Box b = box.intersect(fb_.bounds());
    // A box that misses the picture altogether gives false, so a wrong position does not pass for
    // lack of pixels. One that is partly outside is judged by the part inside.
    return !b.empty() && count(b, c) == long(b.width()) * b.height();
}

Box Snapshot::bounds_of(Color c, const Box& area) const {
    Box b = area.intersect(fb_.bounds());
    Box found{};
    bool any = false;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (fb_.pixel(x, y) == c) {
                // The first hit sets the box, as otherwise the initial value would enter the
                // minimum and maximum. The right and bottom edges are exclusive: a single pixel at
                // 5, 7 gives {5, 7, 6, 8}.
                if (!any) found = {x, y, x + 1, y + 1};
                found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                         std::max(found.bottom, y + 1)};
                any = true;
            }
    return found;
}

bool Snapshot::same_pixels(const Snapshot& other, const Box& box) const {
    // Pictures of different sizes are never the same, even where the box lies within both. An
    // empty box in pictures of equal size gives true.
    if (other.width() != width() || other.height() != height()) return false;
    Box b = box.intersect(fb_.bounds());
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (fb_.pixel(x, y) != other.fb_.pixel(x, y)) return false;
    return true;
}

Box Snapshot::diff_bounds(const Snapshot& other) const {
    // Pictures of different sizes cannot be paired pixel by pixel, so this picture's whole area
    // counts as changed. Equal pictures give the initial box.
    if (other.width() != width() || other.height() != height()) return fb_.bounds();
    Box found{};
    bool any = false;
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (fb_.pixel(x, y) != other.fb_.pixel(x, y)) {
                found = any ? Box{std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                                  std::max(found.bottom, y + 1)}
                            : Box{x, y, x + 1, y + 1};
                any = true;
            }
    return found;
}

namespace {

// A colour that no screen shows, for the cells' empty pixels when only the ink is compared.
constexpr Color kNoInk = 0xFF000000u;

// The text as the system font draws it in its own little framebuffer, its first cell at 0, 0.
Framebuffer render_text(std::string_view text, Color fg, std::optional<Color> bg) {
    const Font& font = Font::system();
    // At least one pixel wide, so that empty text still makes a framebuffer.
    int w = std::max(1, font.text_width(text));
    Framebuffer fb(w, font.height(), bg.value_or(kNoInk));
    font.draw_text(fb, 0, 0, text, fg, bg, fb.everywhere());
    return fb;
}

bool matches_at(const Framebuffer& screen, const Framebuffer& glyphs, int x, int y, Color fg, bool ink_only) {
    // The text must fit on the screen as a whole; a clipped one does not match.
    if (x < 0 || y < 0 || x + glyphs.width() > screen.width() || y + glyphs.height() > screen.height()) return false;
    // Rows copied into buffers kept between calls: find_text tries every place on the screen,
    // and fresh buffers at each would churn through (and, under ASan, hold) a great deal of memory.
    static thread_local std::vector<Color> s, g;
    // The buffers keep the width of the last text, so both are set to this one's; the comparison
    // of whole rows below depends on equal lengths.
    s.resize(std::size_t(glyphs.width()));
    g.resize(s.size());
    for (int row = 0; row < glyphs.height(); ++row) {
        screen.copy_row(y + row, x, x + glyphs.width(), s.data());
        glyphs.copy_row(row, 0, glyphs.width(), g.data());
        // With a background given, the colours must agree exactly. Without one, a pixel only has
        // to be ink in both or in neither, so the text is found on any backdrop, but stray pixels
        // of the ink colour within its cells spoil the match.
        if (!ink_only) {
            if (g != s) return false;
            continue;
        }
        for (int col = 0; col < glyphs.width(); ++col)
            if ((g[col] == fg) != (s[col] == fg)) return false;
    }
    return true;
}

}  // namespace

bool Snapshot::text_at(int x, int y, std::string_view text, Color fg, std::optional<Color> bg) const {
    // No background means that only the ink is compared.
    return matches_at(fb_, render_text(text, fg, bg), x, y, fg, !bg);
}

std::optional<std::pair<int, int>> Snapshot::find_text(std::string_view text, Color fg, std::optional<Color> bg,
                                                       const Box& area) const {
    // The text is drawn once and slid over the area, row by row from the top, so the first place
    // returned is the topmost, and the leftmost in that row. The text must lie wholly inside the
    // area.
    Framebuffer glyphs = render_text(text, fg, bg);
    Box b = area.intersect(fb_.bounds());
    for (int y = b.top; y + glyphs.height() <= b.bottom; ++y)
        for (int x = b.left; x + glyphs.width() <= b.right; ++x)
            if (matches_at(fb_, glyphs, x, y, fg, !bg)) return std::make_pair(x, y);
    return std::nullopt;
}

std::string Snapshot::dump(const Box& box) const {
    // One letter per VGA colour in palette order; '?' for any other colour.
    static const char letters[] = "kbgcrmyLDBGCRMYW";
    std::string out;
    Box b = box.intersect(fb_.bounds());
    for (int y = b.top; y < b.bottom; ++y) {
        for (int x = b.left; x < b.right; ++x) {
            Color c = fb_.pixel(x, y);
            char ch = '?';
            for (int i = 0; i < 16; ++i)
                if (vga::palette[i] == c) ch = letters[i];
            out += ch;
        }
        out += '\n';
    }
    return out;
}

// The name is relative to the session's folder, which the result keeps alive for as long as it
// holds its pointer.
Snapshot SessionResult::snapshot(const std::string& name) const { return Snapshot::load(*folder / name); }

// ---------------------------------------------------------------------------------------------
// Running a session

namespace {

// Index 0 is the reading end and 1 the writing end; -1 marks an end already closed, so close_end
// can be repeated and the destructor closes what is left. A copy would close the same descriptors
// twice.
struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() {
        if (::pipe(fd) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    ~Pipe() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void close_end(int i) {
        if (fd[i] >= 0) ::close(fd[i]);
        fd[i] = -1;
    }
};

}  // namespace

SessionResult run_session(const SessionRequest& request) {
    SessionResult result;
    // A caller that passes its folder can run several sessions in it or look at the files
    // afterwards; otherwise the new folder lives as long as the results that share it.
    result.folder = request.folder ? request.folder : std::make_shared<ScratchFolder>();

    std::vector<std::string> argv;
    if (request.direct) {
        argv.push_back(program_path(request.program));
        argv.insert(argv.end(), request.args.begin(), request.args.end());
    } else {
        argv.push_back(program_path("win"));
        argv.insert(argv.end(), request.options.begin(), request.options.end());
        // An empty script still counts as a script, as the test is whether the optional is set,
        // and it takes precedence over script_file. It is passed by its bare name because the
        // child runs in the folder it is written to; a relative script_file is also resolved from
        // there.
        if (request.script) {
            result.folder->write(request.script_name, *request.script);
            argv.push_back("--script");
            argv.push_back(request.script_name);
        } else if (request.script_file) {
            argv.push_back("--script");
            argv.push_back(*request.script_file);
        }
        argv.push_back(request.program);
        argv.insert(argv.end(), request.args.begin(), request.args.end());
    }
    std::vector<char*> cargv;
    // These point into the strings of `argv`, which must not change before exec.
    for (std::string& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    Pipe in, out, err;
    // Parent and child both call setpgid, so the group exists by the time of a kill(-pid),
    // whichever of them runs first.
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        ::setpgid(0, 0);  // its own group, so that the timeout ends everything it started
        ::dup2(in.fd[0], 0);
        ::dup2(out.fd[1], 1);
        ::dup2(err.fd[1], 2);
        // If the child kept its copy of the input's writing end, its standard input would never
        // reach end of file.
        for (int f : {in.fd[0], in.fd[1], out.fd[0], out.fd[1], err.fd[0], err.fd[1]}) ::close(f);
        // Status 126 means that the folder could not be entered, 127 that the program could not be
        // started.
        if (::chdir(result.folder->path().c_str()) != 0) ::_exit(126);
        ::unsetenv("WIN16_SESSION");  // a session of the test's own would be taken for this one's
        if (request.direct || (!request.script && !request.script_file)) {
            // Run on a developer's desktop, a session without a script would open a window there.
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
        }
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    // The parent must give up its copies of the child's ends, since a read reports end of file
    // only after the last writing end is closed.
    in.close_end(0);
    out.close_end(1);
    err.close_end(1);

    // Standard input is written as the child reads it, beside the reading of its output, so a
    // large input cannot block against a full output pipe.
    std::size_t written = 0;
    // With no input, the child sees end of file at its first read.
    if (request.input.empty()) in.close_end(1);
    auto deadline = std::chrono::steady_clock::now() + request.timeout;
    char buffer[65536];
    // Runs until both outputs have ended. A process that the child started and that still holds
    // one of them keeps the loop going, up to the deadline.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // What was read before the timeout stays in the result, so a test can show how far the
            // session got.
            result.timed_out = true;
            ::kill(-pid, SIGKILL);
            break;
        }
        // The set is rebuilt each round from the ends still open; the *_at variables hold each
        // one's place in it, or -1 when it is closed.
        pollfd fds[3];
        nfds_t n = 0;
        int out_at = -1, err_at = -1, in_at = -1;
        if (out.fd[0] >= 0) { out_at = int(n); fds[n++] = {out.fd[0], POLLIN, 0}; }
        if (err.fd[0] >= 0) { err_at = int(n); fds[n++] = {err.fd[0], POLLIN, 0}; }
        if (in.fd[1] >= 0) { in_at = int(n); fds[n++] = {in.fd[1], POLLOUT, 0}; }
        // Waits for at most a second, or for the time left if that is shorter. A round without
        // events goes back to check the deadline.
        int ready = ::poll(fds, n, int(std::min<std::chrono::milliseconds::rep>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        auto drain = [&](int at, Pipe& p, std::string& into) {
            // A hang-up can arrive with data still in the pipe, so it leads to a read as well, and
            // the end is closed when a read returns 0 or fails for a reason other than an
            // interruption.
            if (at < 0 || !(fds[at].revents & (POLLIN | POLLHUP | POLLERR))) return;
            ssize_t got = ::read(p.fd[0], buffer, sizeof buffer);
            if (got > 0) into.append(buffer, std::size_t(got));
            else if (got == 0 || errno != EINTR) p.close_end(0);
        };
        drain(out_at, out, result.out);
        drain(err_at, err, result.err);
        if (in_at >= 0 && (fds[in_at].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ::signal(SIGPIPE, SIG_IGN);
            // With SIGPIPE ignored, writing to a child that has closed its input returns an error
            // instead of killing the test process.
            ssize_t put = ::write(in.fd[1], request.input.data() + written, request.input.size() - written);
            if (put > 0) written += std::size_t(put);
            // Closing this end tells the child that the input is complete. A failed write ends the
            // input too, and the session goes on.
            if (put < 0 || written == request.input.size()) in.close_end(1);
        }
    }
    // Its output may end before it does: wait for it under the same deadline.
    int wstatus = 0;
    for (;;) {
        // waitpid has no timeout of its own, so it is polled with a millisecond's pause. After a
        // kill the loop continues until the child is reaped, and timed_out keeps the signal from
        // being sent again.
        pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        if (done == 0 && std::chrono::steady_clock::now() >= deadline && !result.timed_out) {
            result.timed_out = true;
            ::kill(-pid, SIGKILL);
        }
        if (done == 0) ::usleep(1000);
    }
    if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus)) {
        // A death by signal is reported the way shells do: SIGKILL, 9, gives status 137.
        result.signal = WTERMSIG(wstatus);
        result.status = 128 + result.signal;
    }
    // The output is parsed in direct runs too, and may be cut off after a timeout, which leaves
    // Open lines without a closing one.
    result.trace = TraceView(result.out);
    return result;
}

std::shared_ptr<ScratchFolder> built_with_wincc(const std::string& dir, const std::vector<std::string>& args) {
    // The build works on a copy, so its output does not land in the source folder. The copy takes
    // the regular files at the top level of `dir` and does not descend into subfolders.
    auto folder = std::make_shared<ScratchFolder>();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), std::filesystem::path(folder->path()) / entry.path().filename());
    SessionResult r = run_session({.program = "wincc", .args = args, .direct = true, .folder = folder});
    // A failed build is recorded as a test failure, but the folder is still returned, so the
    // caller runs on.
    EXPECT_EQ(r.status, 0) << r.err;
    return folder;
}

}  // namespace win16::test
