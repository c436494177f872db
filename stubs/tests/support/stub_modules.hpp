#pragma once

#include <ostream>
#include <span>
#include <string>

// What the host expects of each placeholder export.
enum class Answer {
  One,                // 1 in all 64 bits of the result
  Zero,               // 0 in all 64 bits: also a null pointer
  NoValue,            // returns nothing
  MemberOne,          // a class member: the 32-bit integer 1
  Gateway,            // reports "not installed", then 0
  ZeroThroughFirst,   // writes a 32-bit 0 through its first argument, returns 0
  NullThroughFourth,  // writes a null pointer through its fourth argument
};

struct ExpectedExport {
  const char* library;
  const char* symbol;  // as in the dynamic symbol table
  Answer answer;
};

struct Gateway {
  const char* library;
  const char* symbol;
  const char* module_name;
};

// Test output names an export by its library and symbol.
inline std::ostream& operator<<(std::ostream& out, const ExpectedExport& e) {
  return out << e.library << ':' << e.symbol;
}
inline std::ostream& operator<<(std::ostream& out, const Gateway& g) {
  return out << g.library << ':' << g.symbol;
}

std::span<const char* const> stub_libraries();
std::span<const ExpectedExport> expected_exports();
std::span<const Gateway> gateways();
bool has_gateway(const std::string& library);

std::string module_path(const std::string& library);

// A placeholder module loaded as the host loads it; unloaded again at scope end.
class LoadedModule {
 public:
  explicit LoadedModule(const std::string& library);
  ~LoadedModule();
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;

  // Null when the module does not export the name.
  void* entry(const char* symbol) const;

 private:
  void* handle_;
};
