/*
 * Replaces the global operator new and delete and, where possible, malloc, calloc and realloc, so
 * that allocations made while a thread is counting raise a per-thread tally. An AllocationCounter
 * switches the tally on for its own thread and reports how far it has moved since construction.
 * The replaced functions still hand the real work to the C library.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports its sanitizers through __has_feature; GCC defines the macros tested below instead.
#define ORVEL_UNDER_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORVEL_UNDER_SANITIZER 1
#endif

// With glibc, malloc itself is replaced and counts every allocation, new's
// included; sanitizers own malloc, so under them only the operators count.
#if defined(__GLIBC__) && !defined(ORVEL_UNDER_SANITIZER)
#define ORVEL_COUNT_MALLOC 1
#else
// Defined as 0 rather than left undefined, because noteNew() tests it as an ordinary expression.
#define ORVEL_COUNT_MALLOC 0
#endif

namespace
{
// Both are per thread and start from constants, so touching them inside malloc runs no initialiser
// that could itself allocate.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void noteAllocation() noexcept
{
    if (counting)
        ++allocations;
}

// Where malloc counts, operator new must not, or one new would count as two.
void noteNew() noexcept
{
    if (!ORVEL_COUNT_MALLOC)
        noteAllocation();
}

void* allocate(std::size_t size)
{
    noteNew();
    // malloc(0) may return null, which here would look like a failure, so a request for 0 bytes
    // becomes 1.
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment)
{
    noteAllocation(); // posix_memalign does not pass through the replaced malloc
    const auto align = static_cast<std::size_t>(alignment);
    void* p = nullptr;
    // posix_memalign takes no alignment below a pointer's size: with 8-byte pointers, a request
    // for 4 is raised to 8.
    if (posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, size == 0 ? 1 : size) != 0)
        throw std::bad_alloc();
    return p;
}
} // namespace

#if ORVEL_COUNT_MALLOC
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);

extern "C" void* malloc(std::size_t size)
{
    noteAllocation();
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    noteAllocation();
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* p, std::size_t size)
{
    noteAllocation();
    return __libc_realloc(p, size);
}
#endif

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    noteNew();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    noteNew();
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }

// Memory from malloc and from posix_memalign is both released by free, so every form of delete can
// do the same.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace host
{
// The tally is never reset; remembering its start lets counters nest without disturbing each
// other.
AllocationCounter::AllocationCounter() : startCount(allocations), wasCounting(counting)
{
    counting = true;
}

AllocationCounter::~AllocationCounter()
{
    // Restores the earlier state instead of switching off, so an outer counter goes on counting
    // after an inner one ends.
    counting = wasCounting;
}

std::size_t AllocationCounter::count() const
{
    // With a tally of 5 at construction and 8 now, this gives 3. The tally is the calling
    // thread's, so call it on the thread that built the counter.
    return allocations - startCount;
}
} // namespace host
