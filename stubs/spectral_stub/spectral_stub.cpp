// Stands in for the host's FFT module.
#include <cstdint>

#include "not_installed.hpp"

// The host calls these two members by their C++ names; nothing else of the class exists.
class FFTWModule {
 public:
  static int Load();
  static int Unload();
};

int FFTWModule::Load() { return 1; }
int FFTWModule::Unload() { return 1; }

extern "C" {
PlaceholderResult gw_fftw() { return report_not_installed("fftw"); }
PlaceholderResult withfftw() { return 0; }
// Fortran-style: the answer goes through the caller's integer.
PlaceholderResult withfftw_(std::int32_t* answer) {
  *answer = 0;
  return 0;
}
}
