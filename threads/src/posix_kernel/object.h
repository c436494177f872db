// A kernel object that handles name: something a thread can wait on.
#pragma once

#include "threads_posix_types.h"

namespace posix_kernel {

class Object {
 public:
  enum class Kind { mutex, event, thread };

  explicit Object(Kind kind) : kind_(kind) {}
  Object(const Object &) = delete;
  Object &operator=(const Object &) = delete;
  virtual ~Object() = default;

  Kind kind() const { return kind_; }

  // Blocks until the object is signalled for the caller; gives the wait result.
  virtual DWORD wait() = 0;

  // Whether the object goes away once its handle is closed and no call uses it. Looking up
  // any other object takes no reference, which keeps the hot calls cheap, so its memory is
  // kept for good once it has had a handle.
  virtual bool reclaimable() const { return false; }

  // Runs once the last handle and the last user are gone.
  virtual void retire() { delete this; }

 private:
  Kind kind_;
};

}  // namespace posix_kernel
