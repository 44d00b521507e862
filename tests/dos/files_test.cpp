// Makefile streams: reading in text mode, and a written file that replaces its target only whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

#include "dos/input_file.h"
#include "dos/output_file.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own scratch directory and checks the input and output streams against real
// files in it. The helpers read and write raw bytes, so the CR and Ctrl-Z handling seen is that of
// the streams. Written text must reach its target only through a successful close(), and counting
// the directory's entries shows whether a stream left another file behind.
class Files : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so it needs a string it may modify; dir_ is
        // set only once the directory exists.
        std::string templ = (fs::temp_directory_path() / "dos-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // The temporary stream closes at the end of the statement, so the whole text is in the file
    // before the next line of a test runs.
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name, std::ios::binary) << text; }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator())); }

    fs::path dir_;
};

TEST_F(Files, InputFileReadsInTextMode)
{
    write("a.mak", "x\r\ny\x1az");
    dos::InputFile in(path("a.mak").c_str());
    ASSERT_TRUE(in.is_open());
    std::string text;
    for (int c; (c = in.get()) != dos::END;) text += static_cast<char>(c);
    EXPECT_EQ(text, "x\ny");
    EXPECT_FALSE(in.failed());
}

TEST_F(Files, InputFileIsNeverCreatedAndOnlyARegularFileOpens)
{
    dos::InputFile missing(path("none.mak").c_str());
    EXPECT_FALSE(missing.is_open());
    EXPECT_EQ(missing.get(), dos::END);
    EXPECT_FALSE(fs::exists(path("none.mak")));

    fs::create_directory(path("dir.mak"));
    ASSERT_EQ(::mkfifo(path("fifo.mak").c_str(), 0644), 0);
    // A directory, a FIFO and a device: each exists, so a check for existence alone would let them
    // through.
    for (const std::string& other : {path("dir.mak"), path("fifo.mak"), std::string("/dev/zero")}) {
        dos::InputFile in(other.c_str());  // a FIFO without a writer must not hold this up
        EXPECT_FALSE(in.is_open()) << other;
        EXPECT_EQ(in.get(), dos::END);
    }
}

TEST_F(Files, OutputFileAppearsOnlyWhenClosed)
{
    write("old.mak", "old\n");
    {
        dos::OutputFile out(path("old.mak").c_str());
        ASSERT_TRUE(out.is_open());
        out.put('n');
        out.put('\n');
        // Looked at while the stream is still open: both characters have been put, yet the target
        // holds its old text.
        EXPECT_EQ(read("old.mak"), "old\n");
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(read("old.mak"), "n\r\n");
    {
        dos::OutputFile out(path("new.mak").c_str());
        out.put('x');
        EXPECT_FALSE(fs::exists(path("new.mak")));
    }  // never closed: thrown away
    EXPECT_FALSE(fs::exists(path("new.mak")));
    // Only old.mak is left; a working file from the abandoned stream would make it two.
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Files, OutputFileRefusesWhatCannotBeWritten)
{
    fs::create_directory(path("dir.mak"));
    EXPECT_FALSE(dos::OutputFile(path("dir.mak").c_str()).is_open());
    EXPECT_FALSE(dos::OutputFile(path("none/x.mak").c_str()).is_open());
    EXPECT_FALSE(dos::OutputFile("/dev/null").is_open());  // not a plain file
    EXPECT_EQ(entries(), 1u);
}

TEST_F(Files, FailedWriteLeavesTheTargetAsItWas)
{
    write("t.mak", "old\n");
    ::chmod(path("t.mak").c_str(), 0604);
    dos::OutputFile out(path("t.mak").c_str());
    ASSERT_TRUE(out.is_open());
    for (int i = 0; i < 10000; ++i) out.put('x');

    // Any write past 100 bytes fails now, as on a full disk.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // A write past the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write fails with an error instead.
    const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again afterwards without privileges.
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked later, so that the limit and the handler are back in place
    // before an expectation can fail and print.
    const bool closed = out.close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(closed);
    EXPECT_EQ(read("t.mak"), "old\n");
    // 0604 is a mode that few umasks would give a new file, so a target created afresh with
    // default rights would show here.
    EXPECT_EQ(fs::status(path("t.mak")).permissions(), static_cast<fs::perms>(0604));
    EXPECT_EQ(entries(), 1u);
}

}  // namespace
