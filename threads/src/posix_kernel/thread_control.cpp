#include "thread_control.h"

#include <pthread.h>
#include <semaphore.h>
#include <signal.h>

#include <atomic>
#include <cerrno>

#include "kernel_call.h"
#include "thread_object.h"

namespace posix_kernel {
namespace {

// Real-time signals queue, so no request is merged with another. Taken from the top of
// the range, away from the low ones that runtimes tend to claim.
int suspend_signal() { return SIGRTMAX - 2; }
int resume_signal() { return SIGRTMAX - 3; }
int terminate_signal() { return SIGRTMAX - 4; }

int signal_for(int request) { return request == suspend_request ? suspend_signal() : terminate_signal(); }

void stop(ThreadObject &thread) {
  sigset_t resume, previous;
  sigemptyset(&resume);
  sigaddset(&resume, resume_signal());
  // Blocked until sigsuspend, so a resume sent between the test and the sleep is kept.
  pthread_sigmask(SIG_BLOCK, &resume, &previous);
  acknowledge(thread);
  sigset_t sleeping = previous;
  sigdelset(&sleeping, resume_signal());
  while (thread.suspend_count.load(std::memory_order_acquire) != 0) sigsuspend(&sleeping);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

[[noreturn]] void end_thread() {
  current_control().exiting = 1;
  pthread_exit(nullptr);
}

void on_request(int signal) {
  ThreadControl &control = current_control();
  if (control.exiting || control.self == nullptr) return;
  const int request = signal == suspend_signal() ? suspend_request : terminate_request;
  if (std::atomic_ref<int>(control.depth).load(std::memory_order_relaxed) != 0) {
    std::atomic_ref<int>(control.pending).fetch_or(request, std::memory_order_relaxed);
    return;
  }
  const int saved_errno = errno;
  perform(request);
  errno = saved_errno;
}

void on_resume(int) {}

void install(int signal, void (*handler)(int), int also_blocked) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  if (also_blocked != 0) sigaddset(&action.sa_mask, also_blocked);
  sigaction(signal, &action, nullptr);
}

// glibc loads the unwinder at the first thread exit; a throwaway thread does that here,
// so that no termination has to load it inside a signal handler.
void load_unwinder() {
  pthread_t thread;
  if (pthread_create(
          &thread, nullptr, [](void *) -> void * { pthread_exit(nullptr); }, nullptr) == 0) {
    pthread_join(thread, nullptr);
  }
}

void install_all() {
  load_unwinder();
  install(suspend_signal(), on_request, resume_signal());
  install(terminate_signal(), on_request, 0);
  install(resume_signal(), on_resume, 0);
}

pthread_once_t installed = PTHREAD_ONCE_INIT;

}  // namespace

void install_control_signals() { pthread_once(&installed, install_all); }

void send(ThreadObject &thread, int request) { pthread_kill(thread.thread, signal_for(request)); }

void send_resume(ThreadObject &thread) { pthread_kill(thread.thread, resume_signal()); }

void perform(int requests) {
  if ((requests & terminate_request) != 0) end_thread();
  if ((requests & suspend_request) != 0) stop(*current_control().self);
}

void ignore_control_signals() {
  current_control().exiting = 1;
  sigset_t all;
  sigemptyset(&all);
  sigaddset(&all, suspend_signal());
  sigaddset(&all, terminate_signal());
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

void acknowledge(ThreadObject &thread) {
  for (int owed = thread.owed_acknowledgements.exchange(0); owed > 0; --owed) {
    sem_post(&thread.acknowledgements);
  }
}

}  // namespace posix_kernel
