/*
 * Looks up each allocation function by name at run time, calls it once and expects the allocation
 * counter to rise by exactly one. A table pairs a function's name with a lambda that makes the
 * call, and the parameterised test runs once per row. The name also labels the test and its
 * failure output.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using dravo::bench::allocationCount;

// A shared library reaches the allocator through the dynamic symbol table, as
// dlsym does: a replacement the executable does not export is never called
// from there, and what Qt or Crypto++ allocate would go uncounted.
template<typename TFunction>
TFunction *exportedFunction(const char *pName)
{
    return reinterpret_cast<TFunction *>(dlsym(RTLD_DEFAULT, pName));
}

struct TAllocationCall {
    const char *pName;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void *(*call)();
};

const TAllocationCall AllocationCalls[] {
    { "malloc", [] { return exportedFunction<void *(std::size_t)>("malloc")(24); } },
    { "calloc", [] { return exportedFunction<void *(std::size_t, std::size_t)>("calloc")(3, 8); } },
    { "realloc", [] { return exportedFunction<void *(void *, std::size_t)>("realloc")(nullptr, 24); } },
    { "memalign", [] { return exportedFunction<void *(std::size_t, std::size_t)>("memalign")(64, 24); } },
    { "aligned_alloc",
        [] { return exportedFunction<void *(std::size_t, std::size_t)>("aligned_alloc")(64, 64); } },
    { "posix_memalign",
        [] {
            // This function returns a status and hands the block over through a pointer, so a
            // failure is turned into null for the test's common check.
            void *pMemory = nullptr;
            return exportedFunction<int(void **, std::size_t, std::size_t)>("posix_memalign")(
                       &pMemory, 64, 24) == 0
                ? pMemory
                : nullptr;
        } },
    { "valloc", [] { return exportedFunction<void *(std::size_t)>("valloc")(24); } },
    { "pvalloc", [] { return exportedFunction<void *(std::size_t)>("pvalloc")(24); } },
};

void PrintTo(const TAllocationCall &call, std::ostream *pStream)
{
    *pStream << call.pName;
}

class AllocationCounterTest : public ::testing::TestWithParam<TAllocationCall> { };

TEST_P(AllocationCounterTest, CountsACallThatComesThroughTheDynamicSymbolTable)
{
    const std::uint64_t before = allocationCount();
    void *pMemory = GetParam().call();
    // Read before the assertion and the free, so that only the lookup and the allocation lie
    // between the two readings.
    const std::uint64_t after = allocationCount();
    ASSERT_NE(pMemory, nullptr);
    std::free(pMemory);
    EXPECT_EQ(after - before, 1U);
}

INSTANTIATE_TEST_SUITE_P(AllocationFunctions, AllocationCounterTest, ::testing::ValuesIn(AllocationCalls),
    [](const ::testing::TestParamInfo<TAllocationCall> &info) { return std::string(info.param.pName); });

} // namespace
