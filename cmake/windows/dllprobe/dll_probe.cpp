// Loads one DLL the way the host does and checks what the loader and the resource API see:
//   dll_probe <dll> --notices on|off [--manifest] [--version-of <module>]
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "loader_notices.h"

namespace {

// ParseArguments fills this before any test runs; the tests read it through a global because a
// TEST body takes no parameters.
struct Expected {
  std::wstring dll;
  bool notices_on = true;
  bool manifest = false;
  std::wstring version_of;  // empty: the DLL carries no version block
};
Expected expected;

// Loads on construction, so expected.dll must already be set. A failed load leaves module null,
// which the destructor skips and the test has to check.
struct Loaded {
  HMODULE module = LoadLibraryW(expected.dll.c_str());
  ~Loaded() {
    if (module != nullptr) FreeLibrary(module);
  }
};

DWORD WINAPI Idle(LPVOID) { return 0; }

// The wait matters: a thread delivers its own detach notice before its handle becomes signalled,
// so on return both notices for this id have been made.
DWORD RunOneThread() {
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, Idle, nullptr, 0, &id);
  EXPECT_NE(thread, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  return id;
}

bool Holds(const std::vector<DWORD>& ids, DWORD id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(DllEntry, ThreadNoticesAsTheLibraryAsks) {
  Loaded dll;
  ASSERT_NE(dll.module, nullptr) << "load failed, error " << GetLastError();
  EXPECT_EQ(ThreadNoticesOff(dll.module), !expected.notices_on);
  // Declared after dll, so it is destroyed first: the real entry is back in the loader's record
  // before FreeLibrary sends the process detach and drops that record.
  EntryCounter counter(dll.module);
  DWORD thread = RunOneThread();
  const EntryCalls& calls = counter.calls();
  if (expected.notices_on) {
    EXPECT_TRUE(Holds(calls.attached, thread));
    EXPECT_TRUE(Holds(calls.detached, thread));
  } else {
    // With notices off no thread at all may be reported, so the check is for empty lists and not
    // just for the absence of this thread.
    EXPECT_TRUE(calls.attached.empty());
    EXPECT_TRUE(calls.detached.empty());
  }
  EXPECT_TRUE(counter.calls().all_answered_true);
}

// Empty means that the file has no version block or that reading it failed; both reach the caller
// the same way.
std::vector<char> VersionBlock() {
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeW(expected.dll.c_str(), &ignored);
  std::vector<char> block(size);
  if (size != 0 && !GetFileVersionInfoW(expected.dll.c_str(), 0, size, block.data())) block.clear();
  return block;
}

// The returned pointer points into block, so block must outlive it. A path that is not found gives
// a null pointer and length 0.
std::pair<const void*, UINT> Query(std::vector<char>& block, const std::wstring& path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length)) return {nullptr, 0};
  return {value, length};
}

TEST(VersionInfo, AsTheModuleDescribesItself) {
  std::vector<char> block = VersionBlock();
  if (expected.version_of.empty()) {
    EXPECT_TRUE(block.empty());
    return;
  }
  ASSERT_FALSE(block.empty()) << "error " << GetLastError();
  auto [fixed_at, fixed_size] = Query(block, L"\\");
  // A failed query has length 0, so this also stops the test before memcpy would read from null.
  ASSERT_EQ(fixed_size, sizeof(VS_FIXEDFILEINFO));
  VS_FIXEDFILEINFO fixed;
  std::memcpy(&fixed, fixed_at, sizeof fixed);
  // Each version half packs two 16-bit numbers, the higher one first: 2026 << 16 is 2026.0 and 1
  // << 16 is 1.0, together 2026.0.1.0, as in the FileVersion string below.
  const std::vector<std::pair<DWORD, DWORD>> fields = {{fixed.dwFileVersionMS, 2026u << 16},
                                                       {fixed.dwFileVersionLS, 1u << 16},
                                                       {fixed.dwProductVersionMS, 0},
                                                       {fixed.dwProductVersionLS, 0},
                                                       {fixed.dwFileFlagsMask, 0x17},
                                                       {fixed.dwFileFlags, 0},
                                                       {fixed.dwFileOS, 4},
                                                       {fixed.dwFileType, 0},
                                                       {fixed.dwFileSubtype, 0},
                                                       {fixed.dwFileDateMS, 0},
                                                       {fixed.dwFileDateLS, 0}};
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;

  auto [translation, translation_size] = Query(block, L"\\VarFileInfo\\Translation");
  // Four bytes are exactly one language and code page pair, so a second translation would fail
  // here.
  ASSERT_EQ(translation_size, 4u);
  WORD language_and_page[2];
  std::memcpy(language_and_page, translation, sizeof language_and_page);
  EXPECT_EQ(language_and_page[0], 0x040C);
  // 1200 is 0x04B0; with the language 0x040C it forms the 040c04b0 in the string paths below.
  EXPECT_EQ(language_and_page[1], 1200);

  const std::wstring& m = expected.version_of;
  const std::vector<std::pair<std::wstring, std::wstring>> strings = {
      {L"FileDescription", m + L" module"}, {L"FileVersion", L"2026, 0, 1, 0"},
      {L"InternalName", m + L" module"},    {L"OriginalFilename", m + L".dll"},
      {L"ProductName", L" " + m},           {L"ProductVersion", L"2026, 0, 1, 0"}};
  for (const auto& [key, value] : strings) {
    auto [text, length] = Query(block, L"\\StringFileInfo\\040c04b0\\" + key);
    ASSERT_NE(text, nullptr) << "no string " << std::string(key.begin(), key.end());
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(text)), value);
  }
}

TEST(Resources, ManifestAndVersionUnderTheirLanguages) {
  HMODULE module = LoadLibraryExW(expected.dll.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  // The language here differs from that of the version block, so each resource is looked up under
  // its own.
  HRSRC manifest =
      FindResourceExW(module, RT_MANIFEST, MAKEINTRESOURCEW(2), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  EXPECT_EQ(manifest != nullptr, expected.manifest);
  if (manifest != nullptr) {
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    // Resource data carries no terminating null, so its length has to come from SizeofResource.
    std::string xml(text, SizeofResource(module, manifest));
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u) << xml;
    EXPECT_NE(xml.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"),
              std::string::npos)
        << xml;
  }
  HRSRC version =
      FindResourceExW(module, RT_VERSION, MAKEINTRESOURCEW(1), MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH));
  EXPECT_EQ(version != nullptr, !expected.version_of.empty());
  FreeLibrary(module);
}

// Flags may come in any order after the DLL. An unknown flag, or a value flag standing last,
// returns false and main prints the usage.
bool ParseArguments(int argc, wchar_t** argv) {
  if (argc < 2) return false;
  expected.dll = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::wstring flag = argv[i];
    bool has_value = i + 1 < argc;
    if (flag == L"--manifest") {
      expected.manifest = true;
    } else if (flag == L"--notices" && has_value) {
      expected.notices_on = std::wstring(argv[++i]) == L"on";
    } else if (flag == L"--version-of" && has_value) {
      expected.version_of = argv[++i];
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  int argc = 0;
  // Takes the wide command line, so that paths outside the narrow code page survive.
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  // Must precede ParseArguments: it removes GoogleTest's own flags, which would otherwise be
  // rejected as unknown.
  testing::InitGoogleTest(&argc, argv);
  if (!ParseArguments(argc, argv)) {
    std::fputs("usage: dll_probe <dll> --notices on|off [--manifest] [--version-of <module>]\n", stderr);
    return 2;
  }
  return RUN_ALL_TESTS();
}
