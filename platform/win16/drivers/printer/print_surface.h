// What a printer device context draws on: the printer driver's print job (print_job.h). GDI
// holds it through this interface alone, so that GDI, and a program that never prints, carry no
// printer driver; COMMDLG, which makes printer contexts, brings it.
#pragma once

#include <optional>
#include <string_view>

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
};

}  // namespace win16
