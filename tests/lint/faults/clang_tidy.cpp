// A fault that clang-tidy finds, with the project's .clang-tidy, and the compiler does not: an
// integer division whose result is taken for a floating-point one (half of 3 is 1.0 here).
int main(int argc, char** /*argv*/) {
  const double half = argc / 2;
  return half > 1.0 ? 1 : 0;
}
