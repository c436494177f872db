// Auto-reset events. A raise hands itself to the longest-waiting thread, if any, so that
// exactly one wait ends per raise; with no waiter it stays pending, once.
#include <pthread.h>
#include <semaphore.h>

#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"
#include "semaphores.h"

namespace posix_kernel {
namespace {

struct Waiter {
  Waiter() { sem_init(&wake, 0, 0); }
  Waiter(const Waiter &) = delete;
  Waiter &operator=(const Waiter &) = delete;
  ~Waiter() { sem_destroy(&wake); }

  Waiter *previous = nullptr;
  Waiter *next = nullptr;
  bool released = false;
  sem_t wake;
};

class EventObject final : public Object {
 public:
  static constexpr Kind kind_tag = Kind::event;

  explicit EventObject(bool raised) : Object(kind_tag), raised_(raised) {}

  void raise() {
    Locked locked(lock_);
    if (first_ == nullptr) {
      raised_ = true;
      return;
    }
    Waiter *waiter = first_;
    unlink(*waiter);
    waiter->released = true;
    sem_post(&waiter->wake);  // under the lock, so the waiter's cleanup finds it done
  }

  void clear() {
    Locked locked(lock_);
    raised_ = false;
  }

  DWORD wait() override {
    Waiter waiter;
    {
      Locked locked(lock_);
      if (raised_) {
        raised_ = false;
        return WAIT_OBJECT_0;
      }
      append(waiter);
    }
    Departure departure{*this, waiter};
    Blocking blocking;
    wait_for(waiter.wake);
    return WAIT_OBJECT_0;
  }

 private:
  // Takes a waiter that ends without its raise (a terminated thread) out of the queue.
  struct Departure {
    EventObject &event;
    Waiter &waiter;
    ~Departure() {
      Locked locked(event.lock_);
      if (!waiter.released) event.unlink(waiter);
    }
  };

  void append(Waiter &waiter) {
    waiter.previous = last_;
    (last_ != nullptr ? last_->next : first_) = &waiter;
    last_ = &waiter;
  }

  void unlink(Waiter &waiter) {
    (waiter.previous != nullptr ? waiter.previous->next : first_) = waiter.next;
    (waiter.next != nullptr ? waiter.next->previous : last_) = waiter.previous;
  }

  pthread_mutex_t lock_ = PTHREAD_MUTEX_INITIALIZER;
  bool raised_;
  Waiter *first_ = nullptr;
  Waiter *last_ = nullptr;
};

template <class Action>
BOOL with_event(HANDLE handle, Action action) {
  KernelCall call;
  const Ref ref = acquire(handle);
  EventObject *event = ref.as<EventObject>();
  if (event == nullptr) return FALSE;
  action(*event);
  return TRUE;
}

}  // namespace
}  // namespace posix_kernel

using namespace posix_kernel;

HANDLE CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCWSTR name) {
  KernelCall call;
  // Only what the library asks for: unnamed auto-reset events.
  if (manual_reset || name != nullptr) return nullptr;
  return insert(new EventObject(initial_state != FALSE));
}

BOOL SetEvent(HANDLE handle) {
  return with_event(handle, [](EventObject &event) { event.raise(); });
}

BOOL ResetEvent(HANDLE handle) {
  return with_event(handle, [](EventObject &event) { event.clear(); });
}
