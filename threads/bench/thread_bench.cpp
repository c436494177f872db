// Starting a thread and waiting for its end: the library against std::thread, and
// against a pthread with the library's 128 MiB stack to show what the stack size costs.
#include <benchmark/benchmark.h>
#include <pthread.h>

#include <thread>

#include "threads.h"

namespace {

DWORD WINAPI library_routine(LPVOID) { return 0; }

void *pthread_routine(void *) { return nullptr; }

void threads_create_wait_die(benchmark::State &state) {
  for (auto _ : state) {
    HANDLE thread = nullptr;
    __CreateThreadWithParams(&thread, nullptr, library_routine, nullptr);
    __WaitThreadDie(thread);
  }
}

void std_thread_create_join(benchmark::State &state) {
  for (auto _ : state) std::thread([] {}).join();
}

void pthread_128mib_stack_create_join(benchmark::State &state) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 0x8000000);
  for (auto _ : state) {
    pthread_t thread;
    pthread_create(&thread, &attributes, pthread_routine, nullptr);
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attributes);
}

BENCHMARK(threads_create_wait_die)->UseRealTime();
BENCHMARK(std_thread_create_join)->UseRealTime();
BENCHMARK(pthread_128mib_stack_create_join)->UseRealTime();

}  // namespace
