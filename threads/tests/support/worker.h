// A thread made through the library that runs a callable.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "threads.h"

namespace support {

template <class Body>
class Worker {
 public:
  explicit Worker(Body body) : body_(std::move(body)) {
    __CreateThreadWithParams(&handle_, &id_, &Worker::entry, this);
  }
  Worker(const Worker &) = delete;
  Worker &operator=(const Worker &) = delete;
  ~Worker() {
    if (handle_ != nullptr) __WaitThreadDie(handle_);
  }

  HANDLE handle() const { return handle_; }
  DWORD id() const { return id_; }

  // Waits for the end and closes the handle; gives what __WaitThreadDie gave.
  DWORD finish() { return __WaitThreadDie(std::exchange(handle_, nullptr)); }

 private:
  static DWORD WINAPI entry(LPVOID self) {
    static_cast<Worker *>(self)->body_();
    return 0;
  }

  Body body_;
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

// Runs body(0) .. body(count - 1) on threads of their own; true when every one of them
// ended and had its handle closed.
template <class Body>
bool run_all(int count, Body body) {
  using Task = Worker<std::function<void()>>;
  std::vector<std::unique_ptr<Task>> workers;
  for (int i = 0; i < count; ++i) workers.push_back(std::make_unique<Task>([&body, i] { body(i); }));
  bool all_closed = true;
  for (auto &worker : workers) all_closed = worker->finish() != 0 && all_closed;
  return all_closed;
}

}  // namespace support
