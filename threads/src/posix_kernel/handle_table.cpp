#include "handle_table.h"

#include <pthread.h>

#include <atomic>
#include <optional>

#include "kernel_call.h"
#include "mutexes.h"
#include "thread_object.h"

namespace posix_kernel {
namespace {

constexpr uint32_t index_bits = 16;
constexpr uint32_t capacity = 1u << index_bits;
constexpr uint32_t no_index = UINT32_MAX;

// A slot's state word: generation (high 32 bits), open flag, reference count. The open
// handle itself counts as one reference.
constexpr uint64_t open_bit = uint64_t{1} << 31;
constexpr uint64_t ref_mask = open_bit - 1;

uint32_t generation_of(uint64_t state) { return static_cast<uint32_t>(state >> 32); }

struct Slot {
  std::atomic<uint64_t> state{0};
  // Read before state is checked, so written before state publishes them.
  std::atomic<Object *> object{nullptr};
  std::atomic<bool> reclaimable{false};
  uint32_t next_free = no_index;
};

Slot slots[capacity];
pthread_mutex_t free_lock = PTHREAD_MUTEX_INITIALIZER;
uint32_t free_head = no_index;
uint32_t never_used = 0;

struct Decoded {
  uint32_t index;
  uint32_t generation;
};

// Handles are multiples of four and never null, like the kernel's.
HANDLE encode(uint32_t index, uint32_t generation) {
  const uint64_t value = ((uint64_t{generation} << index_bits) | index) << 2;
  return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
}

std::optional<Decoded> decode(HANDLE handle) {
  const uint64_t value = reinterpret_cast<uintptr_t>(handle);
  if ((value & 3) != 0) return std::nullopt;
  const uint64_t generation = value >> (index_bits + 2);
  if (generation == 0 || generation > UINT32_MAX) return std::nullopt;
  return Decoded{static_cast<uint32_t>((value >> 2) & (capacity - 1)), static_cast<uint32_t>(generation)};
}

std::optional<uint32_t> take_free_index() {
  Locked lock(free_lock);
  if (free_head != no_index) {
    const uint32_t index = free_head;
    free_head = slots[index].next_free;
    return index;
  }
  if (never_used < capacity) return never_used++;
  return std::nullopt;
}

// The last reference is gone: retire the object and let the slot serve a new one under
// the next generation, so every handle to the old object stays refused.
void recycle(uint32_t index, uint64_t state) {
  Slot &slot = slots[index];
  Object *object = slot.object.load(std::memory_order_relaxed);
  if (object->reclaimable()) object->retire();
  uint32_t next = generation_of(state) + 1;
  if (next == 0) next = 1;
  slot.state.store(uint64_t{next} << 32, std::memory_order_release);
  Locked lock(free_lock);
  slot.next_free = free_head;
  free_head = index;
}

// Applies change to an open slot of the handle's generation; gives the state before.
template <class Change>
std::optional<uint64_t> update_open(Decoded where, Change change) {
  std::atomic<uint64_t> &state = slots[where.index].state;
  uint64_t before = state.load(std::memory_order_acquire);
  do {
    if (generation_of(before) != where.generation || (before & open_bit) == 0) {
      return std::nullopt;
    }
  } while (!state.compare_exchange_weak(before, change(before), std::memory_order_acq_rel,
                                        std::memory_order_acquire));
  return before;
}

void release(uint32_t index) {
  const uint64_t before = slots[index].state.fetch_sub(1, std::memory_order_acq_rel);
  if ((before & ref_mask) == 1) recycle(index, before);
}

}  // namespace

Ref::Ref(Ref &&other) noexcept : object_(other.object_), slot_(other.slot_) {
  other.object_ = nullptr;
  other.slot_ = no_slot;
}

Ref::~Ref() {
  if (slot_ != no_slot) release(slot_);
}

HANDLE insert(Object *object) {
  const std::optional<uint32_t> index = take_free_index();
  if (!index) {
    object->retire();
    return nullptr;
  }
  Slot &slot = slots[*index];
  slot.object.store(object, std::memory_order_release);
  slot.reclaimable.store(object->reclaimable(), std::memory_order_release);
  uint32_t generation = generation_of(slot.state.load(std::memory_order_relaxed));
  if (generation == 0) generation = 1;
  slot.state.store((uint64_t{generation} << 32) | open_bit | 1, std::memory_order_release);
  return encode(*index, generation);
}

Ref acquire(HANDLE handle) {
  if (handle == pseudo_handle()) return Ref(current_control().self, Ref::no_slot);
  const std::optional<Decoded> where = decode(handle);
  if (!where) return {};
  Slot &slot = slots[where->index];
  Object *object = slot.object.load(std::memory_order_acquire);
  if (!slot.reclaimable.load(std::memory_order_acquire)) {
    // Valid if the slot still holds the handle's generation: the object read above cannot
    // be a later one, and this one's memory is never freed.
    const uint64_t state = slot.state.load(std::memory_order_acquire);
    if (generation_of(state) != where->generation || (state & open_bit) == 0) return {};
    return Ref(object, Ref::no_slot);
  }
  if (!update_open(*where, [](uint64_t state) { return state + 1; })) return {};
  return Ref(slot.object.load(std::memory_order_relaxed), where->index);
}

BOOL close(HANDLE handle) {
  if (handle == pseudo_handle()) return TRUE;
  const std::optional<Decoded> where = decode(handle);
  if (!where) return FALSE;
  const std::optional<uint64_t> before =
      update_open(*where, [](uint64_t state) { return (state & ~open_bit) - 1; });
  if (!before) return FALSE;
  if ((*before & ref_mask) == 1) recycle(where->index, *before);
  return TRUE;
}

}  // namespace posix_kernel
