#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBoss.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameStatus.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/progression/DropItem.h"
#include "game/scene/BuildSound.h"
#include "game/skills/WeaponType.h"
#include "tests/game/audio/SoundFixture.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/support/harness.h"

namespace swarm {
namespace {

// The real scene with the sound manager in it, heard through a recording mixer.
class SoundWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AudioMixer::Install(&mixer);
    h = std::make_unique<test::Harness>();
    h->Boot();
    // The scene may already carry the manager; otherwise it joins the booted scene.
    m = SoundManager::_instance ? SoundManager::_instance : BuildSound::Build();
    gm = GameManager::instance;
    ASSERT_NE(gm, nullptr);
    h->Frames(1);
    mixer.starts.clear();
  }
  void TearDown() override {
    h.reset();  // the scene stops its voices on this mixer
    AudioMixer::Install(nullptr);
  }

  test::RecordingMixer mixer;
  std::unique_ptr<test::Harness> h;
  SoundManager* m = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(SoundWiringTest, ARunClicksFadesIntoBattleMusicAndGoingHomeBringsTheHomeMusic) {
  EXPECT_EQ(m->bgmPlayer->clip(), m->idleBGM);  // home music from the start
  EXPECT_TRUE(m->bgmPlayer->isPlaying());
  ASSERT_TRUE(h->Tap("Canvas/HomePanel(Clone)/button_Start"));
  EXPECT_EQ(mixer.TimesOf(m->clip_Button).size(), 1u);
  h->Seconds(0.25f);
  ASSERT_EQ(gm->mStatus, GameStatus::playing);
  EXPECT_EQ(m->bgmPlayer->clip(), m->defaultBGM);  // the spawner's reset
  EXPECT_TRUE(m->bgmPlayer->isPlaying());
  // The battle screen holds the game until the arena is pressed; the fade runs on game time.
  const float x = Screen::width() * 0.5f;
  const float y = Screen::height() * 0.4f;
  h->PointerDown(x, y);
  h->Frames(1);
  h->PointerUp(x, y);
  h->Frames(1);
  ASSERT_EQ(Time::timeScale(), 1.0f);
  h->Seconds(2.5f);
  EXPECT_LT(m->bgmPlayer->volume(), 0.7f);  // fading since the battle start
  EXPECT_GT(m->bgmPlayer->volume(), 0.2f);

  gm->ToHome();
  h->Seconds(0.5f);
  EXPECT_EQ(gm->mStatus, GameStatus::idle);
  EXPECT_EQ(m->bgmPlayer->clip(), m->idleBGM);
  EXPECT_EQ(m->bgmPlayer->volume(), 1.0f);
}

TEST_F(SoundWiringTest, ACoinOrbReachingTheHeroPlaysTheCoinSound) {
  gm->mStatus = GameStatus::playing;
  PlayerController::instance->transform()->position(Vector3::zero());
  const Prefab* prefab = Resources::LoadPrefab("Drop/Coin");
  ASSERT_NE(prefab, nullptr);
  GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, Vector3(1, 0, 1),
                                                        Quaternion::identity());
  go->GetComponent<DropItem>()->Init(3);
  h->Seconds(0.5f);
  EXPECT_EQ(mixer.TimesOf(m->clip_Coin).size(), 1u);
}

// Monsters with their own clips, on the real scene.
class EnemySoundTest : public test::EnemyTest {
 protected:
  void SetUp() override {
    test::EnemyTest::SetUp();
    AudioMixer::Install(&mixer);
    m = SoundManager::_instance ? SoundManager::_instance : BuildSound::Build();
    h.Frames(1);
  }
  void TearDown() override { AudioMixer::Install(nullptr); }

  test::RecordingMixer mixer;
  SoundManager* m = nullptr;
  AudioClip attack{"monster_attack", 0.2f};
  AudioClip death{"boss_death", 0.5f};
};

TEST_F(EnemySoundTest, MonstersPlayTheirAttackClipAndABossItsDeathClip) {
  Enemy* e = Monster(Vector3(0.9f, 0.0f, 0.0f));
  ASSERT_NE(e, nullptr);
  e->clip_attack = &attack;
  h.Frames(2);  // enters the attack state, then the first blow lands at once
  EXPECT_EQ(mixer.TimesOf(&attack).size(), 1u);

  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 6.0f), false);
  ASSERT_NE(b, nullptr);
  b->clip_die = &death;
  b->TakeDamage(b->curryHP + 5, false, WeaponType::Def, false, false);
  EXPECT_EQ(mixer.TimesOf(&death).size(), 1u);
}

TEST_F(EnemySoundTest, TheShippedTemplatesCarryTheirSynthesisedClips) {
  Enemy* e = Monster(Vector3(5.0f, 0.0f, 0.0f));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->clip_attack, Resources::Load<AudioClip>("Sound/hit_1"));
  EnemyBoss* b = Boss(Vector3(0.0f, 0.0f, 9.0f), false);
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->clip_die, nullptr);
  EXPECT_EQ(b->clip_die, Resources::Load<AudioClip>("Sound/boss_boom"));
  EXPECT_GT(b->clip_die->samples(), 0);
}

}  // namespace
}  // namespace swarm
