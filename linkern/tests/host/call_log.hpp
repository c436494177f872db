// A thread-safe list of received calls, for the stand-ins.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace host_standin {

template <class Call>
class CallLog {
 public:
  void add(Call call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
  }
  std::vector<Call> take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Call> calls_;
};

}  // namespace host_standin
