// The host's view of each placeholder module: what its file exports and imports,
// and what each export answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "elf_dynamic.hpp"
#include "host_call.hpp"
#include "stub_modules.hpp"
#include "textsink_records.hpp"

namespace {

std::vector<ExpectedExport> exports_of(const std::string& library) {
  std::vector<ExpectedExport> out;
  std::ranges::copy_if(expected_exports(), std::back_inserter(out),
                       [&](const ExpectedExport& e) { return library == e.library; });
  return out;
}

bool allowed_import(const std::string& name, bool gateway) {
  if (name == "libc.so.6" || (gateway && name == "libtextsink.so")) return true;
  // Sanitizer builds link every library against the sanitizer runtimes.
  return STUBS_SANITIZED && (name.starts_with("libasan.so") || name.starts_with("libubsan.so") ||
                             name.starts_with("libtsan.so"));
}

class LibraryFile : public ::testing::TestWithParam<const char*> {};

TEST_P(LibraryFile, ExportsExactlyItsTable) {
  std::set<std::string> expected;
  for (const auto& e : exports_of(GetParam())) expected.insert(e.symbol);
  EXPECT_EQ(read_elf_dynamic(module_path(GetParam())).exports, expected);
}

TEST_P(LibraryFile, ImportsOnlyWhatItsGatewayNeedsAndBindsThemAtLoad) {
  const bool gateway = has_gateway(GetParam());
  const ElfDynamic file = read_elf_dynamic(module_path(GetParam()));
  for (const auto& name : file.needed) EXPECT_TRUE(allowed_import(name, gateway)) << name;
  if (gateway) {
    EXPECT_TRUE(file.needed.contains("libtextsink.so"));
    EXPECT_TRUE(file.binds_now);
  }
}

// A result slot between guard bytes that hold a marker no export may touch.
class GuardedSlot {
 public:
  explicit GuardedSlot(std::size_t width) : width_(width) { bytes_.fill(kMarker); }

  std::uintptr_t address() { return reinterpret_cast<std::uintptr_t>(bytes_.data() + kGuard); }
  void hold(const void* pointer) { std::memcpy(bytes_.data() + kGuard, &pointer, sizeof pointer); }

  void expect_only_slot_zeroed() const {
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      const bool in_slot = i >= kGuard && i < kGuard + width_;
      EXPECT_EQ(bytes_[i], in_slot ? 0 : kMarker) << "byte " << i - kGuard << " from the slot";
    }
  }

 private:
  static constexpr unsigned char kMarker = 0xA5;
  static constexpr std::size_t kGuard = 16;
  std::size_t width_;
  alignas(16) std::array<unsigned char, 2 * kGuard + 8> bytes_;
};

// Calls the export once with `args` (its slot argument replaced by a guarded slot)
// and checks its answer.
void expect_answer(const ExpectedExport& e, void* entry, HostArgs args) {
  switch (e.answer) {
    case Answer::One:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 1u);
      break;
    case Answer::Zero:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      EXPECT_EQ(host_call<void*>(entry, args), nullptr);
      break;
    case Answer::NoValue:
      host_call<void>(entry, args);
      break;
    case Answer::MemberOne:
      EXPECT_EQ(host_call<std::int32_t>(entry, args), 1);
      break;
    case Answer::Gateway:
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      EXPECT_EQ(host_call<void*>(entry, args), nullptr);
      EXPECT_EQ(textsink_take_reports().size(), 2u);
      break;
    case Answer::ZeroThroughFirst: {
      GuardedSlot slot(4);
      args[0] = slot.address();
      EXPECT_EQ(host_call<std::uint64_t>(entry, args), 0u);
      slot.expect_only_slot_zeroed();
      break;
    }
    case Answer::NullThroughFourth: {
      // The slot held a live pointer: it is overwritten, and what it pointed to stays ours.
      const auto held = std::make_unique<int>(7);
      GuardedSlot slot(8);
      slot.hold(held.get());
      args[3] = slot.address();
      host_call<void>(entry, args);
      slot.expect_only_slot_zeroed();
      EXPECT_EQ(*held, 7);
      break;
    }
  }
}

void expect_answers(const std::vector<ExpectedExport>& exports, const LoadedModule& module) {
  for (const auto& e : exports) {
    SCOPED_TRACE(e.symbol);
    void* entry = module.entry(e.symbol);
    ASSERT_NE(entry, nullptr);
    expect_answer(e, entry, HostArgs{});
  }
}

// Pairs such as Unload before Load, or a query after the call that would change it,
// give the usual answers on a freshly loaded module.
TEST_P(LibraryFile, AnswersDoNotDependOnCallOrder) {
  const LoadedModule module(GetParam());
  auto exports = exports_of(GetParam());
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
  for (const auto& stray : stray_argument_sets()) {
    SCOPED_TRACE(stray.what);
    expect_answer(e, entry, stray.args);
  }
}

INSTANTIATE_TEST_SUITE_P(Stubs, ExportAnswer, ::testing::ValuesIn(expected_exports()), [](const auto& info) {
  std::string name = info.param.symbol;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

}  // namespace
