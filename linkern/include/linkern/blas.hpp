// The routines of liblinkern with Fortran-style linkage: every argument by address,
// 32-bit integers, and one hidden length by value per character argument at the end.
#pragma once

#include <complex>
#include <cstddef>

#if defined(__GNUC__) && !defined(_WIN32)
// Keeps these routines exported from a shared library even when it is built with hidden visibility
// as the default. Elsewhere the macro is empty and this header does not control the export.
#define LINKERN_EXPORT __attribute__((visibility("default")))
#else
#define LINKERN_EXPORT
#endif

namespace linkern {
using zcomplex = std::complex<double>;
using charlen = std::size_t;
}  // namespace linkern

extern "C" {
using linkern::charlen;
using linkern::zcomplex;

// The BLAS error handler. position counts a routine's arguments from 1, so for dgemv_ 6 means lda.
// The hidden length bounds name, which need not end in a null.
LINKERN_EXPORT void xerbla_(const char* name, const int* position, charlen);

// Level 1
LINKERN_EXPORT double dasum_(const int* n, const double* x, const int* incx);
// Adds alpha times x to y in place. A negative increment walks its vector from the far end: with n
// = 3 and incx = -2 the elements are read at offsets 4, 2 and 0.
LINKERN_EXPORT void daxpy_(const int* n, const double* alpha, const double* x, const int* incx, double* y,
                           const int* incy);
LINKERN_EXPORT void dcopy_(const int* n, const double* x, const int* incx, double* y, const int* incy);
// A real result comes back by value; the complex products zdotc_ and zdotu_ write theirs through a
// pointer instead.
LINKERN_EXPORT double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
// The norm can fit a double where the sum of squares does not: a single entry of 1e200 has that
// norm, but its square is beyond the range.
LINKERN_EXPORT double dnrm2_(const int* n, const double* x, const int* incx);
// Overwrites both vectors, each new pair being computed from the old one: with c = 0 and s = 1 the
// pair (1, 2) becomes (2, -1).
LINKERN_EXPORT void drot_(const int* n, double* x, const int* incx, double* y, const int* incy,
                          const double* c, const double* s);
// Overwrites a and b as well as setting c and s, so a caller who still needs the inputs must copy
// them. For a = 3 and b = 4 it gives c = 0.6, s = 0.8 and leaves 5 in a.
LINKERN_EXPORT void drotg_(double* a, double* b, double* c, double* s);
// By BLAS convention an increment that is not positive leaves x untouched here, unlike the
// backward walk of the two-vector routines.
LINKERN_EXPORT void dscal_(const int* n, const double* alpha, double* x, const int* incx);
LINKERN_EXPORT void dswap_(const int* n, double* x, const int* incx, double* y, const int* incy);
// Adds |re| + |im| for each element and not the modulus: 3+4i counts as 7.
LINKERN_EXPORT double dzasum_(const int* n, const zcomplex* x, const int* incx);
// Uses true moduli, unlike dzasum_: a single 3+4i gives 5.
LINKERN_EXPORT double dznrm2_(const int* n, const zcomplex* x, const int* incx);
// The index counts from 1, and 0 stands for an empty vector. The first of equal magnitudes wins:
// (1, -7, 7) gives 2. C callers must subtract 1 before indexing.
LINKERN_EXPORT int idamax_(const int* n, const double* x, const int* incx);
// Compares |re| + |im|, so 3+3i (6) beats 5 (5) although its modulus is smaller. The index counts
// from 1 here too.
LINKERN_EXPORT int izamax_(const int* n, const zcomplex* x, const int* incx);
LINKERN_EXPORT void zaxpy_(const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx,
                           zcomplex* y, const int* incy);
LINKERN_EXPORT void zcopy_(const int* n, const zcomplex* x, const int* incx, zcomplex* y, const int* incy);
// Conjugates x, so x = y = i gives 1. The result goes through the first argument, which avoids
// depending on how a compiler returns a complex value; callers expecting a return value would
// shift every argument.
LINKERN_EXPORT void zdotc_(zcomplex* result, const int* n, const zcomplex* x, const int* incx,
                           const zcomplex* y, const int* incy);
// Same call shape as zdotc_ but without conjugation: x = y = i gives -1.
LINKERN_EXPORT void zdotu_(zcomplex* result, const int* n, const zcomplex* x, const int* incx,
                           const zcomplex* y, const int* incy);
// alpha is a real number; passing a complex one compiles only with a cast, and zscal_ is the
// routine for that.
LINKERN_EXPORT void zdscal_(const int* n, const double* alpha, zcomplex* x, const int* incx);
// Unlike in drotg_, b is only read; a is still overwritten with the rotated value. c is real while
// s is complex.
LINKERN_EXPORT void zrotg_(zcomplex* a, const zcomplex* b, double* c, zcomplex* s);
LINKERN_EXPORT void zscal_(const int* n, const zcomplex* alpha, zcomplex* x, const int* incx);
LINKERN_EXPORT void zswap_(const int* n, zcomplex* x, const int* incx, zcomplex* y, const int* incy);

// Level 2
LINKERN_EXPORT void dgbmv_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
                           const double* alpha, const double* a, const int* lda, const double* x,
                           const int* incx, const double* beta, double* y, const int* incy, charlen);
