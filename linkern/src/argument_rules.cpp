/*
 * Walks a routine's rule list in order, stops at the first rule that its arguments break, reports
 * that argument's position and tells the caller to compute nothing. Arguments arrive as untyped
 * addresses, and the kind of rule decides whether one is read as a letter or an integer. An array
 * dimension rule also reads other arguments to work out its lower bound.
 */
#include "argument_rules.hpp"

#include <algorithm>

#include "letters.hpp"
#include "reporter.hpp"

namespace linkern {
namespace {

class Arguments {
 public:
  explicit Arguments(std::initializer_list<const void*> list) : list_(list) {}
  char letter(int position) const { return *static_cast<const char*>(at(position)); }
  // Wide enough that sums of 32-bit counts cannot wrap.
  std::int64_t integer(int position) const { return *static_cast<const int*>(at(position)); }

 private:
  const void* at(int position) const { return list_.begin()[position - 1]; }
  std::initializer_list<const void*> list_;
};

std::int64_t rows(const Extent& extent, const Arguments& args) {
  const bool first = extent.choice == 0 || upper(args.letter(extent.choice)) == extent.letter;
  // With first 4, added 5 and plus 1, argument values 2 and 1 give 2 + 1 + 1 = 4 rows.
  std::int64_t value = args.integer(first ? extent.first : extent.second) + extent.plus;
  if (extent.added != 0) value += args.integer(extent.added);
  return value;
}

bool holds(const Rule& rule, const Arguments& args) {
  switch (rule.check) {
    case Check::option:
      // A plain search, not string_view::find: that calls memchr, and the Windows build
      // links no C library.
      return std::ranges::find(rule.letters, upper(args.letter(rule.position))) != rule.letters.end();
    case Check::count:
      return args.integer(rule.position) >= 0;
    case Check::increment:
      return args.integer(rule.position) != 0;
    case Check::leading:
      // The floor of 1 means a leading dimension of 0 fails even when the array has no rows.
      return args.integer(rule.position) >= std::max<std::int64_t>(1, rows(rule.rows, args));
    case Check::end:
      break;
  }
  return true;
}

}  // namespace

bool rejected(const RuleSet& set, std::initializer_list<const void*> arguments) {
  const Arguments args(arguments);
  for (const Rule& rule : set.rules) {
    // Unused slots of the fixed array default to end, so a shorter list stops here.
    if (rule.check == Check::end) return false;
    if (!holds(rule, args)) {
      const int position = rule.position;
      linkern_report(set.name.data(), &position, set.name.size());
      return true;
    }
  }
  return false;
}

}  // namespace linkern
