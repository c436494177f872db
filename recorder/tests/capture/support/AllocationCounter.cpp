/*
 * Replaces the global allocation functions with versions that note a call in an atomic counter
 * while a flag is set and then pass the request on. A test brackets the code it measures with the
 * start and stop functions. Flag and counter are process-wide, so allocations by other threads in
 * that span count too.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> Counting{false};
std::atomic<std::size_t> Allocations{0};

void Note() {
  if (Counting.load(std::memory_order_relaxed)) Allocations.fetch_add(1, std::memory_order_relaxed);
}

void* NewBytes(std::size_t size) {
  Note();
  // operator new must not return null for size 0, whereas malloc may, so one byte is requested
  // instead.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void StartCountingAllocations() {
  // Zeroed before the flag goes up; the other order could wipe out allocations noted in between.
  Allocations = 0;
  Counting = true;
}

std::size_t StopCountingAllocations() {
  Counting = false;
  return Allocations;
}

void* operator new(std::size_t size) { return NewBytes(size); }

void* operator new[](std::size_t size) { return NewBytes(size); }

void operator delete(void* p) noexcept { std::free(p); }

void operator delete[](void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// The sanitizers bring their own allocator; replacing malloc under them
// would bypass it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {
// The C library's own entry points: calling malloc from the replacement below would recurse
// without end.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t size) {
  Note();
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  Note();
  return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
  Note();
  return __libc_realloc(p, size);
}
}
#endif
