// Reading .def files: every statement of a program's settings, the forms they may take, and a
// "file:line: message" for each kind of fault.
#include "module_definition.h"

#include <gtest/gtest.h>

#include "input_error.h"

namespace modc {
namespace {

TEST(ModuleDefinition, ReadsEveryStatement) {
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
    EXPECT_EQ(def.exe_type, "WINDOWS");
    EXPECT_EQ(def.expected_version, 0x030A);
    EXPECT_TRUE(def.protected_mode_only);
    EXPECT_EQ(def.stub, "..\\WINSTUB.EXE");
    EXPECT_EQ(def.code_attributes, "PRELOAD MOVEABLE DISCARDABLE");
    EXPECT_EQ(def.data_attributes, "PRELOAD MOVEABLE SINGLE");
    EXPECT_EQ(def.data_instancing, win16::DataInstancing::single);
    EXPECT_EQ(def.heap_size, 4096);
    EXPECT_EQ(def.stack_size, 5120);
    ASSERT_EQ(def.exports.size(), 3u);
    EXPECT_EQ(def.exports[0].name, "WNDPROC");
    EXPECT_EQ(def.exports[0].ordinal, 1);
    EXPECT_EQ(def.exports[1].name, "Other");
    EXPECT_EQ(def.exports[1].ordinal, 3);
    EXPECT_EQ(def.exports[2].ordinal, 2);  // the lowest free one
    EXPECT_EQ(def.imports, (std::vector<std::string>{"KERNEL", "USER", "COMMDLG"}));
}

TEST(ModuleDefinition, DefaultsWhereAStatementIsLeftOut) {
    const ModuleDefinition def = parse_module_definition("NAME X\nEXETYPE WINDOWS\n", "d.def");
    EXPECT_EQ(def.expected_version, 0x0300);
    EXPECT_FALSE(def.protected_mode_only);
    EXPECT_EQ(def.data_instancing, win16::DataInstancing::multiple);
    EXPECT_TRUE(def.exports.empty());
    EXPECT_TRUE(def.imports.empty());
    EXPECT_EQ(def.stub, "");
}

TEST(ModuleDefinition, ExpectedVersionCountsTheMinorInHundredths) {
    const struct {
        const char* written;
        std::uint16_t version;
    } cases[] = {{"3.1", 0x030A}, {"3.10", 0x030A}, {"3.0", 0x0300}, {"3", 0x0300}, {"3.11", 0x030B}, {"4.00", 0x0400}};
    for (const auto& c : cases) {
        const std::string text = std::string("NAME X\nEXETYPE WINDOWS ") + c.written + "\n";
        EXPECT_EQ(parse_module_definition(text, "d.def").expected_version, c.version) << c.written;
    }
}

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
        {"EXETYPE WINDOWS\n\n", "bad.def:2: no NAME statement"},
        {"NAME X\n", "bad.def:1: no EXETYPE statement"},
        {head + "NAME Y\n", "bad.def:3: NAME given twice"},
        {head + "HEAPSIZE\n", "bad.def:3: HEAPSIZE needs a value"},
        {"NAME 1X\n", "bad.def:1: '1X' is not a module name"},
        {head + "DESCRIPTION demo\n", "bad.def:3: DESCRIPTION needs a quoted text"},
        {head + "DESCRIPTION 'demo\n", "bad.def:3: unterminated string"},
        {head + "FOO 1\n", "bad.def:3: expected a statement, found 'FOO'"},
        {head + "LIBRARY X\n", "bad.def:3: LIBRARY is not supported for a program of this session"},
        {head + "SEGMENTS _TEXT\n", "bad.def:3: SEGMENTS is not supported for a program of this session"},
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
        {head + "EXPORTS WndProc=Inner @1\n",
         "bad.def:3: an export is its own function here: 'name=internal' is not supported"},
        {head + "EXPORTS WNDPROC @1 PRIVATE\n", "bad.def:3: unexpected 'PRIVATE' in export WNDPROC"},
        {head + "IMPORTS\n  KERNEL\n  SHELL.DragAcceptFiles\n",
         "bad.def:5: unknown module 'SHELL' (known: KERNEL, USER, GDI, COMMDLG)"},
        {head + "IMPORTS USER.\n", "bad.def:3: 'USER.' names no function after the module"},
        {head + "IMPORTS Print=\n", "bad.def:3: '=' needs module.function after it"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(c.text), c.error) << c.text;
}

}  // namespace
}  // namespace modc
