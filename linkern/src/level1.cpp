// Level-1 routines: straight to OpenBLAS. They test no arguments and never report.
#include <cblas.h>

#include <climits>
#include <cmath>

#include "both_names.hpp"
#include "linkern/blas.hpp"

namespace {

// The reference takes the norm of the n elements |incx| apart whatever the sign of incx, and
// of n copies of x(1) for a zero increment; OpenBLAS answers 0 to both.
template <auto cblas_norm, class T>
double norm(int n, const T* x, int incx) {
  // Must come first: the square root below needs a positive n.
  if (n < 1) return 0;
  // The root of n equal squares is sqrt(n) times the magnitude of one: n = 4 and x(1) = -3 give 2
  // * 3 = 6.
  if (incx == 0) return std::sqrt(static_cast<double>(n)) * cblas_norm(1, x, 1);
  // A norm does not depend on the order of its elements, so a negative stride can be walked
  // forwards from x. Negating INT_MIN would overflow int, hence the separate case that uses
  // INT_MAX.
  return cblas_norm(n, x, incx > 0 ? incx : incx == INT_MIN ? INT_MAX : -incx);
}

}  // namespace

extern "C" {

// Unlike the norms, the sum gets no special handling of incx; zero and negative values go to
// OpenBLAS as they are.
double dasum_(const int* n, const double* x, const int* incx) { return cblas_dasum(*n, x, *incx); }
// Pastes the underscore on to name the target, so dasum becomes a second symbol for dasum_. An
// alias needs its target defined in the same translation unit, so the line has to stay in this
// file. The macro supplies its own semicolon.
LINKERN_ALSO_WITHOUT_UNDERSCORE(dasum)

void daxpy_(const int* n, const double* alpha, const double* x, const int* incx, double* y, const int* incy) {
  // Fortran passes everything by address; CBLAS wants counts, increments and real scalars by
  // value, so only the arrays stay pointers.
  cblas_daxpy(*n, *alpha, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(daxpy)

void dcopy_(const int* n, const double* x, const int* incx, double* y, const int* incy) {
  cblas_dcopy(*n, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dcopy)

double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy) {
  return cblas_ddot(*n, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ddot)

double dnrm2_(const int* n, const double* x, const int* incx) { return norm<cblas_dnrm2>(*n, x, *incx); }
LINKERN_ALSO_WITHOUT_UNDERSCORE(dnrm2)

void drot_(const int* n, double* x, const int* incx, double* y, const int* incy, const double* c,
           const double* s) {
  cblas_drot(*n, x, *incx, y, *incy, *c, *s);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(drot)

void drotg_(double* a, double* b, double* c, double* s) { cblas_drotg(a, b, c, s); }
// No dereferencing here: all four are outputs, with a and b overwritten as well as c and s set.
LINKERN_ALSO_WITHOUT_UNDERSCORE(drotg)

void dscal_(const int* n, const double* alpha, double* x, const int* incx) {
  cblas_dscal(*n, *alpha, x, *incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dscal)

void dswap_(const int* n, double* x, const int* incx, double* y, const int* incy) {
  cblas_dswap(*n, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dswap)

double dzasum_(const int* n, const zcomplex* x, const int* incx) { return cblas_dzasum(*n, x, *incx); }
LINKERN_ALSO_WITHOUT_UNDERSCORE(dzasum)

double dznrm2_(const int* n, const zcomplex* x, const int* incx) { return norm<cblas_dznrm2>(*n, x, *incx); }
LINKERN_ALSO_WITHOUT_UNDERSCORE(dznrm2)

// CBLAS counts from 0 and answers 0 for an empty vector as well, so those cases stay here.
int idamax_(const int* n, const double* x, const int* incx) {
  if (*n < 1 || *incx < 1) return 0;
  // Shifts to Fortran's count from 1: if the third element is largest, CBLAS answers 2 and the
  // caller gets 3. The index is below n, so it fits in int.
  return static_cast<int>(cblas_idamax(*n, x, *incx)) + 1;
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(idamax)

int izamax_(const int* n, const zcomplex* x, const int* incx) {
  if (*n < 1 || *incx < 1) return 0;
  // Size here is |re| + |im|, not the modulus: 3+4i counts as 7 and beats 6, although its modulus
  // is 5.
  return static_cast<int>(cblas_izamax(*n, x, *incx)) + 1;
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(izamax)

void zaxpy_(const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx, zcomplex* y,
            const int* incy) {
  // Complex alpha stays a pointer, because CBLAS takes complex scalars by address.
  cblas_zaxpy(*n, alpha, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zaxpy)

void zcopy_(const int* n, const zcomplex* x, const int* incx, zcomplex* y, const int* incy) {
  cblas_zcopy(*n, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zcopy)

void zdotc_(zcomplex* result, const int* n, const zcomplex* x, const int* incx, const zcomplex* y,
            const int* incy) {
  // The complex result goes through a pointer that comes first here but last in CBLAS. The
  // elements of x are conjugated.
  cblas_zdotc_sub(*n, x, *incx, y, *incy, result);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zdotc)

void zdotu_(zcomplex* result, const int* n, const zcomplex* x, const int* incx, const zcomplex* y,
            const int* incy) {
  // Same result pointer as zdotc_, but x is not conjugated.
  cblas_zdotu_sub(*n, x, *incx, y, *incy, result);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zdotu)

void zdscal_(const int* n, const double* alpha, zcomplex* x, const int* incx) {
  // Alpha is real although x is complex, so it is passed by value, unlike in zscal_.
  cblas_zdscal(*n, *alpha, x, *incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zdscal)

void zrotg_(zcomplex* a, const zcomplex* b, double* c, zcomplex* s) {
  // CBLAS declares b writable but only reads it.
  cblas_zrotg(a, const_cast<zcomplex*>(b), c, s);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zrotg)

void zscal_(const int* n, const zcomplex* alpha, zcomplex* x, const int* incx) {
  cblas_zscal(*n, alpha, x, *incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zscal)

void zswap_(const int* n, zcomplex* x, const int* incx, zcomplex* y, const int* incy) {
  cblas_zswap(*n, x, *incx, y, *incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zswap)

}  // extern "C"
