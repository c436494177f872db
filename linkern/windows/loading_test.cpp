// linkern.dll binds its host modules at load: without either of them, or without a call it
// imports from them, LoadLibrary fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path program_directory() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(std::wstring(path, length)).parent_path();
}

// A fresh directory for one case, gone with the case.
struct Scratch {
  explicit Scratch(const std::string& label)
      : path(fs::temp_directory_path() /
             ("linkern-load-" + std::to_string(GetCurrentProcessId()) + "-" + label)) {
    fs::remove_all(path);  // left by an earlier run under the same process id
    fs::create_directories(path);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  const fs::path path;
};

// Each load in a process of its own: a failed load may leave the modules it found loaded,
// and a loaded module would stand in for a missing one in the next case.
DWORD load_in_probe(const fs::path& library) {
  std::wstring command =
      L"\"" + (program_directory() / LOAD_PROBE).wstring() + L"\" \"" + library.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    ADD_FAILURE() << "cannot start the probe: " << GetLastError();
    return ~DWORD{0};
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = ~DWORD{0};
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exit_code;
}

// Relative to the program's directory, where the build puts the library and the stand-ins.
const char* const textsink = "textsink.dll";
const char* const mathbase = "mathbase.dll";
const char* const textsink_without_error = "without_error/textsink.dll";

struct LoadCase {
  const char* label;
  std::vector<const char*> host_modules;  // copied beside the library
  DWORD error;                            // of the failed load; 0: it loads
};

void PrintTo(const LoadCase& load, std::ostream* out) { *out << load.label; }

bool under_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

class Loading : public testing::TestWithParam<LoadCase> {};

TEST_P(Loading, NeedsBothHostModulesWithAllTheirCalls) {
  const LoadCase& load = GetParam();
  if (load.error == ERROR_PROC_NOT_FOUND && under_wine()) {
    GTEST_SKIP() << "Wine binds a missing import to a stub and loads the library";
  }
  const Scratch directory(load.label);
  const fs::path from = program_directory();
  for (const char* file : {"linkern.dll", "libopenblas.dll"})
    fs::copy_file(from / file, directory.path / file);
  for (const char* module : load.host_modules) {
    fs::copy_file(from / module, directory.path / fs::path(module).filename());
  }
  EXPECT_EQ(load_in_probe(directory.path / "linkern.dll"), load.error);
}

INSTANTIATE_TEST_SUITE_P(HostModules, Loading,
                         testing::Values(LoadCase{"Both", {textsink, mathbase}, 0},
                                         LoadCase{"NoTextsink", {mathbase}, ERROR_MOD_NOT_FOUND},
                                         LoadCase{"NoMathbase", {textsink}, ERROR_MOD_NOT_FOUND},
                                         LoadCase{"TextsinkWithoutError",
                                                  {textsink_without_error, mathbase},
                                                  ERROR_PROC_NOT_FOUND}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
