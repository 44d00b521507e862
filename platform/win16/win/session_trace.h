// The trace that `win`'s options ask for: the plain text writer, or the text through the tree of
// calls when it is decoded or filtered, and the session's page beside either.
#pragma once

#include "input.h"
#include "options.h"
#include "trace_filter.h"
#include "trace_page.h"
#include "trace_text.h"
#include "trace_call_tree.h"
#include "trace_output.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win16 {

class SessionTrace : public TraceListener {
public:
    // Empty on success, else what is wrong with the options. `text` may be null (no text);
    // `taken` are the files that the page must not replace (the script, the text trace).
    std::string configure(const SessionOptions& options, std::FILE* text, const std::vector<FileIdentity>& taken);
    // The input source the session reads: the page hears of each command.
    std::unique_ptr<InputSource> wrap(std::unique_ptr<InputSource> source, bool scripted);
    // At the end of the session: the page is written. Empty on success, else why not.
    std::string finish();

    void begin(const std::string& text) override;
    void message(const TraceMessage& m) override;
    void end(std::string_view tail) override;
    void note(std::string_view text) override;
    void use_stack(std::uint16_t task, const std::string& name) override;
    void abandon() override;

private:
    std::optional<TraceFilter> filter_;
    std::unique_ptr<TraceText> text_;
    std::unique_ptr<TraceTree> text_tree_;
    std::unique_ptr<TracePage> page_;
    std::unique_ptr<TraceTree> page_tree_;
    std::string page_path_;
};

}  // namespace win16
