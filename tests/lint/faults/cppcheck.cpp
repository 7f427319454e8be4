// A fault that cppcheck finds, with the lint preset's options, and the compiler does not: a string
// is passed by value to a function that only reads it.
#include <string>

static std::size_t length(std::string text) { return text.size(); }

int main() { return static_cast<int>(length("copied")); }
