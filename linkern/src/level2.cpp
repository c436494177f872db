// Level-2 routines: reference argument rules first, then OpenBLAS.
#include "both_names.hpp"
#include "checked_call.hpp"
#include "rule_table.hpp"

using namespace linkern;

extern "C" {

// Computes y := alpha*op(A)*x + beta*y for an m by n band matrix with kl diagonals below the main
// one and ku above. Each column of a stores only the band, so kl = 2 and ku = 1 take 4 rows
// whatever m is.
void dgbmv_(const char* trans, const int* m, const int* n, const int* kl, const int* ku, const double* alpha,
            const double* a, const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy, charlen) {
  // The pack must keep the Fortran order, since a rule names an argument by its place in it: lda
  // is number 8 here. The column-major flag that CBLAS wants first is added after the check and
  // shifts no position. The hidden string length stays unnamed and is not forwarded.
  checked_call<cblas_dgbmv>(rules_of("DGBMV "), Trans{trans}, m, n, kl, ku, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dgbmv)

void dgemv_(const char* trans, const int* m, const int* n, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y, const int* incy,
            charlen) {
  // m and n describe A as stored, not op(A): with a transpose x has m elements and y has n. Each
  // const int* is read and passed by value, while array pointers go through unchanged.
  checked_call<cblas_dgemv>(rules_of("DGEMV "), Trans{trans}, m, n, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dgemv)

void dger_(const int* m, const int* n, const double* alpha, const double* x, const int* incx, const double* y,
           const int* incy, double* a, const int* lda) {
  // The name is padded with two blanks to the six characters that reports use. With no option
  // letters, m is argument 1 and lda is argument 9.
  checked_call<cblas_dger>(rules_of("DGER  "), m, n, Scalar{alpha}, x, incx, y, incy, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dger)

void dsbmv_(const char* uplo, const int* n, const int* k, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y, const int* incy,
            charlen) {
  // One triangle of the band is stored, the main diagonal plus k others, so k = 2 takes 3 rows of
  // a.
  checked_call<cblas_dsbmv>(rules_of("DSBMV "), Uplo{uplo}, n, k, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsbmv)

void dspmv_(const char* uplo, const int* n, const double* alpha, const double* ap, const double* x,
            const int* incx, const double* beta, double* y, const int* incy, charlen) {
  // Packed storage puts one triangle's columns end to end, n(n+1)/2 elements in all, or 10 for n =
  // 4. There is no leading dimension, so incx is already argument 6.
  checked_call<cblas_dspmv>(rules_of("DSPMV "), Uplo{uplo}, n, Scalar{alpha}, ap, x, incx, Scalar{beta}, y,
                            incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dspmv)

void dspr_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* ap,
           charlen) {
  // Adds alpha*x*x' to the packed triangle in place. Here uplo also decides how ap is laid out, so
  // a wrong letter misplaces elements.
  checked_call<cblas_dspr>(rules_of("DSPR  "), Uplo{uplo}, n, Scalar{alpha}, x, incx, ap);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dspr)

void dspr2_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
            const double* y, const int* incy, double* ap, charlen) {
  // Adds alpha*x*y' + alpha*y*x', a sum that stays symmetric, so one packed triangle is enough to
  // hold it.
  checked_call<cblas_dspr2>(rules_of("DSPR2 "), Uplo{uplo}, n, Scalar{alpha}, x, incx, y, incy, ap);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dspr2)

void dsymv_(const char* uplo, const int* n, const double* alpha, const double* a, const int* lda,
            const double* x, const int* incx, const double* beta, double* y, const int* incy, charlen) {
  // Only the triangle named by uplo is read; the other half of a may hold anything.
  checked_call<cblas_dsymv>(rules_of("DSYMV "), Uplo{uplo}, n, Scalar{alpha}, a, lda, x, incx, Scalar{beta},
                            y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsymv)

void dsyr_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx, double* a,
           const int* lda, charlen) {
  // Updates just the uplo triangle of a. Callers that need the full matrix must mirror it
  // themselves.
  checked_call<cblas_dsyr>(rules_of("DSYR  "), Uplo{uplo}, n, Scalar{alpha}, x, incx, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsyr)

void dsyr2_(const char* uplo, const int* n, const double* alpha, const double* x, const int* incx,
            const double* y, const int* incy, double* a, const int* lda, charlen) {
  // Both vectors and their increments come before the matrix, which makes lda argument 9, against
  // 7 in dsyr_.
  checked_call<cblas_dsyr2>(rules_of("DSYR2 "), Uplo{uplo}, n, Scalar{alpha}, x, incx, y, incy, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsyr2)

void dtbmv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const double* a, const int* lda, double* x, const int* incx, charlen, charlen, charlen) {
  // The three tags turn look-alike char pointers into distinct CBLAS enums. Swapping two of them
  // would fail to compile, because C++ does not convert one enum type to another.
  checked_call<cblas_dtbmv>(rules_of("DTBMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, k, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtbmv)

void dtbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const double* a, const int* lda, double* x, const int* incx, charlen, charlen, charlen) {
  // On entry x holds the right-hand side and on return the solution. The rules cover letters,
  // counts, increments and dimensions, so a singular matrix is not reported.
  checked_call<cblas_dtbsv>(rules_of("DTBSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, k, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtbsv)

void dtpmv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
            const int* incx, charlen, charlen, charlen) {
  // Multiplies in place: x is both input and result, so there is no beta or y.
  checked_call<cblas_dtpmv>(rules_of("DTPMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, ap, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtpmv)

void dtpsv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* ap, double* x,
            const int* incx, charlen, charlen, charlen) {
  // With diag U the diagonal counts as ones and is not read, though packed storage still keeps
  // room for it.
  checked_call<cblas_dtpsv>(rules_of("DTPSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, ap, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtpsv)

void dtrmv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a,
            const int* lda, double* x, const int* incx, charlen, charlen, charlen) {
  // lda is argument 6 here, not 7 as in dtbmv_, because a full triangle has no k.
  checked_call<cblas_dtrmv>(rules_of("DTRMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtrmv)

void dtrsv_(const char* uplo, const char* trans, const char* diag, const int* n, const double* a,
            const int* lda, double* x, const int* incx, charlen, charlen, charlen) {
  // Solves by substitution and divides by the diagonal unless diag is U. A zero there gives
  // infinities or NaNs in x rather than a report.
  checked_call<cblas_dtrsv>(rules_of("DTRSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtrsv)

void zgbmv_(const char* trans, const int* m, const int* n, const int* kl, const int* ku,
            const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* x, const int* incx,
            const zcomplex* beta, zcomplex* y, const int* incy, charlen) {
  // Scalar deduces its type from the pointer: a zcomplex alpha or beta is forwarded by address,
  // where dgbmv_ forwards a value.
  checked_call<cblas_zgbmv>(rules_of("ZGBMV "), Trans{trans}, m, n, kl, ku, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zgbmv)

void zgemv_(const char* trans, const int* m, const int* n, const zcomplex* alpha, const zcomplex* a,
            const int* lda, const zcomplex* x, const int* incx, const zcomplex* beta, zcomplex* y,
            const int* incy, charlen) {
  // Here C and T differ: C conjugates the elements as well as transposing, which for real matrices
  // changes nothing.
  checked_call<cblas_zgemv>(rules_of("ZGEMV "), Trans{trans}, m, n, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zgemv)

void zgerc_(const int* m, const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx,
            const zcomplex* y, const int* incy, zcomplex* a, const int* lda) {
  // Adds alpha*x*y^H, with y conjugated: x = 1 and y = i contribute -i*alpha.
  checked_call<cblas_zgerc>(rules_of("ZGERC "), m, n, Scalar{alpha}, x, incx, y, incy, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zgerc)

void zgeru_(const int* m, const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx,
            const zcomplex* y, const int* incy, zcomplex* a, const int* lda) {
  // Uses y without conjugation, so the same x = 1 and y = i contribute +i*alpha.
  checked_call<cblas_zgeru>(rules_of("ZGERU "), m, n, Scalar{alpha}, x, incx, y, incy, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zgeru)

void zhbmv_(const char* uplo, const int* n, const int* k, const zcomplex* alpha, const zcomplex* a,
            const int* lda, const zcomplex* x, const int* incx, const zcomplex* beta, zcomplex* y,
            const int* incy, charlen) {
  // For a Hermitian matrix the missing triangle is the conjugate of the stored one, and imaginary
  // parts on the diagonal are taken as zero.
  checked_call<cblas_zhbmv>(rules_of("ZHBMV "), Uplo{uplo}, n, k, Scalar{alpha}, a, lda, x, incx,
                            Scalar{beta}, y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhbmv)

void zhemv_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* a, const int* lda,
            const zcomplex* x, const int* incx, const zcomplex* beta, zcomplex* y, const int* incy, charlen) {
  // Needs A to be Hermitian; a complex matrix that is merely symmetric gives a different product.
  checked_call<cblas_zhemv>(rules_of("ZHEMV "), Uplo{uplo}, n, Scalar{alpha}, a, lda, x, incx, Scalar{beta},
                            y, incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhemv)

void zher_(const char* uplo, const int* n, const double* alpha, const zcomplex* x, const int* incx,
           zcomplex* a, const int* lda, charlen) {
  // Alpha is a real double, passed by value: a complex factor on x*x^H would put imaginary parts
  // on the diagonal, and A would no longer be Hermitian.
  checked_call<cblas_zher>(rules_of("ZHER  "), Uplo{uplo}, n, Scalar{alpha}, x, incx, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zher)

void zher2_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx,
            const zcomplex* y, const int* incy, zcomplex* a, const int* lda, charlen) {
  // Alpha may be complex here, since the second product uses its conjugate: alpha*x*y^H +
  // conj(alpha)*y*x^H is Hermitian.
  checked_call<cblas_zher2>(rules_of("ZHER2 "), Uplo{uplo}, n, Scalar{alpha}, x, incx, y, incy, a, lda);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zher2)

void zhpmv_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* ap, const zcomplex* x,
            const int* incx, const zcomplex* beta, zcomplex* y, const int* incy, charlen) {
  // Takes the packed layout of dspmv_ with complex elements, and conjugates when it needs an
  // element of the triangle that is not stored.
  checked_call<cblas_zhpmv>(rules_of("ZHPMV "), Uplo{uplo}, n, Scalar{alpha}, ap, x, incx, Scalar{beta}, y,
                            incy);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhpmv)

void zhpr_(const char* uplo, const int* n, const double* alpha, const zcomplex* x, const int* incx,
           zcomplex* ap, charlen) {
  // Real alpha for the same reason as in zher_; ap comes last because packed storage has no
  // dimension to follow it.
  checked_call<cblas_zhpr>(rules_of("ZHPR  "), Uplo{uplo}, n, Scalar{alpha}, x, incx, ap);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhpr)

void zhpr2_(const char* uplo, const int* n, const zcomplex* alpha, const zcomplex* x, const int* incx,
            const zcomplex* y, const int* incy, zcomplex* ap, charlen) {
  // The packed form of zher2_, with a complex alpha sent by address.
  checked_call<cblas_zhpr2>(rules_of("ZHPR2 "), Uplo{uplo}, n, Scalar{alpha}, x, incx, y, incy, ap);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhpr2)

void ztbmv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // For a band triangle, uplo also fixes which row of a holds the diagonal: row k+1 for U, row 1
  // for L.
  checked_call<cblas_ztbmv>(rules_of("ZTBMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, k, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztbmv)

void ztbsv_(const char* uplo, const char* trans, const char* diag, const int* n, const int* k,
            const zcomplex* a, const int* lda, zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // A rejected call returns before the solver runs, so x still holds the right-hand side and not a
  // solution.
  checked_call<cblas_ztbsv>(rules_of("ZTBSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, k, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztbsv)

void ztpmv_(const char* uplo, const char* trans, const char* diag, const int* n, const zcomplex* ap,
            zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // The pointers to zcomplex arrays convert to the void pointers of CBLAS, so the compiler does
  // not check their element type there.
  checked_call<cblas_ztpmv>(rules_of("ZTPMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, ap, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztpmv)

void ztpsv_(const char* uplo, const char* trans, const char* diag, const int* n, const zcomplex* ap,
            zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // Overwrites the right-hand side, so a caller that wants a residual must copy x first.
  checked_call<cblas_ztpsv>(rules_of("ZTPSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, ap, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztpsv)

void ztrmv_(const char* uplo, const char* trans, const char* diag, const int* n, const zcomplex* a,
            const int* lda, zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // Trans applies to the triangle as stored: uplo U with T multiplies by a lower triangular
  // matrix.
  checked_call<cblas_ztrmv>(rules_of("ZTRMV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztrmv)

void ztrsv_(const char* uplo, const char* trans, const char* diag, const int* n, const zcomplex* a,
            const int* lda, zcomplex* x, const int* incx, charlen, charlen, charlen) {
  // C solves with the conjugate transpose, which a Cholesky or QR solve on complex data usually
  // needs where T would be wrong.
  checked_call<cblas_ztrsv>(rules_of("ZTRSV "), Uplo{uplo}, Trans{trans}, Diag{diag}, n, a, lda, x, incx);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztrsv)

}  // extern "C"
