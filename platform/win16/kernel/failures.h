// The operations that a session was asked to fail (`win --fail NAME`), for trying failure paths.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace win16 {

class Failures {
public:
    static Failures& get();
    // Whether any operation is to fail: every call asks first, and a session almost never has one.
    static bool any() { return any_; }
    void add(std::string name) {
        names_.insert(std::move(name));
        any_ = true;
    }
    bool fails(std::string_view name) const { return !names_.empty() && names_.contains(std::string(name)); }
    void clear() {
        names_.clear();
        any_ = false;
    }

private:
    std::set<std::string> names_;
    inline static bool any_ = false;  // set before any task runs
};

}  // namespace win16
