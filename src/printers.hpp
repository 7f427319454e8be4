// Element printers: function objects that write one element per call to std::cout and mark their
// own lives there.
//
// A printer made by its default constructor writes the construction mark "\n  "; each call writes
// the element followed by one blank; and every printer, however it was made, writes its destruction
// mark when it is destroyed: "\n--" for a Functor, "\n==" for every TemplateFunctor. Copies are
// made by the implicit copy constructor and write nothing, so a transcript shows one construction
// mark for each printer made by the default constructor and one destruction mark for each printer
// that existed; the difference is the number of copies. (C++11 deprecates the implicit copy of a
// class with a user-declared destructor; a printer owns nothing, so that copy is the right one.)
//
// Printers are empty classes: they hold no data, so any two printers of one type behave alike and
// a call leaves nothing behind for the next one. They never flush the stream and never check it.

#ifndef ITERATOR_DEMO_SRC_PRINTERS_HPP_
#define ITERATOR_DEMO_SRC_PRINTERS_HPP_

#include <iostream>
#include <string>

// Writes strings through their c_str(): as a C string, it ends at the first NUL character.
class Functor {
 public:
  Functor() { std::cout << "\n  "; }
  ~Functor() { std::cout << "\n--"; }

  // The element is taken by reference: it is read where it lies in the container.
  void operator()(const std::string& element) const {
    // The C string that c_str() yields, not the string itself, is what this call shows.
    std::cout << element.c_str() << " ";
  }
};

// Writes elements of any type T that std::cout accepts, with the insertion operator that belongs
// to T; for std::string that is every character, NUL characters included.
template <typename T>
class TemplateFunctor {
 public:
  TemplateFunctor() { std::cout << "\n  "; }
  ~TemplateFunctor() { std::cout << "\n=="; }

  void operator()(const T& element) const { std::cout << element << " "; }
};

#endif  // ITERATOR_DEMO_SRC_PRINTERS_HPP_
