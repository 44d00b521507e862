// Wiring the trace's listeners to the options: each tree hears of every call.
#include "session_trace.h"

#include "trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win16 {

// Routes trace events to up to two call trees, one for decoded or filtered text and one for the
// session's page. configure comes first, since it builds the trees and wrap and finish depend on
// whether it made a page. From then on, each event method forwards its call to whichever trees
// exist, the text tree first. finish writes the page out; without a page it succeeds at once.
std::string SessionTrace::configure(const SessionOptions& options, std::FILE* text,
                                    const std::vector<FileIdentity>& taken) {
    std::string error;
    filter_ = TraceFilter::parse(options.trace_only, options.trace_omit, error);
    if (!filter_) return error;
    // Text that is neither decoded nor filtered needs no tree and goes straight to the trace's own
    // output below.
    bool own_text = text && (options.trace_decode || !filter_->empty());
    if (own_text) {
        text_ = std::make_unique<TraceText>(text, options.trace_decode);
        text_tree_ = std::make_unique<TraceTree>(*text_, filter_->empty() ? nullptr : &*filter_);
    }
    if (options.trace_html) {
        page_path_ = *options.trace_html;
        std::string program = options.program.substr(options.program.rfind('/') + 1);
        page_ = std::make_unique<TracePage>("win " + program + (options.script ? " --script " + *options.script : ""));
        // The null filter keeps the page complete even when the options filter the text.
        page_tree_ = std::make_unique<TraceTree>(*page_, nullptr);
        // The page is written at the end: make sure now that it can be, and that it is a file
        // (never waiting on a FIFO, never writing into a device).
        int fd = open(page_path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
        // Without O_TRUNC, an existing file keeps its content if a check below refuses it.
        if (fd < 0) return "cannot write the page " + page_path_ + ": " + std::strerror(errno);
        std::optional<FileIdentity> page = regular_file_identity(fd);
        close(fd);
        if (!page) return "the page " + page_path_ + " is not a regular file";
        // Device and inode are compared, not names, so a link to the script is caught too.
        for (const FileIdentity& file : taken)
            if (file == *page) return "the page " + page_path_ + " would replace the session's script or trace";
    }
    // Null when the text tree writes to this file, or each call would appear twice.
    Trace::get().set_output(own_text ? nullptr : text);
    Trace::get().set_listener(text_tree_ || page_tree_ ? this : nullptr);
    return {};
}

std::unique_ptr<InputSource> SessionTrace::wrap(std::unique_ptr<InputSource> source, bool scripted) {
    if (!page_) return source;
    return std::make_unique<PageInput>(std::move(source), *page_, scripted);
}

std::string SessionTrace::finish() {
    std::string error;
    if (page_ && !page_->write(page_path_, error)) return error;
    return {};
}

// Every event to each tree there is.
#define EACH_TREE(call)                   \
    do {                                  \
        if (text_tree_) text_tree_->call; \
        if (page_tree_) page_tree_->call; \
    } while (0)

void SessionTrace::begin(const std::string& text) { EACH_TREE(begin(text)); }
void SessionTrace::message(const TraceMessage& m) { EACH_TREE(message(m)); }
void SessionTrace::end(std::string_view tail) { EACH_TREE(end(tail)); }
void SessionTrace::note(std::string_view text) { EACH_TREE(note(text)); }
void SessionTrace::use_stack(std::uint16_t task, const std::string& name) { EACH_TREE(use_stack(task, name)); }
void SessionTrace::abandon() { EACH_TREE(abandon()); }

#undef EACH_TREE

}  // namespace win16
