// Unit tests of the traversal routines: what each writes for empty, one-element and longer
// containers, which printers an exception leaves marked, and that no routine copies or changes its
// container.

#include "traversals.hpp"

#include <climits>
#include <functional>
#include <list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "case_test.hpp"
#include "cout_capture.hpp"

namespace {

using iterator_demo_test::CaseTest;
using iterator_demo_test::RegisterEachCase;
using iterator_demo_test::WrittenBy;
using namespace std::string_literals;

using Strings = std::vector<std::string>;
using Ints = std::list<int>;

static_assert(INT_MAX == 2147483647, "the expected texts below assume a 32-bit int");

struct WalkCase {
  const char* name;
  Strings strings;
  std::string written;
};

const WalkCase kWalkCases[] = {
    {"FiveElements",
     {"test1", "test2", "test3", "test4", "test5"},
     "\n  test1 test2 test3 test4 test5 \n  test1\n"},
    {"OneElement", {"solo"}, "\n  solo \n  solo\n"},
    {"FirstElementEmpty", {"", "b"}, "\n   b \n  \n"},
    {"NulInTheMiddle", {"a\0b"s, "c"}, "\n  a\0b c \n  a\0b\n"s},
    {"Empty", {}, "\n  \n"},
};

// The elements on one line, each with its blank; the first element again on the next line, whole;
// a closing line feed. An empty vector has no first element to repeat and gets only "\n  \n".
class WalkVector : public CaseTest<WalkCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    Strings strings = GetParam().strings;
    EXPECT_EQ(WrittenBy([&] { walkVector(strings); }), GetParam().written);
  }
};

[[maybe_unused]] const bool kWalkVector = RegisterEachCase<WalkVector>(
    "Vectors/WalkVector", "WritesTheElementsThenTheFirstOneAgain", kWalkCases, __FILE__, __LINE__);

struct ForEachCase {
  const char* name;
  Strings strings;
  std::string byFunctor;
  std::string byTemplateFunctor;
};

const ForEachCase kForEachCases[] = {
    {"Empty", {}, "\n  \n--\n--\n--", "\n  \n==\n==\n=="},
    {"OneElement", {"solo"}, "\n  solo \n--\n--\n--", "\n  solo \n==\n==\n=="},
    {"FiveElements",
     {"test1", "test2", "test3", "test4", "test5"},
     "\n  test1 test2 test3 test4 test5 \n--\n--\n--",
     "\n  test1 test2 test3 test4 test5 \n==\n==\n=="},
    {"NulInTheMiddle", {"a\0b"s, "c"}, "\n  a c \n--\n--\n--", "\n  a\0b c \n==\n==\n=="s},
};

// One construction mark, every element with its blank, and three destruction marks (the named
// printer, for_each's parameter and its returned copy), however many elements there are.
class ForEachOverStrings : public CaseTest<ForEachCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    Strings strings = GetParam().strings;
    EXPECT_EQ(WrittenBy([&] { forEachWithFunctor(strings); }), GetParam().byFunctor);
    EXPECT_EQ(WrittenBy([&] { forEachWithTemplateFunctor(strings); }),
              GetParam().byTemplateFunctor);
  }
};

[[maybe_unused]] const bool kForEachOverStrings = RegisterEachCase<ForEachOverStrings>(
    "Vectors/ForEachOverStrings", "WritesOneConstructionMarkTheElementsAndThreeDestructionMarks",
    kForEachCases, __FILE__, __LINE__);

struct ListCase {
  const char* name;
  Ints ints;
  std::string written;
};

const ListCase kListCases[] = {
    {"RepeatedValuesInListOrder", {1, 2, 3, 4, 3, 2}, "\n  1 2 3 4 3 2 \n==\n==\n=="},
    {"Empty", {}, "\n  \n==\n==\n=="},
    {"Extremes", {INT_MIN, -1, 0, INT_MAX}, "\n  -2147483648 -1 0 2147483647 \n==\n==\n=="},
};

// The same routine walks a list of ints: values in the list's order, repeats included.
class ForEachOverList : public CaseTest<ListCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    Ints ints = GetParam().ints;
    EXPECT_EQ(WrittenBy([&] { forEachWithTemplateFunctor(ints); }), GetParam().written);
  }
};

