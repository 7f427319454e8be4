// Replaces the global operator new with one that counts its calls, and operator delete to match.
// The other forms of operator new, for arrays and without exceptions, call this one. Kept in a file
// of its own so that neither operator is inlined where the standard library allocates.

#include "counting_new.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace iterator_demo_test {

std::size_t AllocationCount() { return allocations; }

}  // namespace iterator_demo_test
