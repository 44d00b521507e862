/*
 * Turns a window procedure into a LONG and back, by casting its address where far pointers are
 * real and otherwise through one mutex-guarded list that both directions share. A number is the
 * list position plus one, which leaves 0 for null, and removing an entry would renumber those
 * after it.
 */
#include "procedure_values.h"

#include "far_pointers.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace win16 {

namespace {

// The 64-bit build's procedures, by number less one. Procedures never go away, nor do their numbers.
struct NumberedProcedures {
    std::mutex lock;
    std::vector<WINDOWPROC> procs;
};

NumberedProcedures& numbered() {
    static NumberedProcedures n;
    return n;
}

}  // namespace

LONG value_of(WINDOWPROC proc) {
    if (!proc) return 0;
    if (kRealFarPointers) {
        return LONG(reinterpret_cast<std::uintptr_t>(reinterpret_cast<void*>(proc)));
    } else {
        auto& n = numbered();
        std::lock_guard<std::mutex> hold(n.lock);
        auto it = std::find(n.procs.begin(), n.procs.end(), proc);
        if (it == n.procs.end()) it = n.procs.insert(n.procs.end(), proc);
        return LONG(it - n.procs.begin() + 1);
    }
}

WINDOWPROC procedure_of(LONG value) {
    if (!value) return nullptr;
    if (kRealFarPointers) {
        return reinterpret_cast<WINDOWPROC>(reinterpret_cast<void*>(std::uintptr_t(std::uint32_t(value))));
    } else {
        auto& n = numbered();
        std::lock_guard<std::mutex> hold(n.lock);
        // A negative value becomes a huge index and yields null; with two procedures listed, 2
        // gives procs[1].
        auto i = std::size_t(std::uint32_t(value));
        return i <= n.procs.size() ? n.procs[i - 1] : nullptr;
    }
}

}  // namespace win16
