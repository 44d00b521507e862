// A printer device context's job, end to end: the calls GDI makes, the PDF that lands in the
// spool folder, and what is left when a job goes wrong.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "drivers/printer/print_job.h"
#include "pdf_probe.h"

namespace win16 {
namespace {

using printer_test::folder_entries;
using printer_test::read_pdf;
using printer_test::TempFolder;

// Reads the file without any translation so that files can be compared byte for byte. A file that
// cannot be opened gives an empty string.
std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Fixture for tests that drive PrintJob directly, without GDI handles in between. Each test prints
// into its own temporary folder.
class PrintJobTest : public testing::Test {
protected:
    // The path is empty when the temporary folder could not be made. The fatal assertion keeps the
    // test body from running with an empty spool path.
    void SetUp() override { ASSERT_FALSE(spool.path().empty()); }
    Printer printer() const { return Printer::pdf_printer(spool.path()); }

    // The sequence a program prints one page with.
    std::string print_one_line(PrintJob& job, std::string_view doc = "TestDoc") {
        // These checks are EXPECTs because gtest's ASSERT macros need a function that returns
        // nothing, and this one returns the file's path. A failed step is therefore reported and
        // the sequence goes on.
        EXPECT_GT(job.start_doc(doc), 0);
        EXPECT_GT(job.start_page(), 0);
        EXPECT_TRUE(job.text_out(600, 600, "A single line of text."));
        EXPECT_GT(job.end_page(), 0);
        EXPECT_GT(job.end_doc(), 0) << job.last_error();
        return job.last_file();
    }

