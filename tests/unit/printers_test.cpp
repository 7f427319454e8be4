// Unit tests of the printers: the marks that a printer's life writes, what one call writes for each
// kind of element, and the shape of the classes (empty, taking the element by reference).

#include "printers.hpp"

#include <climits>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "case_test.hpp"
#include "cout_capture.hpp"

namespace {

using iterator_demo_test::CaseTest;
using iterator_demo_test::CoutCapture;
using iterator_demo_test::RegisterEachCase;
using iterator_demo_test::WrittenBy;
using namespace std::string_literals;

static_assert(INT_MAX == 2147483647, "the expected texts below assume a 32-bit int");

// The parameter type of a printer's call operator.
template <typename CallOperator>
struct ParameterOf;
template <typename Printer, typename Parameter>
struct ParameterOf<void (Printer::*)(Parameter) const> {
  using type = Parameter;
};
template <typename Printer, typename Parameter>
struct ParameterOf<void (Printer::*)(Parameter)> {
  using type = Parameter;
};

// Only the constructor writes the construction mark; the implicit copy is silent, and every
// object, copy or not, writes its destruction mark once.
TEST(PrinterLifetime, MarksConstructionAndEveryDestructionButNotCopies) {
  EXPECT_EQ(WrittenBy([] {
              Functor original;
              Functor copy(original);
            }),
            "\n  \n--\n--");
  EXPECT_EQ(WrittenBy([] {
              TemplateFunctor<std::string> original;
              TemplateFunctor<std::string> copy(original);
              TemplateFunctor<std::string> copyOfCopy(copy);
            }),
            "\n  \n==\n==\n==");
  EXPECT_EQ(WrittenBy([] {
              TemplateFunctor<int> original;
              TemplateFunctor<int> copy(original);
            }),
            "\n  \n==\n==");
}

// A printer is an empty, non-polymorphic class: copying one can carry no state between calls.
TEST(PrinterLifetime, PrintersAreEmptyClassesWithoutVirtualFunctions) {
  EXPECT_TRUE(std::is_empty<Functor>::value);
  EXPECT_TRUE(std::is_empty<TemplateFunctor<std::string>>::value);
  EXPECT_TRUE(std::is_empty<TemplateFunctor<int>>::value);
  EXPECT_FALSE(std::is_polymorphic<Functor>::value);
  EXPECT_FALSE(std::is_polymorphic<TemplateFunctor<std::string>>::value);
}

// The string printers read the element where it lies instead of receiving a copy of it. (That
// TemplateFunctor makes no copy of any element type is shown with counted copies in the
// traversal tests.)
TEST(PrinterLifetime, CallOperatorTakesTheElementByReference) {
  EXPECT_TRUE(std::is_reference<ParameterOf<decltype(&Functor::operator())>::type>::value);
  EXPECT_TRUE(std::is_reference<
              ParameterOf<decltype(&TemplateFunctor<std::string>::operator())>::type>::value);
}

struct StringCase {
  const char* name;
  std::string element;
  std::string byFunctor;
  std::string byTemplateFunctor;
};

const StringCase kStringCases[] = {
    {"Word", "test1", "test1 ", "test1 "},
    {"Empty", "", " ", " "},
    {"NulInTheMiddle", "ab\0cd"s, "ab ", "ab\0cd "s},
    {"NulFirst", "\0x"s, " ", "\0x "s},
    {"BlanksAndLineFeedsUnescaped", " a b\n\nc ", " a b\n\nc  ", " a b\n\nc  "},
};

// Functor writes what c_str() yields, up to the first NUL; TemplateFunctor<std::string> writes
// every character. Both add one blank and quote or escape nothing. The printers' construction and
// destruction marks go to a capture of their own, so that each test sees only what one call writes.
class StringPrinters : public CaseTest<StringCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    const StringCase& test = GetParam();
    EXPECT_EQ(WrittenBy([&] { functor_(test.element); }), test.byFunctor);
    EXPECT_EQ(WrittenBy([&] { templateFunctor_(test.element); }), test.byTemplateFunctor);
  }

  CoutCapture marks_;
  const Functor functor_;
  const TemplateFunctor<std::string> templateFunctor_;
};

[[maybe_unused]] const bool kStringPrinters =
    RegisterEachCase<StringPrinters>("Elements/StringPrinters", "WriteTheElementFollowedByOneBlank",
                                     kStringCases, __FILE__, __LINE__);

struct IntCase {
  const char* name;
  int element;
  const char* written;
};

const IntCase kIntCases[] = {
    {"Positive", 42, "42 "},
    {"Negative", -7, "-7 "},
    {"Zero", 0, "0 "},
    {"Smallest", INT_MIN, "-2147483648 "},
    {"Largest", INT_MAX, "2147483647 "},
};

// Plain decimal: a minus sign only for negative values, no plus sign, no padding.
class IntPrinter : public CaseTest<IntCase> {
 public:
  using CaseTest::CaseTest;

 private:
  void TestBody() override {
    EXPECT_EQ(WrittenBy([&] { printer_(GetParam().element); }), GetParam().written);
  }

  CoutCapture marks_;
  const TemplateFunctor<int> printer_;
};

[[maybe_unused]] const bool kIntPrinter = RegisterEachCase<IntPrinter>(
    "Elements/IntPrinter", "WritesTheValueInPlainDecimalFollowedByOneBlank", kIntCases, __FILE__,
    __LINE__);

}  // namespace
