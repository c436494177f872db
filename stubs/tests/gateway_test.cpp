// The "module not installed" gateways, under the catalogues that the host can make current.
#include <gtest/gtest.h>
#include <libintl.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <tuple>

#include "host_call.hpp"
#include "stub_modules.hpp"
#include "textsink_records.hpp"

namespace {

// In the third state the catalogue's key lacks the final line feed, so the lookup misses and
// gettext hands back the message it was given.
enum class Catalogue { None, Translated, KeyWithoutLineFeed };

std::string untranslated(const std::string& name) { return "Korvum '" + name + "' module not installed.\n"; }

std::string translated(const std::string& name) {
  return "Le module Korvum '" + name + "' n'est pas installé.\n";
}

// A gateway of a module that stays loaded while the test calls it.
class LoadedGateway {
 public:
  // Members are initialized in declaration order, so module_ must stay declared before entry_,
  // which is looked up in it. A missing symbol throws because GoogleTest's ASSERT macros cannot be
  // used in a constructor.
  explicit LoadedGateway(const Gateway& gateway)
      : module_(gateway.library), entry_(module_.entry(gateway.symbol)) {
    if (entry_ == nullptr) throw std::runtime_error(std::string("no ") + gateway.symbol);
  }

  // Reads all 64 bits of the result, so leftovers in the upper half would show as a value other
  // than 0.
  std::uint64_t operator()(const HostArgs& args = {}) const { return host_call<std::uint64_t>(entry_, args); }

 private:
  LoadedModule module_;
  void* entry_;
};

class GatewayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reports and Korerror's answer outlast a single test, so both are put back to a known state.
    textsink_take_reports();
    textsink_set_result(0);
  }

  // Locale and message domain belong to the whole process and would otherwise carry over into the
  // next test.
  void TearDown() override { make_current(Catalogue::None); }

  // What the host does to choose the catalogue for its messages.
  static void make_current(Catalogue catalogue) {
    if (catalogue == Catalogue::None) {
      std::setlocale(LC_ALL, "C");
      // "messages" is gettext's default domain.
      textdomain("messages");
      return;
    }
    // A locale of our own build, and no language list of the caller's overriding it.
    setenv("LOCPATH", TEST_LOCALE_DIR, 1);
    unsetenv("LANGUAGE");
    ASSERT_NE(std::setlocale(LC_ALL, TEST_LOCALE), nullptr);
    const char* domain =
        catalogue == Catalogue::Translated ? "stubs_translated" : "stubs_key_without_line_feed";
    // Tells gettext where this domain's catalogues lie; the next call makes it the domain for
    // lookups that name none.
    bindtextdomain(domain, TEST_CATALOGUE_DIR);
    textdomain(domain);
  }
};

struct CatalogueCase {
  const char* what;
  Catalogue catalogue;
  // Builds the text that Korerror should receive from the module name, which stays the same in
  // both languages.
  std::string (*expected)(const std::string& name);
};

std::ostream& operator<<(std::ostream& out, const CatalogueCase& c) { return out << c.what; }

constexpr CatalogueCase kCatalogueCases[] = {
    {"NoCatalogue", Catalogue::None, untranslated},
    {"Translating", Catalogue::Translated, translated},
    {"KeyWithoutLineFeed", Catalogue::KeyWithoutLineFeed, untranslated},
};

class GatewayReport : public GatewayTest,
                      public ::testing::WithParamInterface<std::tuple<CatalogueCase, Gateway>> {};

TEST_P(GatewayReport, EveryCallReportsError999WithTheUntranslatedName) {
  const auto& [c, gateway] = GetParam();
  make_current(c.catalogue);
  // A null argument only queries the domain. The string keeps a copy, since the returned pointer
  // need not outlive a later change of domain. The module is loaded after this, so the check at
  // the end covers loading as well as calling.
  const std::string host_domain = textdomain(nullptr);
  const LoadedGateway call(gateway);
  for (const auto& stray : stray_argument_sets()) {
    SCOPED_TRACE(stray.what);
    EXPECT_EQ(call(stray.args), 0u);
    // The second call shows that a repeat reports again. Taking the reports below also empties the
    // record, so each argument set has to produce exactly two.
    EXPECT_EQ(call(stray.args), 0u);
    const TextsinkReport report{999, c.expected(gateway.module_name)};
    EXPECT_EQ(textsink_take_reports(), (std::vector{report, report}));
  }
  // The host's choice of domain stands.
  EXPECT_EQ(textdomain(nullptr), host_domain);
}

INSTANTIATE_TEST_SUITE_P(Stubs, GatewayReport,
                         ::testing::Combine(::testing::ValuesIn(kCatalogueCases),
                                            ::testing::ValuesIn(gateways())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).what) + "_" +
                                  std::get<1>(info.param).symbol;
                         });

// Takes only the gateway as its parameter, because these tests choose the catalogue themselves or
// need none.
class GatewayCall : public GatewayTest, public ::testing::WithParamInterface<Gateway> {};

TEST_P(GatewayCall, TranslatesAnewOnEveryCall) {
  const Gateway& gateway = GetParam();
  const std::string name = gateway.module_name;
  const LoadedGateway call(gateway);
  // A gateway that kept its first text would fail at the second step, and one that kept the
  // translation would fail at the third.
  for (const Catalogue catalogue : {Catalogue::None, Catalogue::Translated, Catalogue::None}) {
    make_current(catalogue);
    call();
  }
  EXPECT_EQ(textsink_take_reports(),
            (std::vector<TextsinkReport>{
                {999, untranslated(name)}, {999, translated(name)}, {999, untranslated(name)}}));
}

TEST_P(GatewayCall, ReturnsZeroWhateverKorerrorAnswers) {
  const LoadedGateway call(GetParam());
  // None of these answers is 0, so a gateway that passed Korerror's result on would fail for each
  // of them.
  for (const int answer : {-1, 1, 999, INT_MIN, INT_MAX}) {
    textsink_set_result(answer);
    EXPECT_EQ(call(), 0u) << "Korerror answered " << answer;
    EXPECT_EQ(textsink_take_reports().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Stubs, GatewayCall, ::testing::ValuesIn(gateways()),
                         [](const auto& info) { return std::string(info.param.symbol); });

}  // namespace
