// Traversal routines: ways of visiting every element of a container and writing it to std::cout.
//
// walkVector steps an explicit iterator through a vector of strings and writes the elements
// itself. forEachWithFunctor and forEachWithTemplateFunctor leave the walk to std::for_each and
// write nothing of their own: the printers of printers.hpp write the elements and the marks.
//
// Every routine takes its container by non-constant reference. walkVector needs it: the iterator
// type it spells out is what a non-constant vector's begin() yields. The for_each routines would
// compile with a constant reference, and take the same kind. No routine copies or changes its
// container, and none returns anything; each call starts afresh, so two calls on the same container
// write the same text.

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
  // Passed by name, so that for_each's by-value parameter is a copy of it in every language mode;
  // the copy that for_each returns is discarded.
  std::for_each(strings.begin(), strings.end(), printer);
}

// Writes the elements of `container` through TemplateFunctor printers of its element type, with
// std::for_each doing the walk. The same routine serves a vector of strings and a list of ints.
template <typename Container>
void forEachWithTemplateFunctor(Container& container) {
  const TemplateFunctor<typename Container::value_type> printer;
  // As in forEachWithFunctor: passed by name, so that for_each's parameter is a copy of it.
  std::for_each(container.begin(), container.end(), printer);
}

#endif  // ITERATOR_DEMO_SRC_TRAVERSALS_HPP_
