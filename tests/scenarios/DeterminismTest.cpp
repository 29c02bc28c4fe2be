/*
 * Runs the demo scene for 600 fixed ticks, twice from one seed and once from another, and compares
 * the state hashes.
 */
#include <gtest/gtest.h>

#include "apps/sim/DemoScene.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"

namespace swarm {
namespace {

// Preferences and clock are global, so both are reset first; otherwise a second run would start
// from what the first left behind.
std::uint64_t RunDemo(int seed, int frames) {
  PlayerPrefs::UseMemory();
  Time::Reset();
  Scene scene("Sim");
  sim::BuildDemoScene(scene, seed);
  for (int i = 0; i < frames; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_GT(scene.objectCount(), 1u);  // walkers are alive, so the hash covers them
  return scene.StateHash();
}

TEST(DeterminismTest, TheSameSeedGivesTheSameSceneHash) {
  const std::uint64_t a = RunDemo(7, 600);
  const std::uint64_t b = RunDemo(7, 600);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, RunDemo(8, 600));
}

}  // namespace
}  // namespace swarm
