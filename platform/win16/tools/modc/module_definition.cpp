// The .def reader: splits each line into words, quoted strings and the marks '=' and '@', then
// reads the statements off the lines.
#include "module_definition.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "c_identifier.h"
#include "def_lines.h"

#include "input_error.h"
#include "number.h"

namespace modc {
namespace {


bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Looser than is_c_identifier: keywords and double underscores pass. That is enough for module and
// export names, which reach the generated source only inside string literals; a function name gets
// the stricter test.
bool is_identifier(std::string_view s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// These words also end the entries of a section, so an unquoted entry in EXPORTS, IMPORTS or
// SEGMENTS cannot begin with one of them.
constexpr std::array kStatements = {"NAME", "LIBRARY", "DESCRIPTION", "EXETYPE", "PROTMODE",
                                    "REALMODE", "STUB", "CODE", "DATA", "SEGMENTS", "HEAPSIZE",
                                    "STACKSIZE", "EXPORTS", "IMPORTS"};
// Recognised only to be refused. Listing them makes them end a section and get a message of their
// own, instead of being read as an entry.
constexpr std::array kUnsupported = {"APPLOADER", "OLD"};

// The attributes a segment may carry in CODE, DATA and SEGMENTS; one word of each group.
const std::vector<std::vector<std::string>> kSegmentAttributes = {
    {"PRELOAD", "LOADONCALL"}, {"MOVEABLE", "FIXED"}, {"DISCARDABLE", "NONDISCARDABLE"},
    {"PURE", "IMPURE", "SHARED", "NONSHARED"}, {"EXECUTEONLY", "EXECUTEREAD", "READONLY", "READWRITE"},
    {"CONFORMING", "NONCONFORMING"}, {"IOPL", "NOIOPL"}};

// Quoting turns a keyword into plain text: 'CODE' at the start of a line under SEGMENTS is a
// segment name, while CODE without quotes starts a new statement.
bool is_statement(const DefToken& t) {
    if (t.quoted) return false;
    const std::string word = upper(t.text);
    return std::find(kStatements.begin(), kStatements.end(), word) != kStatements.end() ||
           std::find(kUnsupported.begin(), kUnsupported.end(), word) != kUnsupported.end();
}

// Reads the statements of the lines; each method handles one statement.
class DefinitionReader {
public:
    // The file name is held by reference, so the caller's string must outlive the reader.
    DefinitionReader(std::vector<DefLine> lines, const std::string& file, int last_line)
        : lines_(std::move(lines)), file_(file), last_line_(last_line) {}

    // Makes one pass over the lines and fills def_ as it goes, with the first fault ending the
    // read by an exception. What depends on the whole file, the required statements and the free
    // ordinals, is settled after the loop.
    ModuleDefinition read() {
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const DefLine& line = lines_[i];
            const DefToken& first = line.tokens.front();
            if (!is_statement(first)) {
                fail(line, "expected a statement, found '" + first.text + "'");
            }
            const std::string keyword = upper(first.text);
            const bool section = keyword == "EXPORTS" || keyword == "IMPORTS" || keyword == "SEGMENTS";
            // Sections may appear more than once and their entries add up. Any other statement is
            // recorded before it is read, and the checks for pairs that exclude each other in
            // read_statement rely on that.
            if (!section && !seen_.insert(keyword).second) fail(line, keyword + " given twice");
            if (section) {
                // The entries: the rest of this line, then every line up to the next statement.
                std::vector<DefLine> entries;
                // An entry may share the line with its keyword: EXPORTS WndProc @1 becomes an
                // entry of WndProc, @ and 1 that keeps the line number for messages.
                if (line.tokens.size() > 1) {
                    entries.push_back({line.number, {line.tokens.begin() + 1, line.tokens.end()}});
                }
                // Looks one line ahead and advances i only past entries, so the outer loop's own
                // increment lands on the next statement.
                while (i + 1 < lines_.size() && !is_statement(lines_[i + 1].tokens.front())) {
                    entries.push_back(lines_[++i]);
                }
                for (const DefLine& entry : entries) {
                    if (keyword == "EXPORTS") read_export(entry);
                    else if (keyword == "SEGMENTS") read_segment(entry);
                    else read_imports(entry);
                }
            } else {
                read_statement(keyword, line);
            }
        }
        // A missing statement has no line of its own, so the message points to the last line of
        // the file.
        if (!seen_.count("NAME") && !seen_.count("LIBRARY")) {
            throw InputError(file_, last_line_, "no NAME or LIBRARY statement");
        }
        if (!seen_.count("EXETYPE")) throw InputError(file_, last_line_, "no EXETYPE statement");
        // This has to wait for the last section, because a later EXPORTS entry may still claim a
        // number with @ that an earlier one would have been given.
        assign_ordinals();
        return def_;
    }

private:
    [[noreturn]] void fail(const DefLine& line, const std::string& message) const {
        throw InputError(file_, line.number, message);
    }

    // The statement's arguments: exactly `count` of them.
    void expect_args(const DefLine& line, std::size_t count) const {
        // Token 0 is the keyword, so the arguments number one less than the tokens, and token
        // count + 1 is the first one too many.
        const std::string keyword = upper(line.tokens[0].text);
        if (line.tokens.size() - 1 < count) fail(line, keyword + " needs a value");
        if (line.tokens.size() - 1 > count) {
            fail(line, "unexpected '" + line.tokens[count + 1].text + "' after " + keyword);
        }
    }

    std::uint16_t number(const DefLine& line, const DefToken& token) const {
        std::uint16_t value = 0;
        // A quoted "1024" is refused even though its text would read as a number. Range and syntax
        // are left to read_number16, which reports a fault as a non-empty text.
        if (token.quoted) fail(line, "'" + token.text + "' is not a number");
        if (std::string why = read_number16(token.text, value); !why.empty()) fail(line, why);
        return value;
    }

    void read_statement(const std::string& keyword, const DefLine& line) {
        const auto& args = line.tokens;
        if (std::find(kUnsupported.begin(), kUnsupported.end(), keyword) != kUnsupported.end()) {
            fail(line, keyword + " is not supported for a program of this session");
        } else if (keyword == "NAME" || keyword == "LIBRARY") {
            // The current keyword is already in seen_, so finding both means that the other one
            // came earlier in the file.
            if (seen_.count("NAME") && seen_.count("LIBRARY")) fail(line, "a module has NAME or LIBRARY, not both");
            // LIBRARY may end with INITGLOBAL or INITINSTANCE, NAME with the OS/2 words.
            const std::vector<std::string> extras = keyword == "LIBRARY"
                ? std::vector<std::string>{"INITGLOBAL", "INITINSTANCE"}
                : std::vector<std::string>{"WINDOWAPI", "WINDOWCOMPAT", "NOTWINDOWCOMPAT"};
            // A known extra word is accepted but not stored in the definition. Any other third
            // word falls through to the plain check: NAME APP FOO fails with "unexpected 'FOO'
            // after NAME".
            if (args.size() == 3 && !args[2].quoted &&
                std::find(extras.begin(), extras.end(), upper(args[2].text)) != extras.end()) {
                expect_args(DefLine{line.number, {args[0], args[1]}}, 1);
            } else {
                expect_args(line, 1);
            }
            // The quoted mark is not looked at here, so NAME 'APP' and NAME APP give the same
            // module name, but a quoted text with a space or a dot is still refused.
            if (!is_identifier(args[1].text)) fail(line, "'" + args[1].text + "' is not a module name");
            def_.name = args[1].text;
            def_.library = keyword == "LIBRARY";
        } else if (keyword == "DESCRIPTION") {
            expect_args(line, 1);
            if (!args[1].quoted) fail(line, "DESCRIPTION needs a quoted text");
            def_.description = args[1].text;
        } else if (keyword == "EXETYPE") {
            read_exe_type(line);
        } else if (keyword == "PROTMODE" || keyword == "REALMODE") {
            expect_args(line, 0);
            // As with NAME and LIBRARY, the current keyword is already recorded, so the test fires
            // on the second of the two in either order.
            if (seen_.count("PROTMODE") && seen_.count("REALMODE")) fail(line, "PROTMODE and REALMODE exclude each other");
            (keyword == "PROTMODE" ? def_.protected_mode_only : def_.real_mode) = true;
        } else if (keyword == "STUB") {
            expect_args(line, 1);
            def_.stub = args[1].text;
        } else if (keyword == "CODE") {
            def_.code_attributes = attributes(line, 1, kSegmentAttributes, "CODE");
        } else if (keyword == "DATA") {
            // DATA has its own groups: the instancing words are valid only here, and SHARED or
            // NONSHARED can stand beside READONLY or READWRITE.
            def_.data_attributes = attributes(line, 1, {{"PRELOAD", "LOADONCALL"},
                                                     {"MOVEABLE", "FIXED"},
                                                     {"NONE", "SINGLE", "MULTIPLE"},
                                                     {"READONLY", "READWRITE"},
                                                     {"SHARED", "NONSHARED"}}, "DATA");
            // attributes has already refused a second word of the instancing group, so at most one
            // of these tests succeeds. With none of the three words given, def_ keeps its initial
            // value.
            for (const DefToken& t : args) {
                const std::string word = upper(t.text);
                if (word == "NONE") def_.data_instancing = win16::DataInstancing::none;
                if (word == "SINGLE") def_.data_instancing = win16::DataInstancing::single;
                if (word == "MULTIPLE") def_.data_instancing = win16::DataInstancing::multiple;
            }
        } else if (keyword == "HEAPSIZE") {
            expect_args(line, 1);
            def_.heap_size = number(line, args[1]);
        } else if (keyword == "STACKSIZE") {
            expect_args(line, 1);
            def_.stack_size = number(line, args[1]);
        }
    }

    // The version is optional: EXETYPE WINDOWS alone leaves expected_version as it was. The type
    // is stored in upper case however it was written.
    void read_exe_type(const DefLine& line) {
        const auto& args = line.tokens;
        if (args.size() < 2) fail(line, "EXETYPE needs a value");
        if (upper(args[1].text) != "WINDOWS") {
            fail(line, "EXETYPE " + args[1].text + " is not supported: a program of this session is WINDOWS");
        }
        def_.exe_type = "WINDOWS";
        if (args.size() > 3) fail(line, "unexpected '" + args[3].text + "' after EXETYPE");
        if (args.size() == 3) {
            // "3.1" and "3.10" both mean major 3, minor 10: the minor is in hundredths.
            const std::string& v = args[2].text;
            const std::size_t dot = v.find('.');
            const std::string major = v.substr(0, dot);
            // A version without a dot gets minor 0, so "3" reads as 3.00. A dot with nothing after
            // it leaves the minor empty, and the check below refuses it.
            std::string minor = dot == std::string::npos ? "0" : v.substr(dot + 1);
            // The length limits on both parts do two jobs: std::stoi cannot overflow and throw,
            // and each part is at most 99, so it fits in one byte of the result.
            const bool digits = !major.empty() && !minor.empty() && minor.size() <= 2 &&
                                std::all_of(major.begin(), major.end(), is_digit) &&
                                std::all_of(minor.begin(), minor.end(), is_digit);
            if (!digits || major.size() > 2) fail(line, "'" + v + "' is not a Windows version");
            // One digit counts as tenths: "3.1" gets minor "10", while "3.01" keeps "01" and means
            // minor 1.
            if (minor.size() == 1) minor += '0';
            // Major goes in the high byte and minor in the low one: 3.1 gives 3 * 256 + 10 = 778,
            // or 0x030A.
            def_.expected_version = static_cast<std::uint16_t>(std::stoi(major) << 8 | std::stoi(minor));
        }
    }

    // The attribute words of CODE or DATA, at most one of each group, kept as written (upper
    // case) in the order given.
    std::string attributes(const DefLine& line, std::size_t first, const std::vector<std::vector<std::string>>& groups,
                           const std::string& owner) const {
        std::string out;
        // Holds the word taken from each group so far, empty while there is none. It both catches
        // a second word and supplies the name for the conflict message.
        std::vector<std::string> chosen(groups.size());
        for (std::size_t i = first; i < line.tokens.size(); ++i) {
            const std::string word = upper(line.tokens[i].text);
            bool known = false;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (std::find(groups[g].begin(), groups[g].end(), word) == groups[g].end()) continue;
                known = true;
                // PRELOAD followed by PRELOAD is reported as given twice, and PRELOAD followed by
                // LOADONCALL as a conflict, since both belong to one group.
                if (!chosen[g].empty()) {
                    fail(line, chosen[g] == word ? word + " given twice"
                                                 : word + " conflicts with " + chosen[g]);
                }
                chosen[g] = word;
            }
            // The quoted mark is tested as well because the lookup compares only the text, and
            // 'FIXED' in quotes would otherwise pass as the attribute.
            if (!known || line.tokens[i].quoted) {
                fail(line, "'" + line.tokens[i].text + "' is not an attribute of " +
                               owner);
            }
            // Words are joined by single spaces in upper case, so "preload  moveable" becomes
            // "PRELOAD MOVEABLE". With no words at all the result is empty, which is accepted.
            out += (out.empty() ? "" : " ") + word;
        }
        return out;
    }