[[maybe_unused]] const bool kForEachOverList = RegisterEachCase<ForEachOverList>(
    "Lists/ForEachOverList", "WritesEveryValueInOrderBetweenTheMarks", kListCases, __FILE__,
    __LINE__);

// An element whose insertion throws.
struct Refusing {};
std::ostream& operator<<(std::ostream& /*out*/, const Refusing& /*element*/) {
  throw std::runtime_error("refused");
}

// When an exception leaves a walk, every printer alive is destroyed and marks it: the named one
// and for_each's parameter. The returned copy never comes into being.
TEST(ForEachPrinters, AnExceptionInAWalkStillDestroysEveryLivePrinter) {
  std::vector<Refusing> elements(2);
  EXPECT_EQ(
      WrittenBy([&] { EXPECT_THROW(forEachWithTemplateFunctor(elements), std::runtime_error); }),
      "\n  \n==\n==");
}

// Counts every copy made of it into a counter that the test owns.
class CopyCounter {
 public:
  explicit CopyCounter(int& copies) : copies_(&copies) {}
  CopyCounter(const CopyCounter& other) : copies_(other.copies_) { ++*copies_; }
  CopyCounter& operator=(const CopyCounter& other) {
    copies_ = other.copies_;
    ++*copies_;
    return *this;
  }

 private:
  int* copies_;
};

std::ostream& operator<<(std::ostream& out, const CopyCounter& /*element*/) { return out << "c"; }

// Neither the routine nor its printers copy the container or any element: for_each hands each
// element to the printer where it lies.
TEST(Traversals, CopyNeitherTheContainerNorAnElement) {
  int copies = 0;
  std::vector<CopyCounter> vector(3, CopyCounter(copies));
  std::list<CopyCounter> list(2, CopyCounter(copies));
  copies = 0;
  EXPECT_EQ(WrittenBy([&] { forEachWithTemplateFunctor(vector); }), "\n  c c c \n==\n==\n==");
  EXPECT_EQ(WrittenBy([&] { forEachWithTemplateFunctor(list); }), "\n  c c \n==\n==\n==");
  EXPECT_EQ(copies, 0);
}

// The routines take their container by non-constant reference. A temporary would bind to a
// parameter taken by value or by constant reference, but not to this one.
TEST(Traversals, TakeTheirContainerByNonConstantReference) {
  EXPECT_FALSE((std::is_invocable_v<decltype(walkVector)&, Strings>));
  EXPECT_FALSE((std::is_invocable_v<decltype(forEachWithFunctor)&, Strings>));
  EXPECT_FALSE((std::is_invocable_v<decltype(forEachWithTemplateFunctor<Strings>)&, Strings>));
  EXPECT_FALSE((std::is_invocable_v<decltype(forEachWithTemplateFunctor<Ints>)&, Ints>));
}

// Every call starts afresh: a second call writes what the first wrote, and neither changes the
// container.
TEST(Traversals, RepeatedCallsWriteTheSameTextAndLeaveTheContainerUnchanged) {
  const Strings originalStrings = {"test1", "", "a\0b"s};
  const Ints originalInts = {1, 2, 2, -3};
  Strings strings = originalStrings;
  Ints ints = originalInts;
  const struct {
    const char* name;
    std::function<void()> call;
  } calls[] = {
      {"walkVector", [&] { walkVector(strings); }},
      {"forEachWithFunctor", [&] { forEachWithFunctor(strings); }},
      {"forEachWithTemplateFunctor over strings", [&] { forEachWithTemplateFunctor(strings); }},
      {"forEachWithTemplateFunctor over ints", [&] { forEachWithTemplateFunctor(ints); }},
  };
  for (const auto& routine : calls) {
    SCOPED_TRACE(routine.name);
    const std::string first = WrittenBy(routine.call);
    EXPECT_EQ(WrittenBy(routine.call), first);
    EXPECT_EQ(strings, originalStrings);
    EXPECT_EQ(ints, originalInts);
  }
}

}  // namespace
