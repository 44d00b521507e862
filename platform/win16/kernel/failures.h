// The operations that a session was asked to fail (`win --fail NAME`), for trying failure paths.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace win16 {

class Failures {
public:
    static Failures& get();
    void add(std::string name) { names_.insert(std::move(name)); }
    bool fails(std::string_view name) const { return !names_.empty() && names_.contains(std::string(name)); }
    void clear() { names_.clear(); }

private:
    std::set<std::string> names_;
};

}  // namespace win16
