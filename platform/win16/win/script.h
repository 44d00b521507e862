// Scripted input: one command a line, carried out the way a person would do it (a click at a
// point, a key, a menu chosen through its bar and pop-up), each when the session is idle.
#pragma once

#include "input.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <string>

namespace win16 {

class Script : public InputSource {
public:
    // `name` is what errors call the script; `in` is read a line at a time.
    Script(std::unique_ptr<std::istream> in, std::string name);

    bool feed() override;

private:
    // A step returns an error message, empty on success.
    using Step = std::function<std::string()>;

    bool next_line();
    std::string plan(const std::string& line);
    [[noreturn]] void fail(const std::string& message);

    void queue_mouse(InputEvent::Kind kind, int button, int x, int y);
    void queue_key(std::uint16_t vk, bool down);
    std::string click(int button, int x, int y, int times);

    std::unique_ptr<std::istream> in_;
    std::string name_;
    int line_no_ = 0;
    std::deque<Step> steps_;
    std::uint32_t clock_ = 0;  // the time of the input it makes, in milliseconds
};

}  // namespace win16
