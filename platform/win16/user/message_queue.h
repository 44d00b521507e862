// A task's message queue: messages other tasks sent it and wait on, posted messages in order,
// and the quit flag that PostQuitMessage sets.
#pragma once

#include <windows.h>

#include <deque>

namespace win16 {

struct Task;

// A message sent to a window of another task: it waits in the receiver's queue until the
// receiver takes it on its own thread, and its sender waits for the reply.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    Task* sender = nullptr;  // null: the session's own thread
    LRESULT result = 0;
    bool replied = false;
};

class MessageQueue {
public:
    void send(SentMessage* m) { sent_.push_back(m); }
    SentMessage* take_sent() {
        if (sent_.empty()) return nullptr;
        SentMessage* m = sent_.front();
        sent_.pop_front();
        return m;
    }
    bool has_sent() const { return !sent_.empty(); }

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
    std::deque<SentMessage*> sent_;
    std::deque<MSG> posted_;
    bool quit_ = false;
    int quit_code_ = 0;
};

}  // namespace win16
