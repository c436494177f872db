/*
 * Finds the loader's in-memory record of a module through ntdll, then either reads its flags or
 * swaps its entry pointer. The swapped-in function notes thread notices and passes each call on to
 * the saved entry. That entry and the counts are file-wide, because the loader's call has no room
 * for an object pointer.
 */
#include "loader_notices.h"

#include <stdexcept>

namespace {

// The head of the loader's per-module record, as far as these checks read it.
struct CountedString {
  USHORT length, capacity;
  PWSTR text;
};
// Members are reached by offset, so even the unread ones must keep their order and size.
struct LoaderRecord {
  LIST_ENTRY links[3];
  void* base;
  void* entry;
  ULONG image_size;
  CountedString full_name, base_name;
  ULONG flags;
};
constexpr ULONG kNoThreadCalls = 0x00040000;

using DllEntry = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);
using FindRecord = LONG(NTAPI*)(void*, LoaderRecord**);

DllEntry original_entry = nullptr;
EntryCalls counted;

BOOL WINAPI CountingEntry(HINSTANCE module, DWORD reason, LPVOID reserved) {
  if (reason == DLL_THREAD_ATTACH) counted.attached.push_back(GetCurrentThreadId());
  if (reason == DLL_THREAD_DETACH) counted.detached.push_back(GetCurrentThreadId());
  BOOL answer = original_entry(module, reason, reserved);
  counted.all_answered_true = counted.all_answered_true && answer == TRUE;
  return answer;
}

LoaderRecord& RecordOf(HMODULE module) {
  // Through the generic function type, which any function pointer may be cast from.
  auto find = reinterpret_cast<FindRecord>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "LdrFindEntryForAddress")));
  LoaderRecord* record = nullptr;
  // The base comparison also catches a record whose layout differs from the one above.
  if (find == nullptr || find(module, &record) != 0 || record->base != module) {
    throw std::runtime_error("no loader record for the module");
  }
  return *record;
}

}  // namespace

bool ThreadNoticesOff(HMODULE module) { return (RecordOf(module).flags & kNoThreadCalls) != 0; }

EntryCounter::EntryCounter(HMODULE module) : entry_slot_(&RecordOf(module).entry) {
  original_entry = reinterpret_cast<DllEntry>(*entry_slot_);
  // Cleared before the swap, since notices may arrive right after it.
  counted = {};
  *entry_slot_ = reinterpret_cast<void*>(&CountingEntry);
}

EntryCounter::~EntryCounter() { *entry_slot_ = reinterpret_cast<void*>(original_entry); }

const EntryCalls& EntryCounter::calls() const { return counted; }
