// __Lock/__UnLock against a recursive pthread mutex, alone and under contention.
#include <benchmark/benchmark.h>
#include <pthread.h>

#include "threads.h"

namespace {

// Both mutexes are global because the threads of one run must contend for the same object.
HANDLE shared_mutex = nullptr;
pthread_mutex_t shared_pthread_mutex;

// The library runs this before the threads of a run start, so none of them can meet a mutex that
// is not yet set up.
void setup_mutexes(const benchmark::State &) {
  __InitLock(&shared_mutex);
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&shared_pthread_mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

void threads_lock_unlock(benchmark::State &state) {
  for (auto _ : state) {
    // Nothing happens between the two calls, so the time measured is that of the lock pair itself.
    __Lock(&shared_mutex);
    __UnLock(&shared_mutex);
  }
}

void pthread_lock_unlock(benchmark::State &state) {
  for (auto _ : state) {
    pthread_mutex_lock(&shared_pthread_mutex);
    pthread_mutex_unlock(&shared_pthread_mutex);
  }
}

// Uncontended, then 2, 4 and 8 threads on the one mutex.
void contention_rows(benchmark::internal::Benchmark *bench) {
  // Wall-clock time counts the periods a thread spends blocked on the mutex, which its CPU time
  // would leave out.
  bench->Setup(setup_mutexes)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime();
}

BENCHMARK(threads_lock_unlock)->Apply(contention_rows);
BENCHMARK(pthread_lock_unlock)->Apply(contention_rows);

}  // namespace
