/*
 * Checks quality levels, the single values that can be changed on top of them, and the change
 * notification. Each test builds its own QualitySettings, so nothing is shared. Selecting a level
 * copies its values in, and later setters change those values without changing the selected index.
 */
#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"

namespace swarm {
namespace {

TEST(QualitySettings, SelectingALevelLoadsItsValuesAndNotifiesOnce) {
  QualitySettings q;
  EXPECT_EQ(q.names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  // A new object starts on its last level, index 2 of three.
  EXPECT_EQ(q.GetQualityLevel(), 2);
  int changes = 0;
  q.OnChanged += [&] { ++changes; };

  q.SetQualityLevel(0, true);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(q.GetQualityLevel(), 0);
  EXPECT_EQ(q.values(), q.levels()[0].values);
  EXPECT_EQ(q.shadows(), ShadowQuality::Disable);
  EXPECT_EQ(q.vSyncCount(), 0);

  q.SetQualityLevel(0, true);  // nothing changes
  EXPECT_EQ(changes, 1);
  q.SetQualityLevel(99);  // clamped to the last level
  EXPECT_EQ(q.GetQualityLevel(), 2);
  q.SetQualityLevel(-3);
  EXPECT_EQ(q.GetQualityLevel(), 0);
}

TEST(QualitySettings, AntiAliasingOnlyChangesWithExpensiveChanges) {
  QualitySettings q;  // High: 2x MSAA
  // Without expensive changes the cheap values follow the new level at once, while anti-aliasing
  // stays at the 2 of High.
  q.SetQualityLevel(0, false);
  EXPECT_EQ(q.antiAliasing(), 2);
  EXPECT_EQ(q.shadows(), ShadowQuality::Disable);
  // The index is already 0, yet passing true still applies the anti-aliasing held back before.
  q.SetQualityLevel(0, true);
  EXPECT_EQ(q.antiAliasing(), 0);
}

TEST(QualitySettings, TheLowestDeviceSettingsCanBeSetOneByOne) {
  // What the start-up does for the weakest devices after selecting level 0.
  QualitySettings q;
  q.SetQualityLevel(0, true);
  int changes = 0;
  q.OnChanged += [&] { ++changes; };
  q.pixelLightCount(1);
  q.masterTextureLimit(1);
  q.antiAliasing(0);
  q.softParticles(false);
  q.realtimeReflectionProbes(false);
  q.billboardsFaceCameraPosition(false);
  q.shadows(ShadowQuality::Disable);
  q.vSyncCount(0);
  EXPECT_EQ(changes, 1);  // only the light count differed from level 0
  EXPECT_EQ(q.pixelLightCount(), 1);
  EXPECT_EQ(q.GetQualityLevel(), 0);

  // Values out of range are adjusted, not refused: 5 becomes the permitted 4, and 9 is capped at
  // 3.
  q.antiAliasing(5);
  EXPECT_EQ(q.antiAliasing(), 4);
  q.masterTextureLimit(9);
  EXPECT_EQ(q.masterTextureLimit(), 3);
  q.lodBias(-1.0f);
  EXPECT_FLOAT_EQ(q.lodBias(), 0.01f);
  q.shadowDistance(-5.0f);
  EXPECT_FLOAT_EQ(q.shadowDistance(), 0.0f);
}

TEST(QualitySettings, ProjectLevelsReplaceTheBuiltInOnes) {
  QualityLevel fast{"Fast", {}};
  fast.values.vSyncCount = 0;
  QualityLevel fancy{"Fancy", {}};
  fancy.values.antiAliasing = 8;
  // The last level is selected here too, so the 8 comes from Fancy.
  QualitySettings q({fast, fancy});
  EXPECT_EQ(q.names(), (std::vector<std::string>{"Fast", "Fancy"}));
  EXPECT_EQ(q.antiAliasing(), 8);
  // An empty list falls back to the three built-in levels.
  EXPECT_EQ(QualitySettings(std::vector<QualityLevel>{}).names().size(), 3u);
}

}  // namespace
}  // namespace swarm
