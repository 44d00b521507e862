// A line of the trace as it is written: straight into the trace's one buffer, hex from a table,
// names copied in fixed-size moves, so that the calls that happen most cost a few moves each.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace win16 {

// The bytes of the trace not yet written out. Appends are inline and grow it only when full; a
// session that writes no trace never allocates it.
class TraceBuffer {
public:
    std::size_t size() const { return size_; }
    const char* data() const { return data_.get(); }
    // Room for n more bytes at the end, filled by the caller and then committed.
    [[gnu::always_inline]] char* reserve(std::size_t n) {
        if (capacity_ - size_ <= n) grow(n);  // one check: an empty buffer (no data) has no room either
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }
    char* end() { return data_.get() + size_; }
    [[gnu::always_inline]] void append(const char* text, std::size_t n) {
        std::memcpy(reserve(n), text, n);
        size_ += n;
    }
    void append(std::string_view text) { append(text.data(), text.size()); }
    [[gnu::always_inline]] void push_back(char c) { *reserve(1) = c, ++size_; }
    // An indent: two spaces a level, few levels deep, faster by hand than by memset.
    [[gnu::always_inline]] void spaces(std::size_t n) {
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
    // A literal's, made by the compiler (which refuses one that does not fit).
    static consteval TraceName of(std::string_view name) {
        if (name.size() >= kRoom) throw "a trace name has at most 31 characters";
        TraceName n{};
        for (std::size_t i = 0; i < name.size(); ++i) n.text[i] = name[i];
        n.size = std::uint8_t(name.size());
        return n;
    }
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
    [[gnu::always_inline]] explicit TraceLine(TraceBuffer& out) : out_(out), at_(out.reserve(kRoom)), end_(at_ + kRoom) {}
    TraceLine(const TraceLine&) = delete;
    TraceLine& operator=(const TraceLine&) = delete;
    [[gnu::always_inline]] ~TraceLine() { out_.commit(std::size_t(at_ - out_.end())); }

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
    std::uint32_t era() const { return out_.era(); }
    bool can_repeat(const TracePiece& piece) const { return piece.held && piece.era + 1 == out_.era(); }
    TraceLine& operator<<(const TraceName& name) {
        room(TraceName::kRoom);
        at_ = put_name(at_, name);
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
        room(kMessageArgumentsRoom);
        at_ = put_message_arguments(at_, hwnd.value, msg, wp, std::uint32_t(lp));
        return *this;
    }
    // "NAME(hwnd, message, wParam, lParam)", the whole text of a call that carries a message, with
    // one check for room; returns where its arguments lie.
    template <class Handle>
    TracePiece message_call(const TraceName& callee, Handle hwnd, std::uint32_t msg, std::uint32_t wp, std::int64_t lp) {
        room(TraceName::kRoom + kMessageArgumentsRoom + 1);
        char* p = put_name(at_, callee);
        TracePiece arguments{std::size_t(p - out_.data()), 0, out_.era(), true};
        p = put_message_arguments(p, hwnd.value, msg, wp, std::uint32_t(lp));
        arguments.size = std::size_t(p - out_.data()) - arguments.at;
        *p++ = ')';
        at_ = p;
        return arguments;
    }
    // The same with the arguments copied from an earlier line (see can_repeat).
    TracePiece repeated_call(const TraceName& callee, const TracePiece& arguments) {
        room(TraceName::kRoom + arguments.size + 16 + 1);
        char* p = put_name(at_, callee);
        TracePiece copy{std::size_t(p - out_.data()), arguments.size, out_.era(), true};
        p = put_piece(p, arguments);
        *p++ = ')';
        at_ = p;
        return copy;
    }
    // A piece's text again; returns where the copy lies.
    TracePiece repeat(const TracePiece& piece) {
        room(piece.size + 16);
        TracePiece copy{std::size_t(at_ - out_.data()), piece.size, out_.era(), true};
        at_ = put_piece(at_, piece);
        return copy;
    }

private:
    static constexpr std::size_t kRoom = 256;
    static constexpr std::size_t kMessageArgumentsRoom = 6 + 2 + TraceName::kRoom + 2 + 6 + 2 + 10;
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
    // Needs 16 bytes of room past the piece's size: it is copied in whole blocks of 16, a few
    // moves and no call.
    char* put_piece(char* p, const TracePiece& piece) const {
        const char* from = out_.data() + piece.at;
        for (std::size_t i = 0; i < piece.size; i += 16) std::memmove(p + i, from + i, 16);
        return p + piece.size;
    }
    static char* put_name(char* p, const TraceName& name) {
        std::memcpy(p, name.text, TraceName::kRoom);
        return p + name.size;
    }
    static char* put_message_arguments(char* p, std::uint16_t hwnd, std::uint32_t msg, std::uint32_t wp, std::uint32_t lp) {
        if (hwnd) {
            p = put_hex4(p, hwnd);
        } else {
            std::memcpy(p, "NULL", 4);
            p += 4;
        }
        p = put_message(put_separator(p), msg);
        p = put_hex4(put_separator(p), wp);
        return put_hex8(put_separator(p), lp);
    }
    // Needs TraceName::kRoom bytes of room.
    static char* put_message(char* p, std::uint32_t msg) {
        if (!message_rows_) make_message_names();
        if (msg > kLastNamedMessage || message_rows_[msg] == 0) return put_hex4(p, msg);
        return put_name(p, message_names_[message_rows_[msg] - 1]);
    }
    // The names of the messages up to WM_USER, made when the trace first names one: each
    // message's row (0: no name) and the named ones, padded, in a table of their own. Only the
    // holder of the turn writes the trace.
    static constexpr std::uint32_t kLastNamedMessage = 0x0400;
    static void make_message_names();
    inline static const std::uint16_t* message_rows_ = nullptr;
    inline static const TraceName* message_names_ = nullptr;

    TraceBuffer& out_;
    char* at_;
    char* end_;
};

}  // namespace win16
