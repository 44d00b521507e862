// Maps 16-bit handles to the objects they stand for, one table per kind of handle. Handles are
// not reused at once after a free, so a stale handle finds nothing instead of a newer object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace win16 {

template <class T>
class HandleTable {
public:
    // Values run from first upward in steps, wrapping within [first, last]. With a lane step,
    // each wrap moves on by that much (first, first + step, ..., then first + lane_step, ...),
    // for as many lanes as fit below the next step.
    HandleTable(std::uint16_t first, std::uint16_t last, std::uint16_t step = 4, std::uint16_t lane_step = 0)
        : first_(first), last_(last), step_(step), lane_step_(lane_step), next_(first) {
        if (lane_step_) lanes_ = unsigned(step_ - first_ % step_ - 1) / lane_step_ + 1;
    }

    // Returns 0 when the table is full; the object then stays with the caller.
    std::uint16_t add(std::unique_ptr<T>&& object) {
        const unsigned span = ((unsigned(last_) - first_) / step_ + 1) * lanes_;
        for (unsigned tries = 0; tries < span; ++tries) {
            std::uint16_t h = next_;
            if (unsigned(next_) + step_ > last_) {
                lane_ = (lane_ + 1) % lanes_;
                next_ = std::uint16_t(first_ + lane_ * lane_step_);
            } else {
                next_ = std::uint16_t(next_ + step_);
            }
            if (!objects_.contains(h)) {
                T* added = objects_.emplace(h, std::move(object)).first->second.get();
                const std::size_t slot = std::size_t(h - first_);
                if (slot >= slots_.size()) slots_.resize(slot + 1);
                slots_[slot] = added;
                return h;
            }
        }
        return 0;
    }

    T* find(std::uint16_t handle) const {
        const std::size_t slot = std::size_t(handle - first_);  // below first_: wraps, out of range
        return slot < slots_.size() ? slots_[slot] : nullptr;
    }

    std::unique_ptr<T> remove(std::uint16_t handle) {
        auto it = objects_.find(handle);
        if (it == objects_.end()) return nullptr;
        std::unique_ptr<T> object = std::move(it->second);
        objects_.erase(it);
        slots_[std::size_t(handle - first_)] = nullptr;
        return object;
    }

    std::size_t size() const { return objects_.size(); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::uint16_t first_, last_, step_, lane_step_, next_;
    unsigned lanes_ = 1, lane_ = 0;
    std::map<std::uint16_t, std::unique_ptr<T>> objects_;
    // The objects by handle - first_, for find(): a handle is looked up far more often than
    // made, and an index beats the map's walk. Grown to the highest handle handed out.
    std::vector<T*> slots_;
};

}  // namespace win16
