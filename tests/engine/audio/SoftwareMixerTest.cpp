#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/audio/SoundSynth.h"

namespace swarm {
namespace {

// The mixer is exercised without a device: Mix is what the device callback calls.
class SoftwareMixerTest : public ::testing::Test {
 protected:
  AudioVoice VoiceOf(const AudioClip& clip, std::uint32_t id) {
    AudioVoice v;
    v.id = id;
    v.clip = &clip;
    v.samples = clip.sampleData();
    v.channels = clip.channels();
    v.frequency = clip.frequency();
    v.length = clip.length();
    return v;
  }
  // Peak of the left channel over `frames` output frames.
  float Peak(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(out.data(), frames);
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) peak = std::max(peak, std::fabs(out[i * 2]));
    return peak;
  }

  SoftwareMixer mixer;  // 48 kHz until a device says otherwise
  std::shared_ptr<std::vector<float>> ones =
      std::make_shared<std::vector<float>>(4800, 0.5f);  // 0.1 s of a constant at 48 kHz
  AudioClip clip{"test", ones, 1, 48000};
};

TEST_F(SoftwareMixerTest, PlaysAtVolumeAndEndsAtTheClipEnd) {
  AudioVoice v = VoiceOf(clip, 1);
  v.volume = 0.5f;
  mixer.Start(v);
  EXPECT_NEAR(Peak(2400), 0.25f, 1e-4f);
  EXPECT_NEAR(Peak(2399), 0.25f, 1e-4f);
  EXPECT_EQ(Peak(480), 0.0f);        // ran off its end: silence, not a wrap
  EXPECT_EQ(mixer.voiceCount(), 1);  // until the engine says it stopped
  mixer.Stop(1);
  EXPECT_EQ(mixer.voiceCount(), 0);
}

TEST_F(SoftwareMixerTest, LoopsPausesFollowsPitchAndTheMasterVolume) {
  AudioVoice v = VoiceOf(clip, 7);
  v.loop = true;
  mixer.Start(v);
  EXPECT_GT(Peak(48000), 0.49f);
  EXPECT_GT(Peak(480), 0.49f);  // still sounding after ten lengths
  v.paused = true;
  v.position = 0.05f;
  mixer.Update(v);
  EXPECT_EQ(Peak(480), 0.0f);
  mixer.SetMasterVolume(0.5f);
  v.paused = false;
  mixer.Update(v);
  EXPECT_NEAR(Peak(480), 0.25f, 1e-4f);

  // Double pitch reaches the end of a one-shot in half the time.
  mixer.Stop(7);
  mixer.SetMasterVolume(1.0f);
  AudioVoice fast = VoiceOf(clip, 8);
  fast.pitch = 2.0f;
  mixer.Start(fast);
  EXPECT_GT(Peak(2398), 0.49f);
  Peak(2);                     // the last two frames of the clip
  EXPECT_EQ(Peak(100), 0.0f);  // at pitch 1 it would still sound for another 2400 frames
}

TEST_F(SoftwareMixerTest, ManyVoicesStayBelowFullScaleAndTheOldestGivesWay) {
  for (std::uint32_t id = 1; id <= 70; ++id) mixer.Start(VoiceOf(clip, id));
  EXPECT_EQ(mixer.voiceCount(), 64);
  const float peak = Peak(100);
  EXPECT_GT(peak, 0.7f);
  EXPECT_LT(peak, 1.0f);
  mixer.Stop(1);  // already dropped: nothing happens
  EXPECT_EQ(mixer.voiceCount(), 64);
}

TEST(SoundSynthTest, MakesStableSoundsOfTheClipsLength) {
  const auto a = SoundSynth::Make("Sound/hit", 0.2f, 44100);
  const auto b = SoundSynth::Make("Sound/hit", 0.2f, 44100);
  ASSERT_EQ(a->size(), 8820u);
  EXPECT_EQ(*a, *b);
  float peak = 0.0f;
  for (float s : *a) {
    ASSERT_LE(std::fabs(s), 1.0f);
    peak = std::max(peak, std::fabs(s));
  }
  EXPECT_GT(peak, 0.1f);
  // Without a length a clip gets its recipe's natural one; music is capped.
  EXPECT_GT(SoundSynth::Make("click", 0.0f, 44100)->size(), 0u);
  EXPECT_EQ(SoundSynth::Make("bgm_battle", 120.0f, 1000)->size(), 16000u);
  EXPECT_NE(*SoundSynth::Make("coin", 0.15f, 8000), *SoundSynth::Make("levelup", 0.15f, 8000));
}

}  // namespace
}  // namespace swarm
