/*
 * Gives kernel objects slots in a fixed table and takes the slots back once the last reference is
 * gone. insert picks an index, fills the slot and opens it through its state word, while close
 * clears the open flag and drops the handle's reference. Whichever of close and release brings the
 * count to zero calls recycle, which returns the index to the free list. State words change by
 * atomics alone; free_lock guards the list.
 */
#include "handle_table.h"

#include <pthread.h>

#include <atomic>
#include <optional>

#include "kernel_call.h"
#include "mutexes.h"
#include "thread_object.h"

namespace posix_kernel {

handle_slots::Slot handle_slots::slots[handle_slots::capacity];

namespace {

using namespace handle_slots;

pthread_mutex_t free_lock = PTHREAD_MUTEX_INITIALIZER;
uint32_t free_head = no_index;
// Indexes from here up have never been handed out; recycled ones are taken first.
uint32_t never_used = 0;

// Inverse of decode.
HANDLE encode(uint32_t index, uint32_t generation) {
  // Index 5 in generation 1 gives (65536 + 5) * 4 = 262164.
  const uint64_t value = ((uint64_t{generation} << index_bits) | index) << 2;
  return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(value));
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
  // Generation 0 is what decode refuses, so the count wraps from 0xFFFFFFFF to 1.
  if (next == 0) next = 1;
  // Must come before the index joins the free list, or it could overwrite the state of an insert
  // that has already reused the slot.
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
    // A failed exchange reloads before, so a close that slips in is noticed here on the next
    // round.
    if (!is_open(before, where.generation)) return std::nullopt;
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

// Holds no count, and its object is null on a thread that CreateThread did not make.
Ref acquire_self() { return Ref(current_control().self, Ref::no_slot); }

Ref acquire_counted(uint32_t index, uint32_t generation) {
  if (!update_open(Decoded{index, generation}, [](uint64_t state) { return state + 1; })) return {};
  return Ref(slots[index].object.load(std::memory_order_relaxed), index);
}

BOOL close(HANDLE handle) {
  if (handle == pseudo_handle()) return TRUE;
  const std::optional<Decoded> where = decode(handle);
  if (!where) return FALSE;
  // Clearing the flag and dropping the count in one step lets only one of two racing closes
  // succeed. With two calls still inside, the count goes from 3 to 2 and the later release
  // recycles the slot.
  const std::optional<uint64_t> before =
      update_open(*where, [](uint64_t state) { return (state & ~open_bit) - 1; });
  if (!before) return FALSE;
  if ((*before & ref_mask) == 1) recycle(where->index, *before);
  return TRUE;
}

}  // namespace posix_kernel
