// Selector:offset values for blocks the system hands out in lParam.
#include "far_pointers.h"

#include "failures.h"

namespace win16 {

Failures& Failures::get() {
    static Failures failures;
    return failures;
}

FarPointers& FarPointers::get() {
    static FarPointers pointers;
    return pointers;
}

std::uint32_t FarPointers::map(void* block, std::size_t size) {
    std::uint16_t selector = next_;
    do {
        selector = std::uint16_t(selector + 8);
        if (selector < 0x1000) selector = 0x1237;
    } while (selectors_.contains(selector));
    next_ = selector;
    selectors_[selector] = {static_cast<std::byte*>(block), size};
    return std::uint32_t(selector) << 16;
}

void FarPointers::unmap(std::uint32_t far) { selectors_.erase(std::uint16_t(far >> 16)); }

void* FarPointers::resolve(std::uint32_t far, std::size_t need) const {
    auto it = selectors_.find(std::uint16_t(far >> 16));
    if (it == selectors_.end()) return nullptr;
    std::size_t offset = far & 0xFFFF;
    if (offset > it->second.size || it->second.size - offset < need) return nullptr;
    return it->second.base + offset;
}

}  // namespace win16
