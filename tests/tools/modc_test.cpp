// win16_modc as the build runs it: a source on success; on a fault one "file:line: message" line,
// exit status 1 and the old output as it was; the preprocessor's errors told at the line of the
// file the programmer wrote; names found as MS-DOS found them; the output never written through
// a link, over a folder or in part.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the process did not exit by itself, for example because a signal ended
// it, so it matches no expected exit status.
struct ModcRun {
    int status = -1;
    std::string err;
};

// Gives a test its own folder, helpers that write and read files in it, and modc, which runs the
// real program and returns its exit status with all it wrote to standard error.
class ModcTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own, so that runs side by side (two builds' ctest) never share one.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // mkdtemp puts the chosen name over the X's in place, so the template must be a writable
        // string.
        std::string templ = (fs::path(testing::TempDir()) / ("modc_" + test + "_XXXXXX")).string();
        ASSERT_NE(mkdtemp(templ.data()), nullptr) << templ;
        // Reached only when the folder exists, as a failed ASSERT leaves SetUp. TearDown relies on
        // this: an empty dir_ means there is nothing to remove.
        dir_ = templ;
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }

    // Returns the full path, so a call can stand directly in an argument list. Folders in the name
    // are made first. Binary mode keeps CR LF and Ctrl-Z as given, and the temporary stream is
    // closed at the end of its statement, before the tool can run.
    std::string write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    // A file that cannot be opened reads as an empty text, so a missing output shows up as a
    // failed search or comparison.
    std::string read(const fs::path& path) const {
        std::stringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    std::string out() const { return (dir_ / "out.cpp").string(); }

    // Runs the tool without a shell (so any byte can be in an argument), `-o out()` added
    // unless `output` is given; `prefix` runs before it (a shell that limits the file size).
    ModcRun modc(std::vector<std::string> args, const std::string& output = "",
                 std::vector<std::string> prefix = {}) const {
        // The output option goes after the test's own arguments, and the prefix, if there is one,
        // goes before the program's path.
        args.push_back("-o");
        args.push_back(output.empty() ? out() : output);
        std::vector<std::string> argv = prefix;
        argv.push_back(WIN16_MODC);
        argv.insert(argv.end(), args.begin(), args.end());
        // Standard error goes to a file beside the test's folder rather than inside it, so
        // entries() lists just what the test and the tool left there.
        const std::string err = (dir_.parent_path() / (dir_.filename().string() + ".stderr")).string();
        const pid_t pid = fork();
        // The child sends standard error to the file and then becomes the tool. If the program
        // cannot be started it leaves with 127, which no test expects, and _exit keeps it from
        // running the parent's exit handlers.
        if (pid == 0) {
            const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 2);
            // execvp wants an array of writable strings ended by a null pointer. These pointers
            // refer to the strings in argv, which must therefore stay unchanged until the call.
            std::vector<char*> raw;
            for (std::string& a : argv) raw.push_back(a.data());
            raw.push_back(nullptr);
            ::execvp(raw[0], raw.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The exit code can be taken from status only after a normal exit. The error file is read
        // after waitpid, when the tool has finished writing.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(err)};
    }

    // Sorted, because a directory iterator gives names in no particular order and the caller
    // compares the whole list.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// A definition without faults, shared by the tests that look at something else. Its imports are
// KERNEL and USER, which the --imports cases are measured against, and its export WNDPROC is a
// name that --symbol may not take.
const char* const kGoodDef = "NAME X\nEXETYPE WINDOWS 3.1\nEXPORTS WNDPROC @1\nIMPORTS KERNEL USER\n";

TEST_F(ModcTest, WritesTheDescriptorSource) {
    const std::string def = write("x.def", kGoodDef);
    const std::string rc = write("x.rc", "X MENU BEGIN MENUITEM \"a\", 1 END\n");
    // The linked modules are given in another order than the IMPORTS statement has them, and the
    // run must still succeed: the two are compared as sets.
    const ModcRun run = modc({"--def", def, "--rc", rc, "--imports", "USER,KERNEL"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string source = read(out());
    EXPECT_NE(source.find("LRESULT CALLBACK WNDPROC(HWND, UINT, WPARAM, LPARAM);"), std::string::npos);
    EXPECT_NE(source.find("const win16::ModuleDescriptor win16_module = {"), std::string::npos);
    // A second run over the same output, now without a script: --rc may be left out, and
    // --c-exports gives the exported procedure C linkage.
    EXPECT_EQ(modc({"--def", def, "--c-exports", "--symbol", "other"}).status, 0);
    EXPECT_NE(read(out()).find("extern \"C\" LRESULT CALLBACK WNDPROC("), std::string::npos);
    EXPECT_EQ(fs::status(out()).permissions() & fs::perms::others_read, fs::perms::others_read);  // not 0600
}

// The .rc as the period wrote it: CR LF, a final Ctrl-Z, <windows.h>, a header and files named
// in another case than on disk, a folder written with '\', -D and -I from the command line.
TEST_F(ModcTest, ReadsScriptsAsMsDosLeftThem) {
    const std::string def = write("x.def", kGoodDef);
    // The header also holds a C declaration, which is no resource statement. The script that
    // includes it must still be read, so such lines from a header have to be passed over.
    write("SYSMETS.H", "#define IDM_ABOUT 40\r\nint f(void);\r\n\x1A");
    write("INC/SHARED.H", "#define IDM_HELP 41\r\n");
    // The length is given because the text starts with a NUL; without it the string would be
    // empty.
    write("ICONS/ABOUT1.ICO", std::string("\0\0\1\0\0\0", 6));
    // The menu stands under #if VERSION == 3, and the definition comes from -DVERSION=3 alone.
    // IDM_ABOUT and IDM_HELP come from the two headers, so the menu can be read only if both were
    // found.
    const std::string rc = write("x.rc",
                                 "#include <windows.h>\r\n"
                                 "#include \"sysmets.h\"\r\n"
                                 "#include <shared.h>\r\n"
                                 "#if VERSION == 3\r\n"
                                 "X MENU BEGIN MENUITEM \"a\", IDM_ABOUT MENUITEM \"b\", IDM_HELP END\r\n"
                                 "#endif\r\n"
                                 "I ICON icons\\about1.ico\r\n\x1A");
    const ModcRun run = modc({"--def", def, "--rc", rc, "-DVERSION=3", "-I", (dir_ / "INC").string(),
                              "-I", PLATFORM_INCLUDE_DIR, "--depfile", (dir_ / "out.d").string()});
    // The icon file holds no image: reaching that error says that the menu was read and the
    // file was found.
    EXPECT_EQ(run.err, rc + ":7: icons\\about1.ico: the file holds no image\n");
    EXPECT_EQ(run.status, 1);
    // Puts a real icon in place of the empty one. Without overwrite_existing the copy would fail,
    // as the file is already there.
    fs::copy_file(fs::path(FIXTURES_DIR) / "ABOUT1.ICO", dir_ / "ICONS/ABOUT1.ICO", fs::copy_options::overwrite_existing);
    // y.rc asks for X.RC while the disk has x.rc, so an included script is also found whatever its
    // case, and the names inside it still resolve.
    const ModcRun fixed = modc({"--def", def, "--rc", write("y.rc", "#include \"X.RC\"\n"), "-DVERSION=3",
                                "-I", (dir_ / "INC").string(), "-I", PLATFORM_INCLUDE_DIR, "--depfile",
                                (dir_ / "out.d").string()});
    EXPECT_EQ(fixed.err, "");
    EXPECT_EQ(fixed.status, 0);
    // The dependency file must give names as they are on disk, SYSMETS.H and ICONS/ABOUT1.ICO, not
    // as the script spells them, for a build tool to find them.
    const std::string deps = read(dir_ / "out.d");
    EXPECT_NE(deps.find("SYSMETS.H"), std::string::npos) << deps;
    EXPECT_NE(deps.find("ICONS/ABOUT1.ICO"), std::string::npos) << deps;
}

TEST_F(ModcTest, AFaultIsOneLineAndExitStatusOneAndTheOldOutputStays) {
    const std::string good_def = write("good.def", kGoodDef);
    // Ends in a slash, so d plus a name is the path as the tool prints it. The case that passes
    // the folder itself cuts the slash off again.
    const std::string d = dir_.string() + "/";
    write("hdr.h", "#define A 1\n#error no more\n");
    write("part.rc2", "\nM MENU BEGIN END\n");
    // The write calls run while this array is built, so the files of all cases exist before the
    // first run. In the imports case the linked modules are given as KERNEL,USER,GDI and reported
    // sorted, as GDI,KERNEL,USER.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {"bad .def", {"--def", write("bad.def", "NAME X\nEXETYPE WINDOWS\nHEAPSIZE lots\n")},
         d + "bad.def:3: 'lots' is not a number\n"},
        {"missing .def", {"--def", d + "none.def"}, d + "none.def: cannot open: No such file or directory\n"},
        {"bad .rc", {"--def", good_def, "--rc", write("bad.rc", "X MENU\nBEGIN\nEND\n")},
         d + "bad.rc:3: the menu has no items\n"},
        {"missing .rc", {"--def", good_def, "--rc", d + "none.rc"}, d + "none.rc: cannot open: No such file or directory\n"},
        {"a folder as .rc", {"--def", good_def, "--rc", dir_.string()}, d.substr(0, d.size() - 1) + ": is not a regular file\n"},
        {"missing header", {"--def", good_def, "--rc", write("inc.rc", "\n#include \"nosuch.h\"\n")},
         d + "inc.rc:2: nosuch.h: No such file or directory\n"},
        {"#error in a header", {"--def", good_def, "--rc", write("err.rc", "#include \"hdr.h\"\n")},
         d + "hdr.h:2: #error no more\n"},
        {"open #if", {"--def", good_def, "--rc", write("if.rc", "\n#if 1\n")}, d + "if.rc:2: unterminated #if\n"},
        {"fault in an included script",
         {"--def", good_def, "--rc", write("main.rc", "/* one */\n#include \"part.rc2\"\n")},
         d + "part.rc2:2: the menu has no items\n"},
        {"line after an include", {"--def", good_def, "--rc", write("after.rc", "#include \"hdr.h\"\n")},
         d + "hdr.h:2: #error no more\n"},
        {"missing icon", {"--def", good_def, "--rc", write("ico.rc", "\n\nI ICON nosuch.ico\n")},
         d + "ico.rc:3: cannot find nosuch.ico\n"},
        {"huge number", {"--def", good_def, "--rc", write("big.rc", "X MENU BEGIN MENUITEM \"a\", 99999999999999999999 END")},
         d + "big.rc:1: 99999999999999999999 does not fit in 32 bits\n"},
        {"imports other than linked", {"--def", good_def, "--imports", "KERNEL,USER,GDI"},
         good_def + ":1: IMPORTS names KERNEL,USER but the build links GDI,KERNEL,USER; configure the build again\n"},
        {"no preprocessor", {"--def", good_def, "--rc", write("ok.rc", ""), "--cpp", d + "nosuch-cpp"},
         d + "ok.rc: cannot run the C preprocessor '" + d + "nosuch-cpp': No such file or directory\n"},
    };
    for (const auto& c : cases) {
        // Written afresh for each case, so that a run which spoiled the output cannot affect the
        // check of the next one.
        write("out.cpp", "stale");
        const ModcRun run = modc(c.args);
        EXPECT_EQ(run.status, 1) << c.what;
        // Compares the whole of standard error, so a second line, such as the preprocessor's own
        // message let through, would fail too.
        EXPECT_EQ(run.err, c.error) << c.what;
        EXPECT_EQ(read(out()), "stale") << c.what;
    }
    // An endless include ends at the preprocessor's memory limit, with one line.
    const std::string rc = write("zero.rc", "#include \"/dev/zero\"\n");
    const ModcRun zero = modc({"--def", good_def, "--rc", rc});
    EXPECT_EQ(zero.status, 1);
    // rfind with position 0 looks only at the start, so this asks whether the text begins with the
    // message. Its end is left open, and the newline count below shows that there is just one
    // line.
    EXPECT_EQ(zero.err.rfind(rc + ": the C preprocessor failed", 0), 0u) << zero.err;
    EXPECT_EQ(std::count(zero.err.begin(), zero.err.end(), '\n'), 1) << zero.err;
}

TEST_F(ModcTest, TheOutputIsReplacedWholeOrNotAtAll) {
    const std::string def = write("x.def", kGoodDef);
    // A link waits at a name that a temporary output could well have. Had the tool opened it for
    // writing, the text of victim would have changed.
    const std::string victim = write("victim", "keep");
    fs::create_symlink(victim, dir_ / "out.cpp.tmp");
    EXPECT_EQ(modc({"--def", def}).status, 0);
    EXPECT_EQ(read(victim), "keep");
    EXPECT_NE(read(out()).find("win16_module"), std::string::npos);

    fs::create_directory(dir_ / "folder.cpp");
    const ModcRun folder = modc({"--def", def}, (dir_ / "folder.cpp").string());
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "win16_modc: cannot write " + (dir_ / "folder.cpp").string() + ": it is a folder\n");
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.cpp"));

    // A full disk: the write fails, the old output stays, no temporary is left. (The limit is
    // one block, so that the error line itself can still be written.)
    write("out.cpp", "old");
    // The 200 characters of data push the generated source past the one block that the limit below
    // allows.
    const std::string rc = write("big.rc", "R RCDATA BEGIN \"" + std::string(200, 'x') + "\" END\n");
    // After -c and the script, sh takes the next argument as $0, here the tool's path, and the
    // rest as $@. The ignored XFSZ signal stays ignored across exec, so going over the limit makes
    // the write fail with an error instead of ending the process. exec lets the tool's own exit
    // status through.
    const ModcRun full = modc({"--def", def, "--rc", rc}, "",
                              {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" \"$@\""});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "win16_modc: cannot write " + out() + ": File too large\n");
    EXPECT_EQ(read(out()), "old");
    // The link is still there under its own name and no further file has appeared, so the failed
    // run cleaned up after itself.
    EXPECT_EQ(entries(), (std::vector<std::string>{"big.rc", "folder.cpp", "out.cpp", "out.cpp.tmp", "victim", "x.def"}));
}

