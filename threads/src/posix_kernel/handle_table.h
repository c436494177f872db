// Handle values for kernel objects. A handle carries a slot index and a generation, so
// that a closed or made-up handle is refused instead of reaching freed memory.
#pragma once

#include <cstdint>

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

  Object *object_ = nullptr;
  uint32_t slot_ = no_slot;
};

// The value that means "the calling thread" wherever a thread handle is taken.
inline HANDLE pseudo_handle() { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2)); }

// Gives the object a handle; null (and the object retired) when the table is full.
HANDLE insert(Object *object);
Ref acquire(HANDLE handle);
BOOL close(HANDLE handle);

}  // namespace posix_kernel