// m and n describe a as stored, before any transposition: with trans 'T' x has m elements and y
// has n. When beta is 0, y need not be set beforehand.
LINKERN_EXPORT void dgemv_(const char* trans, const int* m, const int* n, const double* alpha,
                           const double* a, const int* lda, const double* x, const int* incx,
                           const double* beta, double* y, const int* incy, charlen);
// Updates the whole m-by-n matrix a in place. There are no character arguments, hence no hidden
// length.
LINKERN_EXPORT void dger_(const int* m, const int* n, const double* alpha, const double* x, const int* incx,
                          const double* y, const int* incy, double* a, const int* lda);
// Stores only the diagonal and k neighbours on one side, so lda must be at least k + 1: for n =
// 100 and k = 2 three rows are enough.
LINKERN_EXPORT void dsbmv_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a,
                           const int* lda, const double* x, const int* incx, const double* beta, double* y,
                           const int* incy, charlen);
// The packed form puts one triangle's columns end to end and so needs no lda; n = 4 takes 10
// elements.
LINKERN_EXPORT void dspmv_(const char* uplo, const int* n, const double* alpha, const double* ap,
                           const double* x, const int* incx, const double* beta, double* y, const int* incy,
                           charlen);
// Updates a packed triangle. For uplo 'U', counting from 0, element (i, j) sits at i + j(j+1)/2,
// so (1, 2) is at 4.
LINKERN_EXPORT void dspr_(const char* uplo, const int* n, const double* alpha, const double* x,
                          const int* incx, double* ap, charlen);
LINKERN_EXPORT void dspr2_(const char* uplo, const int* n, const double* alpha, const double* x,
                           const int* incx, const double* y, const int* incy, double* ap, charlen);
// Reads only the triangle that uplo names and mirrors it, so the other half of a may hold
// anything.
LINKERN_EXPORT void dsymv_(const char* uplo, const int* n, const double* alpha, const double* a,
                           const int* lda, const double* x, const int* incx, const double* beta, double* y,
                           const int* incy, charlen);
// Writes only the triangle that uplo names; code that later reads the full matrix must mirror it
// first.
LINKERN_EXPORT void dsyr_(const char* uplo, const int* n, const double* alpha, const double* x,
                          const int* incx, double* a, const int* lda, charlen);
LINKERN_EXPORT void dsyr2_(const char* uplo, const int* n, const double* alpha, const double* x,
                           const int* incx, const double* y, const int* incy, double* a, const int* lda,
                           charlen);
// Three character arguments bring three lengths at the end, in the same order. x is both input and
// output.
LINKERN_EXPORT void dtbmv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
                           const double* a, const int* lda, double* x, const int* incx, charlen, charlen,
                           charlen);
// Solves in place, x entering as the right-hand side. BLAS makes no test for a singular matrix, so
// the caller must rule out zeros on the diagonal.
LINKERN_EXPORT void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
                           const double* a, const int* lda, double* x, const int* incx, charlen, charlen,
                           charlen);
// With diag 'U' the diagonal is taken as ones and the stored one is not read, though its places in
// ap remain.
LINKERN_EXPORT void dtpmv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const double* ap, double* x, const int* incx, charlen, charlen, charlen);
LINKERN_EXPORT void dtpsv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const double* ap, double* x, const int* incx, charlen, charlen, charlen);
// Multiplies in place: for the upper matrix with rows (1, 2) and (0, 3), x = (1, 1) becomes (3,
// 3).
LINKERN_EXPORT void dtrmv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const double* a, const int* lda, double* x, const int* incx, charlen, charlen,
                           charlen);