    TempFolder spool;
};

TEST_F(PrintJobTest, OneLineLandsTwoInchesInOnItsOnePage) {
    PrintJob job(printer());
    const std::string file = print_one_line(job);
    EXPECT_EQ(file, (spool.path() / "TestDoc.pdf").string());
    EXPECT_EQ(folder_entries(spool.path()), std::vector<std::string>{"TestDoc.pdf"});

    const auto pages = read_pdf(file);
    ASSERT_EQ(pages.size(), 1u);
    // The page is 2550 by 3300 dots, and 72 / 300 turns that into 612 by 792 points.
    EXPECT_DOUBLE_EQ(pages[0].width, 612);  // US Letter in points
    EXPECT_DOUBLE_EQ(pages[0].height, 792);
    const auto& words = pages[0].words;
    const std::vector<std::string> expected = {"A", "single", "line", "of", "text."};
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(words.size(), expected.size());
    for (size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, expected[i]);
        // The y position given to text_out is the top of the line, not its baseline: 600 dots down
        // is 144 points.
        EXPECT_NEAR(words[i].y_min, 144, 1.0) << words[i].text;
        EXPECT_NEAR(words[i].y_max - words[i].y_min, 12 * 1.13, 1.5) << "a 12-point line";
    }
    EXPECT_NEAR(words.front().x_min, 144, 0.01);
    // Fixed pitch, ten characters to the inch: the line's 22 cells span 2.2 inches.
    EXPECT_NEAR(words.back().x_max, 144 + 22 * 7.2, 0.1);
}

TEST_F(PrintJobTest, EachPageOfAJobIsAPageOfItsFile) {
    PrintJob job(printer());
    ASSERT_GT(job.start_doc("Pages"), 0);
    // The height comes in dots, the same unit text_out takes, so rows set this far apart follow
    // each other without overlapping.
    const int line = PrintJob::text_metrics().height;
    for (int page = 1; page <= 3; ++page) {
        ASSERT_GT(job.start_page(), 0);
        // Page 1 gets one row, page 2 two and page 3 three, so both the number and the text of the
        // words show which page they were drawn on.
        for (int row = 0; row < page; ++row) job.text_out(0, row * line, "page" + std::to_string(page));
        ASSERT_GT(job.end_page(), 0);
    }
    ASSERT_GT(job.end_doc(), 0);

    const auto pages = read_pdf(job.last_file());
    ASSERT_EQ(pages.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        ASSERT_EQ(pages[p].words.size(), p + 1);
        EXPECT_EQ(pages[p].words[0].text, "page" + std::to_string(p + 1));
        EXPECT_NEAR(pages[p].words[0].x_min, 0, 0.01);
        EXPECT_NEAR(pages[p].words[0].y_min, 0, 1.0);
        if (p > 0) {
            // The distance between two rows, turned from dots into points by 72 / 300.
            EXPECT_NEAR(pages[p].words[1].y_min - pages[p].words[0].y_min, line * 72.0 / 300, 0.01);
        }
    }
}

TEST_F(PrintJobTest, ALaterJobTakesTheNextNameAndTheSameJobGivesTheSameBytes) {
    // A file that some other program put there first is left as it is.
    { std::ofstream(spool.path() / "TestDoc-3.pdf") << "not ours"; }
    PrintJob job(printer());
    const std::string first = print_one_line(job);
    // Read before the later jobs run, so the check further down can tell whether one of them wrote
    // over the first file.
    const std::string first_bytes = file_bytes(first);
    const std::string second = print_one_line(job);
    const std::string third = print_one_line(job);

    EXPECT_EQ(second, (spool.path() / "TestDoc-2.pdf").string());
    // The third job finds TestDoc-3.pdf taken and moves on to 4, leaving the other program's file
    // alone.
    EXPECT_EQ(third, (spool.path() / "TestDoc-4.pdf").string());
    EXPECT_EQ(file_bytes(spool.path() / "TestDoc-3.pdf"), "not ours");
    EXPECT_EQ(file_bytes(first), first_bytes);
    // No date or other varying data in the file, so a job prints to the same bytes each time.
    EXPECT_EQ(file_bytes(second), first_bytes);
    // Also catches the PDF entries CreationDate and ModDate, since both contain this word.
    EXPECT_EQ(first_bytes.find("Date"), std::string::npos);
    // Three files from the jobs and one from the other program; no working file is left beside
    // them.
    EXPECT_EQ(folder_entries(spool.path()).size(), 4u);
}

TEST_F(PrintJobTest, NamesGoPastTenThousandAndALaterJobGoesOnFromTheLastOne) {
    // Files of another program's making fill every name up to TestDoc-10000.pdf.
    std::ofstream(spool.path() / "TestDoc.pdf") << "not ours";
    // The unnumbered name counts as the first, so the numbers begin at 2.
    for (int n = 2; n <= 10000; ++n) std::ofstream(spool.path() / ("TestDoc-" + std::to_string(n) + ".pdf")) << "not ours";
    PrintJob job(printer());
    EXPECT_EQ(print_one_line(job), (spool.path() / "TestDoc-10001.pdf").string());
    // A name freed below is not looked for again: the next job goes on from the last one.
    std::filesystem::remove(spool.path() / "TestDoc-5.pdf");
    // Number 5 is free again by now, yet the job takes 10002: the search starts after the last
    // number given out, which spares going through thousands of taken names.
    EXPECT_EQ(print_one_line(job), (spool.path() / "TestDoc-10002.pdf").string());
    EXPECT_EQ(file_bytes(spool.path() / "TestDoc-10000.pdf"), "not ours");
    // A folder whose files of that name have gone starts from the first name again.
    for (const auto& e : std::filesystem::directory_iterator(spool.path())) std::filesystem::remove(e.path());
    EXPECT_EQ(print_one_line(job), (spool.path() / "TestDoc.pdf").string());
}

TEST_F(PrintJobTest, TwoContextsPrintingAtOnceGetTwoFiles) {
    // Two jobs with the same document name are open together, and their pages must not mix.
    PrintJob one(printer()), two(printer());
    ASSERT_GT(one.start_doc("TestDoc"), 0);
    ASSERT_GT(two.start_doc("TestDoc"), 0);
    for (PrintJob* job : {&one, &two}) {
        job->start_page();
        job->text_out(600, 600, job == &one ? "one" : "two");
        job->end_page();
    }
    // The second job ends first and so gets the plain name. The file name is settled when a job
    // ends, not when it starts.
    ASSERT_GT(two.end_doc(), 0);
    ASSERT_GT(one.end_doc(), 0);
    EXPECT_EQ(two.last_file(), (spool.path() / "TestDoc.pdf").string());
    EXPECT_EQ(one.last_file(), (spool.path() / "TestDoc-2.pdf").string());
    EXPECT_EQ(read_pdf(two.last_file()).at(0).words.at(0).text, "two");
    EXPECT_EQ(read_pdf(one.last_file()).at(0).words.at(0).text, "one");
}

TEST_F(PrintJobTest, HostileJobNamesStayInsideTheSpoolFolder) {
    // The spool folder sits inside a second temporary folder, so a name that climbs one level up
    // would land where the test can see it.
    const TempFolder outside;
    const Printer inner(Printer::pdf_printer(outside.path() / "spool"));
    // Has to exist beforehand, because start_doc fails on a missing folder.
    std::filesystem::create_directory(inner.spool_folder());
    PrintJob job(inner);
    // Slashes turn into underscores and leading dots are dropped, so "../escaped" becomes
    // "_escaped" and "/etc/passwd" becomes "_etc_passwd".
    print_one_line(job, "../escaped");
    print_one_line(job, "/etc/passwd");
    print_one_line(job, ".hidden");
    // An empty name still has to give a file, which is called "Untitled".
    print_one_line(job, "");
    EXPECT_EQ(folder_entries(outside.path()), std::vector<std::string>{"spool"});
    // In byte order capital letters come before the underscore and the underscore before small
    // letters, hence this sequence.
    EXPECT_EQ(folder_entries(inner.spool_folder()),
              (std::vector<std::string>{"Untitled.pdf", "_escaped.pdf", "_etc_passwd.pdf", "hidden.pdf"}));
}

TEST_F(PrintJobTest, AnOutputNameNamesTheFileButStaysInTheSpoolFolder) {
    PrintJob job(printer());
    // The output name takes precedence over the document name. Its drive and folders are dropped
    // and ".pdf" is added to what remains, extension included.
    ASSERT_GT(job.start_doc("TestDoc", "C:\\OUT\\REPORT.PRN"), 0);
    ASSERT_GT(job.end_doc(), 0);  // no pages: nothing written
    // The job itself succeeds, and the empty path tells the caller that it produced no file.
    EXPECT_EQ(job.last_file(), "");
    ASSERT_GT(job.start_doc("TestDoc", "C:\\OUT\\REPORT.PRN"), 0);
    job.start_page();
    job.end_page();
    ASSERT_GT(job.end_doc(), 0);
    EXPECT_EQ(job.last_file(), (spool.path() / "REPORT.PRN.pdf").string());
}

TEST_F(PrintJobTest, AJobThatNeverEndsLeavesNoFile) {
    {
        // The first job is given up by abort after a finished page; the second is simply destroyed
        // with a page still open when the block ends. Neither may leave a file.
        PrintJob aborted(printer());
        aborted.start_doc("Aborted");
        aborted.start_page();
        aborted.text_out(600, 600, "never printed");
        aborted.end_page();
        EXPECT_GT(aborted.abort(), 0);
        EXPECT_FALSE(aborted.in_document());
        // The first abort closed the job, so a second one has nothing to act on.
        EXPECT_EQ(aborted.abort(), PrintJob::error);

        PrintJob deleted_inside_a_page(printer());
        deleted_inside_a_page.start_doc("Deleted");
        deleted_inside_a_page.start_page();
        deleted_inside_a_page.text_out(600, 600, "never printed");
    }
    EXPECT_TRUE(folder_entries(spool.path()).empty());
}

TEST_F(PrintJobTest, ASessionKilledInTheMiddleOfAJobLeavesNoFile) {
    // The job runs in a child process because SIGKILL cannot be caught: no destructor or exit
    // handler gets a chance to clean up. The folder can stay empty only if an unfinished job never
    // has a named file in it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PrintJob job(printer());
        job.start_doc("Killed");
        for (int page = 0; page < 3; ++page) {
            job.start_page();
            job.text_out(600, 600, "killed before EndDoc");
            job.end_page();
        }
        ::raise(SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Confirms that the child died from a signal, not by reaching its _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    // gtest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(folder_entries(spool.path()).empty()) << folder_entries(spool.path()).front();
}

// Each call in each state: the result Windows gives, and the state it leaves.
TEST_F(PrintJobTest, CallsOutOfOrderFailAsWindowsReportsThem) {
    PrintJob job(printer());
    // No job open.
    EXPECT_EQ(job.start_page(), PrintJob::error);
    EXPECT_FALSE(job.text_out(0, 0, "x"));
    EXPECT_EQ(job.end_page(), PrintJob::error);
    EXPECT_EQ(job.end_doc(), PrintJob::error);
    EXPECT_EQ(job.abort(), PrintJob::error);

    // Open, between pages.
    const int id = job.start_doc("Order");
    ASSERT_GT(id, 0);
    // The id stays readable while the job is open and matches what start_doc returned.
    EXPECT_EQ(job.job_id(), id);
    // The open job survives this refusal, as the pages started below belong to it.
    EXPECT_EQ(job.start_doc("Second"), PrintJob::error);
    EXPECT_FALSE(job.text_out(0, 0, "between pages"));
    EXPECT_EQ(job.end_page(), PrintJob::error);

    // Inside a page.
    ASSERT_GT(job.start_page(), 0);
    EXPECT_EQ(job.start_page(), PrintJob::error);
    EXPECT_EQ(job.start_doc("Third"), PrintJob::error);
    EXPECT_TRUE(job.text_out(600, 600, "inside"));
    EXPECT_TRUE(job.in_page());

    // EndDoc inside a page ends the page first; nothing drawn is lost.
    ASSERT_GT(job.end_doc(), 0);
    EXPECT_FALSE(job.in_document());
    const auto pages = read_pdf(job.last_file());
    // The page left open is written once, with its text, and no empty page follows it.
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].words.size(), 1u);
    EXPECT_EQ(pages[0].words[0].text, "inside");

