/*
 * Keeps the reports and the preset result in process-wide state. A mutex guards the list, while
 * the result is a lone atomic and needs no lock.
 */
#include "textsink_records.hpp"

#include <atomic>
#include <mutex>
#include <utility>

namespace {
std::mutex records_lock;
std::vector<TextsinkReport> records;
std::atomic<int> result{0};
}  // namespace

void textsink_record(TextsinkReport report) {
  std::scoped_lock hold(records_lock);
  records.push_back(std::move(report));
}

std::vector<TextsinkReport> textsink_take_reports() {
  std::scoped_lock hold(records_lock);
  // Reading and emptying happen under one lock, so a report added meanwhile is neither lost nor
  // taken twice.
  return std::exchange(records, {});
}

void textsink_set_result(int value) { result = value; }

int textsink_result() { return result; }
