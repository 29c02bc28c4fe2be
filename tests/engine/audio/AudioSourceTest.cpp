/*
 * Sources are driven through whole scene frames against a headless mixer, and results are read
 * back from the source and from the mixer's list of voices. The fixture owns the mixer and two
 * clips, and installs that mixer globally for one test at a time. Frames last 1/64 s, which binary
 * floats hold exactly, so tests can name the very frame on which a clip ends. The test at the end
 * needs no scene and checks how clips derive their length and reject bad formats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/resources/Resources.h"
#include "tests/support/SceneFixture.h"

namespace swarm {
namespace {

constexpr float kDt = 1.0f / 64.0f;

class AudioTest : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    AudioMixer::Install(&mixer);
  }
  void TearDown() override {
    SceneFixture::TearDown();  // the scene stops its voices on this mixer
    // Pause and volume are static listener state, so a value left here would carry over into the
    // next test.
    AudioListener::pause(false);
    AudioListener::volume(1.0f);
    // The mixer is a member of this fixture and dies with it, so the global pointer to it must go
    // first.
    AudioMixer::Install(nullptr);
    Resources::Clear();
  }
  // The component has already woken inside AddComponent, without a clip, so turning playOnAwake
  // off here matters for later activations.
  AudioSource* Source(const std::string& name = "Speaker") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake(false);
    return s;
  }
  void Run(int frames) { Frames(frames, kDt); }

  HeadlessAudio mixer;
  // 0.5 s is 32 frames of kDt; the 2 s of music are 128.
  AudioClip hit{"hit", 0.5f};
  AudioClip music{"music", 2.0f, 2, 22050};
};

TEST_F(AudioTest, AClipPlaysForItsLengthInRealTime) {
  AudioSource* s = Source();
  s->clip(&hit);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  ASSERT_EQ(mixer.voices().size(), 1u);
  EXPECT_EQ(mixer.voices()[0].clip, &hit);
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  EXPECT_FLOAT_EQ(mixer.voices()[0].position, 0.25f);  // the mixer's copy keeps step
  Time::timeScale(0.0f);                               // the game's pause does not hold sounds
  // 16 + 15 = 31 frames leave the clip 1/64 s short of its 0.5 s; the next frame ends it and puts
  // the time back to 0.
  Run(15);
  EXPECT_TRUE(s->isPlaying());
  Run(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_TRUE(mixer.voices().empty());

  s->Play();
  Run(4);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  EXPECT_TRUE(mixer.voices().empty());
  EXPECT_EQ(mixer.startCount(), 2);
}

// Plays its clip from its first Update.
class PlaysInUpdate : public Component {
 public:
  void Update() override {
    if (!played) GetComponent<AudioSource>()->Play();
    played = true;
  }
  bool played = false;
};

TEST_F(AudioTest, AClipStartedDuringAFrameStartsMovingInTheNext) {
  AudioSource* s = Source();
  s->clip(&hit);
  scene->System<AudioSystem>();  // already running, as it is once anything has played
  Run(1);
  s->gameObject()->AddComponent<PlaysInUpdate>();
  Run(1);
  // Play came during this frame's Update, so the frame's own time is not counted and the clip's
  // full 32 frames still follow.
  EXPECT_EQ(s->time(), 0.0f);
  Run(31);
  EXPECT_TRUE(s->isPlaying());
  Run(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ALoopKeepsPlayingUntilTheLoopIsTurnedOff) {
  AudioSource* s = Source();
  s->clip(&hit);
  s->loop(true);
  s->Play();
  Run(80);  // 1.25 s of a 0.5 s clip
  EXPECT_TRUE(s->isPlaying());
  // 1.25 s less two whole passes of 0.5 s leaves 0.25 s.
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  // The flag reaches the voice already playing, but the current pass still runs out: the 0.25 s
  // left are 16 frames.
  s->loop(false);
  EXPECT_FALSE(mixer.voices()[0].loop);
  Run(15);
  EXPECT_TRUE(s->isPlaying());
  Run(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PitchScalesPlayback) {
  struct Case {
    float pitch;
    int framesToEnd;
  };
  // The clip takes 32 frames divided by the size of the pitch: 16 at pitch 2, 64 at 0.5, and 32 at
  // -1, where the time falls from 0.5 towards 0.
  for (Case c : {Case{2.0f, 16}, Case{0.5f, 64}, Case{-1.0f, 32}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource* s = Source();
    s->clip(&hit);
    s->pitch(c.pitch);
    s->Play();
    Run(c.framesToEnd / 2);
    // Halfway through in playback time; backwards from the end for a negative pitch.
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    Run(c.framesToEnd / 2 - 1);
    EXPECT_TRUE(s->isPlaying());
    Run(1);
    EXPECT_FALSE(s->isPlaying());
  }
  AudioSource* s = Source();
  s->pitch(10.0f);
  EXPECT_EQ(s->pitch(), 3.0f);
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndFollowTheSourceVolume) {
  AudioSource* s = Source();
  s->clip(&music);
  s->volume(0.8f);
  s->Play();
  s->PlayOneShot(&hit, 0.5f);
  s->PlayOneShot(&hit);
  ASSERT_EQ(mixer.voices().size(), 3u);
  // A one-shot's volume is the source's times its own scale: 0.8 * 0.5 = 0.4, and plain 0.8 when
  // no scale is given.
  EXPECT_FLOAT_EQ(mixer.voices()[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(mixer.voices()[2].volume, 0.8f);
  EXPECT_FALSE(mixer.voices()[1].loop);
  EXPECT_EQ(s->clip(), &music);

  // One-shots already sounding keep their scale and are worked out again: 0.5 * 0.5 = 0.25.
  s->volume(0.5f);
  EXPECT_FLOAT_EQ(mixer.voices()[1].volume, 0.25f);
  s->mute(true);
  for (const auto& v : mixer.voices()) EXPECT_EQ(v.volume, 0.0f);
  s->mute(false);

  Run(32);  // the one-shots end, the music plays on
  EXPECT_EQ(mixer.voices().size(), 1u);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);

  // Without a main clip a one-shot alone makes the source play.
  AudioSource* fx = Source("Fx");
  fx->PlayOneShot(&hit);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->time(), 0.0f);
  // Stop ends one-shots as well as a main clip, but just those of this source: the music stays.
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(mixer.voices().size(), 1u);
}

TEST_F(AudioTest, DeactivatingOrDestroyingTheObjectStopsItsSounds) {
  // Built like a template: the clip is set before the source wakes, so it plays on awake.
  scene->BeginConstruction();
  GameObject* go = GameObject::Create("Music");
  // Unlike in Source, playOnAwake is left at its default here, which the check below shows to be
  // on.
  auto* s = go->AddComponent<AudioSource>();
  s->clip(&music);
  scene->EndConstruction();
  EXPECT_TRUE(s->isPlaying());
  s->PlayOneShot(&hit);
  Run(8);
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(mixer.voices().empty());
  s->Play();
  EXPECT_TRUE(Logged("cannot play"));
  EXPECT_TRUE(mixer.voices().empty());

  go->SetActive(true);  // playOnAwake plays again, from the start
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
  s->enabled(false);
  EXPECT_FALSE(s->isPlaying());
  // Enabling plays the main clip again, so the one-shot makes two voices.
  s->enabled(true);
  s->PlayOneShot(&hit);
  EXPECT_EQ(mixer.voices().size(), 2u);
  Destroy(go);
  Run(1);
  EXPECT_TRUE(mixer.voices().empty());
}

TEST_F(AudioTest, AMissingClipLogsAndDoesNothing) {
  AudioSource* s = Source();
  s->clip(Resources::Load<AudioClip>("Sound/missing"));
  EXPECT_TRUE(Logged("Sound/missing"));
  s->Play();
  EXPECT_TRUE(Logged("Play with no clip"));
  s->PlayOneShot(nullptr);
  EXPECT_TRUE(Logged("PlayOneShot with no clip"));
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(mixer.startCount(), 0);

  Resources::Add<AudioClip>("Sound/hit", std::make_shared<AudioClip>("hit", 0.25f));
  s->clip(Resources::Load<AudioClip>("Sound/hit"));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, PauseSeekAndTheListener) {
  AudioSource* s = Source();
  s->clip(&music);
  s->Play();
  Run(16);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  // A paused voice stays in the mixer, unlike a stopped one, so UnPause can go on from 0.25 s.
  EXPECT_TRUE(mixer.voices()[0].paused);
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 0.25f);
  s->UnPause();
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 0.5f);

  s->time(1.5f);
  EXPECT_FLOAT_EQ(mixer.voices()[0].position, 1.5f);
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 1.75f);
  s->Stop();
  s->time(1.0f);  // where the next Play starts
  s->Play();
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 1.25f);

  AudioSource* ui = Source("Ui");
  ui->ignoreListenerPause(true);
  ui->clip(&music);
  ui->Play();
  AudioListener::pause(true);
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 1.25f);  // held by the listener
  // The listener's pause freezes the time but leaves isPlaying true, whereas the source's own
  // Pause makes it false.
  EXPECT_TRUE(s->isPlaying());
  EXPECT_FLOAT_EQ(ui->time(), 0.25f);
  AudioListener::pause(false);
  Run(16);
  EXPECT_FLOAT_EQ(s->time(), 1.5f);

  AudioListener::volume(0.3f);
  EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.3f);
  AudioListener::volume(7.0f);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioClipTest, FormatAndDataAreChecked) {
  auto stereo = std::make_shared<std::vector<float>>(2 * 22050, 0.0f);
  AudioClip withData("tone", stereo, 2, 22050);
  EXPECT_FLOAT_EQ(withData.length(), 1.0f);
  // Samples are counted per channel: 44100 floats in stereo make 22050 samples, which is 1 s at
  // 22050 Hz.
  EXPECT_EQ(withData.samples(), 22050);
  // The clip shares the caller's buffer and makes no copy.
  EXPECT_EQ(withData.sampleData().get(), stereo.get());
  EXPECT_EQ(AudioClip("beep", 0.5f, 1, 8000).samples(), 4000);

  // Runs make and returns the exception's text, or "no error", which contains none of the words
  // searched for below, so a missing throw fails the test.
  auto message = [](auto make) {
    try {
      make();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_NE(message([] {
              AudioClip("odd", std::make_shared<std::vector<float>>(3), 2, 8000);
            }).find("'odd'"),
            std::string::npos);
  EXPECT_NE(message([] { AudioClip("surround", 1.0f, 6); }).find("6 channels"), std::string::npos);
  EXPECT_NE(message([] { AudioClip("neg", -1.0f); }).find("length"), std::string::npos);
  EXPECT_NE(message([] { AudioClip("slow", 1.0f, 1, 0); }).find("frequency"), std::string::npos);
}

}  // namespace
}  // namespace swarm
