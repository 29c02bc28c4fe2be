/*
 * Checks how the recipes in data/sounds.json become the clips of a SoundManager and how far those
 * clips get towards the mixer. Build returns a manager even when a recipe or the whole file is
 * unusable; the trouble shows up as log lines and null clips. The tests read both, then run a
 * frame so that Awake has happened before they call the manager's play methods.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/AssetFiles.h"
#include "engine/resources/Resources.h"
#include "game/scene/BuildSound.h"
#include "tests/game/audio/SoundFixture.h"

namespace swarm {
namespace {

// Root mean square as a measure of loudness: samples of 0.5 and -0.5 give 0.5, and an empty clip
// gives 0 instead of dividing by zero. The caller must have checked that sampleData is set, since
// it is dereferenced at once.
float Rms(const AudioClip* clip) {
  const std::vector<float>& s = *clip->sampleData();
  double sum = 0.0;
  for (float x : s) sum += static_cast<double>(x) * x;
  return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

class BuildSoundTest : public test::SoundFixture {
 protected:
  // Built clips can be found in Resources by path, so they are cleared to keep them out of the
  // next test. The asset root is set back before its folder is removed.
  void TearDown() override {
    SoundFixture::TearDown();
    Resources::Clear();
    AssetFiles::SetRoot("");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  // An asset folder holding only a recipe file with this text.
  void UseRecipes(const std::string& text) {
    dir_ = std::filesystem::temp_directory_path() /
           ("swarm_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "sounds.json") << text;
    AssetFiles::SetRoot(dir_.string());
  }
  std::filesystem::path dir_;
};

TEST_F(BuildSoundTest, TheGamesRecipesGiveEveryFieldAnAudibleClipThatReachesTheMixer) {
  SoundManager* m = BuildSound::Build();
  // logs.front() is evaluated only if the check fails, so an empty list is not read.
  EXPECT_TRUE(logs.empty()) << logs.front();
  EXPECT_EQ(m->gameObject()->name(), "SoundManager");
  EXPECT_EQ(m->maxsound, 8);
  ASSERT_NE(m->bgmPlayer, nullptr);
  EXPECT_TRUE(m->bgmPlayer->loop());
  EXPECT_NE(m->mAudio, nullptr);

  std::vector<AudioClip*> all = {
      m->idleBGM,   m->defaultBGM, m->bossBGM,         m->clip_Ready,      m->clip_Button,
      m->clip_Coin, m->bossBoom,   m->player_Attack_0, m->player_Attack_1, m->magicClip,
      m->fire_Clip, m->ice_Clip,   m->poison_Clip,     m->clips_enemyDie,  m->clips_wind};
  EXPECT_GE(m->clips_Build.size(), 2u);
  EXPECT_GE(m->clips_Hit.size(), 4u);
  all.insert(all.end(), m->clips_Build.begin(), m->clips_Build.end());
  all.insert(all.end(), m->clips_Hit.begin(), m->clips_Hit.end());
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(all[i], nullptr);
    ASSERT_TRUE(all[i]->sampleData());
    EXPECT_GT(Rms(all[i]), 0.01f) << all[i]->name();
    // The three pieces of background music may last up to 20 s, the other clips less than 1.5 s.
    EXPECT_LT(
        all[i]->length(),
        all[i] == m->idleBGM || all[i] == m->defaultBGM || all[i] == m->bossBGM ? 20.0f : 1.5f);
  }
  // Three different loops, long enough not to nag.
  EXPECT_GT(m->idleBGM->length(), 5.0f);
  EXPECT_NE(m->idleBGM->sampleData(), m->defaultBGM->sampleData());
  EXPECT_NE(m->defaultBGM->sampleData(), m->bossBGM->sampleData());
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/coin"), m->clip_Coin);

  Frames(1, kDt);  // the manager's Awake ran; now play through the real objects
  m->Idle();
  m->AddCoin();
  ASSERT_EQ(mixer.inner.voices().size(), 2u);
  for (const AudioVoice& v : mixer.inner.voices()) {
    ASSERT_TRUE(v.samples);
    // The voice plays the clip's own buffer, not a copy.
    EXPECT_EQ(v.samples, v.clip->sampleData());
    EXPECT_EQ(v.frequency, 22050);
  }
  EXPECT_TRUE(mixer.inner.voices()[0].loop);
}

TEST_F(BuildSoundTest, ABrokenRecipeOrAMissingClipSilencesOnlyThatField) {
  // The coin recipe has an unknown wave, clips_Hit names an undefined clip and is two entries
  // short, and maxsound is 0. The button recipe is the one that can be built.
  UseRecipes(R"({
    "SoundManager": {"maxsound": 0, "clip_Coin": "coin", "clip_Button": "button",
                     "clips_Hit": ["button", "nohit"]},
    "clips": {
      "coin": {"duration": 0.2, "voices": [{"wave": "buzz"}]},
      "button": {"duration": 0.05, "voices": [{"wave": "square", "freq": 900}]}
    }})");
  SoundManager* m = BuildSound::Build();
  EXPECT_TRUE(Logged(R"(data/sounds.json: clips["coin"].voices[0].wave: unknown wave 'buzz')"));
  EXPECT_TRUE(Logged("data/sounds.json: SoundManager.clips_Hit[1]: no clip 'nohit'"));
  EXPECT_TRUE(Logged("SoundManager.clips_Hit: needs at least 4 clips, found 2"));
  EXPECT_TRUE(Logged("SoundManager.maxsound: 0 is out of range"));
  EXPECT_EQ(m->clip_Coin, nullptr);
  ASSERT_NE(m->clip_Button, nullptr);
  ASSERT_EQ(m->clips_Hit.size(), 2u);
  EXPECT_EQ(m->clips_Hit[0], m->clip_Button);
  // The entry stays in the list as null, so the list keeps its length and its indices.
  EXPECT_EQ(m->clips_Hit[1], nullptr);
  EXPECT_EQ(m->maxsound, 8);

  Frames(1, kDt);
  m->AddCoin();
  m->HitEnemy(0);
  m->ClickButton();
  Seconds(0.5f, kDt);
  EXPECT_GE(mixer.starts.size(), 1u);  // the button, and the hit when it drew entry 0
  for (const auto& s : mixer.starts) EXPECT_EQ(s.clip, m->clip_Button);
}

TEST_F(BuildSoundTest, AMissingOrUnreadableFileLeavesTheGameSilentNotStopped) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* logged;
  };
  const Case cases[] = {
      {"missing", nullptr, "data/sounds.json: no sound recipes"},
      {"malformed", R"({"clips": {"coin": )", "data/sounds.json"},
      {"clips not an object", R"({"clips": [1]})", "data/sounds.json: clips"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared so that a message from the previous case cannot satisfy this one.
    logs.clear();
    if (c.text) {
      UseRecipes(c.text);
    } else {
      // The test does not create this folder, which gives the case with no file.
      AssetFiles::SetRoot((std::filesystem::temp_directory_path() / "swarm_sound_none").string());
    }
    SoundManager* m = BuildSound::Build();
    EXPECT_TRUE(Logged(c.logged));
    EXPECT_EQ(m->idleBGM, nullptr);
    Frames(1, kDt);
    // The manager exists but has no clips, so each of these calls has to pass without starting a
    // voice.
    m->Idle();
    m->Shoot();
    m->RingDown();
    Seconds(1.0f, kDt);
    EXPECT_TRUE(mixer.starts.empty());
  }
}

}  // namespace
}  // namespace swarm
