#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace swarm {

class Animator;
class CanvasGroup;
class GameObject;

// The spawner's warning banner on the battle screen. Its animator (the spawner's `warring`)
// goes from its resting state to "Elite", "Boss" or "Win" on the trigger of that name and back
// when the state has played; after every update the banner shows the page named after the
// current state, fading it in over the first `fadeIn` and out over the last `fadeOut` of the
// state's normalized time, and shows nothing in any other state.
class WarningBanner : public Component {
 public:
  struct Page {
    std::string state;
    GameObject* page = nullptr;
  };

  Animator* animator = nullptr;
  CanvasGroup* group = nullptr;
  std::vector<Page> pages;
  float fadeIn = 0.1f;
  float fadeOut = 0.25f;

  void LateUpdate() override;

  // The page shown now, or null.
  GameObject* shown() const;
};

}  // namespace swarm
