#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/home/SkillClip.h"

namespace swarm {

class CombineItem;
class SkillDemoPlayer;
class Text;

// The skill preview: a panel over everything that plays a short live demonstration of a
// combined skill (clip k shows skill 116 + k) and closes at the next key or touch. The single
// instance is `_instance`; the recipe entries of the skill cards play its clips.
class SkillVideoPlayer : public Component {
 public:
  static SkillVideoPlayer* _instance;

  std::vector<CombineItem*> items;
  SkillDemoPlayer* player = nullptr;
  std::vector<SkillClip> skillClips;
  Text* clipName = nullptr;  // the shown skill's name

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~SkillVideoPlayer() override;

  // Shows the panel and plays skillClips[index mod count] (a negative index wraps too); nothing
  // without clips.
  void PlayVideo(int index);
  void Close();
};

}  // namespace swarm
