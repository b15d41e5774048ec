// Printing a parameterised test's row by its name.
#pragma once

#include <ostream>

// GoogleTest prints a parameterised test's row by its name. The template sits
// in this file's unnamed namespace, which is the test file's own, so that
// argument-dependent lookup finds it for the rows each test file declares in
// its unnamed namespace.
namespace {

template <typename Row>
requires requires(const Row& row, std::ostream& out)
{
    out << row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace
