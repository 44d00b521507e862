// The screens of a session's page, kept small: each snapshot is stored as the box of pixels that
// changed since the one before, with the whole screen now and then (a key snapshot), so that a
// repaint of one line costs the PNG of that line. The page puts them together again.
#pragma once

#include "drivers/display/framebuffer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace win16 {

struct StoredSnapshot {
    int x = 0, y = 0;  // where its pixels go on the screen
    bool key = false;  // the whole screen; else drawn over the snapshot before it
    std::string png;
};

class ScreenHistory {
public:
    // The index of the snapshot that shows the screen as it is now: the last one when nothing
    // changed since; -1 when none could be made.
    // What was drawn since the last time is forgotten by the screen (the history asks it).
    int take(Framebuffer& screen);
    const std::vector<StoredSnapshot>& snapshots() const { return snapshots_; }

private:
    bool have_last(const Framebuffer& screen);
    Box changed_box(const Framebuffer& screen, const Box& within) const;
    void keep(const Framebuffer& screen, const Box& box);
    bool encode_box(const Framebuffer& screen, const Box& box, std::string& png, std::string& error);

    std::vector<StoredSnapshot> snapshots_;
    // The pixels of the last snapshot in the screen's own storage, compared a row at a time:
    // palette indexes while the screen keeps them, with the palette they index (the screen's
    // palette only grows, so while it starts with that one an index means the same colour), else
    // colours.
    std::vector<std::uint8_t> last_indexes_;
    std::vector<Color> last_palette_;
    std::vector<Color> last_colors_;
    // The PNGs of small boxes by their pixels (the box's width, then its colours).
    std::unordered_map<std::string, std::string> small_pngs_;
    std::size_t small_png_bytes_ = 0;
    int last_width_ = 0;
    std::uint64_t generation_ = ~std::uint64_t(0);
    int since_key_ = 0;
    bool lost_ = false;        // a snapshot could not be made: the next one is whole
};

}  // namespace win16
