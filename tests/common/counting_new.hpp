// Test helper: a count of the calls of the global operator new, for a test program linked with
// counting_new.cpp, which replaces that operator.

#ifndef ITERATOR_DEMO_TESTS_COUNTING_NEW_HPP_
#define ITERATOR_DEMO_TESTS_COUNTING_NEW_HPP_

#include <cstddef>

namespace iterator_demo_test {

// Returns the number of calls of the global operator new since the program started.
std::size_t AllocationCount();

}  // namespace iterator_demo_test

#endif  // ITERATOR_DEMO_TESTS_COUNTING_NEW_HPP_
