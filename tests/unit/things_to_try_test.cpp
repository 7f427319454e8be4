// The experiments of README.md's "Things to try", each made on a copy of forEachWithFunctor's body
// with the project's own Functor, and the marks that the README predicts for it.
//
// Each experiment writes "|" on the line after its for_each statement, so the expected text shows
// which printers end with that statement and which only when the routine returns. (The tests
// build as C++17, where a printer constructed in the argument is the parameter itself and a kept
// result is the returned printer itself; the README tells what C++11 may do instead.)

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "cout_capture.hpp"
#include "printers.hpp"

namespace {

using iterator_demo_test::WrittenBy;

using Strings = std::vector<std::string>;

struct Experiment {
  const char* name;
  std::function<void(Strings&)> routine;
  std::string written;
};

const Experiment kExperiments[] = {
    // As the routine is written: the parameter and the returned copy end with the statement, the
    // named printer when the routine returns.
    {"NamedPrinterAsTheRoutinePassesIt",
     [](Strings& strings) {
       const Functor printer;
       std::for_each(strings.begin(), strings.end(), printer);
       std::cout << "|";
     },
     "\n  test1 test2 \n--\n--|\n--"},
    // The temporary becomes for_each's parameter itself: two printers, both gone with the
    // statement.
    {"PrinterConstructedInTheArgument",
     [](Strings& strings) {
       std::for_each(strings.begin(), strings.end(), Functor());
       std::cout << "|";
     },
     "\n  test1 test2 \n--\n--|"},
    // for_each copies the reference wrapper, not the printer: the named printer makes every call
    // and is the only printer.
    {"PrinterPassedThroughStdRef",
     [](Strings& strings) {
       const Functor printer;
       std::for_each(strings.begin(), strings.end(), std::ref(printer));
       std::cout << "|";
     },
     "\n  test1 test2 |\n--"},
    // Still three printers, but the returned one now lives in `kept` until the routine returns.
    {"ReturnedPrinterKept",
     [](Strings& strings) {
       const Functor printer;
       const Functor kept = std::for_each(strings.begin(), strings.end(), printer);
       std::cout << "|";
     },
     "\n  test1 test2 \n--|\n--\n--"},
    // std::move of a const printer yields a const rvalue, which only the copy constructor takes,
    // and with its user-declared destructor a printer has no move constructor anyway: the
    // parameter is a copy as before, and the three marks stay where they were.
    {"PrinterPassedThroughStdMove",
     [](Strings& strings) {
       const Functor printer;
       std::for_each(strings.begin(), strings.end(), std::move(printer));
       std::cout << "|";
     },
     "\n  test1 test2 \n--\n--|\n--"},
    // A lambda writes no mark at all, not even the "\n  " that opened the line of elements.
    {"LambdaInPlaceOfThePrinter",
     [](Strings& strings) {
       std::for_each(strings.begin(), strings.end(),
                     [](const std::string& element) { std::cout << element.c_str() << " "; });
       std::cout << "|";
     },
     "test1 test2 |"},
};

class ThingsToTry : public testing::TestWithParam<Experiment> {};

// Each experiment writes the elements between exactly the marks that README.md predicts.
TEST_P(ThingsToTry, WritesThePredictedMarks) {
  Strings strings = {"test1", "test2"};
  EXPECT_EQ(WrittenBy([&] { GetParam().routine(strings); }), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(ForEachWithFunctor, ThingsToTry, testing::ValuesIn(kExperiments),
                         [](const testing::TestParamInfo<Experiment>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