    // The context takes a new job afterwards, with a new id.
    const int next = job.start_doc("Again");
    EXPECT_GT(next, 0);
    // Ids are not reused within a context, so a program can tell the two jobs apart.
    EXPECT_NE(next, id);
}

TEST_F(PrintJobTest, BadTextAndPositionsDrawWhatTheyCanAndNeverBreakTheJob) {
    PrintJob job(printer());
    job.start_doc("Odd");
    job.start_page();
    // The extremes of int test the conversion from dots to points and the addition of the text's
    // width. Text that falls off the page still counts as drawn, and the word list at the end does
    // not contain it.
    EXPECT_TRUE(job.text_out(INT_MIN, INT_MIN, "far away"));
    EXPECT_TRUE(job.text_out(INT_MAX, INT_MAX, std::string(10000, 'x')));
    EXPECT_TRUE(job.text_out(-100000, 300, "off the left"));
    EXPECT_TRUE(job.text_out(0, 0, ""));
    // The length of 14 is given because a zero byte inside the text would otherwise end it. The
    // literal is split after \x01 because the c of "ctl" would be read as another hex digit.
    EXPECT_TRUE(job.text_out(0, 900, std::string("nul\0and\x01" "ctl \xff\x81", 14)));
    EXPECT_TRUE(job.text_out(0, 1200, "caf\xe9"));
    EXPECT_GT(job.end_page(), 0);
    ASSERT_GT(job.end_doc(), 0) << job.last_error();
    const auto pages = read_pdf(job.last_file());
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> words;
    for (const auto& w : pages[0].words) words.push_back(w.text);
    // Control characters and 0x81, which has no character in the Windows code page, come out as
    // question marks. 0xFF and 0xE9 become their UTF-8 forms, C3 BF and C3 A9.
    EXPECT_EQ(words, (std::vector<std::string>{"nul?and?ctl", "\xc3\xbf?", "caf\xc3\xa9"}));
}

