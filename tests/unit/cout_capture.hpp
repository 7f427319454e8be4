// Test helper: captures what a piece of code writes to std::cout, without changing the code under
// test.

#ifndef ITERATOR_DEMO_TESTS_COUT_CAPTURE_HPP_
#define ITERATOR_DEMO_TESTS_COUT_CAPTURE_HPP_

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace iterator_demo_test {

// Swaps std::cout's stream buffer for a string buffer while it lives, and puts the previous buffer
// back when it ends, even when an exception ends it. Captures nest.
class CoutCapture {
 public:
  CoutCapture() : saved_(std::cout.rdbuf(captured_.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(saved_); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;

  std::string text() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  std::streambuf* saved_;
};

// Runs `code` and returns everything it wrote to std::cout, including what the objects that end
// with it wrote as they were destroyed.
template <typename Code>
std::string WrittenBy(Code code) {
  CoutCapture capture;
  code();
  return capture.text();
}

}  // namespace iterator_demo_test

#endif  // ITERATOR_DEMO_TESTS_COUT_CAPTURE_HPP_
