// Running the compiler, the linker and the other tools: each a child process whose own output
// passes through, several at once where the steps do not depend on each other.
#pragma once

#include <string>
#include <vector>

namespace wincc {

using Command = std::vector<std::string>;

// Runs the commands side by side and waits for all; true when every one exited with status 0.
// With `verbose`, each command line is printed first.
bool run_all(const std::vector<Command>& commands, bool verbose);

}  // namespace wincc
