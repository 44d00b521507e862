// A task's message queue: messages other tasks sent it and wait on, posted messages in order,
// and the quit flag that PostQuitMessage sets.
#pragma once

#include <windows.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace win16 {

struct Task;

// What GetMessage takes: messages for one window (or any: NULL) numbered from `first` to `last`
// (both 0: any number).
struct MessageFilter {
    HWND hwnd{};
    UINT first = 0, last = 0;
    bool any_number() const { return first == 0 && last == 0; }
    bool number(UINT m) const { return any_number() || (m >= first && m <= last); }
    // Whether a range of numbers [from, to] has any that the filter lets through.
    bool numbers(UINT from, UINT to) const { return any_number() || (from <= last && to >= first); }
    bool takes(const MSG& m) const { return (!hwnd || m.hwnd == hwnd) && number(m.message); }
};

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
    // The first posted message the filter lets through; `remove` takes it out of the queue.
    bool take_posted(MSG& out, const MessageFilter& filter = {}, bool remove = true) {
        for (auto it = posted_.begin(); it != posted_.end(); ++it) {
            if (!filter.takes(*it)) continue;
            out = *it;
            if (remove) posted_.erase(it);
            return true;
        }
        return false;
    }
    // Whether a posted message waits that the task's GetMessage, as it waits, would take.
    bool has_posted() const {
        return std::any_of(posted_.begin(), posted_.end(), [&](const MSG& m) { return wanted.takes(m); });
    }
    MessageFilter wanted;  // the filter of the GetMessage that waits on the queue
    // Nothing waits in it that GetMessage could take: no posted message, no WM_QUIT, no input
    // PeekMessage looked at.
    bool idle() const { return posted_.empty() && !quit_ && !peeked_input; }
    bool listed = false;   // on User's list of queues that may have messages
    void drop_for(HWND hwnd) {
        std::erase_if(posted_, [&](const MSG& m) { return m.hwnd == hwnd; });
    }

    // The time and the mouse position of the message the task took last (GetMessageTime,
    // GetMessagePos).
    struct Taken {
        DWORD time = 0;
        POINT pt{};
    } last_taken;
    // Input that PeekMessage looked at without removing it: already made into its message (the
    // hit test asked, the mouse moved), it is the next input the task takes.
    std::optional<MSG> peeked_input;

    // The messages sent from other tasks that the task is answering, the innermost last
    // (InSendMessage, ReplyMessage).
    struct Answering {
        SentMessage* message;
        bool replied = false;  // by ReplyMessage: its sender has gone on
    };
    std::vector<Answering*> answering;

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
