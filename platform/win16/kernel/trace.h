// The trace: one line per call that a program makes into the system and per call of a program's
// window procedure by the system, nested as the calls nest. Lines the session adds start with "# ".
#pragma once

#include "trace_listener.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// The bytes of the trace not yet written out. Appends are inline and grow it only when full; a
// session that writes no trace never allocates it.
class TraceBuffer {
public:
    std::size_t size() const { return size_; }
    const char* data() const { return data_.get(); }
    // Room for n more bytes at the end, filled by the caller and then committed.
    char* reserve(std::size_t n) {
        if (capacity_ - size_ <= n) grow(n);  // one check: an empty buffer (no data) has no room either
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }
    char* end() { return data_.get() + size_; }
    void append(const char* text, std::size_t n) {
        std::memcpy(reserve(n), text, n);
        size_ += n;
    }
    void append(std::string_view text) { append(text.data(), text.size()); }
    void push_back(char c) { *reserve(1) = c, ++size_; }
    // An indent: two spaces a level, few levels deep, faster by hand than by memset.
    void spaces(std::size_t n) {
        char* p = reserve(n);
        std::size_t i = 0;
        for (; i + 2 <= n; i += 2) std::memcpy(p + i, "  ", 2);
        if (i < n) p[i] = ' ';
        size_ += n;
    }
    std::string_view from(std::size_t at) const { return {data_.get() + at, size_ - at}; }
    void resize(std::size_t n) {  // only ever shorter
        size_ = n;
        ++era_;
    }
    void erase_front(std::size_t n) {
        std::memmove(data_.get(), data_.get() + n, size_ - n);
        size_ -= n;
        ++era_;
    }
    // Moves on whenever written bytes move or go, and whenever the trace begins a call: a piece
    // of text remembered in one era is still in place, and still the latest call's, in the next.
    std::uint32_t era() const { return era_; }
    void next_era() { ++era_; }

private:
    void grow(std::size_t n);
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::uint32_t era_ = 0;
};

// Where some text of a line lies in the trace's buffer, so that the next call's line can copy it
// rather than make it again (SendMessage's arguments, then the window procedure's).
struct TracePiece {
    std::size_t at = 0;
    std::size_t size = 0;
    std::uint32_t era = 0;
    bool held = false;
};

// Two hex digits for each byte, so that a value is written a byte at a time.
inline constexpr auto kHexPairs = [] {
    std::array<char, 512> pairs{};
    constexpr char digits[] = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) pairs[std::size_t(2 * b)] = digits[b >> 4], pairs[std::size_t(2 * b + 1)] = digits[b & 15];
    return pairs;
}();

// A name that the trace writes often, padded so that it is copied in one fixed-size move.
struct TraceName {
    static constexpr std::size_t kRoom = 32;
    char text[kRoom];
    std::uint8_t size;  // 0: no name
    // False when the text does not fit.
    bool set(std::string_view name) {
        if (name.size() >= kRoom) return false;
        std::memset(text, 0, kRoom);
        if (!name.empty()) std::memcpy(text, name.data(), name.size());  // an empty view may have no data
        size = std::uint8_t(name.size());
        return true;
    }
};

// Text appended straight to the trace's buffer: the calls that happen most are written through
// it without a string of their own. It writes through a cursor of its own and hands the bytes to
// the buffer when it goes.
class TraceLine {
public:
    explicit TraceLine(TraceBuffer& out) : out_(out), at_(out.reserve(kRoom)), end_(at_ + kRoom) {}
    TraceLine(const TraceLine&) = delete;
    TraceLine& operator=(const TraceLine&) = delete;
    ~TraceLine() { out_.commit(std::size_t(at_ - out_.end())); }