    // name[=internal] [@ordinal] [RESIDENTNAME] [NODATA]
    void read_export(const DefLine& line) {
        // The index i moves past each optional part in turn, so the parts are accepted only in
        // this order. The entry joins def_ at the very end, once every check has passed.
        const auto& t = line.tokens;
        Export entry;
        entry.line = line.number;
        if (t[0].quoted || !is_identifier(t[0].text)) fail(line, "'" + t[0].text + "' is not an export name");
        // Without '=' the exported name is the function's name too.
        entry.name = entry.function = t[0].text;
        std::size_t i = 1;
        if (i < t.size() && t[i].text == "=" && !t[i].quoted) {
            if (i + 1 >= t.size() || t[i + 1].quoted) fail(line, "'=' needs the internal name after it");
            entry.function = t[i + 1].text;
            i += 2;
        }
        // This also covers a name taken over as the function. An export called int passes the name
        // test above but fails here, unless it is written as int=SomeProc.
        if (!is_c_identifier(entry.function)) {
            fail(line, "'" + entry.function + "' cannot be a C function's name" +
                           (is_c_keyword(entry.function) ? ": it is a keyword" : ""));
        }
        // The tokenizer makes '@' a token of its own, so "@5" and "@ 5" read alike.
        if (i < t.size() && t[i].text == "@" && !t[i].quoted) {
            if (i + 1 >= t.size()) fail(line, "@ needs an ordinal");
            entry.ordinal = number(line, t[i + 1]);
            // Zero marks an export without an ordinal, and assign_ordinals would take an explicit
            // 0 for one still to be numbered.
            if (entry.ordinal == 0) fail(line, "ordinal 0 is not allowed");
            i += 2;
        }
        // These words are checked but not stored, and repeating one is accepted.
        for (; i < t.size(); ++i) {
            const std::string word = upper(t[i].text);
            if (t[i].quoted || (word != "RESIDENTNAME" && word != "NODATA")) {
                fail(line, "unexpected '" + t[i].text + "' in export " + entry.name);
            }
        }
        if (def_.exports.size() == kMaxExports) {
            fail(line, "a module holds at most " + std::to_string(kMaxExports) + " exports");
        }
        // Export names are compared as written, so WndProc and WNDPROC are two exports, unlike
        // segment names, which are compared without regard to case.
        if (!export_names_.insert(entry.name).second) fail(line, "export " + entry.name + " given twice");
        if (entry.ordinal != 0) {
            // emplace leaves an existing owner in place and returns it, which gives the message
            // the name of the export that took the number first.
            const auto [owner, added] = ordinal_owner_.emplace(entry.ordinal, entry.name);
            if (!added) fail(line, "ordinal " + std::to_string(entry.ordinal) + " is already used by " + owner->second);
        }
        def_.exports.push_back(entry);
    }

