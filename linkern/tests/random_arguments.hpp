// Random argument sets for a BLAS routine, built from its parameter types alone: option
// letters, small integers (negative, zero and positive: counts, dimensions, increments), and
// arrays large enough for any valid call with such integers. Each library gets its own copy.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace linkern_test {

// Turns a function type into a set of random arguments, calls a routine with them and judges the
// arrays afterwards. Each parameter type selects a slot that draws its value, hands out a pointer
// to it and, where it applies, compares or describes it; the argument set keeps one slot per
// parameter and visits them all through one fold. The random source also remembers which letters
// were accepted, so the same source has to serve all sets of one routine and no other routine.
enum Side : std::size_t { ours, theirs };

class Draw {
 public:
  explicit Draw(unsigned seed) : engine_(seed) {}

  int integer() { return std::uniform_int_distribution(-2, 5)(engine_); }
  // Magnitudes in [0.5, 1.5] keep triangular solves well away from zero pivots.
  double real() {
    const double magnitude = std::uniform_real_distribution(0.5, 1.5)(engine_);
    return std::bernoulli_distribution(0.5)(engine_) ? magnitude : -magnitude;
  }
  template <class Element>
  Element element() {
    if constexpr (std::is_same_v<Element, double>)
      return real();
    else
      return {real(), real()};
  }
  // Mostly a letter the reference has already accepted at this position, so that later
  // rules get tested too; otherwise any letter, valid or not, in either case.
  char letter(int position) {
    // Includes a blank, a star and X, so invalid letters turn up too.
    static constexpr std::string_view any = "NnTtCcUuLlRrXx* ";
    const std::string& accepted = accepted_[position];
    const bool known = !accepted.empty() && std::bernoulli_distribution(0.75)(engine_);
    const std::string_view pool = known ? std::string_view(accepted) : any;
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(engine_)];
  }
  void accept(int position, char letter) {
    std::string& accepted = accepted_[position];
    if (accepted.find(letter) == std::string::npos) accepted += letter;
  }

 private:
  std::mt19937 engine_;
  std::map<int, std::string> accepted_;
};

template <class P>
struct Slot;

template <>
struct Slot<const char*> {
  Slot(Draw& draw, int at) : position(at), value(draw.letter(at)) {}
  const char* get(Side) { return &value; }
  void learn(Draw& draw, std::optional<int> reported) const {
    // The reference reports its first invalid argument, so a report at 3 proves the letters at 1
    // and 2 valid, while a report at 1 says nothing about a letter at 2.
    if (!reported || *reported > position) draw.accept(position, value);
  }
  void describe(std::ostream& out) const { out << '\'' << value << "' "; }
  int position;
  char value;
};

template <>
struct Slot<const int*> {
  Slot(Draw& draw, int) : value(draw.integer()) {}
  const int* get(Side) { return &value; }
  void describe(std::ostream& out) const { out << value << ' '; }
  int value;
};

// The hidden length of a one-character argument.
template <>
struct Slot<std::size_t> {
  Slot(Draw&, int) {}
  std::size_t get(Side) { return 1; }
};

// Pointers other than const char* and const int* land here, so a scalar factor such as alpha is
// also an array, of which the routine reads the first element.
template <class T>
struct Slot<T*> {
  using Element = std::remove_const_t<T>;
  // Integers stop at 5, so a 5 by 5 matrix needs 25 elements and a vector of 5 with increment 5
  // spans 1 + 4 * 5 = 21.
  static constexpr std::size_t size = 64;

  Slot(Draw& draw, int) : initial(size) {
    for (Element& element : initial) element = draw.element<Element>();
    copies = {initial, initial};
  }
  T* get(Side side) { return copies[side].data(); }
  bool untouched(Side side) const {
    // Compares bytes, so even a zero that changed its sign counts as a change.
    return std::memcmp(copies[side].data(), initial.data(), size * sizeof(Element)) == 0;
  }
  bool agree(double tolerance) const {
    // Differences are judged relative to the largest reference element, but never to less than 1:
    // with 200 as the largest and a tolerance of 1e-10, 2e-8 is allowed.
    double scale = 1;
    for (const Element& element : copies[theirs]) scale = std::max(scale, std::abs(element));
    // Written as a negated <= so that a NaN, for which every comparison is false, counts as
    // disagreement.
    for (std::size_t i = 0; i < size; ++i)
      if (!(std::abs(copies[ours][i] - copies[theirs][i]) <= tolerance * scale)) return false;
    return true;
  }
  void describe(std::ostream& out) const { out << "[array] "; }
  std::vector<Element> initial;
  std::array<std::vector<Element>, 2> copies;
};

template <class Function>
class ArgumentSet;

template <class Result, class... Parameters>
class ArgumentSet<Result(Parameters...)> {
 public:
  explicit ArgumentSet(Draw& draw) : ArgumentSet(draw, std::index_sequence_for<Parameters...>{}) {}

  // The routine's result as a double (0 for none), for comparison.
  double call(Result (*routine)(Parameters...), Side side) {
    return std::apply(
        [&](auto&... slot) {
          // A void routine can't yield a value, so the comma supplies 0.0 and both sides compare
          // equal.
          if constexpr (std::is_void_v<Result>)
            return routine(slot.get(side)...), 0.0;
          else
            return static_cast<double>(routine(slot.get(side)...));
        },
        slots_);
  }

  bool untouched(Side side) const {
    return every([&](const auto& slot) {
      // Slots without this method hold no array and pass.
      if constexpr (requires { slot.untouched(side); }) return slot.untouched(side);
      return true;
    });
  }
  bool agree(double tolerance) const {
    return every([&](const auto& slot) {
      if constexpr (requires { slot.agree(tolerance); }) return slot.agree(tolerance);
      return true;
    });
  }
  void learn(Draw& draw, std::optional<int> reported) const {
    every([&](const auto& slot) {
      if constexpr (requires { slot.learn(draw, reported); }) slot.learn(draw, reported);
      return true;
    });
  }
  std::string describe() const {
    std::ostringstream out;
    every([&](const auto& slot) {
      if constexpr (requires { slot.describe(out); }) slot.describe(out);
      return true;
    });
    return out.str();
  }

 private:
  // Positions start at 1, as in the reports. The braces make the slots draw from left to right,
  // which keeps a seed's sets repeatable.
  template <std::size_t... Index>
  ArgumentSet(Draw& draw, std::index_sequence<Index...>)
      : slots_{Slot<Parameters>(draw, static_cast<int>(Index) + 1)...} {}

  template <class Test>
  bool every(Test test) const {
    // Stops at the first slot that fails; visitors that must reach every slot therefore return
    // true.
    return std::apply([&](const auto&... slot) { return (test(slot) && ...); }, slots_);
  }

  std::tuple<Slot<Parameters>...> slots_;
};

}  // namespace linkern_test
