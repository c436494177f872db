// Suspend counts. The thread runs only while its count is 0; a suspension returns once
// the thread has really stopped, unless it is the caller's own or the thread is blocked.
#include <pthread.h>

#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"
#include "semaphores.h"
#include "thread_control.h"
#include "thread_object.h"

using namespace posix_kernel;

namespace {

constexpr DWORD maximum_suspend_count = 127;
constexpr DWORD failed = 0xFFFFFFFF;

// Runs change on the thread that the handle names; fails for any other handle.
template <class Change>
DWORD on_thread(HANDLE handle, Change change) {
  KernelCall call;
  const Ref ref = acquire(handle);
  ThreadObject *thread = ref.as<ThreadObject>();
  return thread != nullptr ? change(thread) : failed;
}

DWORD suspend(ThreadObject *thread) {
  DWORD before;
  bool confirm;
  {
    Locked locked(thread->control_lock);
    before = thread->suspend_count.load(std::memory_order_relaxed);
    if (thread->ended || before == maximum_suspend_count) return failed;
    thread->suspend_count.store(before + 1, std::memory_order_release);
    confirm =
        before == 0 && thread != current_control().self && !thread->blocked.load(std::memory_order_acquire);
    if (confirm) thread->owed_acknowledgements.fetch_add(1);
  }
  // Sent outside the lock: a thread stopping itself must not keep it.
  if (before == 0) send(*thread, suspend_request);
  if (confirm) wait_for(thread->acknowledgements);
  return before;
}

DWORD resume(ThreadObject *thread) {
  DWORD before;
  {
    Locked locked(thread->control_lock);
    before = thread->suspend_count.load(std::memory_order_relaxed);
    if (before != 0) thread->suspend_count.store(before - 1, std::memory_order_release);
  }
  if (before == 1) send_resume(*thread);
  return before;
}

}  // namespace

DWORD SuspendThread(HANDLE handle) { return on_thread(handle, suspend); }

DWORD ResumeThread(HANDLE handle) { return on_thread(handle, resume); }
