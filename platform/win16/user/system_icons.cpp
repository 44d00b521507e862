// The system's own icons, LoadIcon(NULL, IDI_...): 32 by 32 pictures in the 16 colours of the
// screen, made into Icon objects the first time one is asked for.
#include "icon.h"

#include "user.h"

#include <array>

namespace win16 {

namespace {

// IDI_APPLICATION: a window with its caption, menu bar and lines of text.
constexpr const char* kApplication[32] = {
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKK..",
    ".KGGGGGGKbbbbbbbbbbbbbbbbbbbbK..",
    ".KGGGGGGKbbbbbbbbbbbbbbbbbbbbKDD",
    ".KGWWWWGKbbbbbbbbbbbbbbbbbbbbKDD",
    ".KGGGGGGKbbbbbbbbbbbbbbbbbbbbKDD",
    ".KGGGGGGKbbbbbbbbbbbbbbbbbbbbKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWKKKKKWWKKKKKWWKKKKWWWWWWWKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCCCCWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCCCCCCCCCWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWCCCCCCCCCCCCCWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKKDD",
    "...DDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "...DDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "................................",
};

// IDI_HAND (MB_ICONHAND, MB_ICONSTOP): a red stop sign.
constexpr const char* kHand[32] = {
    ".........KKKKKKKKKKKKK..........",
    "........KKWWWWWWWWWWWKK.........",
    ".......KKWWWWWWWWWWWWWKK........",
    "......KKWWRRRRRRRRRRRWWKK.......",
    ".....KKWWRRRRRRRRRRRRRWWKK......",
    "....KKWWRRRRRRRRRRRRRRRWWKK.....",
    "...KKWWRRRRRRRRRRRRRRRRRWWKK....",
    "..KKWWRRRRRRRRRRRRRRRRRRRWWKK...",
    ".KKWWRRRRRRRRRRRRRRRRRRRRRWWKK..",
    "KKWWRRRRRRRRRRRRRRRRRRRRRRRWWKK.",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRWWKD",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRWWKD",
    "KWWRRWWWWRWWWWWRWWWWRWWWWRRRWWKD",
    "KWWRRWRRRRRRWRRRWRRWRWRRWRRRWWKD",
    "KWWRRWRRRRRRWRRRWRRWRWRRWRRRWWKD",
    "KWWRRWWWWRRRWRRRWRRWRWWWWRRRWWKD",
    "KWWRRRRRWRRRWRRRWRRWRWRRRRRRWWKD",
    "KWWRRRRRWRRRWRRRWRRWRWRRRRRRWWKD",
    "KWWRRWWWWRRRWRRRWWWWRWRRRRRRWWKD",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRWWKD",
    "KWWRRRRRRRRRRRRRRRRRRRRRRRRRWWKD",
    "KKWWRRRRRRRRRRRRRRRRRRRRRRRWWKKD",
    ".KKWWRRRRRRRRRRRRRRRRRRRRRWWKKDD",
    "..KKWWRRRRRRRRRRRRRRRRRRRWWKKDD.",
    "...KKWWRRRRRRRRRRRRRRRRRWWKKDD..",
    "....KKWWRRRRRRRRRRRRRRRWWKKDD...",
    ".....KKWWRRRRRRRRRRRRRWWKKDD....",
    "......KKWWRRRRRRRRRRRWWKKDD.....",
    ".......KKWWWWWWWWWWWWWKKDD......",
    "........KKWWWWWWWWWWWKKDD.......",
    ".........KKKKKKKKKKKKKDD........",
    "..........DDDDDDDDDDDDD.........",
};

// IDI_QUESTION: a question mark in a white disc.
constexpr const char* kQuestion[32] = {
    "................................",
    "............KKKKKKK.............",
    ".........KKKWWWWWWWKKK..........",
    ".......KKWWWWWWWWWWWWWKK........",
    "......KKWWWWWWWWWWWWWWWKK.......",
    ".....KWWWWWWWWWWWWWWWWWWWK......",
    "....KWWWWWWWWWWWWWWWWWWWWWK.....",
    "...KKWWWWWWWWWWWWWWWWWWWWWKK....",
    "...KWWWWWWWWWWWWWWWWWWWWWWWKD...",
    "..KWWWWWWWWWWWBBBBWWWWWWWWWWK...",
    "..KWWWWWWWWWWBBWWBBWWWWWWWWWKD..",
    "..KWWWWWWWWWBBWWWWBBWWWWWWWWKD..",
    ".KWWWWWWWWWWBBWWWWBBWWWWWWWWWK..",
    ".KWWWWWWWWWWWWWWWWBBWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWWWBBWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWWBBWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWKDD.",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWKD..",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWKD..",
    "...KWWWWWWWWWWWBBWWWWWWWWWWKDD..",
    "...KKWWWWWWWWWWWWWWWWWWWWWKKD...",
    "....KWWWWWWWWWWWWWWWWWWWWWKDD...",
    ".....KWWWWWWWWWWWWWWWWWWWKDD....",
    "......KKWWWWWWWWWWWWWWWKKDD.....",
    ".......KKWWWWWWWWWWWWWKKDD......",
    "........DKKKWWWWWWWKKKDDD.......",
    "..........DDKKKKKKKDDDD.........",
    ".............DDDDDDD............",
    "................................",
};

// IDI_EXCLAMATION: an exclamation mark in a yellow disc.
constexpr const char* kExclamation[32] = {
    "................................",
    "............KKKKKKK.............",
    ".........KKKYYYYYYYKKK..........",
    ".......KKYYYYYYYYYYYYYKK........",
    "......KKYYYYYYYYYYYYYYYKK.......",
    ".....KYYYYYYYYYYYYYYYYYYYK......",
    "....KYYYYYYYYYYYYYYYYYYYYYK.....",
    "...KKYYYYYYYYYYYYYYYYYYYYYKK....",
    "...KYYYYYYYYYYYKKYYYYYYYYYYKD...",
    "..KYYYYYYYYYYYKKKKYYYYYYYYYYK...",
    "..KYYYYYYYYYYYKKKKYYYYYYYYYYKD..",
    "..KYYYYYYYYYYYKKKKYYYYYYYYYYKD..",
    ".KYYYYYYYYYYYYKKKKYYYYYYYYYYYK..",
    ".KYYYYYYYYYYYYYKKYYYYYYYYYYYYKD.",
    ".KYYYYYYYYYYYYYKKYYYYYYYYYYYYKD.",
    ".KYYYYYYYYYYYYYKKYYYYYYYYYYYYKD.",
    ".KYYYYYYYYYYYYYKKYYYYYYYYYYYYKD.",
    ".KYYYYYYYYYYYYYKKYYYYYYYYYYYYKD.",
    ".KYYYYYYYYYYYYYYYYYYYYYYYYYYYKD.",
    "..KYYYYYYYYYYYYYYYYYYYYYYYYYKDD.",
    "..KYYYYYYYYYYYYKKYYYYYYYYYYYKD..",
    "..KYYYYYYYYYYYKKKKYYYYYYYYYYKD..",
    "...KYYYYYYYYYYYKKYYYYYYYYYYKDD..",
    "...KKYYYYYYYYYYYYYYYYYYYYYKKD...",
    "....KYYYYYYYYYYYYYYYYYYYYYKDD...",
    ".....KYYYYYYYYYYYYYYYYYYYKDD....",
    "......KKYYYYYYYYYYYYYYYKKDD.....",
    ".......KKYYYYYYYYYYYYYKKDD......",
    "........DKKKYYYYYYYKKKDDD.......",
    "..........DDKKKKKKKDDDD.........",
    ".............DDDDDDD............",
    "................................",
};

// IDI_ASTERISK (MB_ICONINFORMATION): an "i" in a white disc.
constexpr const char* kAsterisk[32] = {
    "................................",
    "............KKKKKKK.............",
    ".........KKKWWWWWWWKKK..........",
    ".......KKWWWWWWWWWWWWWKK........",
    "......KKWWWWWWWWWWWWWWWKK.......",
    ".....KWWWWWWWWWWWWWWWWWWWK......",
    "....KWWWWWWWWWWWWWWWWWWWWWK.....",
    "...KKWWWWWWWWWWWWWWWWWWWWWKK....",
    "...KWWWWWWWWWWWWWWWWWWWWWWWKD...",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWK...",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWKD..",
    "..KWWWWWWWWWWWWWWWWWWWWWWWWWKD..",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWWK..",
    ".KWWWWWWWWWWWBBBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    ".KWWWWWWWWWWWWWBBWWWWWWWWWWWWKD.",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWKDD.",
    "..KWWWWWWWWWWWWBBWWWWWWWWWWWKD..",
    "..KWWWWWWWWWWBBBBBBWWWWWWWWWKD..",
    "...KWWWWWWWWWWWWWWWWWWWWWWWKDD..",
    "...KKWWWWWWWWWWWWWWWWWWWWWKKD...",
    "....KWWWWWWWWWWWWWWWWWWWWWKDD...",
    ".....KWWWWWWWWWWWWWWWWWWWKDD....",
    "......KKWWWWWWWWWWWWWWWKKDD.....",
    ".......KKWWWWWWWWWWWWWKKDD......",
    "........DKKKWWWWWWWKKKDDD.......",
    "..........DDKKKKKKKDDDD.........",
    ".............DDDDDDD............",
    "................................",
};

// The ids run without a gap from here, so an id less this number is the index of its icon: 32512
// gives 0, 32513 gives 1 and 32516 gives 4, the last.
constexpr std::uintptr_t kFirstId = 32512;  // IDI_APPLICATION; the others follow it

}  // namespace

// Turns an id into an icon in two steps: the id picks a handle from a table built once, and the
// handle is looked up in User's icons. The table is built before the id is checked, so the first
// call makes all five icons even when its own id is out of range; later calls only look up. The
// icon belongs to User's table, not to the caller, who must not delete it. An id outside the five
// gives null.
Icon* system_icon(std::uintptr_t id) {
    // Made in the order of their ids, so that their handles follow one another too.
    static const std::array<HICON, 5> handles = [] {
        // The size of this array governs the rest: the loop below runs to it, and so does the
        // range check on the id. A sixth icon needs the size raised and a sixth picture added
        // together, since with the size alone raised the loop would read past the end of the
        // pictures.
        std::array<HICON, 5> out{};
        // The order here is what ties a picture to its id, as nothing else names the id: the entry
        // at index i serves kFirstId + i. Swapping two entries would show the wrong icon with no
        // error, for instance the question mark where a program asked for the exclamation mark. A
        // new picture goes at the end, and its id has to be the next number.
        const char* const* pictures[] = {kApplication, kHand, kQuestion, kExclamation, kAsterisk};
        // One turn makes one icon, hands it to User's table and notes its handle at the same index
        // as its picture, so that pictures, handles and ids stay in step.
        for (std::size_t i = 0; i < out.size(); ++i) {
            // A picture arrives here as a bare pointer to its rows and no longer carries its size,
            // so the two metrics say how much to read. They have to agree with the tables above,
            // which hold 32 rows of 32 characters; changing the icon metrics means redrawing the
            // pictures as well.
            auto icon = std::make_unique<Icon>(Icon::from_rows(pictures[i], metrics::cx_icon, metrics::cy_icon));
            // Taken before the move on the next line, which leaves the unique_ptr null. Moving
            // ownership does not move the Icon itself, so the pointer still leads to the same
            // object once the table owns it.
            Icon* p = icon.get();
            // The handle is known only after the icon has been added, so it is written into the
            // icon afterwards. Without this step the icon could be found by its handle but could
            // not tell what that handle is.
            p->handle = HICON(User::get().icons.add(std::move(icon)));
            // Only the handle is kept for later calls, not the pointer, so the table stays the one
            // owner and the one place that leads to the object.
            out[i] = p->handle;
        }
        // The result becomes the static array, which the language initialises once, on the first
        // call that gets here. The handles are then constant for the rest of the run, so asking
        // for the same id again gives the same handle and adds no second icon.
        return out;
    }();
    // Both ends are checked before the subtraction below. The id is unsigned, so a smaller one
    // such as 1 would wrap round to a huge index; at the other end 32517 would give index 5, one
    // past the last handle.
    if (id < kFirstId || id >= kFirstId + handles.size()) return nullptr;
    // For example 32515 less 32512 is 3, the handle made from kExclamation.
    return User::get().icons.find(handles[id - kFirstId].value);
}

}  // namespace win16
