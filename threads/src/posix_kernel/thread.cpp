// Threads: creation, the handle's life, termination and identity.
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "handle_table.h"
#include "kernel.h"
#include "kernel_call.h"
#include "mutexes.h"
#include "semaphores.h"
#include "thread_control.h"
#include "thread_object.h"

namespace posix_kernel {

ThreadObject::ThreadObject() : Object(kind_tag) {
  // Not recursive: a thread that waits for its own end waits for ever, as with the kernel.
  init_mutex(life, PTHREAD_MUTEX_NORMAL, PTHREAD_MUTEX_ROBUST);
  sem_init(&acknowledgements, 0, 0);
}

ThreadObject::~ThreadObject() {
  sem_destroy(&acknowledgements);
  pthread_mutex_destroy(&control_lock);
  pthread_mutex_destroy(&life);
}

DWORD ThreadObject::wait() {
  const int result = lock_blocking(life);
  if (result == EOWNERDEAD)
    pthread_mutex_consistent(&life);
  else if (result != 0)
    return WAIT_FAILED;
  pthread_mutex_unlock(&life);
  return WAIT_OBJECT_0;
}

void ThreadObject::retire() {
  if (started) {
    if (pthread_equal(thread, pthread_self()))
      pthread_detach(thread);
    else
      pthread_join(thread, nullptr);
  }
  delete this;
}

namespace {

struct StartBlock {
  LPTHREAD_START_ROUTINE start;
  LPVOID parameter;
  Ref self;
  ThreadObject *thread;
  sem_t running;
};

// Runs on the thread's way out, whether its routine returned or it was terminated.
struct Ending {
  ThreadObject &thread;
  ~Ending() {
    ignore_control_signals();
    {
      Locked locked(thread.control_lock);
      thread.ended = true;
      acknowledge(thread);
    }
    pthread_mutex_unlock(&thread.life);
  }
};

void *run(void *argument) {
  auto &block = *static_cast<StartBlock *>(argument);
  const Ref self = std::move(block.self);  // declared first: released after Ending
  ThreadObject &thread = *block.thread;
  const LPTHREAD_START_ROUTINE start = block.start;
  const LPVOID parameter = block.parameter;
  pthread_mutex_lock(&thread.life);
  thread.id = GetCurrentThreadId();
  current_control().self = &thread;
  Ending ending{thread};     // in place before anyone has the handle to terminate it
  sem_post(&block.running);  // the block is gone after this
  start(parameter);
  // A termination from here on would unwind out of Ending's destructor.
  ignore_control_signals();
  return nullptr;
}

pthread_attr_t attributes_for(SIZE_T stack_size) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  const auto minimum = static_cast<SIZE_T>(PTHREAD_STACK_MIN);
  if (stack_size != 0) pthread_attr_setstacksize(&attributes, std::max(stack_size, minimum));
  return attributes;
}

}  // namespace
}  // namespace posix_kernel

using namespace posix_kernel;

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stack_size, LPTHREAD_START_ROUTINE start, LPVOID parameter,
                    DWORD flags, LPDWORD id) {
  KernelCall call;
  if (flags != 0) return nullptr;  // only threads that run at once are offered
  install_control_signals();
  auto *thread = new ThreadObject;
  const HANDLE handle = insert(thread);
  if (handle == nullptr) return nullptr;
  StartBlock block{start, parameter, acquire(handle), thread, {}};
  sem_init(&block.running, 0, 0);
  pthread_attr_t attributes = attributes_for(stack_size);
  thread->started = pthread_create(&thread->thread, &attributes, run, &block) == 0;
  pthread_attr_destroy(&attributes);
  if (thread->started) wait_for(block.running);
  sem_destroy(&block.running);
  if (!thread->started) {
    close(handle);
    return nullptr;
  }
  if (id != nullptr) *id = thread->id;
  return handle;
}

BOOL TerminateThread(HANDLE handle, DWORD) {
  KernelCall call;
  const Ref ref = acquire(handle);
  ThreadObject *thread = ref.as<ThreadObject>();
  if (thread == nullptr) return FALSE;
  Locked locked(thread->control_lock);
  if (!thread->ended) send(*thread, terminate_request);
  return TRUE;
}

HANDLE GetCurrentThread() { return pseudo_handle(); }

DWORD GetCurrentThreadId() {
  thread_local const DWORD id = static_cast<DWORD>(gettid());
  return id;
}
