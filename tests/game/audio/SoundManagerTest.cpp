/*
 * Plays a hand-made manager over 0.01 s frames and judges it by the recorded starts and by its own
 * public state. Calls without an argument such as Shoot() go through a queue that needs frames to
 * drain, while PlaySound, Attack and the indexed Shoot and HitEnemy start their clip within the
 * call. Stored switch values are read when the manager is made, so a test that needs them preset
 * writes them before Make. Several tests share one manager between cases and therefore let it fall
 * idle before the next case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "game/persist/SetInfo.h"
#include "tests/game/audio/SoundFixture.h"

namespace swarm {
namespace {

using SoundManagerTest = test::SoundFixture;

TEST_F(SoundManagerTest, QueuedEffectsPlayABurstOneAfterAnother) {
  struct Case {
    const char* name;
    std::function<void(SoundManager*)> call;
    int calls;
    const AudioClip* clip;
    // Fewer than the calls: ten quick shots give five plays and four deaths give three, as a queue
    // drops what exceeds its limit.
    std::size_t plays;
  };
  const Case cases[] = {
      {"Shoot", [](SoundManager* m) { m->Shoot(); }, 10, &shot0, 5},
      {"Ready", [](SoundManager* m) { m->Ready(); }, 10, &ready, 5},
      {"AddCoin", [](SoundManager* m) { m->AddCoin(); }, 10, &coin, 5},
      {"EemyDie", [](SoundManager* m) { m->EemyDie(); }, 4, &die, 3},
  };
  SoundManager* m = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.starts.clear();
    for (int i = 0; i < c.calls; ++i) c.call(m);
    // Five plays take at most 4 x 0.08 = 0.32 s and the quiet after them 0.1 s, so every queue has
    // finished well within the second.
    Run(1.0f);
    const std::vector<float> times = mixer.TimesOf(c.clip);
    ASSERT_EQ(times.size(), c.plays);
    for (std::size_t i = 1; i < times.size(); ++i) {
      // Each wait ends on the first frame at or past 0.07 s, so a gap lies between 0.07 and 0.08
      // s; 1e-4 absorbs float rounding.
      EXPECT_GE(times[i] - times[i - 1], 0.07f - 1e-4f);
      EXPECT_LE(times[i] - times[i - 1], 0.07f + kDt + 1e-4f);
    }
    // All four flags must be down, since the next case uses the same manager.
    EXPECT_FALSE(m->readPlaying || m->coinPlaying || m->playing || m->diePlaying);
    // A later burst plays again from an idle queue.
    mixer.starts.clear();
    c.call(m);
    Run(0.5f);
    EXPECT_EQ(mixer.TimesOf(c.clip).size(), 1u);
  }
}

TEST_F(SoundManagerTest, ADeathAskedForInTheQuietAfterABurstIsPlayedThen) {
  SoundManager* m = Make();
  m->EemyDie();
  Run(0.1f);  // the death played, the queue is in its 0.1 s of quiet
  ASSERT_TRUE(m->diePlaying);
  // This request arrives while the queue is still marked busy. The ending queue has to look at its
  // count again after the quiet, or the death would stay unplayed.
  m->EemyDie();
  Run(0.3f);
  EXPECT_EQ(mixer.TimesOf(&die).size(), 2u);
  EXPECT_EQ(m->diecount, 0);
  EXPECT_FALSE(m->diePlaying);
}

TEST_F(SoundManagerTest, WithTheEffectSwitchOffNoSourceIsMadeOrPlayedAndMusicGoesOn) {
  // Stored before Make, which is when maxSound is read.
  PlayerPrefs::SetFloat("Ostrel_Sound", 0.0f);
  SoundManager* m = Make();
  EXPECT_EQ(m->maxSound, 0.0f);
  m->Idle();
  m->PlaySound(&longClip);
  m->Shoot();
  m->EemyDie();
  m->Attack(1);
  m->ClickButton();
  m->RingStart();
  m->HitEnemy(0);
  Run(3.0f);
  EXPECT_EQ(SourceCount(m), 0);
  // No source was even created: soundindex counts those made, not those playing.
  EXPECT_EQ(m->soundindex, 0);
  ASSERT_EQ(mixer.starts.size(), 1u);
  EXPECT_EQ(mixer.starts[0].clip, &home);
  EXPECT_EQ(mixer.starts[0].volume, 1.0f);
  EXPECT_TRUE(m->bgmPlayer->isPlaying());
}

TEST_F(SoundManagerTest, ThePoolStopsAtMaxsoundAndRecyclesSourcesWhenTheirClipEnds) {
  SoundManager* m = Make(8);
  // All nine requests fall in the same frame, so no source can come back in between.
  for (int i = 0; i < 9; ++i) m->PlaySound(&longClip);
  EXPECT_EQ(SourceCount(m), 8);
  EXPECT_EQ(m->soundindex, 8);
  EXPECT_EQ(mixer.TimesOf(&longClip).size(), 8u);  // the ninth was dropped
  EXPECT_TRUE(m->soundPlayers.empty());

  // At 4.9 s the 5 s clips still hold all eight sources; the further 0.2 s takes the time to 5.1 s
  // and frees them.
  Run(4.9f);
  m->PlaySound(&fire);
  EXPECT_TRUE(mixer.TimesOf(&fire).empty());  // still none free
  Run(0.2f);
  ASSERT_EQ(m->soundPlayers.size(), 8u);  // back after the clip's length
  for (AudioSource* s : m->soundPlayers) EXPECT_FALSE(s->gameObject()->activeSelf());

  m->PlaySound(&fire);
  EXPECT_EQ(SourceCount(m), 8);  // reused, not made
  EXPECT_EQ(mixer.TimesOf(&fire).size(), 1u);
  EXPECT_EQ(m->soundPlayers.size(), 7u);
  // soundPlayer is the source used last, which was switched on again when it left the free list.
  EXPECT_TRUE(m->soundPlayer->gameObject()->activeSelf());
  EXPECT_EQ(m->soundPlayer->clip(), &fire);
}

TEST_F(SoundManagerTest, TheMusicSwitchSilencesAtOnceStoresAndRestores) {
  SoundManager* m = Make();
  m->Boss(false);
  Run(0.1f);
  // SetVolume takes no value: it flips the music between 1 and 0 and stores the result.
  m->SetVolume();
  EXPECT_EQ(m->maxVolume, 0.0f);
  EXPECT_EQ(m->bgmPlayer->volume(), 0.0f);
  EXPECT_EQ(SetInfo::GameVolume(), 0.0f);
  Run(0.05f);
  // The music voice is kept at volume 0 rather than stopped, which lets the second flip bring it
  // back without a new start.
  ASSERT_EQ(mixer.inner.voices().size(), 1u);
  EXPECT_EQ(mixer.inner.voices()[0].volume, 0.0f);
  m->Boss(true);  // new music keeps the switch
  EXPECT_EQ(m->bgmPlayer->volume(), 0.0f);

  m->SetVolume();
  EXPECT_EQ(m->maxVolume, 1.0f);
  EXPECT_EQ(m->bgmPlayer->volume(), 1.0f);
  EXPECT_EQ(SetInfo::GameVolume(), 1.0f);
}

TEST_F(SoundManagerTest, TheEffectSwitchLetsPlayingEffectsEndAndRefusesNewOnes) {
  SoundManager* m = Make();
  m->PlaySound(&longClip);
  m->SetSound();
  EXPECT_EQ(SetInfo::GameSound(), 0.0f);
  m->PlaySound(&fire);
  Run(1.0f);
  EXPECT_TRUE(mixer.TimesOf(&fire).empty());
  // The refused clip took no source, so soundPlayer still refers to the long clip, 1 s into its 5
  // s.
  EXPECT_TRUE(m->soundPlayer->isPlaying());
  m->SetSound();
  EXPECT_EQ(SetInfo::GameSound(), 1.0f);
  m->PlaySound(&fire);
  EXPECT_EQ(mixer.TimesOf(&fire).size(), 1u);
}

TEST_F(SoundManagerTest, MusicStatesPickTheirLoopAtTheSwitchVolume) {
  SoundManager* m = Make();
  m->Idle();
  EXPECT_EQ(m->bgmPlayer->clip(), &home);
  m->Boss(true);
  EXPECT_EQ(m->bgmPlayer->clip(), &boss);
  m->Boss(false);
  EXPECT_EQ(m->bgmPlayer->clip(), &battle);
  EXPECT_TRUE(m->bgmPlayer->loop());
  Run(9.0f);  // longer than the clip: it loops
  EXPECT_TRUE(m->bgmPlayer->isPlaying());
  // One start for each change of music. The 8 s loop wraps during the 9 s run without starting a
  // new voice.
  ASSERT_EQ(mixer.starts.size(), 3u);
  EXPECT_EQ(mixer.starts[2].clip, &battle);
}

TEST_F(SoundManagerTest, MinusBGMFadesToAFifthOverFiveSecondsAndHomeMusicEndsTheFade) {
  SoundManager* m = Make();
  m->Idle();
  m->MinusBGM();
  Run(1.0f);
  // The run's music starts while the home music fades: it takes the fade's level and goes on.
  const float level = m->bgmPlayer->volume();
  // The fade goes from 1 to 0.2 in 5 s, or 0.16 a second, so one second leaves 0.84 and two and a
  // half leave 0.6.
  EXPECT_NEAR(level, 0.84f, 0.01f);
  m->Boss(false);
  EXPECT_EQ(m->bgmPlayer->volume(), level);
  Run(1.5f);
  EXPECT_NEAR(m->bgmPlayer->volume(), 0.6f, 0.01f);
  Run(3.0f);
  EXPECT_NEAR(m->bgmPlayer->volume(), 0.2f, 1e-4f);
  EXPECT_EQ(m->bgmPlayer->clip(), &battle);

  m->MinusBGM();
  Run(1.0f);
  m->Idle();  // back home while the music fades
  EXPECT_EQ(m->bgmPlayer->volume(), 1.0f);
  // A further second shows that Idle ended the fade; one still running would pull the volume down
  // again.
  Run(1.0f);
  EXPECT_EQ(m->bgmPlayer->volume(), 1.0f);
}

TEST_F(SoundManagerTest, RingsPlayRandomEntriesOfTheirList) {
  struct Case {
    const char* name;
    std::function<void(SoundManager*)> call;
    std::set<const AudioClip*> list;
    std::size_t plays;
  };
  const Case cases[] = {
      {"RingStart", [](SoundManager* m) { m->RingStart(); }, {&shot0, &shot1}, 38},
      {"RingDown", [](SoundManager* m) { m->RingDown(); }, {&hit0, &hit1, &hit2, &hit3}, 18},
  };
  SoundManager* m = Make();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.starts.clear();
    c.call(m);
    // The longer ring has 38 starts, so 37 gaps of at most 0.08 s, just under 3 s.
    Run(4.0f);
    ASSERT_EQ(mixer.starts.size(), c.plays);
    std::set<const AudioClip*> heard;
    for (std::size_t i = 0; i < mixer.starts.size(); ++i) {
      heard.insert(mixer.starts[i].clip);
      if (i > 0) {
        EXPECT_GE(mixer.starts[i].time - mixer.starts[i - 1].time, 0.07f - 1e-4f);
      }
    }
    // Equality asks for two things: nothing from outside the list, and each entry heard at least
    // once.
    EXPECT_EQ(heard, c.list);
  }
}

TEST_F(SoundManagerTest, VariantsPickTheirEntry) {
  struct Case {
    const char* name;
    std::function<void(SoundManager*)> call;
    // Exactly the clips that must be heard over the repeats, so both of a random pair have to turn
    // up. An empty set means the call makes no sound.
    std::set<const AudioClip*> allowed;
  };
  const Case cases[] = {
      {"Shoot(0)", [](SoundManager* m) { m->Shoot(0); }, {&shot0}},
      {"Shoot(1)", [](SoundManager* m) { m->Shoot(1); }, {&shot1}},
      {"HitEnemy(0)", [](SoundManager* m) { m->HitEnemy(0); }, {&hit0, &hit1}},
      {"HitEnemy(2)", [](SoundManager* m) { m->HitEnemy(2); }, {&hit2, &hit3}},
      {"Attack(0)", [](SoundManager* m) { m->Attack(0); }, {&attack0}},
      {"Attack(1)", [](SoundManager* m) { m->Attack(1); }, {&attack1}},
      {"HitEnemy()", [](SoundManager* m) { m->HitEnemy(); }, {}},
  };
  // Thirty calls come in one frame and each holds a source, so the usual limit of 8 would drop
  // most of them.
  SoundManager* m = Make(64);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mixer.starts.clear();
    for (int i = 0; i < 30; ++i) c.call(m);
    std::set<const AudioClip*> heard;
    for (const auto& s : mixer.starts) heard.insert(s.clip);
    EXPECT_EQ(heard, c.allowed);
    // Twice the clips' length, so all sources are free again for the next case.
    Run(0.1f);
  }
}

TEST_F(SoundManagerTest, ASwitchStoredOutsideZeroToOneIsReadSanelyAndReported) {
  // This key feeds maxVolume and the next one maxSound. Values are held to the range 0 to 1, so 7
  // reads as 1 and -2 as 0.
  PlayerPrefs::SetFloat("Torvane_Is_SilentMode", 7.0f);
  PlayerPrefs::SetFloat("Ostrel_Sound", -2.0f);
  SoundManager* m = Make();
  EXPECT_EQ(m->maxVolume, 1.0f);
  EXPECT_EQ(m->maxSound, 0.0f);
  EXPECT_TRUE(Logged("GameVolume"));
  EXPECT_TRUE(Logged("GameSound"));
  EXPECT_EQ(PlayerPrefs::GetFloat("Torvane_Is_SilentMode"), 7.0f);  // left as stored
}

TEST_F(SoundManagerTest, TheInstanceGoesWithItsScene) {
  Make();
  ASSERT_NE(SoundManager::_instance, nullptr);
  // The static pointer does not own the manager, so it has to be cleared when the scene destroys
  // it or it would dangle.
  scene.reset();
  EXPECT_EQ(SoundManager::_instance, nullptr);
}

}  // namespace
}  // namespace swarm
