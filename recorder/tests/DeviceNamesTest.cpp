/*
 * Checks the filter that picks device names by their marker, and the arithmetic that places a
 * window's corner.
 */
#include "DeviceNames.h"
#include "Placement.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Names = std::vector<std::string>;

TEST(DeviceNames, KeepsNamesWithTheExactMarkerInOrder) {
  // The marker may stand anywhere in a name but must match in case; duplicates survive and the
  // order stays.
  const std::pair<Names, Names> cases[] = {
      {{"uKR links", "Lautsprecher", "Mikro uKR 2"}, {"uKR links", "Mikro uKR 2"}},
      {{"ukr", "UKR", "Ukr", "uKr"}, {}},
      {{"xuKRx", "ukr", "uKR"}, {"xuKRx", "uKR"}},
      {{"uKR", "uKR", "andere"}, {"uKR", "uKR"}},
      {{}, {}},
  };
  for (const auto& [names, kept] : cases) EXPECT_EQ(NamesWithUkr(names), kept);
}

TEST(Placement, CornerIsTheIntegerPartOfFortyFivePercent) {
  // 45 percent of 1366 is 614.7 and of 768 is 345.6; both are cut, not rounded.
  EXPECT_EQ(PlacementCorner(1366, 768).x, 614);
  EXPECT_EQ(PlacementCorner(1366, 768).y, 345);
  EXPECT_EQ(PlacementCorner(1920, 1080).x, 864);
  EXPECT_EQ(PlacementCorner(1920, 1080).y, 486);
  for (int size = 0; size <= 10000; ++size)
    ASSERT_EQ(PlacementCorner(size, size).x, static_cast<int>(std::floor(0.45 * size))) << size;
}

}  // namespace
