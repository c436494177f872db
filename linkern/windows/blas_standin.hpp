// What the tests' stand-in for OpenBLAS's DLL was asked to do.
#pragma once

#include <string>
#include <vector>

namespace blas_standin {

// The CBLAS routines reached so far, in order, and forgets them.
std::vector<std::string> take_reached();

}  // namespace blas_standin
