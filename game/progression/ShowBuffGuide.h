#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/BasePanel.h"

namespace swarm {

class Button;
class GameObject;
class Image;
class Text;

// The tutorial's buff panel (UIPanelType::ShowBuffGuide), pushed by the magnet step of the
// tutorial: two pages explaining its own buff (`adEnum`, set with the scene), and a claim that
// switches that buff on for free.
class ShowBuffGuide : public BasePanel {
 public:
  Text* text_Name = nullptr;
  Text* text_Msg = nullptr;
  Image* image_Icon = nullptr;
  std::vector<std::string> sprites;
  Button* button_Clam = nullptr;
  Button* button_Clam_2 = nullptr;
  Button* button_Close = nullptr;
  Button* button_show2 = nullptr;
  Handle<GameObject> page_0;
  Handle<GameObject> page_1;
  int adEnum = 9;  // BUFF_Magnet
  bool isFree = true;

  void Awake() override;
  void OnEnter() override;

  void ShowPage2();
  void Claim();
};

}  // namespace swarm
