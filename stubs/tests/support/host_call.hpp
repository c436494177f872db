#pragma once

#include <array>
#include <cstdint>
#include <span>

// The host calls an export through a signature of its own, whatever the export declares:
// eight integer arguments cover every register argument and two on the stack.
using HostArgs = std::array<std::uintptr_t, 8>;

template <class Result>
Result host_call(void* entry, const HostArgs& a) {
  using Entry = Result (*)(std::uintptr_t, std::uintptr_t, std::uintptr_t, std::uintptr_t, std::uintptr_t,
                           std::uintptr_t, std::uintptr_t, std::uintptr_t);
  return reinterpret_cast<Entry>(entry)(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
}

struct StrayArgs {
  const char* what;
  HostArgs args;
};

// Argument sets that every export must take without reading them: null pointers,
// addresses of a page that faults on any access, and values that are no address at all.
std::span<const StrayArgs> stray_argument_sets();
