#include "kernel_call.h"

#include <atomic>
#include <cerrno>

#include "thread_control.h"
#include "thread_object.h"

namespace posix_kernel {
namespace {

// Initial-exec, so that signal handlers can reach it without any allocation.
thread_local ThreadControl control __attribute__((tls_model("initial-exec"))) = {};

int load(int &field) { return std::atomic_ref<int>(field).load(std::memory_order_relaxed); }

void store(int &field, int value) {
  std::atomic_ref<int>(field).store(value, std::memory_order_relaxed);
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void perform_pending() {
  if (load(control.pending) == 0) return;
  perform(std::atomic_ref<int>(control.pending).exchange(0, std::memory_order_relaxed));
}

}  // namespace

ThreadControl &current_control() { return control; }

uint64_t owner_key() {
  static std::atomic<uint64_t> issued{0};
  if (control.key == 0) control.key = issued.fetch_add(1, std::memory_order_relaxed) + 1;
  return control.key;
}

KernelCall::KernelCall() { store(control.depth, load(control.depth) + 1); }

KernelCall::~KernelCall() noexcept(false) {
  const int depth = load(control.depth) - 1;
  store(control.depth, depth);
  if (depth == 0) perform_pending();
}

Blocking::Blocking() : saved_depth_(load(control.depth)) {
  store(control.depth, 0);
  perform_pending();
  if (control.self != nullptr) control.self->blocked.store(true, std::memory_order_release);
}

Blocking::~Blocking() {
  if (control.self != nullptr) control.self->blocked.store(false, std::memory_order_release);
  store(control.depth, saved_depth_);
}

int lock_blocking(pthread_mutex_t &mutex) {
  const int result = pthread_mutex_trylock(&mutex);
  if (result != EBUSY) return result;
  Blocking blocking;
  return pthread_mutex_lock(&mutex);
}

}  // namespace posix_kernel
