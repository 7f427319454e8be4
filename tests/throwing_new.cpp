// Stands in for memory running out. Preloaded into the program, this operator new replaces the
// standard library's and refuses every request, so the program's first allocation throws
// std::bad_alloc.

#include <cstddef>
#include <new>

void* operator new(std::size_t /*size*/) { throw std::bad_alloc(); }
