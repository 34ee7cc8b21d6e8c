/*
 * Counts each thread's heap allocations by replacing the global `operator new`; a test compares
 * two readings around the code it measures.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t count = 0;

}  // namespace

size_t allocationCount() { return count; }

void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++count;
  // malloc may return null for zero bytes, which the throwing form would report as bad_alloc.
  return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
  void* memory = operator new(size, std::nothrow);
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t /*size*/) noexcept { std::free(memory); }