// Inverse of dtrmv_ for the same arguments: the (3, 3) of that example is solved from the bottom
// up, 3/3 = 1 and then 3 - 2*1 = 1.
LINKERN_EXPORT void dtrsv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const double* a, const int* lda, double* x, const int* incx, charlen, charlen,
                           charlen);
// Counting from 0, element (i, j) lies in row ku + i - j of column j, so lda must be at least kl +
// ku + 1: kl = 1 and ku = 2 need 4 rows, with the diagonal in row 2.
LINKERN_EXPORT void zgbmv_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
                           const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* x,
                           const int* incx, const zcomplex* beta, zcomplex* y, const int* incy, charlen);
// Here 'T' and 'C' differ: only 'C' also conjugates a. For the real routines both mean the same.
LINKERN_EXPORT void zgemv_(const char* trans, const int* m, const int* n, const zcomplex* alpha,
                           const zcomplex* a, const int* lda, const zcomplex* x, const int* incx,
                           const zcomplex* beta, zcomplex* y, const int* incy, charlen);
// Conjugates y: with alpha = 1 and x = y = i it adds 1 to a.
LINKERN_EXPORT void zgerc_(const int* m, const int* n, const zcomplex* alpha, const zcomplex* x,
                           const int* incx, const zcomplex* y, const int* incy, zcomplex* a, const int* lda);
// Leaves y as it is, so the same input as for zgerc_ adds -1.
LINKERN_EXPORT void zgeru_(const int* m, const int* n, const zcomplex* alpha, const zcomplex* x,
                           const int* incx, const zcomplex* y, const int* incy, zcomplex* a, const int* lda);
LINKERN_EXPORT void zhbmv_(const char* uplo, const int* n, const int* k, const zcomplex* alpha,
                           const zcomplex* a, const int* lda, const zcomplex* x, const int* incx,
                           const zcomplex* beta, zcomplex* y, const int* incy, charlen);
// The half not stored is the conjugate of the stored one: 2+i at (0, 1) implies 2-i at (1, 0).
// Imaginary parts on the diagonal are taken as zero.
LINKERN_EXPORT void zhemv_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* a,
                           const int* lda, const zcomplex* x, const int* incx, const zcomplex* beta,
                           zcomplex* y, const int* incy, charlen);
// alpha is real because a complex factor would put imaginary parts on the diagonal, and the matrix
// would no longer be Hermitian.
LINKERN_EXPORT void zher_(const char* uplo, const int* n, const double* alpha, const zcomplex* x,
                          const int* incx, zcomplex* a, const int* lda, charlen);
// alpha may be complex here, since the second product uses its conjugate and the imaginary parts
// on the diagonal cancel: alpha = i with x = y = 1 adds i - i = 0.
LINKERN_EXPORT void zher2_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* x,
                           const int* incx, const zcomplex* y, const int* incy, zcomplex* a, const int* lda,
                           charlen);
LINKERN_EXPORT void zhpmv_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* ap,
                           const zcomplex* x, const int* incx, const zcomplex* beta, zcomplex* y,
                           const int* incy, charlen);
// Packed counterpart of zher_, with the same real alpha and no lda.
LINKERN_EXPORT void zhpr_(const char* uplo, const int* n, const double* alpha, const zcomplex* x,
                          const int* incx, zcomplex* ap, charlen);
LINKERN_EXPORT void zhpr2_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* x,
                           const int* incx, const zcomplex* y, const int* incy, zcomplex* ap, charlen);
LINKERN_EXPORT void ztbmv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
                           const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen,
                           charlen);
// As in dtbsv_, x is replaced by the solution and a zero on the diagonal is not reported.
LINKERN_EXPORT void ztbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
                           const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen,
                           charlen);
LINKERN_EXPORT void ztpmv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const zcomplex* ap, zcomplex* x, const int* incx, charlen, charlen, charlen);
LINKERN_EXPORT void ztpsv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const zcomplex* ap, zcomplex* x, const int* incx, charlen, charlen, charlen);
// trans 'C' applies the conjugate transpose, so a stored upper triangle then acts as a lower one.
LINKERN_EXPORT void ztrmv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen,
                           charlen);
LINKERN_EXPORT void ztrsv_(const char* uplo, const char* trans, const char* diag, const int* n,
                           const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen,
                           charlen);

// Level 3
LINKERN_EXPORT void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                           const double* alpha, const double* a, const int* lda, const double* b,
                           const int* ldb, const double* beta, double* c, const int* ldc, charlen, charlen);
