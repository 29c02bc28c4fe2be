#pragma once

#include "engine/core/Component.h"

namespace swarm {

class Button;
class SkillVideoPlayer;

// A recipe entry of a combined skill: pressing it plays the skill preview of that combined
// skill (clip skillid, the combined skill's ID − 116).
class CombineItem : public Component {
 public:
  static constexpr int kFirstCombined = 116;
  static constexpr int kPreviews = 6;

  int skillid = 0;
  SkillVideoPlayer* player = nullptr;
  Button* button = nullptr;

  void Awake() override;
  // The entry now stands for combined skill `combineId` (116..121); any other ID is ignored
  // with a warning.
  void SetID(int combineId);
  void Init(SkillVideoPlayer* videoPlayer);
  void OnClicked();
};

}  // namespace swarm
