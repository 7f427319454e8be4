// Replaces every replaceable form of the global operator new with one that counts its calls, and
// every form of operator delete to match: plain and array, throwing and not throwing, and (from
// C++17) aligned. Whatever allocates, the runtime, GoogleTest, a sanitizer or the code under test,
// is counted, and each block goes back through the deallocation of its own kind. Kept in a file of
// its own so that none of these operators is inlined where the standard library allocates.

#include "counting_new.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

// Takes a block from malloc, or returns nullptr when there is none.
void* Allocate(std::size_t size) {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

// An aligned block is carved out of a larger malloc block; the address malloc returned is kept
// just before the aligned block, where DeallocateAligned finds it.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  const std::size_t align = static_cast<std::size_t>(alignment);
  void* const raw = std::malloc(size + align + sizeof(void*));
  if (raw == nullptr) {
    return nullptr;
  }
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(raw) + sizeof(void*);
  void* const block = reinterpret_cast<void*>((first + align - 1) / align * align);
  static_cast<void**>(block)[-1] = raw;
  return block;
}

void Deallocate(void* block) { std::free(block); }

void DeallocateAligned(void* block) {
  if (block != nullptr) {
    std::free(static_cast<void**>(block)[-1]);
  }
}

// The throwing forms turn a missing block into std::bad_alloc.
void* OrThrow(void* block) {
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  return block;
}

}  // namespace

void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment,
                   const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t& /*tag*/) noexcept {
  return AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept { Deallocate(block); }
void operator delete[](void* block) noexcept { Deallocate(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { Deallocate(block); }
void operator delete[](void* block, std::size_t /*size*/) noexcept { Deallocate(block); }
void operator delete(void* block, const std::nothrow_t& /*tag*/) noexcept { Deallocate(block); }
void operator delete[](void* block, const std::nothrow_t& /*tag*/) noexcept { Deallocate(block); }
void operator delete(void* block, std::align_val_t /*alignment*/) noexcept {
  DeallocateAligned(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/) noexcept {
  DeallocateAligned(block);
}
void operator delete(void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  DeallocateAligned(block);
}
void operator delete[](void* block, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
  DeallocateAligned(block);
}
void operator delete(void* block, std::align_val_t /*alignment*/,
                     const std::nothrow_t& /*tag*/) noexcept {
  DeallocateAligned(block);
}
void operator delete[](void* block, std::align_val_t /*alignment*/,
                       const std::nothrow_t& /*tag*/) noexcept {
  DeallocateAligned(block);
}

namespace iterator_demo_test {

std::size_t AllocationCount() { return allocations; }

}  // namespace iterator_demo_test
