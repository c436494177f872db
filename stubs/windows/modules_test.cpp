// The placeholder modules as the host sees them on Windows: loaded with LoadLibraryW,
// every export found by name and by ordinal, and every answer through GetProcAddress.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "expected_answer.hpp"
#include "host_call.hpp"
#include "libintl_standin.h"
#include "stub_modules.hpp"
#include "textsink_records.hpp"

namespace {

// One library and one answer with all the exports that share them, so a single load serves the
// whole group.
struct Answers {
  const char* library;
  Answer answer;
  std::vector<const char*> exports;  // PE names
};

// The two class members are listed under their decorated C++ names, which differ from the mangled
// ones in the ELF table. Gateways are absent because they have tests of their own that also check
// the reported text.
const std::vector<Answers> kAnswers = {
    {"spectral_stub", Answer::MemberOne, {"?Load@FFTWModule@@SAHXZ", "?Unload@FFTWModule@@SAHXZ"}},
    {"spectral_stub", Answer::Zero, {"withfftw"}},
    {"spectral_stub", Answer::ZeroThroughFirst, {"withfftw_"}},
    {"vmbridge_stub", Answer::One, {"ExecuteInitialHooks", "canCloseMainKorvumObject"}},
    {"vmbridge_stub",
     Answer::Zero,
     {"InitializeJVM", "TerminateJVM", "addToClasspath", "addToLibrarypath", "getKorvumJNIEnv",
      "getKorvumJavaVM", "getKorvumObject", "loadBackGroundClassPath", "loadOnUseClassPath"}},
    {"vmbridge_stub", Answer::NoValue, {"forceCloseMainKorvumObject"}},
    {"browser_stub", Answer::NoValue, {"FileBrowserChDir", "UpdateBrowseVar"}},
    {"window_stub", Answer::One, {"InitializeGUI", "TerminateGUI", "isVisibleMainWindow"}},
    {"window_stub",
     Answer::NoValue,
     {"deiconifyMainWindow", "iconifyMainWindow", "maximizeMainWindow", "normalMainWindow",
      "setVisibleMainWindow"}},
    {"figure_stub",
     Answer::Zero,
     {"cloneAxesModel", "createDataObject", "createFigure", "createGraphicObject", "createNewFigureWithAxes",
      "createSubWin", "getFigureFromIndex", "getValidDefaultFigureId", "korHasFigures", "korIsExistingFigure",
      "setGraphicObjectProperty", "setGraphicObjectPropertyAndNoWarn"}},
    {"figure_stub",
     Answer::NoValue,
     {"deleteDataObject", "deleteGraphicObject", "releaseGraphicObjectProperty",
      "setGraphicObjectRelationship"}},
    {"figure_stub", Answer::NullThroughFourth, {"getGraphicObjectProperty"}},
};

// The third field is the name expected between the quotes of the report.
const Gateway kGateways[] = {{"spectral_stub", "gw_fftw", "fftw"},
                             {"window_stub", "gw_gui", "GUI"},
                             {"figure_stub", "gw_graphic_objects", "graphic_objects"}};

// The gateway test calls once per set and expects exactly two reports, so adding a set here means
// adding a report there.
const HostArgs kStrayArgs[] = {
    {}, {0xdeadbeefdeadbeef, ~std::uintptr_t{0}, 1, 0x8000000000000000, 42, 3, 7, 0xfff}};

class Module {
 public:
  // The name is widened one char at a time, which is right for plain ASCII names such as these. A
  // failed load does not throw: it leaves a null handle that the tests check through handle().
  explicit Module(const std::string& library)
      : handle_(LoadLibraryW(std::wstring(library.begin(), library.end()).append(L".dll").c_str())) {}
  ~Module() {
    if (handle_ != nullptr) FreeLibrary(handle_);
  }
  // A copy would free the same handle a second time.
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  HMODULE handle() const { return handle_; }
  // The name may also be an ordinal packed into a pointer by MAKEINTRESOURCEA, so it must not be
  // read as a string here.
  void* entry(const char* name) const { return reinterpret_cast<void*>(GetProcAddress(handle_, name)); }

