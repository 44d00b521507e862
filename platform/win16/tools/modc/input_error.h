// A fault in a module-definition file or resource script, told as the compiler of the time would:
// "file:line: message" (or "file: message" for a file that cannot be read). The readers throw
// it; main prints it and fails the build step.
#pragma once

#include <stdexcept>
#include <string>

namespace modc {

class InputError : public std::runtime_error {
public:
    InputError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}
};

}  // namespace modc
