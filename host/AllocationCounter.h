#pragma once

#include <cstddef>

namespace host
{
// Counts heap allocations (operator new and malloc) made on the calling thread
// while an instance lives. The executable must link orvel_allocation_counter,
// which replaces the global allocation functions.
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t count() const;

private:
    std::size_t startCount;
    bool wasCounting;
};
} // namespace host