 private:
  HMODULE handle_;
};

// The PE names of the module's export list in byte order, which gives their ordinals.
std::vector<std::string> ListedExports(const std::string& library) {
  // A list that cannot be opened gives no names, and the caller's check for an empty list then
  // fails the test.
  std::ifstream list(std::string(STUBS_SOURCE_DIR) + "/" + library + "/" + library + ".exports");
  std::vector<std::string> names;
  for (std::string line; std::getline(list, line);) {
    // Without a '#', find returns npos and substr keeps the whole line.
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string name, last;
    while (fields >> name) last = name;
    // The last word before any '#' counts: "a b # c" yields "b". Blank lines and lines with only a
    // comment yield nothing.
    if (!last.empty()) names.push_back(last);
  }
  // Byte order puts capitals before small letters, so "TerminateGUI" comes before
  // "deiconifyMainWindow".
  std::sort(names.begin(), names.end());
  return names;
}

class EveryModule : public testing::TestWithParam<const char*> {};

TEST_P(EveryModule, FindsEachExportByNameAndByItsOrdinal) {
  Module module(GetParam());
  ASSERT_NE(module.handle(), nullptr) << "load failed, error " << GetLastError();
  std::vector<std::string> names = ListedExports(GetParam());
  ASSERT_FALSE(names.empty());
  for (size_t i = 0; i < names.size(); ++i) {
    void* by_name = module.entry(names[i].c_str());
    // Ordinals start at 1 and the index at 0, so names[0] is looked up as ordinal 1.
    void* by_ordinal = module.entry(MAKEINTRESOURCEA(i + 1));
    // Without this check, two failed lookups would both be null and pass the comparison below.
    EXPECT_NE(by_name, nullptr) << names[i];
    EXPECT_EQ(by_name, by_ordinal) << names[i] << " is not ordinal " << i + 1;
  }
  // The ordinal just past the list must be free, which catches an additional export that the list
  // does not name.
  EXPECT_EQ(module.entry(MAKEINTRESOURCEA(names.size() + 1)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modules, EveryModule,
                         testing::Values("spectral_stub", "vmbridge_stub", "browser_stub", "window_stub",
                                         "figure_stub"));

TEST(Exports, AnswerTheFixedResultWhateverTheArguments) {
  for (const Answers& group : kAnswers) {
    Module module(group.library);
    ASSERT_NE(module.handle(), nullptr) << group.library;
    for (const char* name : group.exports) {
      void* entry = module.entry(name);
      ASSERT_NE(entry, nullptr) << group.library << ':' << name;
      for (const HostArgs& stray : kStrayArgs) {
        // The checks inside expect_answer do not know which export they are testing, so the trace
        // adds its name to any failure.
        SCOPED_TRACE(std::string(group.library) + ':' + name);
        expect_answer(group.answer, entry, stray);
      }
    }
  }
}

class Gateways : public testing::TestWithParam<Gateway> {
 protected:
  // The store outlives each test, so reports and a result left by an earlier one are cleared
  // before the calls are counted.
  void SetUp() override {
    textsink_take_reports();
    textsink_set_result(0);
  }
  // This runs even when a fatal assertion has ended the test early, so no test can skip it.
  void TearDown() override { standin_translate(nullptr, nullptr); }
};

// The translation is registered for this exact text, with the %s still in it, because the lookup
// comes before the name is filled in.
constexpr const char* kMessage = "Korvum '%s' module not installed.\n";

TEST_P(Gateways, ReportTheModuleAsNotInstalledThroughKorerror) {
  Module module(GetParam().library);
  void* gateway = module.entry(GetParam().symbol);
  ASSERT_NE(gateway, nullptr);
  const std::string name = GetParam().module_name;
  // Were the gateway to pass this value on, its result would be nonzero and fail the check below.
  textsink_set_result(-1);  // ignored by the gateway
  for (const HostArgs& stray : kStrayArgs) EXPECT_EQ(host_call<std::uint64_t>(gateway, stray), 0u);
  const TextsinkReport report{999, "Korvum '" + name + "' module not installed.\n"};
  // Comparing the whole vector checks the number, the text and the count together: one report for
  // each of the two argument sets.
  EXPECT_EQ(textsink_take_reports(), (std::vector<TextsinkReport>{report, report}));
}

TEST_P(Gateways, ReportTheTranslationOfTheMessageWithTheNameUntranslated) {
  Module module(GetParam().library);
  void* gateway = module.entry(GetParam().symbol);
  ASSERT_NE(gateway, nullptr);
  // The two escapes are the UTF-8 bytes of one accented letter. The full stop after them is no hex
  // digit, so it ends the second escape.
  standin_translate(kMessage, "Le module Korvum '%s' n'est pas install\xc3\xa9.\n");
  EXPECT_EQ(host_call<std::uint64_t>(gateway, {}), 0u);
  const std::string name = GetParam().module_name;
  EXPECT_EQ(
      textsink_take_reports(),
      (std::vector<TextsinkReport>{{999, "Le module Korvum '" + name + "' n'est pas install\xc3\xa9.\n"}}));
}

INSTANTIATE_TEST_SUITE_P(Modules, Gateways, testing::ValuesIn(kGateways));

}  // namespace
