#pragma once

#include <string>

namespace swarm {

// Every full-screen page. The template of each lies at "UIPanel/" + the member name.
enum class UIPanelType : int {
  GamePanel = 0,
  HomePanel = 1,
  LevelUpPanel = 2,
  WinPanel = 3,
  LostPanel = 4,
  RevivePanel = 5,
  PausePanel = 6,
  BuffPanel = 7,
  RemoveADPanel = 8,
  SkillPanel = 9,
  EquPanel = 10,
  PetPanel = 11,
  ShopPanel = 12,
  OffLinePanel = 13,
  AdPanle = 14,
  BuffPanelGem = 15,
  NewLevelUpPanel = 16,
  DropSkillPanel = 17,
  RandomBoxPanel = 18,
  ShowBuffPanel = 19,
  RandomBoxGuide = 20,
  ShowBuffGuide = 21,
  End = 22,  // count marker, no panel
};

// The member name ("HomePanel"); "End" for the marker and "UIPanelType(<n>)" for a value that is
// no member.
std::string PanelTypeName(UIPanelType type);
// "UIPanel/" + the member name.
std::string PanelTypePath(UIPanelType type);

}  // namespace swarm
