// Scripted sessions of brelo: `win` as a child process, the trace read line by line.
#include "brelo_session.h"

#include "drivers/display/png_file.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace brelo_test {

namespace {

std::string file_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The end of a string literal that starts at text[open] (the quote), or npos.
std::size_t literal_end(const std::string& text, std::size_t open) {
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i;
    }
    return std::string::npos;
}

// The parenthesis that closes the one at text[open], past string literals.
std::size_t closing_paren(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '"') {
            i = literal_end(text, i);
            if (i == std::string::npos) return i;
        } else if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

Session run_win(const std::filesystem::path& folder, const std::vector<std::string>& args) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path out = folder / ".win.out", err = folder / ".win.err";
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        std::vector<std::string> argv{WIN_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> c;
        for (auto& a : argv) c.push_back(a.data());
        c.push_back(nullptr);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = open("/dev/null", O_RDONLY);
        if (o < 0 || e < 0 || in < 0 || chdir(folder.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
        execv(WIN_PATH, c.data());
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    Session r;
    r.trace = file_text(out);
    r.err = file_text(err);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

Session run_script(const std::filesystem::path& folder, const std::filesystem::path& script,
               const std::vector<std::string>& options, const std::string& program,
               const std::vector<std::string>& args) {
    std::vector<std::string> all = options;
    all.insert(all.end(), {"--script", script.string(), program});
    all.insert(all.end(), args.begin(), args.end());
    return run_win(folder, all);
}

std::vector<OpenCall> open_calls(const std::string& trace) {
    std::vector<OpenCall> calls;
    std::vector<std::string> lines = lines_of(trace);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.compare(indent, 16, "GetOpenFileName(") != 0) continue;
        OpenCall call;
        std::size_t open = indent + 15;
        std::size_t close = closing_paren(line, open);
        if (close == std::string::npos) continue;
        call.passed = line.substr(open + 1, close - open - 1);
        std::string tail = line.substr(close + 1);
        if (tail == " {") {
            // The call's end is the next line at its own indent.
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                if (lines[j].find_first_not_of(' ') == indent) {
                    tail = lines[j].substr(indent + 1);
                    break;
                }
        }
        // " = RESULT, {RECORD}"
        if (tail.rfind(" = ", 0) == 0) {
            std::size_t comma = tail.find(", {");
            call.result = tail.substr(3, comma == std::string::npos ? std::string::npos : comma - 3);
            if (comma != std::string::npos) call.filled = tail.substr(comma + 2);
        }
        calls.push_back(call);
    }
    return calls;
}

std::optional<std::string> field(const std::string& record, const std::string& name) {
    for (const std::string& lead : {"{" + name + "=", " " + name + "="}) {
        std::size_t at = 0;
        while ((at = record.find(lead, at)) != std::string::npos) {
            // Skip matches inside string literals: count the quotes before (escapes aside).
            std::size_t quotes = 0;
            for (std::size_t i = 0; i < at; ++i) {
                if (record[i] == '\\') ++i;
                else if (record[i] == '"') ++quotes;
            }
            if (quotes % 2 == 0) {
                std::size_t v = at + lead.size();
                std::size_t end = record[v] == '"' ? literal_end(record, v) + 1 : record.find_first_of(",}", v);
                return record.substr(v, end - v);
            }
            at += lead.size();
        }
    }
    return std::nullopt;
}

std::string unquote(const std::string& literal) {
    std::string out;
    for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
        char c = literal[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        char e = literal[++i];
        switch (e) {
            case '0': out += '\0'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x':
                out += char(std::stoi(literal.substr(i + 1, 2), nullptr, 16));
                i += 2;
                break;
            default: out += e;
        }
    }
    return out;
}

std::vector<TextLine> text_lines(const std::string& trace) {
    std::vector<TextLine> out;
    for (const std::string& line : lines_of(trace)) {
        std::size_t at = line.find("TextOut(");
        if (at == std::string::npos || line.find_first_not_of(' ') != at) continue;
        std::size_t c1 = line.find(", ", at);
        TextLine t{};
        std::istringstream nums(line.substr(c1 + 2));
        char comma;
        nums >> t.x >> comma >> t.y;
        std::size_t q = line.find('"', c1);
        std::size_t qe = literal_end(line, q);
        t.text = line.substr(q, qe - q + 1);
        t.count = std::stoi(line.substr(qe + 3));
        out.push_back(t);
    }
    return out;
}

int count_lines(const std::string& trace, const std::string& what) {
    int n = 0;
    for (const std::string& line : lines_of(trace)) n += line.find(what) != std::string::npos;
    return n;
}

win16::Framebuffer snapshot(const std::filesystem::path& png) {
    std::string error;
    std::optional<win16::Framebuffer> fb = win16::read_png(png.string(), error);
    if (!fb) throw std::runtime_error("cannot read " + png.string() + ": " + error);
    return std::move(*fb);
}

int count_color(const win16::Framebuffer& fb, int left, int top, int right, int bottom, win16::Color color) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) n += fb.pixel(x, y) == color;
    return n;
}

}  // namespace brelo_test
