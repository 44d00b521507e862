// The list of the windows that keep saved bits.
#include "saved_bits.h"

#include <algorithm>

namespace win16 {

namespace {
std::vector<Window*>& keeping() {
    static auto* list = new std::vector<Window*>;  // kept to the end: windows leave it as they go
    return *list;
}
}  // namespace

const std::vector<Window*>& windows_keeping_bits() { return keeping(); }

void SavedBits::keep(PixelBlock block) {
    block_ = std::move(block);
    if (empty()) return clear();
    if (listed_) return;
    listed_ = true;
    keeping().push_back(owner_);
}

void SavedBits::clear() {
    block_.pixels.clear();
    if (!listed_) return;
    listed_ = false;
    std::erase(keeping(), owner_);
}

}  // namespace win16
