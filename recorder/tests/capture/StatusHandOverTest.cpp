/*
 * Drives the status hand-over from a single thread with small scripts of posts, takes and resets,
 * and checks that a take yields the newest untaken text once and nothing after that. Each table
 * entry pairs a name with a list of steps, which the parameterized test passes to RunScript. The
 * hand-over is shared by all cases, so RunScript resets it before the first step.
 */
#include "StatusHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One step of a script: "+x" posts x, "=x" takes and expects x, "=" takes
// and expects nothing, "0" resets.
void RunScript(const std::vector<std::string>& steps) {
  ResetStatusText();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const std::string& step = steps[i];
    // Empty for "=" and "0", which is how a take that expects nothing is told from "=x". A step
    // needs at least its command character, since substr(1) throws on an empty string.
    const std::string text = step.substr(1);
    if (step == "0")
      ResetStatusText();
    else if (step[0] == '+')
      PostStatusText(text);
    else if (text.empty())
      EXPECT_EQ(TakeStatusText(), std::nullopt) << "step " << i;
    else
      EXPECT_EQ(TakeStatusText(), text) << "step " << i;
  }
}

struct Script {
  const char* name;
  std::vector<std::string> steps;
  friend void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }
};

class StatusHandOverScript : public ::testing::TestWithParam<Script> {};

}  // namespace

TEST_P(StatusHandOverScript, HoldsOnlyTheNewestText) { RunScript(GetParam().steps); }

INSTANTIATE_TEST_SUITE_P(Scripts, StatusHandOverScript,
                         ::testing::Values(Script{"NothingBeforeTheFirstPost", {"=", "="}},
                                           Script{"SeveralPostsThenOneTake", {"+a", "+b", "+c", "=c", "="}},
                                           Script{"TakeWithNothingNew", {"+a", "=a", "=", "="}},
                                           // Runs every buffer through every role several times.
                                           Script{"AlternatingPostsAndTakes",
                                                  {"+a", "=a", "+b", "+c", "=c", "+d", "=d", "+e", "+f", "+g",
                                                   "=g", "=", "+h", "=h", "+i", "=i", "+j", "=j"}},
                                           Script{"ResetDropsAnUntakenText", {"+a", "0", "=", "+b", "=b"}}),
                         [](const auto& info) { return std::string(info.param.name); });
