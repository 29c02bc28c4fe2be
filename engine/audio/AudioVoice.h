#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace swarm {

// One sounding clip as the engine tells a mixer about it: everything needed to render it,
// copied, so a mixer on its own thread never reaches into engine objects. `clip` identifies
// the asset for the main thread only; the samples stay alive through the shared pointer.
struct AudioVoice {
  std::uint32_t id = 0;
  const AudioClip* clip = nullptr;
  AudioClip::SampleData samples;
  int channels = 1;
  int frequency = 44100;
  float length = 0.0f;
  float position = 0.0f;  // seconds into the clip
  float volume = 1.0f;    // source volume × one-shot scale; 0 when muted
  float pitch = 1.0f;     // playback rate; negative plays backwards
  bool loop = false;
  bool paused = false;  // by its source, or by AudioListener::pause

  // Moves the position by `seconds` of real time at `pitch` (not while paused), wrapping a
  // looping voice. Returns false once a non-looping voice has run off its end.
  bool Advance(float seconds);
};

}  // namespace swarm
