#pragma once

#include "engine/core/Component.h"

namespace swarm {

// The ear of the scene (usually on the main camera). Its settings are process-wide statics:
// `volume` scales everything that sounds, `pause` holds every source's playback where it is
// (sources with ignoreListenerPause keep playing, for interface sounds in a pause menu).
class AudioListener final : public Component {
 public:
  static float volume();
  // Clamped to [0, 1]; applied to the mixer at once.
  static void volume(float value);
  static bool pause();
  // Takes effect at the end of the frame, before playback advances.
  static void pause(bool value);
};

}  // namespace swarm
