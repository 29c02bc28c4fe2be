#include "game/audio/SoundSwitchButton.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/audio/SoundManager.h"
#include "game/persist/SetInfo.h"

namespace swarm {

int SoundSwitchButton::Value() const {
  const float stored = soundSwitch ? SetInfo::GameSound() : SetInfo::GameVolume();
  // Read like the manager reads it: anything above 0 is on (a stray 0.5 must not index
  // outside the two pictures).
  return stored > 0.0f || std::isnan(stored) ? 1 : 0;
}

void SoundSwitchButton::Show(int value) {
  if (!image) return;
  if (value < 0 || value >= static_cast<int>(sprites.size())) {
    MLog::LogWarning("SoundSwitchButton '" + name() + "': no picture for state " +
                     std::to_string(value));
    return;
  }
  image->sprite(sprites[value]);
}

void SoundSwitchButton::Start() {
  // Through a handle: the button may outlive this component.
  Handle<SoundSwitchButton> self(this);
  if (button)
    button->onClick.Add([self] {
      if (SoundSwitchButton* b = self.get()) b->ChangeSound();
    });
  Show(Value());
}

void SoundSwitchButton::OnEnable() {
  Show(Value());
}

void SoundSwitchButton::ChangeSound() {
  if (SoundManager* manager = SoundManager::_instance) {
    if (soundSwitch)
      manager->SetSound();
    else
      manager->SetVolume();
  } else {
    // No manager (a scene without sound): the stored switch still flips, so the choice is
    // kept for the next start.
    if (soundSwitch)
      SetInfo::GameSound(Value() ? 0.0f : 1.0f);
    else
      SetInfo::GameVolume(Value() ? 0.0f : 1.0f);
  }
  Show(Value());
}

}  // namespace swarm
