// The argument rules of all 48 level-2 and level-3 routines, as the reference BLAS tests them.
#pragma once

#include <stdexcept>

#include "argument_rules.hpp"

namespace linkern {
namespace rule {

// Describes, as compile-time data, which arguments of a routine are tested and against what. Small
// helpers build rules for option letters, counts, increments and leading dimensions, and a
// leading-dimension rule carries an extent worked out from other arguments of the same call. The
// table lists each routine's rules in ascending argument position, so a reader that stops at the
// first failure gets the lowest position. Positions start at 1, and arrays and scalar factors have
// no rule, hence the gaps in the numbering. A lookup by name then hands out one routine's set as a
// constant.
constexpr std::uint8_t at(int position) { return static_cast<std::uint8_t>(position); }
// The letters differ between routines that look alike: position 2 takes "NTC" in DSYRK, "NC" in
// ZHERK and "NT" in ZSYRK, so a row can't be copied from its neighbour unchecked. The rule holds a
// view of the letters, not a copy, so pass a string literal, which lives as long as the program.
constexpr Rule option(int position, std::string_view letters) {
  return {Check::option, at(position), letters, {}};
}
// The reference BLAS rejects a count below zero; zero is valid and means there is nothing to do.
constexpr Rule count(int position) { return {Check::count, at(position), {}, {}}; }
// The reference BLAS rejects an increment of zero alone; a negative one is valid and walks the
// vector backwards.
constexpr Rule increment(int position) { return {Check::increment, at(position), {}, {}}; }
// The extent is the smallest leading dimension allowed, and it names arguments, not values,
// because the values are known only at the call. In ZTRSM with side L and m = 1, position 9 needs
// at least 1, so a leading dimension of 0 is reported as argument 9.
constexpr Rule leading(int position, Extent rows) { return {Check::leading, at(position), {}, rows}; }
// rows(a): argument a; rows_if(c, L, a, b): a when option c is L, else b;
// band(k): k + 1; band(kl, ku): kl + ku + 1.
constexpr Extent rows(int argument) { return {.first = at(argument)}; }
// Needed where an option decides which way round a matrix is stored. DGEMM's rule for position 8
// reads argument 3 (m) when argument 1 is N and argument 5 (k) otherwise: with m = 2 and k = 5, a
// transposed first matrix needs a leading dimension of at least 5, a plain one at least 2.
constexpr Extent rows_if(int choice, char letter, int then, int otherwise) {
  return {.first = at(then), .choice = at(choice), .letter = letter, .second = at(otherwise)};
}
// Band storage keeps one row per diagonal: k = 2 off-diagonals and the main one make 3 rows.
constexpr Extent band(int width) { return {.first = at(width), .plus = 1}; }
// For a general band matrix with separate widths below and above the diagonal: kl = 1 and ku = 2
// need 1 + 2 + 1 = 4 rows, whatever the matrix's own row count is.
constexpr Extent band(int below, int above) { return {.first = at(below), .added = at(above), .plus = 1}; }

// One row per routine, kept on one line each so the table reads like the reference checks.
// clang-format off
inline constexpr std::array<RuleSet, 48> argument_rules{{
    // Level 2
    {"DGBMV ", {option(1, "NTC"), count(2), count(3), count(4), count(5), leading(8, band(4, 5)), increment(10), increment(13)}},
    {"DGEMV ", {option(1, "NTC"), count(2), count(3), leading(6, rows(2)), increment(8), increment(11)}},
    {"DGER  ", {count(1), count(2), increment(5), increment(7), leading(9, rows(1))}},
    {"DSBMV ", {option(1, "UL"), count(2), count(3), leading(6, band(3)), increment(8), increment(11)}},
    {"DSPMV ", {option(1, "UL"), count(2), increment(6), increment(9)}},
    {"DSPR  ", {option(1, "UL"), count(2), increment(5)}},
    {"DSPR2 ", {option(1, "UL"), count(2), increment(5), increment(7)}},
    {"DSYMV ", {option(1, "UL"), count(2), leading(5, rows(2)), increment(7), increment(10)}},
    {"DSYR  ", {option(1, "UL"), count(2), increment(5), leading(7, rows(2))}},
    {"DSYR2 ", {option(1, "UL"), count(2), increment(5), increment(7), leading(9, rows(2))}},
    {"DTBMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), count(5), leading(7, band(5)), increment(9)}},
    {"DTBSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), count(5), leading(7, band(5)), increment(9)}},
    {"DTPMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), increment(7)}},
    {"DTPSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), increment(7)}},
    {"DTRMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), leading(6, rows(4)), increment(8)}},
    {"DTRSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), leading(6, rows(4)), increment(8)}},
    {"ZGBMV ", {option(1, "NTC"), count(2), count(3), count(4), count(5), leading(8, band(4, 5)), increment(10), increment(13)}},
    {"ZGEMV ", {option(1, "NTC"), count(2), count(3), leading(6, rows(2)), increment(8), increment(11)}},
    {"ZGERC ", {count(1), count(2), increment(5), increment(7), leading(9, rows(1))}},
    {"ZGERU ", {count(1), count(2), increment(5), increment(7), leading(9, rows(1))}},
    {"ZHBMV ", {option(1, "UL"), count(2), count(3), leading(6, band(3)), increment(8), increment(11)}},
    {"ZHEMV ", {option(1, "UL"), count(2), leading(5, rows(2)), increment(7), increment(10)}},
    {"ZHER  ", {option(1, "UL"), count(2), increment(5), leading(7, rows(2))}},
    {"ZHER2 ", {option(1, "UL"), count(2), increment(5), increment(7), leading(9, rows(2))}},
    {"ZHPMV ", {option(1, "UL"), count(2), increment(6), increment(9)}},
    {"ZHPR  ", {option(1, "UL"), count(2), increment(5)}},
    {"ZHPR2 ", {option(1, "UL"), count(2), increment(5), increment(7)}},
    {"ZTBMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), count(5), leading(7, band(5)), increment(9)}},
    {"ZTBSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), count(5), leading(7, band(5)), increment(9)}},
    {"ZTPMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), increment(7)}},
    {"ZTPSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), increment(7)}},
    {"ZTRMV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), leading(6, rows(4)), increment(8)}},
    {"ZTRSV ", {option(1, "UL"), option(2, "NTC"), option(3, "UN"), count(4), leading(6, rows(4)), increment(8)}},
    // Level 3
    {"DGEMM ", {option(1, "NTC"), option(2, "NTC"), count(3), count(4), count(5), leading(8, rows_if(1, 'N', 3, 5)), leading(10, rows_if(2, 'N', 5, 4)), leading(13, rows(3))}},
    {"DSYMM ", {option(1, "LR"), option(2, "UL"), count(3), count(4), leading(7, rows_if(1, 'L', 3, 4)), leading(9, rows(3)), leading(12, rows(3))}},
    {"DSYR2K", {option(1, "UL"), option(2, "NTC"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(9, rows_if(2, 'N', 3, 4)), leading(12, rows(3))}},
    {"DSYRK ", {option(1, "UL"), option(2, "NTC"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(10, rows(3))}},
    {"DTRMM ", {option(1, "LR"), option(2, "UL"), option(3, "NTC"), option(4, "UN"), count(5), count(6), leading(9, rows_if(1, 'L', 5, 6)), leading(11, rows(5))}},
    {"DTRSM ", {option(1, "LR"), option(2, "UL"), option(3, "NTC"), option(4, "UN"), count(5), count(6), leading(9, rows_if(1, 'L', 5, 6)), leading(11, rows(5))}},
    {"ZGEMM ", {option(1, "NTC"), option(2, "NTC"), count(3), count(4), count(5), leading(8, rows_if(1, 'N', 3, 5)), leading(10, rows_if(2, 'N', 5, 4)), leading(13, rows(3))}},
    {"ZHEMM ", {option(1, "LR"), option(2, "UL"), count(3), count(4), leading(7, rows_if(1, 'L', 3, 4)), leading(9, rows(3)), leading(12, rows(3))}},
    {"ZHER2K", {option(1, "UL"), option(2, "NC"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(9, rows_if(2, 'N', 3, 4)), leading(12, rows(3))}},
    {"ZHERK ", {option(1, "UL"), option(2, "NC"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(10, rows(3))}},
    {"ZSYMM ", {option(1, "LR"), option(2, "UL"), count(3), count(4), leading(7, rows_if(1, 'L', 3, 4)), leading(9, rows(3)), leading(12, rows(3))}},
    {"ZSYR2K", {option(1, "UL"), option(2, "NT"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(9, rows_if(2, 'N', 3, 4)), leading(12, rows(3))}},
    {"ZSYRK ", {option(1, "UL"), option(2, "NT"), count(3), count(4), leading(7, rows_if(2, 'N', 3, 4)), leading(10, rows(3))}},
    {"ZTRMM ", {option(1, "LR"), option(2, "UL"), option(3, "NTC"), option(4, "UN"), count(5), count(6), leading(9, rows_if(1, 'L', 5, 6)), leading(11, rows(5))}},
    {"ZTRSM ", {option(1, "LR"), option(2, "UL"), option(3, "NTC"), option(4, "UN"), count(5), count(6), leading(9, rows_if(1, 'L', 5, 6)), leading(11, rows(5))}},
}};
// clang-format on

}  // namespace rule

using rule::argument_rules;

// Looked up while compiling, so a misspelt name cannot build.
consteval const RuleSet& rules_of(std::string_view name) {
  // Names are compared whole, padding included: "DGER  " is found, "DGER" is not. The returned
  // reference points into the table, which has static storage, so it stays valid for the whole
  // program.
  for (const RuleSet& set : argument_rules)
    if (set.name == name) return set;
  // Reached when no row matched. A throw can't be part of a constant expression, so the compiler
  // rejects the call and nothing is thrown at run time.
  throw std::logic_error("no argument rules for this routine");
}

}  // namespace linkern
