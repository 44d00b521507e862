// Names of the files a job is spooled to: made from the job's name so that whatever a program
// calls its document, the file lands in the spool folder, visible, and never on top of another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace win16 {

// The longest stem, in bytes, before the number and ".pdf" are added.
inline constexpr std::size_t spool_stem_limit = 80;

// The job's ANSI name as a file name stem (UTF-8): no path separators, no characters that
// file systems trip over, no control characters, no dot or space at either end, at most
// spool_stem_limit bytes, and "Untitled" when nothing is left. A ".pdf" ending is dropped, as
// the file gets one anyway.
std::string spool_stem(std::string_view job_name);

// The n-th name tried for a stem: "stem.pdf", then "stem-2.pdf", "stem-3.pdf", ...
std::string spool_file_name(const std::string& stem, std::uint64_t n);

}  // namespace win16
