/*
 * Checks that a run is repeatable: the same seed and the same thumb path must end in the same
 * scene. Play boots a fresh harness, starts the game, holds a pointer down and moves it along the
 * path given by RunSteering, then copies the final state into an Outcome that outlives the
 * harness.
 */
#include <cstdint>

#include "apps/sim/RunCommand.h"
#include "engine/anim/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/frame/GameManager.h"
#include "game/player/PlayerController.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

struct Outcome {
  std::uint64_t hash = 0;
  Vector3 hero;
  GameStatus status = GameStatus::idle;
};

// The script of `swarmblade-sim run`: start, then a thumb circling for `seconds`.
Outcome Play(int seed, float seconds) {
  Harness::Options options;
  options.seed = seed;
  Harness h(options);
  h.Boot();
  Outcome out;
  // A missed start button returns the default outcome, whose idle status fails the playing check
  // in the test.
  if (!h.Tap(kStartButton)) return out;
  h.Seconds(0.25f);
  const sim::RunSteering steering;
  const Vector2 press = steering.Press(Screen::width(), Screen::height());
  h.PointerDown(press.x, press.y);
  const float pressedAt = Time::time();
  const int frames = static_cast<int>(seconds * 60.0f);
  for (int i = 0; i < frames; ++i) {
    h.Frames(1);
    const Vector2 p = steering.At(Time::time() - pressedAt, Screen::width(), Screen::height());
    // The pointer moves after the frame has run, so each new position steers the next frame.
    h.PointerMove(p.x, p.y);
  }
  out.hash = h.scene().StateHash();
  out.hero = PlayerController::instance->transform()->position();
  out.status = GameManager::instance->mStatus;
  return out;
}

TEST(ScriptedRunTest, TheSameSeedAndThumbGiveTheSameScene) {
  const Outcome a = Play(5, 6.0f);
  const Outcome b = Play(5, 6.0f);
  EXPECT_EQ(a.status, GameStatus::playing);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.hero, b.hero);
  // The thumb really steered: the hero walked away from its start at (0, 0, 2.4).
  EXPECT_GT(Vector3::Distance(a.hero, Vector3(0.0f, 0.0f, 2.4f)), 3.0f);
  // One second less, 300 frames instead of 360, must change the hash; a hash blind to the scene
  // would pass the equality check above.
  const Outcome shorter = Play(5, 5.0f);
  EXPECT_NE(shorter.hash, a.hash);
}

}  // namespace
}  // namespace swarm::test
