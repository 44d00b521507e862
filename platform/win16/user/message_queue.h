// A task's message queue: posted messages in order, the quit flag that PostQuitMessage sets, and
// the last message retrieved (for its time and point).
#pragma once

#include <windows.h>

#include <deque>

namespace win16 {

class MessageQueue {
public:
    void post(const MSG& msg) { posted_.push_back(msg); }
    bool take_posted(MSG& out) {
        if (posted_.empty()) return false;
        out = posted_.front();
        posted_.pop_front();
        return true;
    }
    bool has_posted() const { return !posted_.empty(); }
    void drop_for(HWND hwnd) {
        std::erase_if(posted_, [&](const MSG& m) { return m.hwnd == hwnd; });
    }

    void quit(int code) {
        quit_ = true;
        quit_code_ = code;
    }
    bool quitting() const { return quit_; }
    int quit_code() const { return quit_code_; }
    void clear_quit() { quit_ = false; }

private:
    std::deque<MSG> posted_;
    bool quit_ = false;
    int quit_code_ = 0;
};

}  // namespace win16
