// The host's view of each placeholder module: what its file exports and imports,
// and what each export answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "elf_dynamic.hpp"
#include "expected_answer.hpp"
#include "stub_modules.hpp"

namespace {

// Picks one library's rows from the table of all exports and keeps their order, which
// AnswersDoNotDependOnCallOrder then reverses.
std::vector<ExpectedExport> exports_of(const std::string& library) {
  std::vector<ExpectedExport> out;
  std::ranges::copy_if(expected_exports(), std::back_inserter(out),
                       [&](const ExpectedExport& e) { return library == e.library; });
  return out;
}

// Only a library with a gateway may need the text sink. Sanitizer runtimes pass only in a
// sanitized build, so one that slips into a plain build fails the test.
bool allowed_import(const std::string& name, bool gateway) {
  if (name == "libc.so.6" || (gateway && name == "libtextsink.so")) return true;
  // Sanitizer builds link every library against the sanitizer runtimes.
  return STUBS_SANITIZED && (name.starts_with("libasan.so") || name.starts_with("libubsan.so") ||
                             name.starts_with("libtsan.so"));
}

class LibraryFile : public ::testing::TestWithParam<const char*> {};

// Comparing whole sets catches both a missing symbol and an extra one that the table does not
// list.
TEST_P(LibraryFile, ExportsExactlyItsTable) {
  std::set<std::string> expected;
  for (const auto& e : exports_of(GetParam())) expected.insert(e.symbol);
  EXPECT_EQ(read_elf_dynamic(module_path(GetParam())).exports, expected);
}

TEST_P(LibraryFile, ImportsOnlyWhatItsGatewayNeedsAndBindsThemAtLoad) {
  const bool gateway = has_gateway(GetParam());
  const ElfDynamic file = read_elf_dynamic(module_path(GetParam()));
  for (const auto& name : file.needed) EXPECT_TRUE(allowed_import(name, gateway)) << name;
  // A gateway calls Korerror from the text sink. Binding at load makes an unresolved symbol fail
  // when the module is loaded instead of at the first call.
  if (gateway) {
    EXPECT_TRUE(file.needed.contains("libtextsink.so"));
    EXPECT_TRUE(file.binds_now);
  }
}

void expect_answers(const std::vector<ExpectedExport>& exports, const LoadedModule& module) {
  for (const auto& e : exports) {
    SCOPED_TRACE(e.symbol);
    void* entry = module.entry(e.symbol);
    // Leaves only this function: the remaining exports of this pass are skipped, but the caller
    // goes on with its next pass.
    ASSERT_NE(entry, nullptr);
    expect_answer(e.answer, entry, HostArgs{});
  }
}

// Pairs such as Unload before Load, or a query after the call that would change it,
// give the usual answers on a freshly loaded module.
TEST_P(LibraryFile, AnswersDoNotDependOnCallOrder) {
  const LoadedModule module(GetParam());
  auto exports = exports_of(GetParam());
  // All three passes share one loaded module. The reversed order comes first, while the module is
  // fresh; the table order then runs twice, so state left behind by an earlier pass or by a
  // repeated call would change an answer.
  std::ranges::reverse(exports);
  expect_answers(exports, module);
  std::ranges::reverse(exports);
  expect_answers(exports, module);
  expect_answers(exports, module);
}

INSTANTIATE_TEST_SUITE_P(Stubs, LibraryFile, ::testing::ValuesIn(stub_libraries()),
                         [](const auto& info) { return std::string(info.param); });

class ExportAnswer : public ::testing::TestWithParam<ExpectedExport> {};

TEST_P(ExportAnswer, IsFixedWhateverTheArguments) {
  const ExpectedExport& e = GetParam();
  const LoadedModule module(e.library);
  void* entry = module.entry(e.symbol);
  ASSERT_NE(entry, nullptr);
  // The module stays loaded across the argument sets, and the expected answer is the same for each
  // of them.
  for (const auto& stray : stray_argument_sets()) {
    SCOPED_TRACE(stray.what);
    expect_answer(e.answer, entry, stray.args);
  }
}

INSTANTIATE_TEST_SUITE_P(Stubs, ExportAnswer, ::testing::ValuesIn(expected_exports()), [](const auto& info) {
  // GoogleTest accepts only letters, digits and underscores in these names, so other characters
  // become underscores; gw_fftw stays as it is.
  std::string name = info.param.symbol;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