TEST_F(ModcTest, NoNameCanChangeWhatTheSourceSays) {
    const std::string def = write("x\nint injected = 1;\n.def", "NAME X\nEXETYPE WINDOWS\nDESCRIPTION '*/ \"\\'\n");
    // The menu text ends in two backslashes before its closing quote, so a careless reading could
    // take the quote as part of the text.
    const std::string rc = write("y\n#error\n.rc", "X MENU BEGIN MENUITEM \"a\\\\\", 1 END\n");
    EXPECT_EQ(modc({"--def", def, "--rc", rc}).status, 0);
    const std::string source = read(out());
    EXPECT_EQ(source.find("injected"), std::string::npos) << source;
    EXPECT_EQ(source.find("#error"), std::string::npos) << source;
    EXPECT_NE(source.find("\"*/ \\\"\\\\\""), std::string::npos) << source;  // the description, escaped
}

TEST_F(ModcTest, AMisusedCommandLineIsExitStatusTwo) {
    const std::string def = write("x.def", kGoodDef);
    // Status 2 is for a fault in the command line, here the missing --def, as against 1 for a
    // fault in an input. x.rc need not exist.
    EXPECT_EQ(modc({"--rc", "x.rc"}).status, 2);
    EXPECT_EQ(modc({"--def", def, "--frobnicate"}).status, 2);
    // These include a keyword, characters no identifier may have, a leading digit and an empty
    // name, which reaches the tool as a real argument because no shell is used. WNDPROC is a valid
    // identifier but is already the function that x.def exports.
    for (const char* symbol : {"int", "a;b", "1x", "", "WNDPROC", "win16_modc_tables", "x\ny"}) {
        const ModcRun run = modc({"--def", def, "--symbol", symbol});
        EXPECT_EQ(run.status, 2) << symbol;
        // 21 is the length of the expected prefix, its last space included; the reason that
        // follows is not checked.
        EXPECT_EQ(run.err.substr(0, 21), "win16_modc: --symbol ") << symbol;
    }
}

}  // namespace
