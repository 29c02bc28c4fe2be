#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace swarm {

class Button;
class GameObject;
class HomePanel;
class Image;
class Text;

// One entry of the home screen's level list: the level's chapter name and number, its monster
// picture (the defeated form once cleared), the lock while locked, the marker on the level to
// play next, an optional skill preview and, on some levels, a reward box that can be opened
// once after the level is cleared (stored under "Ostrel_Level_Box_<index>"). Tapping an
// unlocked entry starts a run on its level. Refreshed on every enable.
class LevelListItem : public Component {
 public:
  int index = 0;
  Text* level = nullptr;
  Button* button = nullptr;  // on the entry's own object
  Button* button_ShowSkill = nullptr;
  Handle<GameObject> mask;
  Handle<GameObject> skillMask;
  int skilltype = 0;        // 0: no preview
  Handle<HomePanel> panel;  // found at start four levels up
  Handle<GameObject> buttonImg;
  Image* monsterImage = nullptr;
  std::string monster_Life;
  std::string monster_Die;
  bool hasbox = false;
  Button* button_Box = nullptr;
  std::string sprite_Empty;

  static constexpr const char* kBoxKey = "Ostrel_Level_Box_";
  static constexpr float kWigglePeriod = 2.0f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  bool hasShow() const;
  void hasShow(bool value);

  void JoinIn();
  void ShowSkill();
  void OpenBox();
  // The box's wiggle: -8, 8, -8, 8 degrees (0.15 s each), then back (0.05 s).
  void PlayAnim2();

 private:
  void Refresh();
};

}  // namespace swarm
