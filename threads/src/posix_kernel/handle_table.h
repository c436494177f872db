// Handle values for kernel objects. A handle carries a slot index and a generation, so
// that a closed or made-up handle is refused instead of reaching freed memory.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "object.h"

namespace posix_kernel {

// Keeps an object alive while a call uses it, even if its handle is closed meanwhile.
class Ref {
 public:
  Ref() = default;
  Ref(Ref &&other) noexcept;
  Ref(const Ref &) = delete;
  Ref &operator=(const Ref &) = delete;
  Ref &operator=(Ref &&) = delete;
  ~Ref();

  Object *get() const { return object_; }

  // The object, when it is of kind T; null for a refused handle or another kind.
  template <class T>
  T *as() const {
    return object_ != nullptr && object_->kind() == T::kind_tag ? static_cast<T *>(object_) : nullptr;
  }

 private:
  static constexpr uint32_t no_slot = UINT32_MAX;
  Ref(Object *object, uint32_t slot) : object_(object), slot_(slot) {}
  friend Ref acquire(HANDLE handle);
  friend Ref acquire_counted(uint32_t index, uint32_t generation);
  friend Ref acquire_self();

  Object *object_ = nullptr;
  uint32_t slot_ = no_slot;
};

// The value that means "the calling thread" wherever a thread handle is taken.
inline HANDLE pseudo_handle() { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2)); }

// The table's layout is here so that looking up a handle inlines into the hot calls.
namespace handle_slots {

constexpr uint32_t index_bits = 16;
constexpr uint32_t capacity = 1u << index_bits;
constexpr uint32_t no_index = UINT32_MAX;

// A slot's state word: generation (high 32 bits), open flag, reference count. The open
// handle itself counts as one reference.
constexpr uint64_t open_bit = uint64_t{1} << 31;
constexpr uint64_t ref_mask = open_bit - 1;

inline uint32_t generation_of(uint64_t state) { return static_cast<uint32_t>(state >> 32); }

inline bool is_open(uint64_t state, uint32_t generation) {
  return generation_of(state) == generation && (state & open_bit) != 0;
}

struct Slot {
  std::atomic<uint64_t> state{0};
  // Read before state is checked, so written before state publishes them.
  std::atomic<Object *> object{nullptr};
  std::atomic<bool> reclaimable{false};
  uint32_t next_free = no_index;
};

extern Slot slots[capacity];

struct Decoded {
  uint32_t index;
  uint32_t generation;
};

// Handles are multiples of four and never null, like the kernel's.
inline std::optional<Decoded> decode(HANDLE handle) {
  const uint64_t value = reinterpret_cast<uintptr_t>(handle);
  if ((value & 3) != 0) return std::nullopt;
  const uint64_t generation = value >> (index_bits + 2);
  if (generation == 0 || generation > UINT32_MAX) return std::nullopt;
  return Decoded{static_cast<uint32_t>((value >> 2) & (capacity - 1)), static_cast<uint32_t>(generation)};
}

}  // namespace handle_slots

// Gives the object a handle; null (and the object retired) when the table is full.
HANDLE insert(Object *object);
BOOL close(HANDLE handle);

// Takes a reference on an object that goes away once unused; null if the handle is stale.
Ref acquire_counted(uint32_t index, uint32_t generation);
// The calling thread's own object, which outlives every call it makes.
Ref acquire_self();

inline Ref acquire(HANDLE handle) {
  using namespace handle_slots;
  if (handle == pseudo_handle()) return acquire_self();
  const std::optional<Decoded> where = decode(handle);
  if (!where) return {};
  Slot &slot = slots[where->index];
  Object *object = slot.object.load(std::memory_order_acquire);
  if (slot.reclaimable.load(std::memory_order_acquire))
    return acquire_counted(where->index, where->generation);
  // Valid if the slot still holds the handle's generation: the object read above cannot
  // be a later one, and this one's memory is never freed.
  if (!is_open(slot.state.load(std::memory_order_acquire), where->generation)) return {};
  return Ref(object, Ref::no_slot);
}

}  // namespace posix_kernel
