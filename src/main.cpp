// iterator-demo: shows, in five sections, ways of visiting every element of a collection, from a
// pointer stepped over a native array to std::for_each driven by function objects that mark their
// own construction and destruction.
//
// It reads no input, and every run writes the same transcript to standard output. The exit status
// is 0 when the whole transcript was written. It is 1, with one line on standard error, when the
// transcript could not be written (a full device, a closed output) or when memory ran out while the
// data were being built.

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include "traversals.hpp"

int main() {
  // The demonstration is this block. What follows it only reports a failure (memory that ran out,
  // a transcript that could not be written), and can be left for later.
  try {
    std::cout << "\n  Demonstrating use of STL iterators";
    std::cout << "\n ====================================\n";

    std::string test[5] = {"test1", "test2", "test3", "test4", "test5"};

    std::cout << "\n  Iterating through native array";
    std::cout << "\n --------------------------------";
    // A pointer is the native array's own iterator: it starts at the first element, and the walk
    // stops when it stands one past the fifth.
    const std::string* cursor = test;
    std::cout << "\n  ";
    while (cursor != test + 5) {
      std::cout << *cursor++ << " ";
    }
    cursor = test;
    std::cout << "\n  " << *cursor << "\n";

    std::cout << "\n  Iterating through std::vector";
    std::cout << "\n -------------------------------";
    // Built from a range: a copy of each element from the first to the one before test + 5.
    std::vector<std::string> tests(test, test + 5);
    walkVector(tests);

    std::cout << "\n  Iterating std::vector with for_each and functor";
    std::cout << "\n -------------------------------------------------";
    forEachWithFunctor(tests);

    std::cout << "\n  Iterating std::vector with for_each and template functor";
    std::cout << "\n -----------------------------------------------------------";
    forEachWithTemplateFunctor(tests);

    std::cout << "\n  Iterating std::list with for_each and template functor";
    std::cout << "\n --------------------------------------------------------";
    int ints[6] = {1, 2, 3, 4, 3, 2};
    std::list<int> lint(ints, ints + 6);
    forEachWithTemplateFunctor(lint);
  } catch (const std::exception& error) {
    // Only the standard library throws here, when memory runs out while a string or a container
    // is being built. The data built so far has been destroyed on the way out of the block.
    std::cerr << "iterator-demo: " << error.what() << "\n";
    return 1;
  }

  // The transcript may still wait in the stream's buffer: only flushing it shows whether it
  // reached its destination. A failed write leaves its reason in errno.
  std::cout.flush();
  if (!std::cout) {
    const int reason = errno;
    std::cerr << "iterator-demo: write error";
    if (reason != 0) {
      std::cerr << ": " << std::strerror(reason);
    }
    std::cerr << "\n";
    return 1;
  }
  return 0;
}
