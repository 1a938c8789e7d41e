/*
 * Replaces the global new and delete so that heap allocations can be counted: both forms of new
 * share one function, which adds to an atomic total while at least one AllocationCounter lives.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int> counting{0};
std::atomic<size_t> allocations{0};

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

AllocationCounter::AllocationCounter() {
  // The total is shared, so a nested counter restarts the outer one's count.
  allocations = 0;
  ++counting;
}
AllocationCounter::~AllocationCounter() { --counting; }
size_t AllocationCounter::count() const { return allocations.load(); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
