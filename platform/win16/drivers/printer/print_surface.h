// What a printer device context draws on: the printer driver's print job (print_job.h). GDI
// holds it through this interface alone, so that GDI, and a program that never prints, carry no
// printer driver; COMMDLG, which makes printer contexts, brings it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "printer.h"

namespace win16 {

class PrintSurface {
public:
    static constexpr int error = -1;  // SP_ERROR

    virtual ~PrintSurface() = default;
    virtual int start_doc(std::string_view doc_name, std::optional<std::string_view> output = std::nullopt) = 0;
    virtual int start_page() = 0;
    virtual bool text_out(int x, int y, std::string_view text) = 0;
    virtual int end_page() = 0;
    virtual int end_doc() = 0;
    virtual int abort() = 0;
    // The page of the printer's setup, which GetDeviceCaps answers from.
    virtual const PageGeometry& page() const = 0;

    // A printer whose port is FILE: asks at each StartDoc where the job goes (the host file, or
    // nothing when the user cancels, which fails StartDoc). A DOCINFO's output overrides it.
    using OutputPrompt = std::function<std::optional<std::filesystem::path>()>;
    void set_output_prompt(OutputPrompt prompt) { output_prompt_ = std::move(prompt); }

protected:
    OutputPrompt output_prompt_;
};

}  // namespace win16