// side decides the order of a: m-by-m for 'L', n-by-n for 'R'. b and c are m-by-n either way.
LINKERN_EXPORT void dsymm_(const char* side, const char* uplo, const int* m, const int* n,
                           const double* alpha, const double* a, const int* lda, const double* b,
                           const int* ldb, const double* beta, double* c, const int* ldc, charlen, charlen);
// n is the order of c and k the inner size: a and b are n-by-k for trans 'N' and k-by-n for 'T',
// which changes the least lda and ldb.
LINKERN_EXPORT void dsyr2k_(const char* uplo, const char* trans, const int* n, const int* k,
                            const double* alpha, const double* a, const int* lda, const double* b,
                            const int* ldb, const double* beta, double* c, const int* ldc, charlen, charlen);
// With n = 2, k = 1, a = (1, 2), alpha = 1, beta = 0 and uplo 'U', c receives 1, 2 and 4; the
// element below the diagonal keeps its old value.
LINKERN_EXPORT void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k,
                           const double* alpha, const double* a, const int* lda, const double* beta,
                           double* c, const int* ldc, charlen, charlen);
// The product replaces b, so there is no separate output matrix and no beta. Four character
// arguments mean four hidden lengths.
LINKERN_EXPORT void dtrmm_(const char* side, const char* uplo, const char* transa, const char* diag,
                           const int* m, const int* n, const double* alpha, const double* a, const int* lda,
                           double* b, const int* ldb, charlen, charlen, charlen, charlen);
// For side 'L' each column of b is a right-hand side and is replaced by its solution; alpha scales
// b first. A 1-by-1 a of 2 with b = 6 and alpha = 1 leaves 3.
LINKERN_EXPORT void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag,
                           const int* m, const int* n, const double* alpha, const double* a, const int* lda,
                           double* b, const int* ldb, charlen, charlen, charlen, charlen);
LINKERN_EXPORT void zgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
                           const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b,
                           const int* ldb, const zcomplex* beta, zcomplex* c, const int* ldc, charlen,
                           charlen);
// Treats a as Hermitian; zsymm_ has the same signature, so the compiler cannot catch one being
// used for the other.
LINKERN_EXPORT void zhemm_(const char* side, const char* uplo, const int* m, const int* n,
                           const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b,
                           const int* ldb, const zcomplex* beta, zcomplex* c, const int* ldc, charlen,
                           charlen);
// alpha is complex but beta is real, since a complex beta would spoil the real diagonal of c.
LINKERN_EXPORT void zher2k_(const char* uplo, const char* trans, const int* n, const int* k,
                            const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b,
                            const int* ldb, const double* beta, zcomplex* c, const int* ldc, charlen,
                            charlen);
// Both factors are real, for the same reason. The product conjugates: a single element i
// contributes 1.
LINKERN_EXPORT void zherk_(const char* uplo, const char* trans, const int* n, const int* k,
                           const double* alpha, const zcomplex* a, const int* lda, const double* beta,
                           zcomplex* c, const int* ldc, charlen, charlen);
LINKERN_EXPORT void zsymm_(const char* side, const char* uplo, const int* m, const int* n,
                           const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b,
                           const int* ldb, const zcomplex* beta, zcomplex* c, const int* ldc, charlen,
                           charlen);
LINKERN_EXPORT void zsyr2k_(const char* uplo, const char* trans, const int* n, const int* k,
                            const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b,
                            const int* ldb, const zcomplex* beta, zcomplex* c, const int* ldc, charlen,
                            charlen);
// Without conjugation a single element i contributes -1, and both factors may be complex.
LINKERN_EXPORT void zsyrk_(const char* uplo, const char* trans, const int* n, const int* k,
                           const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* beta,
                           zcomplex* c, const int* ldc, charlen, charlen);
LINKERN_EXPORT void ztrmm_(const char* side, const char* uplo, const char* transa, const char* diag,
                           const int* m, const int* n, const zcomplex* alpha, const zcomplex* a,
                           const int* lda, zcomplex* b, const int* ldb, charlen, charlen, charlen, charlen);
// Takes the same arguments as ztrmm_ and, with alpha = 1, reverses its effect on b, up to
// rounding.
LINKERN_EXPORT void ztrsm_(const char* side, const char* uplo, const char* transa, const char* diag,
                           const int* m, const int* n, const zcomplex* alpha, const zcomplex* a,
                           const int* lda, zcomplex* b, const int* ldb, charlen, charlen, charlen, charlen);
}
