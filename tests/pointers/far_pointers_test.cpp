// The checks of the pointers a program passes: memory that is mapped passes whatever kind it is
// (stack, static, heap), and null, unmapped and (for a write) read-only memory fails without a
// fault and without a sanitizer report.
#include "far_pointers.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace win16;

std::uint32_t far_of(const void* p) { return std::uint32_t(reinterpret_cast<std::uintptr_t>(p)); }

char static_buffer[64] = "static";
// Relocated at load and made read-only after: in the image's RELRO part.
const char* const relocated_table[] = {"one", "two"};

// Two pages: the first mapped with `prot`, the second unmapped.
class Pages {
public:
    explicit Pages(int prot) {
        page_ = std::size_t(sysconf(_SC_PAGESIZE));
        void* p = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        base_ = static_cast<char*>(p);
        std::memset(base_, 'x', page_);
        munmap(base_ + page_, page_);
        mprotect(base_, page_, prot);
    }
    ~Pages() {
        if (base_) munmap(base_, page_);
    }
    char* first() const { return base_; }
    char* end() const { return base_ + page_; }  // the unmapped page

private:
    char* base_ = nullptr;
    std::size_t page_ = 0;
};

TEST(FarPointers, MappedMemoryOfEveryKindCanBeReadAndWritten) {
    char stack_buffer[32] = "stack";
    auto heap_buffer = std::make_unique<char[]>(32);
    std::strcpy(heap_buffer.get(), "heap");
    for (char* p : {stack_buffer, static_buffer, heap_buffer.get()}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(readable(p, 32));
        EXPECT_TRUE(writable(p, 32));
        EXPECT_TRUE(readable_string(p));
        EXPECT_TRUE(readable_names(p, reinterpret_cast<const char*>(std::uintptr_t{7})));
        if constexpr (kRealFarPointers) {
            std::string text;
            EXPECT_TRUE(far_string(far_of(p), text));
            EXPECT_EQ(text, std::string(p));
            const char replacement[] = "new!";
            ASSERT_TRUE(far_write(far_of(p), replacement, sizeof replacement));
            char back[sizeof replacement] = {};
            ASSERT_TRUE(far_read(far_of(p), back, sizeof back));
            EXPECT_STREQ(back, "new!");
            EXPECT_STREQ(p, "new!");
        }
    }
}

TEST(FarPointers, NullAndLowAddressesFail) {
    char byte = 0;
    EXPECT_FALSE(readable(nullptr, 1));
    EXPECT_FALSE(writable(nullptr, 1));
    EXPECT_FALSE(readable_string(nullptr));
    EXPECT_FALSE(readable(reinterpret_cast<void*>(0x1234), 1));
    EXPECT_TRUE(readable_names(nullptr));
    EXPECT_FALSE(far_read(0, &byte, 1));
    EXPECT_FALSE(far_write(0x10, &byte, 1));
}

TEST(FarPointers, AnUnmappedPageFailsWhereARangeReachesIt) {
    Pages pages(PROT_READ | PROT_WRITE);
    ASSERT_NE(pages.first(), nullptr);
    char* last = pages.end() - 4;
    EXPECT_TRUE(readable(last, 4));
    EXPECT_FALSE(readable(last, 5));
    EXPECT_FALSE(writable(last, 5));
    EXPECT_FALSE(readable(pages.end(), 1));
    EXPECT_FALSE(readable_string(last));  // no NUL before the unmapped page
    last[3] = '\0';
    EXPECT_TRUE(readable_string(last));  // one that ends just before it
    if constexpr (kRealFarPointers) {
        const char in[8] = "1234567";
        EXPECT_FALSE(far_write(far_of(last), in, sizeof in));
        EXPECT_EQ(std::string(last, 3), "xxx");  // nothing written
        std::string text;
        EXPECT_TRUE(far_string(far_of(last), text));
        EXPECT_EQ(text, "xxx");
    }
}

TEST(FarPointers, AReadOnlyPageCanBeReadButNotWritten) {
    Pages pages(PROT_READ);
    ASSERT_NE(pages.first(), nullptr);
    EXPECT_TRUE(readable(pages.first(), 16));
    EXPECT_FALSE(writable(pages.first(), 16));
    const char* literal = "a string literal, in the image's read-only data";
    EXPECT_TRUE(readable_string(literal));
    EXPECT_FALSE(writable(const_cast<char*>(literal), 4));
    EXPECT_TRUE(readable(relocated_table, sizeof relocated_table));
    EXPECT_FALSE(writable(const_cast<const char**>(relocated_table), sizeof relocated_table));
    if constexpr (kRealFarPointers) {
        const char in[4] = "abc";
        EXPECT_FALSE(far_write(far_of(pages.first()), in, sizeof in));
        EXPECT_FALSE(far_write(far_of(literal), in, sizeof in));
        EXPECT_EQ(pages.first()[0], 'x');
    }
}

// An array without a NUL: the check may look past its end (the answer depends on what lies
// there) but never through the sanitizer's guard zones in a way that it reports.
TEST(FarPointers, AnUnterminatedArrayIsCheckedWithoutASanitizerReport) {
    char unterminated[4] = {'a', 'b', 'c', 'd'};
    EXPECT_FALSE(readable_string(unterminated, 3));
    (void)readable_string(unterminated);
    std::string text;
    if constexpr (kRealFarPointers) (void)far_string(far_of(unterminated), text);
    auto heap = std::make_unique<char[]>(4);
    std::memset(heap.get(), 'h', 4);
    (void)readable_string(heap.get());
}

}  // namespace
