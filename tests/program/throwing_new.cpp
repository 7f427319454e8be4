// Stands in for memory running out. Linked into a copy of the program, this operator new replaces
// the standard library's and refuses every request, so the program's first allocation throws
// std::bad_alloc. The program allocates only through the plain form, which std::allocator uses.

#include <cstddef>
#include <new>

void* operator new(std::size_t /*size*/) { throw std::bad_alloc(); }
