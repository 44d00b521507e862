// Setting up a session from `win`'s options: the screen, the failures to inject, the printer.
#pragma once

#include "options.h"

namespace win16 {

void configure_session(const SessionOptions& options);

}  // namespace win16
