#pragma once

#include <cstdint>

#include "engine/audio/AudioVoice.h"

namespace swarm {

// Where the engine's sound goes. The engine is the authority on playback: its AudioSystem
// advances every voice by real frame time × pitch, ends non-looping voices when their clip has
// played, and tells the mixer what changed. So `isPlaying` and `time` behave the same in
// headless runs, on the desktop and in the browser, and never depend on an audio device.
//
// A mixer only renders. Every call comes from the main thread, in frame order: Start when a
// voice begins, Update when its volume, pitch, loop, pause or (after a seek) position changed,
// Stop when it ended or was stopped, then EndFrame once per frame. A front end with an audio
// thread queues these under its own mutex (or applies them to its voice table under one) and
// advances its own copies of the voices as it mixes them; drifting a few milliseconds from the
// engine's clock is harmless, since the engine's clock is what the game sees. A device that
// fails to open simply renders nothing.
class AudioMixer {
 public:
  virtual ~AudioMixer() = default;

  virtual void Start(const AudioVoice& voice) = 0;
  virtual void Update(const AudioVoice& voice) = 0;
  virtual void Stop(std::uint32_t voiceId) = 0;
  // AudioListener::volume, applied on top of every voice.
  virtual void SetMasterVolume(float volume) = 0;
  // The frame's commands are complete; `realSeconds` is the real time the engine advanced by.
  virtual void EndFrame(float realSeconds) { (void)realSeconds; }

  // The mixer in use: the installed one, else the process's HeadlessAudio.
  static AudioMixer& current();
  // Installs a front end's mixer (not owned; it must stay alive while installed), or null for
  // the headless default. Install it at start-up, before anything plays: voices already
  // sounding are not handed over.
  static void Install(AudioMixer* mixer);
};

}  // namespace swarm
