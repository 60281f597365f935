// Counts the C++ runtime's allocations, so a benchmark can report what a path allocates. Kept in a
// translation unit of its own: nothing here may be inlined into a caller.

#include "bench_allocations.h"

#include <cstdlib>
#include <new>

namespace {
long g_allocations = 0;
}

long BenchAllocations() { return g_allocations; }

void* operator new(std::size_t size)
{
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
