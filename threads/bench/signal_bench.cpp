// A round trip between two threads: __Signal/__Wait against std::condition_variable.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "threads.h"

namespace {

// turn: 1 when the partner is to answer, 0 when the benchmark thread is.
struct LibraryPingPong {
  // Guards turn and stop, and is the lock that both waits use.
  CRITICAL_SECTION lock;
  HANDLE ping = nullptr, pong = nullptr;
  int turn = 0;
  bool stop = false;
};

// The partner holds the lock except while it waits, so it changes turn only when the benchmark
// thread is itself waiting or outside its locked section.
DWORD WINAPI answer(LPVOID argument) {
  auto &game = *static_cast<LibraryPingPong *>(argument);
  __LockSignal(&game.lock);
  for (;;) {
    while (game.turn != 1 && !game.stop) __Wait(&game.ping, &game.lock);
    // Tested before the reply, so a stop ends the loop without another pong.
    if (game.stop) break;
    game.turn = 0;
    __Signal(&game.pong);
  }
  __UnLockSignal(&game.lock);
  return 0;
}

void threads_signal_ping_pong(benchmark::State &state) {
  LibraryPingPong game;
  __InitSignalLock(&game.lock);
  __InitSignal(&game.ping);
  __InitSignal(&game.pong);
  HANDLE partner = nullptr;
  __CreateThreadWithParams(&partner, nullptr, answer, &game);
  for (auto _ : state) {
    __LockSignal(&game.lock);
    // The turn decides, not the signal: if the partner is not waiting yet, it finds turn at 1,
    // skips its wait and answers at once. A round takes turn from 0 to 1 here and back to 0 there.
    game.turn = 1;
    __Signal(&game.ping);
    while (game.turn != 0) __Wait(&game.pong, &game.lock);
    __UnLockSignal(&game.lock);
  }
  __LockSignal(&game.lock);
  // Set under the lock, so the partner cannot miss it between testing the flag and going to sleep.
  game.stop = true;
  __Signal(&game.ping);
  __UnLockSignal(&game.lock);
  // The partner uses game through a pointer, so it must have ended before this stack object goes
  // away.
  __WaitThreadDie(partner);
}

void std_condition_variable_ping_pong(benchmark::State &state) {
  std::mutex lock;
  std::condition_variable ping, pong;
  int turn = 0;
  bool stop = false;
  std::thread partner([&] {
    std::unique_lock held(lock);
    for (;;) {
      // The predicate is tested before sleeping and after each wakeup, as the while loop does in
      // the library version.
      ping.wait(held, [&] { return turn == 1 || stop; });
      if (stop) break;
      turn = 0;
      pong.notify_one();
    }
  });
  for (auto _ : state) {
    std::unique_lock held(lock);
    turn = 1;
    ping.notify_one();
    pong.wait(held, [&] { return turn == 0; });
  }
  {
    // The inner scope releases the lock before join; otherwise the partner could not wake to see
    // stop, and join would never return.
    std::lock_guard held(lock);
    stop = true;
    ping.notify_one();
  }
  partner.join();
}

// Each side sleeps for part of a round, and only wall-clock time includes that.
BENCHMARK(threads_signal_ping_pong)->UseRealTime();
BENCHMARK(std_condition_variable_ping_pong)->UseRealTime();

}  // namespace
