#include "game/audio/SoundManager.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/persist/SetInfo.h"

namespace swarm {

SoundManager* SoundManager::_instance = nullptr;

float SoundManager::ReadSwitch(float stored, const char* key) {
  // A switch is 0 or 1; anything else in the store (a hand-edited file, an old build) is
  // reported and read as the nearest sensible value, without rewriting what is stored.
  if (!std::isfinite(stored)) {
    Debug::LogWarning(std::string("SoundManager: stored ") + key +
                      " is not a number; the switch reads as on");
    return 1.0f;
  }
  if (stored < 0.0f || stored > 1.0f) {
    const float clamped = Mathf::Clamp01(stored);
    Debug::LogWarning(std::string("SoundManager: stored ") + key + " " + std::to_string(stored) +
                      " is outside 0..1; read as " + std::to_string(clamped));
    return clamped;
  }
  return stored;
}

void SoundManager::Awake() {
  _instance = this;
  mAudio = GetComponent<AudioSource>();
  soundPlayers.clear();
  maxVolume = ReadSwitch(SetInfo::GameVolume(), "GameVolume");
  maxSound = ReadSwitch(SetInfo::GameSound(), "GameSound");
}

void SoundManager::OnDisable() {
  // Deactivation stops the routines that would hand sources back and end the queues; take
  // everything back now so the manager works again when it is enabled.
  soundPlayers.clear();
  for (AudioSource* source : allSources_) {
    source->gameObject()->SetActive(false);
    soundPlayers.push_back(source);
  }
  readyCount = coinCount = count = diecount = 0;
  readPlaying = coinPlaying = playing = diePlaying = false;
  fade_ = Coroutine{};
}

void SoundManager::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

float SoundManager::MusicLevel() const {
  return fade_ ? Mathf::Lerp(maxVolume, 0.2f * maxVolume, fadeT_) : maxVolume;
}

void SoundManager::PlayMusic(AudioClip* clip) {
  if (!bgmPlayer) return;
  bgmPlayer->clip(clip);
  // A fade under way goes on with the new music (the run's music starts while the home music
  // fades); starting at its level spares a frame of full volume.
  bgmPlayer->volume(MusicLevel());
  if (clip) bgmPlayer->Play();
}

void SoundManager::Idle() {
  // Home music is never faded: a fade still running from a short run ends here.
  if (fade_) StopCoroutine(fade_);
  fade_ = Coroutine{};
  PlayMusic(idleBGM);
}

void SoundManager::Boss(bool life) {
  PlayMusic(life ? bossBGM : defaultBGM);
}

void SoundManager::MinusBGM() {
  if (!bgmPlayer || !isActiveAndEnabled()) return;
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(FadeBGM());
}

Routine SoundManager::FadeBGM() {
  fadeT_ = 0.0f;
  while (fadeT_ < 1.0f) {
    fadeT_ += 0.2f * Time::deltaTime();
    bgmPlayer->volume(Mathf::Lerp(maxVolume, 0.2f * maxVolume, fadeT_));
    co_await NextFrame();
  }
  fade_ = Coroutine{};
}

SoundManager::QueueState SoundManager::StateOf(Queued which) {
  switch (which) {
    case Queued::Ready:
      return {&readyCount, &readPlaying};
    case Queued::Coin:
      return {&coinCount, &coinPlaying};
    case Queued::Shoot:
      return {&count, &playing};
    case Queued::Die:
      break;
  }
  return {&diecount, &diePlaying};
}

AudioClip* SoundManager::ClipOf(Queued which) const {
  switch (which) {
    case Queued::Ready:
      return clip_Ready;
    case Queued::Coin:
      return clip_Coin;
    case Queued::Shoot:
      return clips_Build.empty() ? nullptr : clips_Build[0];
    case Queued::Die:
      break;
  }
  return clips_enemyDie;
}

void SoundManager::Queue(Queued which) {
  // Nothing can play while the manager is inactive; counting it would only release a stale
  // burst later.
  if (!isActiveAndEnabled()) return;
  const QueueState state = StateOf(which);
  const int cap = which == Queued::Die ? kDieCap : kQueueCap;
  if (*state.counter < cap) *state.counter += 1;
  if (!*state.running) StartCoroutine(PlayQueued(which));
}

Routine SoundManager::PlayQueued(Queued which) {
  const QueueState state = StateOf(which);
  *state.running = true;
  for (;;) {
    while (*state.counter > 0) {
      PlaySound(ClipOf(which));
      co_await WaitForSeconds(kSpacing);
      *state.counter -= 1;
    }
    if (which != Queued::Die) break;
    // Deaths keep a short tail of quiet after a burst; requests arriving in it are played
    // rather than left pending until the next death.
    co_await WaitForSeconds(0.1f);
    if (*state.counter == 0) break;
  }
  *state.running = false;
}

void SoundManager::Ready() {
  Queue(Queued::Ready);
}

void SoundManager::AddCoin() {
  Queue(Queued::Coin);
}

void SoundManager::Shoot() {
  Queue(Queued::Shoot);
}

void SoundManager::EemyDie() {
  Queue(Queued::Die);
}

void SoundManager::PlayAt(const std::vector<AudioClip*>& clips, int index) {
  if (index >= 0 && index < static_cast<int>(clips.size())) PlaySound(clips[index]);
}

void SoundManager::Shoot(int inde) {
  PlayAt(clips_Build, inde != 0 ? 1 : 0);
}

void SoundManager::HitEnemy(int inde) {
  PlayAt(clips_Hit, inde != 0 ? Random::Range(2, 4) : Random::Range(0, 2));
}

void SoundManager::HitEnemy() {}

void SoundManager::Attack(int inde) {
  PlaySound(inde != 0 ? player_Attack_1 : player_Attack_0);
}

void SoundManager::PlayWind() {
  PlaySound(clips_wind);
}

void SoundManager::MagicHit() {
  PlaySound(magicClip);
}

void SoundManager::IceHit() {
  PlaySound(ice_Clip);
}

void SoundManager::FireHit() {
  PlaySound(fire_Clip);
}

void SoundManager::PoisonHit() {
  PlaySound(poison_Clip);
}

void SoundManager::Boom() {
  PlaySound(bossBoom);
}

void SoundManager::ClickButton() {
  PlaySound(clip_Button);
}

void SoundManager::RingStart() {
  if (isActiveAndEnabled()) StartCoroutine(Ring(&clips_Build, 38));
}

void SoundManager::RingDown() {
  if (isActiveAndEnabled()) StartCoroutine(Ring(&clips_Hit, 18));
}

Routine SoundManager::Ring(const std::vector<AudioClip*>* clips, int times) {
  for (int i = 0; i < times; ++i) {
    if (!clips->empty()) PlaySound((*clips)[Random::Range(0, static_cast<int>(clips->size()))]);
    co_await WaitForSeconds(kSpacing);
  }
}

void SoundManager::PlaySound(AudioClip* clip, bool b) {
  (void)b;
  if (!clip || maxSound <= 0.0f || !isActiveAndEnabled()) return;
  AudioSource* source = nullptr;
  if (soundPlayers.empty()) {
    if (soundindex >= maxsound) return;
    soundindex += 1;
    GameObject* go = GameObject::Create("soundSource");
    go->transform()->SetParent(transform(), false);
    source = go->AddComponent<AudioSource>();
    source->playOnAwake(false);
    source->loop(false);
    allSources_.push_back(source);
  } else {
    source = soundPlayers.front();
    soundPlayers.erase(soundPlayers.begin());
    source->gameObject()->SetActive(true);
  }
  soundPlayer = source;
  source->clip(clip);
  source->Play();
  StartCoroutine(ReturnSource(source, clip->length()));
}

Routine SoundManager::ReturnSource(AudioSource* source, float seconds) {
  co_await WaitForSeconds(seconds);
  soundPlayers.push_back(source);
  source->gameObject()->SetActive(false);
}

void SoundManager::SetVolume() {
  maxVolume = maxVolume > 0.0f ? 0.0f : 1.0f;
  if (bgmPlayer) bgmPlayer->volume(maxVolume);
  SetInfo::GameVolume(maxVolume);
}

void SoundManager::SetSound() {
  maxSound = maxSound > 0.0f ? 0.0f : 1.0f;
  SetInfo::GameSound(maxSound);
}

}  // namespace swarm
