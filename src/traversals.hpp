// Traversal routines: ways of visiting every element of a container and writing it to std::cout.
//
// walkVector steps an explicit iterator through a vector of strings and writes the elements
// itself. forEachWithFunctor and forEachWithTemplateFunctor leave the walk to std::for_each and
// write nothing of their own: a printer from printers.hpp writes each element.
//
// Every routine takes its container by non-constant reference, never copies or changes it, and
// returns nothing. Each call starts afresh, so two calls on the same container write the same
// text.
//
// A call of either for_each routine involves exactly three printer objects: the routine's own
// named printer, the copy that for_each takes as its by-value parameter and calls for every
// element, and the copy that for_each hands back. It therefore writes one construction mark, the
// elements, and three destruction marks, whatever the number of elements.

#ifndef ITERATOR_DEMO_SRC_TRAVERSALS_HPP_
#define ITERATOR_DEMO_SRC_TRAVERSALS_HPP_

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "printers.hpp"

// Writes the elements of `strings` on one line, each followed by a blank, then the first element
// once more on a line of its own, and ends with a line feed. On an empty vector, which has no first
// element to write again, it writes the empty line of elements and the line feed: "\n  \n".
inline void walkVector(std::vector<std::string>& strings) {
  std::vector<std::string>::iterator iter = strings.begin();
  std::cout << "\n  ";
  while (iter != strings.end()) {
    // The postfix step moves iter on and yields the element it designated before the step.
    std::cout << *iter++ << " ";
  }
  iter = strings.begin();
  if (iter != strings.end()) {
    std::cout << "\n  " << *iter;
  }
  std::cout << "\n";
}

// Writes the elements of `strings` through Functor printers, with std::for_each doing the walk.
inline void forEachWithFunctor(std::vector<std::string>& strings) {
  const Functor printer;
  // Passing the named printer makes for_each's by-value parameter a copy of it, and the printer
  // that for_each returns is discarded at once. A printer constructed in the argument itself may
  // become the parameter directly (C++17 requires it, C++11 only allows it), and the call would
  // then show two destruction marks, not three.
  std::for_each(strings.begin(), strings.end(), printer);
}

// Writes the elements of `container` through TemplateFunctor printers of its element type, with
// std::for_each doing the walk. The same routine serves a vector of strings and a list of ints.
template <typename Container>
void forEachWithTemplateFunctor(Container& container) {
  const TemplateFunctor<typename Container::value_type> printer;
  // As in forEachWithFunctor: pass the named printer so that for_each works on a copy of it.
  std::for_each(container.begin(), container.end(), printer);
}

#endif  // ITERATOR_DEMO_SRC_TRAVERSALS_HPP_