    // name [CLASS 'class'] [attributes], one to a line
    void read_segment(const DefLine& line) {
        const auto& t = line.tokens;
        Segment segment;
        // Comparing the text alone refuses '=' and '@' even in quotes. An empty quoted name is
        // refused too.
        if (t[0].text.empty() || t[0].text == "=" || t[0].text == "@") fail(line, "expected a segment name");
        segment.name = t[0].text;
        std::size_t i = 1;
        // CLASS counts as the keyword only when unquoted and directly after the name. The class
        // name itself may be quoted or not.
        if (i < t.size() && !t[i].quoted && upper(t[i].text) == "CLASS") {
            if (i + 1 >= t.size()) fail(line, "CLASS needs a class name");
            segment.class_name = t[i + 1].text;
            i += 2;
        }
        segment.attributes = attributes(line, i, kSegmentAttributes, "a segment");
        // The name keeps its written case in the definition and only the comparison ignores it, so
        // _TEXT and _text count as the same segment.
        for (const Segment& other : def_.segments) {
            if (upper(other.name) == upper(segment.name)) fail(line, "segment " + segment.name + " given twice");
        }
        def_.segments.push_back(segment);
    }

    // [internal=]module[.function] ..., one or more to a line
    void read_imports(const DefLine& line) {
        const auto& t = line.tokens;
        // For Beep=USER.MessageBeep KERNEL, i goes from 0 to 2 over the internal name and then to
        // 3, and the imports become USER and KERNEL. Only modules are kept; function names are
        // dropped.
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].quoted || t[i].text == "=" || t[i].text == "@") {
                fail(line, "unexpected '" + t[i].text + "' in IMPORTS");
            }
            if (i + 1 < t.size() && t[i + 1].text == "=") {
                i += 2;  // the internal name is the program's own affair
                if (i >= t.size()) fail(line, "'=' needs module.function after it");
            }
            const std::string& ref = t[i].text;
            const std::size_t dot = ref.find('.');
            // With no dot, find returns npos and substr takes the whole word, so KERNEL and
            // KERNEL.23 give the same module. Upper case is needed because is_known_module
            // compares exactly.
            const std::string module = upper(ref.substr(0, dot));
            // Refuses a dot at the very end, as in "USER.", while a module with no dot at all is
            // accepted.
            if (dot != std::string::npos && dot + 1 == ref.size()) {
                fail(line, "'" + ref + "' names no function after the module");
            }
            if (!is_known_module(module)) {
                fail(line, "unknown module '" + ref.substr(0, dot) + "' (known: KERNEL, USER, GDI, COMMDLG)");
            }
            // Each module is listed once, at the place of its first mention, however many of its
            // functions are named.
            if (std::find(def_.imports.begin(), def_.imports.end(), module) == def_.imports.end()) {
                def_.imports.push_back(module);
            }
        }
    }

    // Exports without @ get the lowest ordinals not taken, in their order, as the linker does.
    // There are never more exports than ordinals 1..65535, so a free one is always found.
    void assign_ordinals() {
        // With A @2, B and C, B gets 1 and C gets 3. The counter need not go back, as each number
        // it has passed is taken. It is wider than 16 bits, so it does not wrap at 65535.
        unsigned next = 1;
        for (Export& e : def_.exports) {
            if (e.ordinal != 0) continue;
            while (ordinal_owner_.count(static_cast<std::uint16_t>(next))) ++next;
            e.ordinal = static_cast<std::uint16_t>(next);
            // Recording the number here makes the search for the next export step past it.
            ordinal_owner_.emplace(e.ordinal, e.name);
        }
    }

    std::vector<DefLine> lines_;
    const std::string& file_;
    int last_line_;
    ModuleDefinition def_;
    // Keywords in upper case, without the three sections. It serves the checks for repeated,
    // conflicting and missing statements.
    std::set<std::string> seen_;
    std::unordered_set<std::string> export_names_;
    std::unordered_map<std::uint16_t, std::string> ordinal_owner_;  // the export that has each ordinal
};

}  // namespace

// Expects upper case. The message in read_imports spells out the same four names, so a module
// added here has to be added there as well.
bool is_known_module(std::string_view name) {
    return name == "KERNEL" || name == "USER" || name == "GDI" || name == "COMMDLG";
}

ModuleDefinition parse_module_definition(std::string_view text, const std::string& file) {
    // Counts newlines, plus one for a last line that has none: "NAME A\nEXETYPE WINDOWS" gives 2.
    // An empty text gives 0, which is raised to 1 below because InputError leaves out a line
    // number of 0.
    const int last_line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) +
                          (text.empty() || text.back() == '\n' ? 0 : 1);
    return DefinitionReader(split_def_lines(text, file), file, std::max(last_line, 1)).read();
}

}  // namespace modc