    // Inline everywhere, so that a literal's copy is a few fixed moves.
    [[gnu::always_inline]] TraceLine& operator<<(std::string_view text) {
        room(text.size());
        if (!text.empty()) std::memcpy(at_, text.data(), text.size());  // an empty view may have no data
        at_ += text.size();
        return *this;
    }
    TraceLine& operator<<(const char* text) { return *this << std::string_view(text); }
    // The piece's text is what follows from here.
    TracePiece start_piece() const { return {std::size_t(at_ - out_.data()), 0, out_.era(), true}; }
    void end_piece(TracePiece& piece) const { piece.size = std::size_t(at_ - out_.data()) - piece.at; }
    // Whether a piece made in the era before this one is there to copy, and the copy.
    bool can_repeat(const TracePiece& piece) const { return piece.held && piece.era + 1 == out_.era(); }
    TraceLine& repeat(const TracePiece& piece) {
        room(piece.size);
        std::memcpy(at_, out_.data() + piece.at, piece.size);
        at_ += piece.size;
        return *this;
    }
    TraceLine& operator<<(const TraceName& name) {
        room(TraceName::kRoom);
        std::memcpy(at_, name.text, TraceName::kRoom);
        at_ += name.size;
        return *this;
    }
    TraceLine& operator<<(char c) {
        room(1);
        *at_++ = c;
        return *this;
    }
    TraceLine& hex4(std::uint32_t v) {  // 0x1234
        room(6);
        at_ = put_hex4(at_, v);
        return *this;
    }
    TraceLine& hex8(std::uint32_t v) {  // 0x12345678
        room(10);
        at_ = put_hex8(at_, v);
        return *this;
    }
    TraceLine& integer(long v) {
        if (v >= 0 && v < 10) return *this << char('0' + v);  // most results are 0 or 1
        return long_integer(v);
    }
    // A message by its name, else in hex, as the trace's vocabulary shows it.
    TraceLine& message(std::uint32_t msg) {
        room(TraceName::kRoom);
        at_ = put_message(at_, msg);
        return *this;
    }
    template <class Handle>
    TraceLine& handle(Handle h) {
        return h ? hex4(h.value) : *this << "NULL";
    }
    // "hwnd, message, wParam, lParam", as every call that carries a message shows them: the
    // call that happens most, written with one check for room.
    template <class Handle>
    TraceLine& message_arguments(Handle hwnd, std::uint32_t msg, std::uint32_t wp, std::int64_t lp) {
        room(6 + 2 + TraceName::kRoom + 2 + 6 + 2 + 10);
        char* p = at_;
        if (hwnd) {
            p = put_hex4(p, hwnd.value);
        } else {
            std::memcpy(p, "NULL", 4);
            p += 4;
        }
        p = put_message(put_separator(p), msg);
        p = put_hex4(put_separator(p), wp);
        at_ = put_hex8(put_separator(p), std::uint32_t(lp));
        return *this;
    }

private:
    static constexpr std::size_t kRoom = 256;
    void room(std::size_t n) {
        if (std::size_t(end_ - at_) < n) more_room(n);
    }
    void more_room(std::size_t n);
    TraceLine& long_integer(long v);
    static char* put_separator(char* p) {
        std::memcpy(p, ", ", 2);
        return p + 2;
    }
    static char* put_byte(char* p, std::uint32_t b) {
        std::memcpy(p, &kHexPairs[2 * (b & 0xFF)], 2);
        return p + 2;
    }
    static char* put_hex4(char* p, std::uint32_t v) {
        std::memcpy(p, "0x", 2);
        return put_byte(put_byte(p + 2, v >> 8), v);
    }
    static char* put_hex8(char* p, std::uint32_t v) {
        std::memcpy(p, "0x", 2);
        return put_byte(put_byte(put_byte(put_byte(p + 2, v >> 24), v >> 16), v >> 8), v);
    }
    // Needs TraceName::kRoom bytes of room.
    static char* put_message(char* p, std::uint32_t msg) {
        const TraceName* names = message_names_ ? message_names_ : make_message_names();
        if (msg > kLastNamedMessage || names[msg].size == 0) return put_hex4(p, msg);
        std::memcpy(p, names[msg].text, TraceName::kRoom);
        return p + names[msg].size;
    }
    // The names of the messages up to WM_USER, made when the trace first names one; only the
    // holder of the turn writes the trace.
    static constexpr std::uint32_t kLastNamedMessage = 0x0400;
    static const TraceName* make_message_names();
    inline static const TraceName* message_names_ = nullptr;

    TraceBuffer& out_;
    char* at_;
    char* end_;
};

class Trace {
public:
    // One trace for the session; made before any program runs, as the kernel's module loads.
    static Trace& get() { return the_trace; }
    ~Trace() { flush(); }

    // Where lines go; nullptr turns tracing off (the calls then cost almost nothing). What is
    // buffered goes to the output it was written for first.
    void set_output(std::FILE* out);
    bool enabled() const { return out_ != nullptr || listener_ != nullptr; }
    // Who also hears of every call and line (the decoded or filtered trace, the page); nullptr
    // for nobody. With a listener and no output, calls are traced for the listener alone.
    void set_listener(TraceListener* listener) { listener_ = listener; }
    // The call that began last carries a message (told only to the listener).
    void message(const TraceMessage& m) {
        if (listener_) listener_->message(m);
    }

