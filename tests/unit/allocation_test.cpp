// Shows that a walk takes nothing from the free store: the traversal routines and the printers read
// every element where it lies, and copy neither a container nor an element.
//
// The unit tests' program is linked with counting_new.cpp, which replaces the global operator new
// with one that counts its calls. The containers hold strings too long for a string's internal
// buffer, and a list, so that a copy of either, or of one element, would have to allocate and be
// counted.

#include <cstddef>
#include <iostream>
#include <list>
#include <new>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_test.hpp"
#include "counting_new.hpp"
#include "printers.hpp"
#include "traversals.hpp"

namespace {

using iterator_demo_test::AllocationCount;
using iterator_demo_test::CaseTest;
using iterator_demo_test::RegisterEachCase;

using Strings = std::vector<std::string>;
using Ints = std::list<int>;

// A stream buffer over an array of its own, so that what a walk writes costs no allocation. It
// fails a write that would not fit, and the stream then shows the failure.
class ArrayBuffer : public std::streambuf {
 public:
  ArrayBuffer() { setp(storage_, storage_ + sizeof storage_); }

  std::string text() const { return std::string(pbase(), pptr()); }

 private:
  char storage_[4096];
};

struct AllocationCase {
  const char* name;
  void (*walk)(Strings& strings, Ints& ints);
};

const AllocationCase kAllocationCases[] = {
    {"WalkVector", [](Strings& strings, Ints&) { walkVector(strings); }},
    {"ForEachWithFunctor", [](Strings& strings, Ints&) { forEachWithFunctor(strings); }},
    {"ForEachWithTemplateFunctorOverTheVector",
     [](Strings& strings, Ints&) { forEachWithTemplateFunctor(strings); }},
    {"ForEachWithTemplateFunctorOverTheList",
     [](Strings&, Ints& ints) { forEachWithTemplateFunctor(ints); }},
    {"FunctorCall", [](Strings& strings, Ints&) { Functor()(strings.back()); }},
    {"TemplateFunctorCall",
     [](Strings& strings, Ints&) { TemplateFunctor<std::string>()(strings.back()); }},
    {"TemplateFunctorCallWithAnInt",
     [](Strings&, Ints& ints) { TemplateFunctor<int>()(ints.back()); }},
};

// The walk writes its text, and the count of allocations does not move while it runs, over data
// long enough that copying any of it allocates.
class AllocationFreeWalk : public CaseTest<AllocationCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    ArrayBuffer written;
    std::streambuf* const saved = std::cout.rdbuf(&written);
    const std::size_t before = AllocationCount();
    GetParam().walk(strings_, ints_);
    const std::size_t during = AllocationCount() - before;
    const bool fitted = std::cout.good();
    std::cout.rdbuf(saved);  // which also clears the stream's state

    EXPECT_EQ(during, 0U);
    EXPECT_TRUE(fitted) << "the walk's text did not fit in the buffer";
    EXPECT_FALSE(written.text().empty());
  }

  Strings strings_{std::string(100, 'a'), std::string(200, 'b'), std::string(300, 'c')};
  Ints ints_{1, 2, 3, 4, 3, 2};
};

[[maybe_unused]] const bool kAllocationFreeWalk = RegisterEachCase<AllocationFreeWalk>(
    "Walks/AllocationFreeWalk", "AllocatesNothing", kAllocationCases, __FILE__, __LINE__);

// The counter sees a copy of either container, with one allocation at least for each long string
// and for each node of the list: the test above could not pass for a routine that copied.
TEST(AllocationCounter, CountsACopyOfEitherContainer) {
  const Strings strings{std::string(100, 'a'), std::string(200, 'b')};
  const Ints ints{1, 2, 3};

  std::size_t before = AllocationCount();
  const Strings strings_copy(strings);
  EXPECT_GE(AllocationCount() - before, 1U + strings.size());

  before = AllocationCount();
  const Ints ints_copy(ints);
  EXPECT_GE(AllocationCount() - before, ints.size());
}

// A type whose alignment is beyond what plain operator new guarantees, so that new-expressions of
// it call the aligned forms.
struct alignas(64) OverAligned {
  char byte;
};

struct FormCase {
  const char* name;
  void (*allocateAndFree)();
};

const FormCase kFormCases[] = {
    {"Plain", [] { delete new int(1); }},
    {"Array", [] { delete[] new int[3]; }},
    {"NoThrow", [] { delete new (std::nothrow) int(1); }},
    {"NoThrowArray", [] { delete[] new (std::nothrow) int[3]; }},
    {"Aligned", [] { delete new OverAligned(); }},
    {"AlignedArray", [] { delete[] new OverAligned[3]; }},
    {"AlignedNoThrow", [] { delete new (std::nothrow) OverAligned(); }},
    {"AlignedNoThrowArray", [] { delete[] new (std::nothrow) OverAligned[3]; }},
};

// Every form of new-expression is counted once, whichever operator new it calls, and its block
// goes back through the matching operator delete (a sanitizer build reports any mismatch).
class AllocationCounterForm : public CaseTest<FormCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    const std::size_t before = AllocationCount();
    GetParam().allocateAndFree();
    EXPECT_EQ(AllocationCount() - before, 1U);
  }
};

[[maybe_unused]] const bool kAllocationCounterForm = RegisterEachCase<AllocationCounterForm>(
    "Forms/AllocationCounterForm", "CountsEveryFormOfNew", kFormCases, __FILE__, __LINE__);

}  // namespace
