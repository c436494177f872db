// liblinkern's routines against the same OpenBLAS routines called directly through CBLAS,
// side by side, with one OpenBLAS thread and with all cores.
#include <benchmark/benchmark.h>
#include <cblas.h>

#include <thread>
#include <vector>

#include "library.hpp"
#include "linkern/blas.hpp"

namespace {

// Looked up in liblinkern itself, so that the names cannot lead to OpenBLAS's own routines.
template <class Function>
Function* linkern_routine(const char* name) {
  static const linkern_test::Library library(LINKERN_LIBRARY);
  return library.routine<Function>(name);
}

// Every operation works on n and three n-by-n arrays a, b, c; c receives the result.
struct Linkern {
  static void gemm(int n, const double* a, const double* b, double* c) {
    static auto* const dgemm = linkern_routine<decltype(dgemm_)>("dgemm_");
    const double alpha = 1, beta = 0;
    dgemm("N", "N", &n, &n, &n, &alpha, a, &n, b, &n, &beta, c, &n, 1, 1);
  }
  static void gemv(int n, const double* a, const double* b, double* c) {
    static auto* const dgemv = linkern_routine<decltype(dgemv_)>("dgemv_");
    const double alpha = 1, beta = 0;
    const int one = 1;
    dgemv("N", &n, &n, &alpha, a, &n, b, &one, &beta, c, &one, 1);
  }
  static void dot(int n, const double* a, const double* b, double* c) {
    static auto* const ddot = linkern_routine<decltype(ddot_)>("ddot_");
    const int one = 1;
    *c = ddot(&n, a, &one, b, &one);
  }
  static void axpy(int n, const double* a, const double*, double* c) {
    static auto* const daxpy = linkern_routine<decltype(daxpy_)>("daxpy_");
    const double alpha = 1e-9;
    const int one = 1;
    daxpy(&n, &alpha, a, &one, c, &one);
  }
};

struct OpenBlas {
  static void gemm(int n, const double* a, const double* b, double* c) {
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, n, n, n, 1, a, n, b, n, 0, c, n);
  }
  static void gemv(int n, const double* a, const double* b, double* c) {
    cblas_dgemv(CblasColMajor, CblasNoTrans, n, n, 1, a, n, b, 1, 0, c, 1);
  }
  static void dot(int n, const double* a, const double* b, double* c) { *c = cblas_ddot(n, a, 1, b, 1); }
  static void axpy(int n, const double* a, const double*, double* c) { cblas_daxpy(n, 1e-9, a, 1, c, 1); }
};

// Arguments: n, then the number of OpenBLAS threads.
template <void (*operation)(int, const double*, const double*, double*)>
void measure(benchmark::State& state) {
  openblas_set_num_threads(static_cast<int>(state.range(1)));
  const int n = static_cast<int>(state.range(0));
  std::vector<double> a(n * n, 0.5), b(n * n, 0.25), c(n * n);
  for (auto _ : state) {
    operation(n, a.data(), b.data(), c.data());
    benchmark::ClobberMemory();
  }
}

const long all_cores = static_cast<long>(std::thread::hardware_concurrency());

#define SIDE_BY_SIDE(name, operation, ...)           \
  BENCHMARK(measure<OpenBlas::operation>)            \
      ->Name(name "/openblas")                       \
      ->ArgsProduct({{__VA_ARGS__}, {1, all_cores}}) \
      ->UseRealTime();                               \
  BENCHMARK(measure<Linkern::operation>)             \
      ->Name(name "/linkern")                        \
      ->ArgsProduct({{__VA_ARGS__}, {1, all_cores}}) \
      ->UseRealTime();

SIDE_BY_SIDE("dgemm", gemm, 64, 256, 1000)
SIDE_BY_SIDE("dgemv", gemv, 1000)
SIDE_BY_SIDE("ddot", dot, 8)
SIDE_BY_SIDE("daxpy", axpy, 8)

}  // namespace

BENCHMARK_MAIN();
