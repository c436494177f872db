// Level-3 routines: reference argument rules first, then OpenBLAS.
#include "both_names.hpp"
#include "checked_call.hpp"
#include "rule_table.hpp"

using namespace linkern;

extern "C" {

// Computes C := alpha*op(A)*op(B) + beta*C, where op(A) is m by k and op(B) is k by n. The sizes
// describe the matrices after transposition, unlike in dgemv_.
void dgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, charlen, charlen) {
  // The stored rows of a depend on transa: for m = 2 and k = 5, a has 2 rows with N but 5 when
  // transposed. Likewise b has k rows or n. Each letter keeps its own tag, so both are converted
  // separately.
  checked_call<cblas_dgemm>(rules_of("DGEMM "), Trans{transa}, Trans{transb}, m, n, k, Scalar{alpha}, a, lda,
                            b, ldb, Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dgemm)

void dsymm_(const char* side, const char* uplo, const int* m, const int* n, const double* alpha,
            const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
            const int* ldc, charlen, charlen) {
  // m and n are the sizes of b and c. The symmetric a is m by m when side is L and n by n when it
  // is R, so side also decides how large lda must be.
  checked_call<cblas_dsymm>(rules_of("DSYMM "), Side{side}, Uplo{uplo}, m, n, Scalar{alpha}, a, lda, b, ldb,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsymm)

void dsyr2k_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
             const double* a, const int* lda, const double* b, const int* ldb, const double* beta, double* c,
             const int* ldc, charlen, charlen) {
  // This name already fills six characters and takes no padding. With N, a and b are n by k;
  // transposed, they are k by n. The result c is n by n either way.
  checked_call<cblas_dsyr2k>(rules_of("DSYR2K"), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda, b,
                             ldb, Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsyr2k)

void dsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, const int* ldc, charlen,
            charlen) {
  // k is the inner size that the product sums over. Only the uplo triangle of c is scaled by beta
  // and updated, so the other half keeps its old contents.
  checked_call<cblas_dsyrk>(rules_of("DSYRK "), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dsyrk)

void dtrmm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
            charlen, charlen, charlen, charlen) {
  // The product replaces b, so there is no beta and no c. The triangular a has order m for side L
  // and n for side R, while m and n are the shape of b.
  checked_call<cblas_dtrmm>(rules_of("DTRMM "), Side{side}, Uplo{uplo}, Trans{transa}, Diag{diag}, m, n,
                            Scalar{alpha}, a, lda, b, ldb);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtrmm)

void dtrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const double* alpha, const double* a, const int* lda, double* b, const int* ldb,
            charlen, charlen, charlen, charlen) {
  // Solves op(A)*X = alpha*B, or X*op(A) = alpha*B for side R, and writes X over b. As with the
  // level-2 solvers, a zero on the diagonal is not reported.
  checked_call<cblas_dtrsm>(rules_of("DTRSM "), Side{side}, Uplo{uplo}, Trans{transa}, Diag{diag}, m, n,
                            Scalar{alpha}, a, lda, b, ldb);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(dtrsm)

void zgemm_(const char* transa, const char* transb, const int* m, const int* n, const int* k,
            const zcomplex* alpha, const zcomplex* a, const int* lda, const zcomplex* b, const int* ldb,
            const zcomplex* beta, zcomplex* c, const int* ldc, charlen, charlen) {
  // Either factor can be conjugated on its own, since transa and transb each accept C. Both
  // complex scalars go by address.
  checked_call<cblas_zgemm>(rules_of("ZGEMM "), Trans{transa}, Trans{transb}, m, n, k, Scalar{alpha}, a, lda,
                            b, ldb, Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zgemm)

void zhemm_(const char* side, const char* uplo, const int* m, const int* n, const zcomplex* alpha,
            const zcomplex* a, const int* lda, const zcomplex* b, const int* ldb, const zcomplex* beta,
            zcomplex* c, const int* ldc, charlen, charlen) {
  // Treats a as Hermitian: elements outside the uplo triangle are the conjugates of those inside
  // it. For a complex symmetric matrix zsymm_ is the one to call.
  checked_call<cblas_zhemm>(rules_of("ZHEMM "), Side{side}, Uplo{uplo}, m, n, Scalar{alpha}, a, lda, b, ldb,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zhemm)

void zher2k_(const char* uplo, const char* trans, const int* n, const int* k, const zcomplex* alpha,
             const zcomplex* a, const int* lda, const zcomplex* b, const int* ldb, const double* beta,
             zcomplex* c, const int* ldc, charlen, charlen) {
  // Alpha is complex but beta is real, so one call forwards an address and a value. A real beta
  // keeps c Hermitian, and the second product uses the conjugate of alpha.
  checked_call<cblas_zher2k>(rules_of("ZHER2K"), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda, b,
                             ldb, Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zher2k)

void zherk_(const char* uplo, const char* trans, const int* n, const int* k, const double* alpha,
            const zcomplex* a, const int* lda, const double* beta, zcomplex* c, const int* ldc, charlen,
            charlen) {
  // Both scalars are real doubles here, because A*A^H and the old c must each be scaled without
  // making the diagonal complex.
  checked_call<cblas_zherk>(rules_of("ZHERK "), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zherk)

void zsymm_(const char* side, const char* uplo, const int* m, const int* n, const zcomplex* alpha,
            const zcomplex* a, const int* lda, const zcomplex* b, const int* ldb, const zcomplex* beta,
            zcomplex* c, const int* ldc, charlen, charlen) {
  // No element is conjugated: the missing triangle is a plain mirror of the stored one.
  checked_call<cblas_zsymm>(rules_of("ZSYMM "), Side{side}, Uplo{uplo}, m, n, Scalar{alpha}, a, lda, b, ldb,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zsymm)

void zsyr2k_(const char* uplo, const char* trans, const int* n, const int* k, const zcomplex* alpha,
             const zcomplex* a, const int* lda, const zcomplex* b, const int* ldb, const zcomplex* beta,
             zcomplex* c, const int* ldc, charlen, charlen) {
  // Beta is complex, unlike in zher2k_, as symmetry survives any scaling. The reference BLAS
  // accepts N and T here, but N and C for the Hermitian routine.
  checked_call<cblas_zsyr2k>(rules_of("ZSYR2K"), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda, b,
                             ldb, Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zsyr2k)

void zsyrk_(const char* uplo, const char* trans, const int* n, const int* k, const zcomplex* alpha,
            const zcomplex* a, const int* lda, const zcomplex* beta, zcomplex* c, const int* ldc, charlen,
            charlen) {
  // Forms A*A^T without conjugation, so the diagonal of c may be complex. The signature differs
  // from zherk_ in its scalar types, and the tags follow from them.
  checked_call<cblas_zsyrk>(rules_of("ZSYRK "), Uplo{uplo}, Trans{trans}, n, k, Scalar{alpha}, a, lda,
                            Scalar{beta}, c, ldc);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(zsyrk)

void ztrmm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const zcomplex* alpha, const zcomplex* a, const int* lda, zcomplex* b,
            const int* ldb, charlen, charlen, charlen, charlen) {
  // Four letters come first, so m is argument 5 and lda argument 9. As in dtrmm_, b is
  // overwritten.
  checked_call<cblas_ztrmm>(rules_of("ZTRMM "), Side{side}, Uplo{uplo}, Trans{transa}, Diag{diag}, m, n,
                            Scalar{alpha}, a, lda, b, ldb);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztrmm)

void ztrsm_(const char* side, const char* uplo, const char* transa, const char* diag, const int* m,
            const int* n, const zcomplex* alpha, const zcomplex* a, const int* lda, zcomplex* b,
            const int* ldb, charlen, charlen, charlen, charlen) {
  // Each column of b is a separate right-hand side for side L, each row for side R. After a
  // rejected call b is unchanged, so it must not be read as the solution.
  checked_call<cblas_ztrsm>(rules_of("ZTRSM "), Side{side}, Uplo{uplo}, Trans{transa}, Diag{diag}, m, n,
                            Scalar{alpha}, a, lda, b, ldb);
}
LINKERN_ALSO_WITHOUT_UNDERSCORE(ztrsm)

}  // extern "C"
