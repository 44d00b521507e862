// Reading .def files: every statement of a program's settings, the forms they may take, and a
// "file:line: message" for each kind of fault.
#include "module_definition.h"

#include <gtest/gtest.h>

#include "input_error.h"

namespace modc {
namespace {

TEST(ModuleDefinition, ReadsEveryStatement) {
    // Keywords are written in mixed case on purpose. A semicolon starts a comment except inside
    // quotes, as the DESCRIPTION and STUB lines show, and EXPORTS and IMPORTS go on over the lines
    // that follow them.
    const ModuleDefinition def = parse_module_definition(
        "; settings\n"
        "name      Demo\n"
        "DESCRIPTION 'A demo; with a semicolon'\n"
        "ExeType   windows 3.10\n"
        "PROTMODE\n"
        "STUB      \"..\\WINSTUB.EXE\"   ; the DOS stub\n"
        "CODE      preload MOVEABLE discardable\n"
        "DATA      PRELOAD MOVEABLE SINGLE\n"
        "HEAPSIZE  0x1000\n"
        "STACKSIZE 5120\n"
        "EXPORTS   WNDPROC @1\n"
        "          Other @3 RESIDENTNAME NODATA\n"
        "          Third\n"
        "IMPORTS   KERNEL user.MessageBox\n"
        "          Print=COMMDLG.PrintDlg\n"
        "          KERNEL.GlobalFree\n",
        "d.def");
    EXPECT_EQ(def.name, "Demo");
    EXPECT_EQ(def.description, "A demo; with a semicolon");
    // Written as "windows": the type is stored in capitals, while the module name above keeps its
    // case.
    EXPECT_EQ(def.exe_type, "WINDOWS");
    // The major version is in the high byte and the minor in the low one: 3.10 gives 3 and 10, so
    // 0x030A.
    EXPECT_EQ(def.expected_version, 0x030A);
    EXPECT_TRUE(def.protected_mode_only);
    EXPECT_EQ(def.stub, "..\\WINSTUB.EXE");
    // Attributes come back in capitals with single spaces between them, in the order of the file.
    EXPECT_EQ(def.code_attributes, "PRELOAD MOVEABLE DISCARDABLE");
    EXPECT_EQ(def.data_attributes, "PRELOAD MOVEABLE SINGLE");
    // SINGLE is told twice: as a word in data_attributes and as this value.
    EXPECT_EQ(def.data_instancing, win16::DataInstancing::single);
    EXPECT_EQ(def.heap_size, 4096);
    EXPECT_EQ(def.stack_size, 5120);
    // Exports keep the order of the file, not that of their ordinals: Third stays last though it
    // gets 2, since 1 and 3 are taken.
    ASSERT_EQ(def.exports.size(), 3u);
    EXPECT_EQ(def.exports[0].name, "WNDPROC");
    EXPECT_EQ(def.exports[0].ordinal, 1);
    EXPECT_EQ(def.exports[1].name, "Other");
    EXPECT_EQ(def.exports[1].ordinal, 3);
    EXPECT_EQ(def.exports[2].ordinal, 2);  // the lowest free one
    // Four entries give three modules. The function and the name before '=' are dropped, the
    // module is put in capitals, and the second KERNEL adds nothing because a module is listed
    // once, where it first appears.
    EXPECT_EQ(def.imports, (std::vector<std::string>{"KERNEL", "USER", "COMMDLG"}));
}

TEST(ModuleDefinition, ReadsLibrariesSegmentsRealModeAndInternalNames) {
    // Lines end in CR LF and the text in Ctrl-Z, neither of which may end up in a name. A segment
    // name can be quoted or bare.
    const ModuleDefinition def = parse_module_definition(
        "LIBRARY   Tools INITINSTANCE\r\n"
        "EXETYPE   WINDOWS\r\n"
        "REALMODE\r\n"
        "SEGMENTS  _TEXT2 CLASS 'CODE' MOVEABLE DISCARDABLE\r\n"
        "          'INIT_TEXT' PRELOAD\r\n"
        "EXPORTS   WEP @1 RESIDENTNAME\r\n"
        "          About=AboutDlgProc\r\n"
        "\x1A",
        "d.def");
    EXPECT_EQ(def.name, "Tools");
    EXPECT_TRUE(def.library);
    EXPECT_TRUE(def.real_mode);
    ASSERT_EQ(def.segments.size(), 2u);
    EXPECT_EQ(def.segments[0].name, "_TEXT2");
    EXPECT_EQ(def.segments[0].class_name, "CODE");
    EXPECT_EQ(def.segments[0].attributes, "MOVEABLE DISCARDABLE");
    EXPECT_EQ(def.segments[1].name, "INIT_TEXT");
    EXPECT_EQ(def.segments[1].attributes, "PRELOAD");
    ASSERT_EQ(def.exports.size(), 2u);
    EXPECT_EQ(def.exports[1].name, "About");
    // The name before '=' is the one the module exports, and the name after it is the function
    // that stands behind it.
    EXPECT_EQ(def.exports[1].function, "AboutDlgProc");
    EXPECT_EQ(def.exports[1].ordinal, 2);
}

// 65,535 exports fill every ordinal, quickly; one more is refused, not wrapped round to 0.
TEST(ModuleDefinition, ExportsFillTheOrdinalsAndNoMore) {
    std::string text = "NAME X\nEXETYPE WINDOWS\nEXPORTS\n";
    // F7 asks for ordinal 1, and the others leave theirs to the parser. The seven before it must
    // not take 1 although they come first, so free ordinals can be handed out only once all
    // exports are read: F0 gets 2, F6 gets 8 and F8 gets 9.
    for (unsigned i = 0; i < kMaxExports; ++i) text += "  F" + std::to_string(i) + (i == 7 ? " @1\n" : "\n");
    const ModuleDefinition def = parse_module_definition(text, "d.def");
    ASSERT_EQ(def.exports.size(), kMaxExports);
    EXPECT_EQ(def.exports[0].ordinal, 2);
    EXPECT_EQ(def.exports[7].ordinal, 1);
    EXPECT_EQ(def.exports.back().ordinal, 65535);
    try {
        parse_module_definition(text + "  ONEMORE\n", "d.def");
        // Without this a parse that throws nothing would let the test pass.
        ADD_FAILURE() << "65,536 exports were taken";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "d.def:65539: a module holds at most 65535 exports");
    }
}

TEST(ModuleDefinition, DefaultsWhereAStatementIsLeftOut) {
    const ModuleDefinition def = parse_module_definition("NAME X\nEXETYPE WINDOWS\n", "d.def");
    // EXETYPE WINDOWS without a number means version 3.00.
    EXPECT_EQ(def.expected_version, 0x0300);
    EXPECT_FALSE(def.protected_mode_only);
    EXPECT_EQ(def.data_instancing, win16::DataInstancing::multiple);
    EXPECT_TRUE(def.exports.empty());
    EXPECT_TRUE(def.imports.empty());
    EXPECT_EQ(def.stub, "");
}

TEST(ModuleDefinition, ExpectedVersionCountsTheMinorInHundredths) {
    // A single minor digit counts as tens of hundredths: 3.1 is 3.10, so its low byte is 10, or
    // 0x0A, and not 1. 3.11 gives 11, or 0x0B, and a missing minor gives 0.
    const struct {
        const char* written;
        std::uint16_t version;
    } cases[] = {{"3.1", 0x030A}, {"3.10", 0x030A}, {"3.0", 0x0300}, {"3", 0x0300}, {"3.11", 0x030B}, {"4.00", 0x0400}};
    for (const auto& c : cases) {
        const std::string text = std::string("NAME X\nEXETYPE WINDOWS ") + c.written + "\n";
        EXPECT_EQ(parse_module_definition(text, "d.def").expected_version, c.version) << c.written;
    }
}

// Returns the message of the fault. A text that parses gives "(no error)", which equals no
// expected message, so input wrongly accepted fails the comparison. Only InputError is caught;
// another kind of exception fails the test by itself.
std::string error_of(const std::string& text) {
    try {
        parse_module_definition(text, "bad.def");
    } catch (const InputError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ModuleDefinition, FaultsNameTheirLine) {
    const std::string head = "NAME X\nEXETYPE WINDOWS 3.1\n";  // lines 1 and 2
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"NAME X\nEXETYPE OS2\n", "bad.def:2: EXETYPE OS2 is not supported: a program of this session is WINDOWS"},
        {"NAME X\nEXETYPE WINDOWS 3.x\n", "bad.def:2: '3.x' is not a Windows version"},
        {"NAME X\nEXETYPE WINDOWS 3.1 extra\n", "bad.def:2: unexpected 'extra' after EXETYPE"},
        {"EXETYPE WINDOWS\n\n", "bad.def:2: no NAME or LIBRARY statement"},
        {"NAME X\n", "bad.def:1: no EXETYPE statement"},
        {head + "NAME Y\n", "bad.def:3: NAME given twice"},
        {head + "HEAPSIZE\n", "bad.def:3: HEAPSIZE needs a value"},
        {"NAME 1X\n", "bad.def:1: '1X' is not a module name"},
        {head + "DESCRIPTION demo\n", "bad.def:3: DESCRIPTION needs a quoted text"},
        {head + "DESCRIPTION 'demo\n", "bad.def:3: unterminated string"},
        {head + "FOO 1\n", "bad.def:3: expected a statement, found 'FOO'"},
        {head + "LIBRARY X\n", "bad.def:3: a module has NAME or LIBRARY, not both"},
        {head + "PROTMODE\nREALMODE\n", "bad.def:4: PROTMODE and REALMODE exclude each other"},
        {head + "APPLOADER __MSLANGLOAD\n", "bad.def:3: APPLOADER is not supported for a program of this session"},
        {head + "SEGMENTS _TEXT BIG\n", "bad.def:3: 'BIG' is not an attribute of a segment"},
        {head + "SEGMENTS _TEXT\n _text\n", "bad.def:4: segment _text given twice"},
        {head + "SEGMENTS _TEXT CLASS\n", "bad.def:3: CLASS needs a class name"},
        {head + "HEAPSIZE 70000\n", "bad.def:3: 70000 does not fit in 16 bits"},
        {head + "STACKSIZE 8k\n", "bad.def:3: '8k' is not a number"},
        {head + "STACKSIZE 8192 8192\n", "bad.def:3: unexpected '8192' after STACKSIZE"},
        {head + "CODE PRELOAD LOADONCALL\n", "bad.def:3: LOADONCALL conflicts with PRELOAD"},
        {head + "DATA MULTIPLE MULTIPLE\n", "bad.def:3: MULTIPLE given twice"},
        {head + "DATA MOVEABLE EXECUTEONLY\n", "bad.def:3: 'EXECUTEONLY' is not an attribute of DATA"},
        {head + "PROTMODE yes\n", "bad.def:3: unexpected 'yes' after PROTMODE"},
        {head + "STUB WIN#STUB\n", "bad.def:3: unexpected character '#'"},
        {head + "EXPORTS\n  WNDPROC @\n", "bad.def:4: @ needs an ordinal"},
        {head + "EXPORTS\n  WNDPROC @0\n", "bad.def:4: ordinal 0 is not allowed"},
        {head + "EXPORTS\n  WNDPROC @1\n  OTHER @1\n", "bad.def:5: ordinal 1 is already used by WNDPROC"},
        {head + "EXPORTS\n  WNDPROC @1\n  WNDPROC @2\n", "bad.def:5: export WNDPROC given twice"},
        {head + "EXPORTS WND-PROC @1\n", "bad.def:3: 'WND-PROC' is not an export name"},
        {head + "EXPORTS WndProc=\n", "bad.def:3: '=' needs the internal name after it"},
        {head + "EXPORTS int\n", "bad.def:3: 'int' cannot be a C function's name: it is a keyword"},
        {head + "EXPORTS About=class\n", "bad.def:3: 'class' cannot be a C function's name: it is a keyword"},
        {head + "EXPORTS __Proc\n", "bad.def:3: '__Proc' cannot be a C function's name"},
        {head + "EXPORTS About=A.B\n", "bad.def:3: 'A.B' cannot be a C function's name"},
        {head + "EXPORTS WNDPROC @1 PRIVATE\n", "bad.def:3: unexpected 'PRIVATE' in export WNDPROC"},
        {head + "IMPORTS\n  KERNEL\n  SHELL.DragAcceptFiles\n",
         "bad.def:5: unknown module 'SHELL' (known: KERNEL, USER, GDI, COMMDLG)"},
        {head + "IMPORTS USER.\n", "bad.def:3: 'USER.' names no function after the module"},
        {head + "IMPORTS Print=\n", "bad.def:3: '=' needs module.function after it"},
    };
    // error_of returns a std::string, so this compares the characters and not the pointers. The
    // input is printed when a case fails.
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

}  // namespace
}  // namespace modc
