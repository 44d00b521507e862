// --trace-html: the page of a fixed session holds a section for each script command with the
// screen after it, needs nothing from outside, leaves the text trace as it is, and a page that
// cannot be a file is refused before the session starts.
#include "session_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using win16::test::run_session;

const char* const kScript = "click right 300 200\nmove 120 130\nclick 100 100\nbutton OK\nclose\n";

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(TracePage, SectionsSnapshotsAndNothingFromOutside) {
    auto plain = run_session({.script = kScript});
    auto paged = run_session({.options = {"--trace-html", "page.html"}, .script = kScript});
    ASSERT_EQ(paged.status, 0) << paged.err;
    EXPECT_EQ(paged.out, plain.out) << "the text trace is the same with a page";
    std::optional<std::string> page = paged.file("page.html");
    ASSERT_TRUE(page);
    // "start" and the five commands, each with the screen after it.
    EXPECT_EQ(count(*page, "{\"title\":"), 1u + 1u + 5u);  // the page's own title, then the sections
    for (const char* title : {"\"start\"", "\"click right 300 200\"", "\"move 120 130\"", "\"button OK\"", "\"close\""})
        EXPECT_NE(page->find("{\"title\":" + std::string(title) + ",\"snapshot\":"), std::string::npos) << title;
    EXPECT_EQ(page->find(",\"snapshot\":-1,"), std::string::npos) << "every section has its screen";
    EXPECT_NE(page->find("[0,0,1,\"iVBORw0KGgo"), std::string::npos) << "the first snapshot is a whole PNG screen";
    // Self-contained: no address to fetch, no file beside it.
    for (const char* outside : {"http:", "https:", "<link", " src=\"", "@import"})
        EXPECT_EQ(page->find(outside), std::string::npos) << outside;
    // The data never ends its <script> early.
    std::size_t data = page->find("<script id=\"session\"");
    ASSERT_NE(data, std::string::npos);
    EXPECT_EQ(page->find("</script>", data), page->find("]}</script>", data) + 2);
}

TEST(TracePage, APageThatCannotBeAFileIsRefused) {
    auto folder = std::make_shared<win16::test::ScratchFolder>();
    ASSERT_EQ(mkdir((*folder / "dir").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo((*folder / "fifo").c_str(), 0644), 0);
    for (const char* target : {"dir", "fifo", "missing/page.html"}) {
        auto r = run_session({.options = {"--trace-html", target}, .script = kScript, .folder = folder});
        EXPECT_EQ(r.status, 2) << target;
        EXPECT_NE(r.err.find("page"), std::string::npos) << target << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << target;
    }
    // Nor does the page replace the script or the text trace.
    auto on_script = run_session({.options = {"--trace-html", "session.script"}, .script = kScript, .folder = folder});
    EXPECT_EQ(on_script.status, 2);
    EXPECT_EQ(folder->read("session.script"), kScript);
    auto on_trace =
        run_session({.options = {"--trace", "t.txt", "--trace-html", "t.txt"}, .script = kScript, .folder = folder});
    EXPECT_EQ(on_trace.status, 2);
    EXPECT_NE(on_trace.err.find("would replace"), std::string::npos) << on_trace.err;
}

}  // namespace
