/*
 * Checks how a write to the game manager's mStatus becomes a single OnStatusChanged report, and
 * what the start button and the vibration call set going. The tests write mStatus directly between
 * frames or through a component that runs after the controller, then step frames and compare the
 * log of old and new pairs. Which side of the controller's Update a write falls on decides whether
 * it is reported after one frame or two.
 */
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Image.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "tests/game/frame/RunFixture.h"

namespace swarm::test {
namespace {

using Changes = std::vector<std::pair<GameStatus, GameStatus>>;

// Writes the given statuses, in order, in one Update; once.
class StatusWriter : public Component {
 public:
  std::vector<GameStatus> writes;
  void Update() override {
    // Each write overwrites the one before, so when the controller next looks it finds just the
    // last status of the batch.
    for (GameStatus s : writes) GameManager::instance->mStatus = s;
    // The batch is written once; the frames that follow run without fresh writes.
    writes.clear();
  }
};

using StatusTest = RunTest;

TEST_F(StatusTest, TheRunControllerUpdatesBeforeEveryOtherComponent) {
  int updaters = 0;
  for (GameObject* go : h.scene().objects())
    for (const auto& c : go->components())
      if (c->phases() & Component::kUpdate) {
        ++updaters;
        // Instance IDs stand for the update order here: a component with a smaller ID than the
        // controller's would run ahead of it.
        if (c.get() != gm) {
          EXPECT_GT(c->GetInstanceID(), gm->GetInstanceID()) << go->name() << " updates first";
        }
      }
  EXPECT_GT(updaters, 1);  // the hero, the joystick and the arena update too
}

TEST_F(StatusTest, AWriteIsAppliedNextFrameAndOnlyTheLastOfAFrameCounts) {
  StatusLog log(gm);
  auto* writer = GameObject::Create("writer")->AddComponent<StatusWriter>();
  writer->writes = {GameStatus::playing, GameStatus::loading, GameStatus::end};
  h.Frames(1);  // written after the controller's Update of this frame
  EXPECT_TRUE(log.changes.empty());
  EXPECT_EQ(gm->lastStatus, GameStatus::idle);
  h.Frames(1);
  // Idle to end is one change; playing and loading leave no trace in the log.
  EXPECT_EQ(log.changes, (Changes{{GameStatus::idle, GameStatus::end}}));
  EXPECT_EQ(gm->lastStatus, GameStatus::end);
  h.Frames(3);
  EXPECT_EQ(log.changes.size(), 1u);

  // Written away and back within one frame: nothing happened.
  writer->writes = {GameStatus::playing, GameStatus::end};
  // Two frames are needed: one for the writer to run, one for the controller to look at the
  // result.
  h.Frames(2);
  EXPECT_EQ(log.changes.size(), 1u);
}

TEST_F(StatusTest, AStatusWrittenWhileBeingToldIsAppliedTheFrameAfter) {
  StatusLog log(gm);
  // The handler writes mStatus from inside the report. That write must wait for the next frame's
  // Update and not cause a second report within the first.
  gm->OnStatusChanged.Add([this](GameStatus, GameStatus now) {
    if (now == GameStatus::loading) gm->mStatus = GameStatus::end;
  });
  gm->mStatus = GameStatus::loading;
  // This write was made outside a frame, so the controller's Update sees it in the very next one,
  // unlike a write from StatusWriter.
  h.Frames(1);
  EXPECT_EQ(log.changes, (Changes{{GameStatus::idle, GameStatus::loading}}));
  h.Frames(1);
  EXPECT_EQ(log.changes, (Changes{{GameStatus::idle, GameStatus::loading},
                                  {GameStatus::loading, GameStatus::end}}));
}

TEST_F(StatusTest, TheStartButtonStartsARun) {
  StatusLog log(gm);
  const int plays = SetInfo::PlayCount();
  ASSERT_TRUE(h.Tap(kStartButton));
  EXPECT_EQ(SetInfo::PlayCount(), plays + 1);
  EXPECT_EQ(gm->ReLifeCount, 1);
  EXPECT_FALSE(gm->gameOver);
  // The counters above are read before this wait; the status report and the panel change need
  // frames to come through.
  h.Seconds(0.25f);
  EXPECT_EQ(log.changes, (Changes{{GameStatus::idle, GameStatus::playing}}));
  EXPECT_EQ(TopPanel(), "GamePanel");
  EXPECT_EQ(OnStack(UIPanelType::HomePanel), 0);
  ASSERT_NE(gm->mask, nullptr);
  EXPECT_FALSE(gm->mask->gameObject()->activeSelf());  // the curtain is gone once play begins
}

TEST_F(StatusTest, VibratesEightyMilliseconds) {
  std::vector<std::int64_t> calls;
  Platform::vibration().OnVibrate.Add([&calls](std::int64_t ms) { calls.push_back(ms); });
  gm->VibratorOnce();
  // Comparing the whole list also catches a second call, not just a wrong duration.
  EXPECT_EQ(calls, (std::vector<std::int64_t>{80}));
}

}  // namespace
}  // namespace swarm::test
