/*
 * Checks how DevicePerformanceUtil sorts devices into Low, Mid and High and how a quality choice
 * is applied to a QualitySettings object. The device cases feed made-up profiles through
 * FakeDeviceInfo, so the result does not depend on the machine running the tests. The quality
 * tests each use their own QualitySettings and lower it to choice 0 first where a later change has
 * to be noticeable.
 */
#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"
#include "game/frame/DevicePerformanceUtil.h"
#include "tests/support/FakeDeviceInfo.h"

namespace swarm {
namespace {

using test::DeviceProfile;
using test::FakeDeviceInfo;

struct DeviceCase {
  const char* name;
  DeviceProfile profile;
  DevicePerformanceLevel expected;
};

class DeviceClass : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DeviceClass, FollowsTheRulesInOrder) {
  const DeviceCase c = GetParam();
  EXPECT_EQ(DevicePerformanceUtil::GetDevicePerformanceLevel(FakeDeviceInfo(c.profile)),
            c.expected);
}

constexpr int kArm = 0x13B5;
constexpr int kIntel = 0x8086;

// The profile holds cores, memory, vendor and graphics memory. Bounds are inclusive: 8000 and 6000
// still give High, 4000 and 2000 still give Mid. One value short is enough to drop a class, so
// memory of 7999 turns a High device into Mid and 3999 makes it Low. The vendor and core rules
// outrank size: the Intel and four-core cases are Low despite ample memory.
INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceClass,
    ::testing::Values(
        DeviceCase{"flagship", {8, 8192, kArm, 6144}, DevicePerformanceLevel::High},
        DeviceCase{"exact_high_bounds", {5, 8000, kArm, 6000}, DevicePerformanceLevel::High},
        DeviceCase{"intel_flagship", {16, 32768, kIntel, 8192}, DevicePerformanceLevel::Low},
        DeviceCase{"four_cores", {4, 16384, kArm, 8192}, DevicePerformanceLevel::Low},
        DeviceCase{"high_gpu_mid_memory", {8, 7999, kArm, 6144}, DevicePerformanceLevel::Mid},
        DeviceCase{"exact_mid_bounds", {6, 4000, kArm, 2000}, DevicePerformanceLevel::Mid},
        DeviceCase{"small_gpu", {8, 8192, kArm, 1999}, DevicePerformanceLevel::Low},
        DeviceCase{"small_memory", {8, 3999, kArm, 4096}, DevicePerformanceLevel::Low},
        DeviceCase{"headless", {8, 8192, 0, 0}, DevicePerformanceLevel::Low}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.name); });

TEST(QualityChoice, ZeroSelectsTheLowestLevelWithTheReducedSettings) {
  QualitySettings quality;  // starts at the highest built-in level
  DevicePerformanceUtil::SetQualitySettings(0, quality);
  EXPECT_EQ(quality.GetQualityLevel(), 0);
  EXPECT_EQ(quality.pixelLightCount(), 1);
  EXPECT_EQ(quality.masterTextureLimit(), 1);
  EXPECT_EQ(quality.antiAliasing(), 0);
  EXPECT_FALSE(quality.softParticles());
  EXPECT_FALSE(quality.realtimeReflectionProbes());
  EXPECT_FALSE(quality.billboardsFaceCameraPosition());
  EXPECT_EQ(quality.shadows(), ShadowQuality::Disable);
  EXPECT_EQ(quality.vSyncCount(), 0);
}

TEST(QualityChoice, OneAndTwoSelectLevelTwoWithItsOwnValues) {
  for (int choice : {1, 2}) {
    QualitySettings quality;
    // Choice 0 first puts the reduced values in place; the comparison with level 2 then fails if
    // one of them is left over.
    DevicePerformanceUtil::SetQualitySettings(0, quality);
    DevicePerformanceUtil::SetQualitySettings(choice, quality);
    EXPECT_EQ(quality.GetQualityLevel(), 2) << choice;
    EXPECT_TRUE(quality.values() == quality.levels()[2].values) << choice;
  }
}

TEST(QualityChoice, OtherValuesChangeNothing) {
  for (int choice : {-1, 3, 7}) {
    QualitySettings quality;
    // From level 0, a choice of 3 or 7 wrongly clamped to 2 would show up as a changed level.
    DevicePerformanceUtil::SetQualitySettings(0, quality);
    const QualityValues before = quality.values();
    DevicePerformanceUtil::SetQualitySettings(choice, quality);
    EXPECT_EQ(quality.GetQualityLevel(), 0) << choice;
    EXPECT_TRUE(quality.values() == before) << choice;
  }
}

}  // namespace
}  // namespace swarm