TEST_F(PrintJobTest, AMissingSpoolFolderFailsStartDoc) {
    // Two kinds of bad spool path: one that does not exist and one that is a plain file.
    for (const auto& folder : {spool.path() / "missing", spool.path() / "a-file"}) {
        { std::ofstream(spool.path() / "a-file") << "x"; }
        PrintJob job(Printer::pdf_printer(folder));
        EXPECT_EQ(job.start_doc("TestDoc"), PrintJob::error) << folder;
        EXPECT_FALSE(job.last_error().empty());
        // The failed start leaves no job open, so the calls after it fail as they do outside a
        // job.
        EXPECT_EQ(job.start_page(), PrintJob::error);
        EXPECT_FALSE(job.text_out(600, 600, "x"));
        EXPECT_EQ(job.end_page(), PrintJob::error);
        EXPECT_EQ(job.end_doc(), PrintJob::error);
    }
    // The missing folder was not created, and the plain file is all there is.
    EXPECT_EQ(folder_entries(spool.path()), std::vector<std::string>{"a-file"});
}

TEST_F(PrintJobTest, AReadOnlySpoolFolderFailsStartDoc) {
    // Root may write regardless of the permission bits, so start_doc would succeed there.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // Replaces the permissions with read and search for the owner. TempFolder's destructor adds
    // the others back before it removes the folder.
    std::filesystem::permissions(spool.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    PrintJob job(printer());
    // The failure is reported at the start of the job, before the program has drawn anything.
    EXPECT_EQ(job.start_doc("TestDoc"), PrintJob::error);
    EXPECT_TRUE(folder_entries(spool.path()).empty());
}

TEST_F(PrintJobTest, ASpoolFolderThatGoesAwayFailsEndDoc) {
    // A folder within the temporary one, so that it can vanish while the fixture's own folder
    // stays to be looked at.
    const std::filesystem::path folder = spool.path() / "going";
    std::filesystem::create_directory(folder);
    PrintJob job(Printer::pdf_printer(folder));
    ASSERT_GT(job.start_doc("TestDoc"), 0);
    job.start_page();
    job.text_out(600, 600, "A single line of text.");
    job.end_page();
    // remove() throws on a folder that is not empty, so this step would itself show a named
    // working file.
    std::filesystem::remove(folder);  // empty: the job's file has no name yet
    EXPECT_EQ(job.end_doc(), PrintJob::error);
    EXPECT_FALSE(job.last_error().empty());
    // The path stays empty, so a caller is not pointed at a file that was never made.
    EXPECT_EQ(job.last_file(), "");
    EXPECT_TRUE(folder_entries(spool.path()).empty());
}

TEST_F(PrintJobTest, AFullDiskFailsTheJobAndLeavesNoHalfFile) {
    // A child with a tiny file size limit stands in for a full disk.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limit in bytes for any file the child writes. Since SIGXFSZ is ignored, a
        // write past the limit fails with an error instead of killing the child.
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        PrintJob job(printer());
        // The exit code carries the outcome to the parent: 10 if the job did not start, 1 if a
        // page failed, 2 if only the end failed, 20 if a success or a file was reported in spite
        // of the limit, 0 if nothing failed.
        int result = job.start_doc("Full") > 0 ? 0 : 10;
        for (int page = 0; page < 20 && result == 0; ++page) {
            job.start_page();
            // 60 rows of 51 characters over as many as 20 pages come to 61,200 characters, far
            // above the limit of 2000 bytes. Rows 50 dots apart end within the 3300 dots of the
            // page.
            for (int row = 0; row < 60; ++row) job.text_out(0, row * 50, "fill the page with enough text to outgrow the limit");
            if (job.end_page() < 0) result = 1;
        }
        // Called even after a page has failed, because a broken job must not turn into a success
        // at its end.
        const int ended = job.end_doc();
        if (result == 0 && ended < 0) result = 2;
        if (ended > 0 || !job.last_file().empty()) result = 20;
        ::_exit(result);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal would fail here, so a crash does not pass for a reported error.
    ASSERT_TRUE(WIFEXITED(status));
    // The error may surface at the end of a page or at the end of the job, depending on when the
    // data is written out; both are accepted.
    EXPECT_TRUE(WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 2) << "exit " << WEXITSTATUS(status);
    EXPECT_TRUE(folder_entries(spool.path()).empty());
}

TEST(PrintJobMetrics, GiveTheDefaultFontInDots) {
    const TextMetrics& m = PrintJob::text_metrics();
    EXPECT_EQ(m.ave_char_width, 30);
    EXPECT_GT(m.height, 50);  // the em plus internal leading
    // 22 characters of 30 dots each, measured without a job or a context.
    EXPECT_EQ(PrintJob::text_width("A single line of text."), 660);
}

}  // namespace
}  // namespace win16
