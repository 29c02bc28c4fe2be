#pragma once

#include <vector>

#include "engine/audio/SoftwareMixer.h"

namespace swarm {

// The engine's mixer on the page's Web Audio output: a script processor node pulls stereo
// floats from the shared software mixer at the audio context's rate, on the page's main thread
// between frames (so no lock is ever contended). Browsers let a page make sound only after the
// player has touched it: the context is made and started by Unlock, which the front end calls
// from inside a touch, click or key handler. Until then, and in a browser without Web Audio,
// nothing is heard and the game runs on.
class WebAudioMixer final : public SoftwareMixer {
 public:
  WebAudioMixer() = default;
  ~WebAudioMixer() override;

  // Makes and starts the output on the first call, resumes it on later ones. Only a call made
  // while the browser handles a user gesture can start sound.
  void Unlock();
  // Holds the output while the page is hidden and lets it go on after (once unlocked).
  void Suspend(bool suspended);
  // "none" before Unlock, else the context's state ("suspended", "running", "closed"), or
  // "unavailable" in a browser without Web Audio.
  const char* state() const;

  // The audio callback: mixes `frames` stereo frames and returns where they lie (interleaved).
  const float* Render(int frames);

 private:
  std::vector<float> buffer_;
  bool opened_ = false;
  bool suspended_ = false;
};

}  // namespace swarm
