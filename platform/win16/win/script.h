// Scripted input: one command a line, carried out the way a person would do it (a click at a
// point, a key, a menu chosen through its bar and pop-up), each when the session is idle.
#pragma once

#include "input.h"
#include "script_reader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace win16 {

class Script : public InputSource {
public:
    // Checks every line before any runs: each command's name, its arguments and its numbers.
    // What depends on the screen (a menu item, a button, a point on the screen) is checked when
    // the command runs. On a bad line returns null and says why in `error`: "NAME:LINE: why",
    // `name` being what errors call the script.
    static std::unique_ptr<Script> check(const std::vector<ScriptLine>& lines, const std::string& name,
                                         std::string& error);

    bool feed() override;

private:
    // A step returns an error message, empty on success.
    using Step = std::function<std::string()>;
    struct Command {
        int line;
        std::string text;
        std::vector<Step> steps;
    };

    explicit Script(std::string name);
    std::string plan(const std::string& line, std::vector<Step>& steps);
    [[noreturn]] void fail(const std::string& message);

    void queue_mouse(InputEvent::Kind kind, int button, int x, int y);
    void queue_key(std::uint16_t vk, bool down);
    std::string click(int button, int x, int y, int times);

    std::string name_;
    std::vector<Command> commands_;
    std::size_t next_command_ = 0;
    std::size_t next_step_ = 0;  // within the next command
    int line_no_ = 0;            // the line of the command that runs
    std::uint32_t clock_ = 0;    // the time of the input it makes, in milliseconds
    // The timer clock's time at which a `wait` that runs ends.
    std::optional<std::uint32_t> wait_until_;
    static constexpr std::int64_t kLongestWait = 3600000;  // an hour
};

// A script error as win reports it, "NAME:LINE: message", shown safely on a terminal.
std::string script_error(const std::string& name, int line, const std::string& message);

}  // namespace win16
