/*
 * Gives the sound tests a mixer that notes each voice start before passing it on, and a scene
 * fixture that installs that mixer and builds a manager by hand. A sound travels from the manager
 * through an AudioSource to the installed mixer, so starts tells what was begun and inner.voices()
 * what is sounding now. The clips and the mixer belong to the fixture and are referred to by
 * address, so the scene has to be torn down while they still exist.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {

// The headless mixer, with a log of every voice start (clip and game time): what the player
// would have heard, in order.
class RecordingMixer final : public AudioMixer {
 public:
  // The volume is the one at the start; later changes pass through Update and show only in the
  // inner mixer's voices.
  struct Played {
    const AudioClip* clip;
    float time;
    float volume;
  };
  void Start(const AudioVoice& v) override {
    starts.push_back({v.clip, Time::time(), v.volume});
    inner.Start(v);
  }
  void Update(const AudioVoice& v) override { inner.Update(v); }
  void Stop(std::uint32_t id) override { inner.Stop(id); }
  void SetMasterVolume(float volume) override { inner.SetMasterVolume(volume); }
  void EndFrame(float realSeconds) override { inner.EndFrame(realSeconds); }

  // Matches by address, not by name, and keeps the order of the starts. The result is empty for a
  // clip that never played.
  std::vector<float> TimesOf(const AudioClip* clip) const {
    std::vector<float> out;
    for (const auto& s : starts)
      if (s.clip == clip) out.push_back(s.time);
    return out;
  }

  std::vector<Played> starts;
  HeadlessAudio inner;
};

// A hand-made sound manager in a fresh scene: clips known by length only, an in-memory store.
class SoundFixture : public SceneFixture {
 protected:
  // Well below the 0.07 s spacing of queued effects, so a wait that ends on a frame boundary is at
  // most 0.01 s late.
  static constexpr float kDt = 0.01f;

  void SetUp() override {
    SceneFixture::SetUp();
    // The manager takes its switch values from the store while it is being made, so the store has
    // to be in place before Make.
    PlayerPrefs::UseMemory();
    AudioMixer::Install(&mixer);
  }
  // The scene goes first, while the mixer is still installed to receive the stops of its voices.
  // The mixer is then uninstalled because it dies with the fixture.
  void TearDown() override {
    SceneFixture::TearDown();
    AudioMixer::Install(nullptr);
    PlayerPrefs::UseMemory();
  }

  SoundManager* Make(int maxsound = 8) {
    GameObject* go = GameObject::Create("SoundManager");
    // Play-on-awake is off for both sources, so the log holds only sounds a test asked for.
    go->AddComponent<AudioSource>()->playOnAwake(false);
    GameObject* bgm = GameObject::Create("bgmPlayer");
    bgm->transform()->SetParent(go->transform(), false);
    auto* music = bgm->AddComponent<AudioSource>();
    music->playOnAwake(false);
    music->loop(true);
    // The fields are filled after AddComponent returns, so nothing the manager does while being
    // added can depend on them.
    SoundManager* m = go->AddComponent<SoundManager>();
    m->bgmPlayer = music;
    m->maxsound = maxsound;
    m->idleBGM = &home;
    m->defaultBGM = &battle;
    m->bossBGM = &boss;
    m->clip_Ready = &ready;
    m->clip_Button = &button;
    m->clip_Coin = &coin;
    m->bossBoom = &boom;
    m->player_Attack_0 = &attack0;
    m->player_Attack_1 = &attack1;
    m->magicClip = &magic;
    m->fire_Clip = &fire;
    m->ice_Clip = &ice;
    m->poison_Clip = &poison;
    m->clips_enemyDie = &die;
    m->clips_wind = &wind;
    m->clips_Build = {&shot0, &shot1};
    m->clips_Hit = {&hit0, &hit1, &hit2, &hit3};
    return m;
  }

  // The manager's effect sources ("soundSource" children), active or not.
  int SourceCount(SoundManager* m) const {
    int n = 0;
    // The music player is a child too, hence the check by name.
    for (Transform* child : m->transform()->children())
      if (child->gameObject()->name() == "soundSource") ++n;
    return n;
  }

  void Run(float seconds) { Seconds(seconds, kDt); }

  RecordingMixer mixer;
  AudioClip home{"home", 8.0f}, battle{"battle", 8.0f}, boss{"boss", 8.0f};
  // At 0.05 s an effect ends before the next queued one is due 0.07 s later.
  AudioClip ready{"ready", 0.05f}, button{"button", 0.05f}, coin{"coin", 0.05f};
  AudioClip boom{"boom", 0.5f}, attack0{"attack0", 0.05f}, attack1{"attack1", 0.05f};
  AudioClip magic{"magic", 0.05f}, fire{"fire", 0.05f}, ice{"ice", 0.05f}, poison{"poison", 0.05f};
  AudioClip die{"die", 0.05f}, wind{"wind", 0.05f};
  AudioClip shot0{"shot0", 0.05f}, shot1{"shot1", 0.05f};
  AudioClip hit0{"hit0", 0.05f}, hit1{"hit1", 0.05f}, hit2{"hit2", 0.05f}, hit3{"hit3", 0.05f};
  // Long enough to keep a source busy while a test fills the pool.
  AudioClip longClip{"long", 5.0f};
};

}  // namespace swarm::test