    // A call begins: text is "NAME(ARGS)". Its line is held back until we know whether other
    // calls happen inside it.
    void begin(std::string_view text) {
        begin_with([&](TraceLine& line) { line << text; });
    }
    // The same, with "NAME(ARGS)" written by write(TraceLine&).
    template <class Write>
    void begin_with(Write&& write) {
        if (!enabled()) return;
        std::size_t at = start_call();
        {
            TraceLine line(buf_);
            write(line);
        }
        if (listener_) tell_begin(at);
        started_call(at);
    }
    // The call ends; tail follows the call, e.g. " = 1" or " = 1, {...}" or "" for void.
    void end(std::string_view tail) {
        end_with([&](TraceLine& line) { line << tail; });
    }
    template <class Write>
    void end_with(Write&& write) {
        if (!enabled()) return;
        if (open_->empty()) {
            if (listener_) tell_end_alone(write);
            return;
        }
        start_end();
        const std::size_t tail = buf_.size();
        {
            TraceLine line(buf_);
            write(line);
        }
        if (listener_) listener_->end(buf_.from(tail));
        ended();
    }
    // A line of the session's own, e.g. "# click 10 10".
    void note(std::string_view text);
    // Closes every open call without a result, for an end in the middle of a call.
    void abandon();
    // Writes out every finished line: when the session waits for input, and at its end.
    void flush();
    int depth() const { return int(open_->size()); }
    // Each task has calls of its own open: the lines of the task that runs nest among themselves.
    // With `name`, a line "# running NAME" comes before the first line written for that task
    // after another task's.
    void use_stack(std::uint16_t task, std::string name = {});

private:
    static constexpr std::size_t kWriteOutAt = 1 << 16;
    // A call whose line is not finished. Its text waits at the end of the buffer while nothing
    // else is written (pending_), else in `text`, taken out of the buffer.
    struct Frame {
        std::string text;
        bool opened = false;
    };
    // One task's open calls. Frames are kept for reuse, so a call costs no allocation.
    class CallStack {
    public:
        bool empty() const { return size_ == 0; }
        std::size_t size() const { return size_; }
        Frame& back() { return frames_[size_ - 1]; }
        void push() {
            if (size_ == frames_.size()) frames_.emplace_back();
            frames_[size_++].opened = false;  // its text was emptied when it was last used
        }
        void pop_back() { frames_[--size_].text.clear(); }

    private:
        std::vector<Frame> frames_;
        std::size_t size_ = 0;
    };
    // The listener hears the call's text as written, and a result with nothing open aside.
    void tell_begin(std::size_t at) { listener_->begin(std::string(buf_.from(at + std::size_t(2 * depth())))); }
    template <class Write>
    void tell_end_alone(Write& write) {
        TraceBuffer aside;
        {
            TraceLine line(aside);
            write(line);
        }
        listener_->end(aside.from(0));
    }
    // The steps of every call, inline; what is rare (a held-back line, a "# running" line) is not.
    std::size_t start_call() {
        if (!open_->empty() && !open_->back().opened) {
            if (pending_) {
                buf_.append(" {\n", 3);
                open_->back().opened = true;
                pending_ = false;
            } else {
                open_held_parent();
            }
        }
        std::size_t at = buf_.size();
        buf_.spaces(std::size_t(2 * depth()));
        return at;
    }
    void started_call(std::size_t at) {
        std::size_t text_at = at + std::size_t(2 * depth());
        buf_.next_era();
        open_->push();
        if (stack_ != written_stack_) {
            hold_text(at, text_at);
            return;
        }
        pending_ = true;
        pending_line_ = at;
        pending_text_ = text_at;
    }
    void start_end() {
        if (pending_) return;  // the result follows the call's text
        // Most often the call nested others and closes its own "{" in the same task's lines.
        if (open_->back().opened && stack_ == written_stack_) {
            buf_.spaces(std::size_t(2 * (depth() - 1)));
            buf_.push_back('}');
            return;
        }
        start_held_end();
    }
    void ended() {
        buf_.push_back('\n');
        pending_ = false;
        open_->pop_back();
        if (buf_.size() >= kWriteOutAt) write_out(buf_.size());
    }
    void open_held_parent();
    void hold_text(std::size_t at, std::size_t text_at);
    void start_held_end();
    void take_out_pending();
    void start_line(int indent);
    void write_out(std::size_t n);

    std::FILE* out_ = nullptr;
    TraceListener* listener_ = nullptr;
    TraceBuffer buf_;
    bool pending_ = false;         // the innermost open call's text ends the buffer
    std::size_t pending_line_ = 0; // where its line starts
    std::size_t pending_text_ = 0; // where its text starts, after the indent
    std::map<std::uint16_t, CallStack> stacks_;
    CallStack* open_ = &stacks_[0];
    std::uint16_t stack_ = 0;
    std::string stack_name_;
    std::uint16_t written_stack_ = 0;  // whose line was written last

    static Trace the_trace;
};

// One traced call, for the API entry points: begin on construction, end with a result.
class TracedCall {
public:
    explicit TracedCall(bool traced) : traced_(traced) {}
    TracedCall(const TracedCall&) = delete;
    TracedCall& operator=(const TracedCall&) = delete;
    ~TracedCall() {
        if (traced_ && !ended_) Trace::get().end("");
    }
    bool traced() const { return traced_; }
    void end(std::string_view tail) {
        if (traced_ && !ended_) Trace::get().end(tail);
        ended_ = true;
    }
    template <class Write>
    void end_with(Write&& write) {
        if (traced_ && !ended_) Trace::get().end_with(write);
        ended_ = true;
    }

private:
    bool traced_;
    bool ended_ = false;
};

}  // namespace win16
