#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace swarm {

class AudioClip;
class AudioSource;

// The game's music and sound effects: the music on one dedicated source, every effect on a
// small pool of sources made on demand (at most `maxsound`) and recycled when their clip ends.
// Effects that can fire many times a frame (sword shots, coin pick-ups, sword ready, enemy
// deaths) are queued and played one after another, 0.07 s apart. The two switches (music,
// effects) are read from the store at creation and written on every toggle. Reached through
// `_instance`; every caller checks it for null (tests build scenes without sound).
class SoundManager : public Component {
 public:
  static SoundManager* _instance;

  AudioSource* mAudio = nullptr;
  AudioSource* bgmPlayer = nullptr;
  AudioClip* idleBGM = nullptr;
  AudioClip* defaultBGM = nullptr;
  AudioClip* bossBGM = nullptr;
  AudioClip* clip_Ready = nullptr;
  AudioClip* clip_Button = nullptr;
  AudioClip* clip_Coin = nullptr;
  AudioClip* bossBoom = nullptr;
  AudioClip* player_Attack_0 = nullptr;
  AudioClip* player_Attack_1 = nullptr;
  AudioClip* magicClip = nullptr;
  AudioClip* fire_Clip = nullptr;
  AudioClip* ice_Clip = nullptr;
  AudioClip* poison_Clip = nullptr;
  AudioClip* clips_enemyDie = nullptr;
  AudioClip* clips_wind = nullptr;
  std::vector<AudioClip*> clips_Build;
  std::vector<AudioClip*> clips_Hit;
  std::vector<AudioSource*> soundPlayers;  // free effect sources
  AudioSource* soundPlayer = nullptr;      // the source used last
  float maxVolume = 1.0f;                  // music switch: 1 on, 0 off
  float maxSound = 1.0f;                   // effect switch: 1 on, 0 off
  int maxsound = 8;                        // most effect sources ever made
  int soundindex = 0;                      // effect sources made so far

  // Pending plays and running flag of the four queued effects. A counter includes the play
  // under way, so a burst sounds at most 5 times (3 for enemy deaths).
  int readyCount = 0;
  bool readPlaying = false;
  int coinCount = 0;
  bool coinPlaying = false;
  int count = 0;
  bool playing = false;
  int diecount = 0;
  bool diePlaying = false;

  // Takes the switches from the store (a stored value outside 0..1 is logged and read clamped).
  void Awake() override;
  // Takes every effect source back and empties the queues (their routines stop with it).
  void OnDisable() override;
  void OnDestroy() override;

  // Music, at maxVolume: home (ends a fade under way), battle or boss.
  void Idle();
  void Boss(bool life);
  // Fades the music to a fifth of maxVolume over 5 s of game time; music started meanwhile
  // joins the fade.
  void MinusBGM();
  // Queued effects: at most 5 pending (3 for EemyDie), played 0.07 s apart.
  void Ready();
  void AddCoin();
  void Shoot();
  void Shoot(int inde);
  void HitEnemy(int inde);
  void HitEnemy();
  void EemyDie();
  void Attack(int inde);
  void PlayWind();
  void MagicHit();
  void IceHit();
  void FireHit();
  void PoisonHit();
  void Boom();
  void ClickButton();
  void RingStart();
  void RingDown();
  // Plays `clip` once on a free effect source (`b` is ignored). Nothing happens without a clip,
  // with the effect switch off, or when `maxsound` sources are all busy; a source comes back
  // after the clip's length in game time.
  void PlaySound(AudioClip* clip, bool b = false);
  // Toggle the music (applied at once) or effect switch and store it.
  void SetVolume();
  void SetSound();

 private:
  static constexpr float kSpacing = 0.07f;  // between plays of a queued effect or a ring
  static constexpr int kQueueCap = 5;
  static constexpr int kDieCap = 3;

  static float ReadSwitch(float stored, const char* key);
  enum class Queued { Ready, Coin, Shoot, Die };
  struct QueueState {
    int* counter;
    bool* running;
  };
  QueueState StateOf(Queued which);
  AudioClip* ClipOf(Queued which) const;
  // Adds one pending play (up to the effect's cap) and starts its routine when it is idle.
  void Queue(Queued which);
  Routine PlayQueued(Queued which);
  Routine ReturnSource(AudioSource* source, float seconds);
  Routine FadeBGM();
  Routine Ring(const std::vector<AudioClip*>* clips, int times);
  void PlayMusic(AudioClip* clip);
  // The music's volume now: maxVolume, or where a running fade has brought it.
  float MusicLevel() const;
  void PlayAt(const std::vector<AudioClip*>& clips, int index);

  std::vector<AudioSource*> allSources_;  // every effect source made, in order
  Coroutine fade_;
  float fadeT_ = 0.0f;
};

}  // namespace swarm
