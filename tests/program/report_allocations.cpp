// Says, as the program exits, how many times the global operator new of counting_new.cpp was
// called over the whole run. It writes through the C library, which allocates with malloc if at
// all, so that the report adds nothing to the count.

#include <cstdio>

#include "counting_new.hpp"

namespace {

struct Report {
  ~Report() {
    std::fprintf(stderr, "operator new was called %lu times\n",
                 static_cast<unsigned long>(iterator_demo_test::AllocationCount()));
  }
};

// Destroyed after main has returned, and with it the program's data.
Report report;

}  // namespace
