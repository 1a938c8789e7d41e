#pragma once

#include <cstddef>

// Counts the allocations made through operator new while a counter is alive.
class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  size_t count() const;
};
