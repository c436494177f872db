// Counts the loader's calls of a loaded DLL's entry, without changing the DLL: the loader
// calls the entry recorded for the module, so a counting entry put there in its place sees
// every notice and the DLL's answer to it.
#pragma once
#include <windows.h>

#include <vector>

// Other threads of the process (Wine's own among them) may come and go meanwhile, so the
// notices are kept by the thread that they report.
struct EntryCalls {
  std::vector<DWORD> attached, detached;  // thread identifiers
  bool all_answered_true = true;
};

// True when the loader has the module's thread notices switched off.
bool ThreadNoticesOff(HMODULE module);

// Routes the module's entry through a counter until Release(); one module at a time.
class EntryCounter {
 public:
  explicit EntryCounter(HMODULE module);
  ~EntryCounter();
  EntryCounter(const EntryCounter&) = delete;
  EntryCounter& operator=(const EntryCounter&) = delete;
  const EntryCalls& calls() const;

 private:
  void** entry_slot_;
};
