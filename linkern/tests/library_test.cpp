// The library as the host meets it: exactly the listed names, each routine's two names one
// symbol, and no load without the host's modules and every call it needs from them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export_list.hpp"

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> defined_dynamic_symbols(const std::string& library) {
  std::map<std::string, std::string> address_of;
  FILE* pipe = popen(("nm -D --defined-only " + library).c_str(), "r");
  if (pipe == nullptr) return address_of;
  char row[512];
  while (std::fgets(row, sizeof row, pipe) != nullptr) {
    std::istringstream fields(row);
    std::string address, kind, name;
    if (fields >> address >> kind >> name) address_of[name] = address;
  }
  pclose(pipe);
  return address_of;
}

TEST(Exports, ExactlyTheListedNamesAndEachPairIsOneSymbol) {
  const auto symbols = defined_dynamic_symbols(LINKERN_LIBRARY);
  std::set<std::string> exported;
  for (const auto& [name, address] : symbols) exported.insert(name);
  const auto listed = linkern_test::listed_exports(EXPORT_LIST);
  EXPECT_EQ(exported, listed);
  for (const std::string& name : listed) {
    if (name.back() == '_') continue;
    ASSERT_TRUE(symbols.contains(name) && symbols.contains(name + "_")) << name;
    EXPECT_EQ(symbols.at(name), symbols.at(name + "_")) << name;
  }
}

struct LoadCase {
  const char* label;
  std::vector<const char*> host_modules;  // copied beside the library
  int exit_code;
  const char* message;
};

void PrintTo(const LoadCase& load, std::ostream* out) { *out << load.label; }

class Loading : public testing::TestWithParam<LoadCase> {};

// Copies of the library and the chosen stand-ins in a directory of their own: the library
// finds its host modules beside itself, so a missing one is really missing.
TEST_P(Loading, NeedsBothHostModulesWithAllTheirCalls) {
  const LoadCase& load = GetParam();
  char pattern[] = "/tmp/linkern-load-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path directory = pattern;
  fs::copy_file(LINKERN_LIBRARY, directory / "liblinkern.so");
  for (const char* module : load.host_modules) fs::copy_file(module, directory / fs::path(module).filename());

  const std::string library = (directory / "liblinkern.so").string();
  EXPECT_EXIT(
      {
        if (dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) {
          std::fprintf(stderr, "%s\n", dlerror());
          std::_Exit(1);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(load.exit_code), load.message);
  fs::remove_all(directory);
}

INSTANTIATE_TEST_SUITE_P(HostModules, Loading,
                         testing::Values(LoadCase{"Both", {TEXTSINK_LIBRARY, MATHBASE_LIBRARY}, 0, ""},
                                         LoadCase{"NoTextsink", {MATHBASE_LIBRARY}, 1, "libtextsink\\.so"},
                                         LoadCase{"NoMathbase", {TEXTSINK_LIBRARY}, 1, "libmathbase\\.so"},
                                         LoadCase{"TextsinkWithoutError",
                                                  {TEXTSINK_WITHOUT_ERROR_LIBRARY, MATHBASE_LIBRARY},
                                                  1,
                                                  "error_"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
