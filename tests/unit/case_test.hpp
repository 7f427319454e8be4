// Test helper: a test for each case of a table, named after the case as TEST_P and
// INSTANTIATE_TEST_SUITE_P would name it (Prefix/Suite.Test/Case), so that a failure says which
// case failed and a filter can pick one (--gtest_filter=*/Empty). Each case is registered with
// testing::RegisterTest, which is all that a table needs of GoogleTest's value-parameterised tests,
// whose generators and factories take longer to compile than the tests themselves.
//
// A table's row type has a member `name`, a C string of letters and digits alone, unique within the
// table. The test of a table is a class derived from CaseTest<Case>, its body in TestBody(), where
// GetParam() is the case, as in the body of a TEST_P; its fixture's members are its own.

#ifndef ITERATOR_DEMO_TESTS_CASE_TEST_HPP_
#define ITERATOR_DEMO_TESTS_CASE_TEST_HPP_

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

namespace iterator_demo_test {

// The base of a table's test: it holds the case that the test runs on.
template <typename Case>
class CaseTest : public testing::Test {
 public:
  explicit CaseTest(const Case& test) : case_(test) {}

  const Case& GetParam() const { return case_; }

 private:
  const Case& case_;
};

// Registers the test Fixture once for each case of TABLE, as SUITE.TEST/<case's name>, at FILE and
// LINE, and returns true: called in the initialiser of a constant at namespace scope, it registers
// them before main runs, as TEST does.
template <typename Fixture, typename Case, std::size_t size>
bool RegisterEachCase(const char* suite, const char* test, const Case (&table)[size],
                      const char* file, int line) {
  for (const Case& row : table) {
    testing::RegisterTest(suite, (std::string(test) + '/' + row.name).c_str(), nullptr, nullptr,
                          file, line, [&row]() -> Fixture* { return new Fixture(row); });
  }
  return true;
}

}  // namespace iterator_demo_test

#endif  // ITERATOR_DEMO_TESTS_CASE_TEST_HPP_
