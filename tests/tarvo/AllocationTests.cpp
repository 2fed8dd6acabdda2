#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "ModelFixture.h"

// Every plain allocation of this executable comes through here and is counted
// (the model has no over-aligned types).
namespace
{
std::atomic<long> allocations { 0 };

void* counted(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace
{
TEST(Allocation, TheCounterSeesAllocations)
{
    const long before = allocations.load();
    auto* p = new std::vector<float>(16);
    delete p;
    EXPECT_GE(allocations.load() - before, 2);
}

TEST(Allocation, SetParamsAndProcessAllocateNothing)
{
    tarvo::Model m = tarvo::test::preparedModel();
    tarvo::test::Stereo main = tarvo::test::varied(8192, 1);
    const tarvo::test::Stereo side = tarvo::test::varied(8192, 2);
    std::vector<tarvo::Params> settings(6);
    for (std::size_t i = 0; i < settings.size(); ++i)
    {
        settings[i].arMode = static_cast<std::int32_t>(i % 3);
        settings[i].threshold = 0.6f;
        settings[i].lowCut = static_cast<std::int32_t>(i % 3);
        settings[i].sidechainExt = i >= 3;
        settings[i].active = i != 4;
    }

    const long before = allocations.load();
    for (const tarvo::Params& p : settings)
        for (int n : { 1, 64, 200, 512, 8192 })
        {
            m.setParams(p, false);
            m.process(main.left.data(), main.right.data(), side.left.data(), side.right.data(), n);
            m.setParams(p, true);
            m.process(main.left.data(), main.right.data(), nullptr, nullptr, n);
        }
    EXPECT_EQ(allocations.load() - before, 0);
}
} // namespace
