// Whether two paths lead to one file, for a program that must not write over what it still reads.
#pragma once

namespace dos {

// True when both paths name the same existing file (one device and inode, whatever links lead
// there) or, where neither exists, the same name in the same folder. True too when it cannot
// tell, so that a caller guarding a file errs on the side of leaving it alone.
bool same_file(const char* a, const char* b) noexcept;

}  // namespace dos
