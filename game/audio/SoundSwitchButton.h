#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class Button;
class Image;

// A switch button for the music or the sound effects: pressing it toggles the switch through
// the sound manager and shows the matching picture (`sprites`[0] off, `sprites`[1] on).
class SoundSwitchButton : public Component {
 public:
  Image* image = nullptr;
  Button* button = nullptr;
  std::vector<std::string> sprites;  // 0: off picture, 1: on picture
  bool soundSwitch = false;          // true: the sound effects; false: the music

  void OnEnable() override;
  void Start() override;

  // Toggles the switch this button stands for, then shows its new state.
  void ChangeSound();

 private:
  // The switch's stored value as a picture index: 1 when on, 0 when off.
  int Value() const;
  void Show(int value);
};

}  // namespace swarm
