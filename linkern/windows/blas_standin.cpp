// Stand-in for OpenBLAS's DLL in the tests under Wine: every CBLAS routine that the library
// imports only records that it was reached, which is all that the tests ask of the backend.
#include "blas_standin.hpp"

#include "call_log.hpp"

namespace {
host_standin::CallLog<std::string> reached;
}

std::vector<std::string> blas_standin::take_reached() { return reached.take(); }

// Under the Windows x64 convention the caller clears its own arguments, so a routine may
// ignore them; no caller here uses a result.
#define BLAS_STANDIN(name) \
  extern "C" void name() { reached.add(#name); }
#include "blas_standin_routines.inc"
