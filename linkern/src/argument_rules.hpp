// Argument rules of the level-2 and level-3 routines, in the reference BLAS order, and the
// one checker that every such routine runs before it computes anything.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace linkern {

enum class Check : std::uint8_t { end, option, count, increment, leading };

// Rows an array must hold: argument `first`, or `second` when the option letter at `choice`
// is not `letter`; then plus argument `added` and the constant `plus`. Positions count from 1.
struct Extent {
  std::uint8_t first = 0;
  std::uint8_t choice = 0;
  char letter = 0;
  std::uint8_t second = 0;
  std::uint8_t added = 0;
  std::uint8_t plus = 0;
};

struct Rule {
  Check check = Check::end;
  std::uint8_t position = 0;
  std::string_view letters{};  // option: the accepted upper-case letters
  Extent rows{};               // leading: the dimension must be at least max(1, rows)
};

struct RuleSet {
  std::string_view name;  // as reported: upper case, blank-padded to 6 characters
  std::array<Rule, 8> rules;
};

// Reports the first argument that breaks `set` and returns true; false when all hold.
// `arguments` are the routine's argument addresses in order.
bool rejected(const RuleSet& set, std::initializer_list<const void*> arguments);

}  // namespace linkern
