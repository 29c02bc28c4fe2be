#pragma once

#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class GameObject;
class RectTransform;
class SkillItem;
class SkillMsg2;
class Text;
class Transform;

// The random box's tutorial page (UIPanelType::RandomBoxGuide), opened by tutorial step 6: a
// free box. Page 0 tells what the box is; its start button turns to page 1, where the box opens
// without a video, grants its skill (with the combinations it completes) and points the hand at
// the claim button, which closes the page.
class RandomBoxGuide : public BasePanel {
 public:
  Button* button_Video = nullptr;
  Button* button_Clam = nullptr;
  Button* button_start = nullptr;
  Handle<GameObject> button_Double;
  SkillItem* item = nullptr;
  // The box; its opening ("Open") ends in AnimEnd.
  Transform* animator = nullptr;
  SkillMsg2* skill = nullptr;
  Text* text_Button = nullptr;
  Handle<GameObject> bg;
  RectTransform* hand = nullptr;
  Handle<GameObject> page_0;
  Handle<GameObject> page_1;

  void Awake() override;
  void OnEnter() override;

  void OpenBox();
  void AnimEnd();
};

}  // namespace swarm
