// What a printer context draws on. The print job (print_job.h) is one; the context holds it
// through this, so that a program that never prints carries no printer driver.
#pragma once

#include <string_view>

namespace win16 {

class DeviceSurface {
public:
    virtual ~DeviceSurface() = default;
    virtual bool text_out(int x, int y, std::string_view text) = 0;
};

}  // namespace win16
