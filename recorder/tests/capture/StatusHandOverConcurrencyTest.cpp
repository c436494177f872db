/*
 * Posts numbered texts from one thread while another polls for them, and checks that each text
 * taken is whole and newer than the one before.
 */
#include "StatusHandOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace {

constexpr int Posts = 20000;

// Long enough to span many cache lines, so a torn copy would show.
std::string TextFor(int n) {
  const std::string number = std::to_string(n);
  std::string text;
  while (text.size() < 120) text += number + ';';
  return text;
}

}  // namespace

TEST(StatusHandOverConcurrency, GuiThreadSeesOnlyWholeTextsInPostingOrder) {
  ResetStatusText();
  std::thread audio([] {
    for (int n = 1; n <= Posts; ++n) PostStatusText(TextFor(n));
  });

  int last = 0;
  // Numbers may be skipped when posts outrun the takes, but the loop ends only once the last text
  // has arrived.
  while (last != Posts) {
    const std::optional<std::string> text = TakeStatusText();
    if (!text) continue;
    const int n = std::stoi(*text);
    ASSERT_GT(n, last) << "a text came twice or out of order";
    ASSERT_EQ(*text, TextFor(n));
    last = n;
  }
  audio.join();
  EXPECT_EQ(TakeStatusText(), std::nullopt);
}
