/*
 * Turns a panel type into its member name and into the resource path its template is registered
 * and loaded under.
 */
#include "game/frame/UIPanelType.h"

namespace swarm {

std::string PanelTypeName(UIPanelType type) {
  // Indexed by the enum value, so the order must match UIPanelType and a new name goes in at its
  // member's position, before "End". The strings also form resource paths and take part in
  // PushPanel's name test, so changing one affects more than log text.
  static const char* const kNames[] = {"GamePanel",
                                       "HomePanel",
                                       "LevelUpPanel",
                                       "WinPanel",
                                       "LostPanel",
                                       "RevivePanel",
                                       "PausePanel",
                                       "BuffPanel",
                                       "RemoveADPanel",
                                       "SkillPanel",
                                       "EquPanel",
                                       "PetPanel",
                                       "ShopPanel",
                                       "OffLinePanel",
                                       "AdPanle",
                                       "BuffPanelGem",
                                       "NewLevelUpPanel",
                                       "DropSkillPanel",
                                       "RandomBoxPanel",
                                       "ShowBuffPanel",
                                       "RandomBoxGuide",
                                       "ShowBuffGuide",
                                       "End"};
  const int v = static_cast<int>(type);
  // Keeps the array read in bounds. End itself passes: 22 gives "End", while 23 gives
  // "UIPanelType(23)".
  if (v < 0 || v > static_cast<int>(UIPanelType::End))
    return "UIPanelType(" + std::to_string(v) + ")";
  return kNames[v];
}

std::string PanelTypePath(UIPanelType type) {
  return "UIPanel/" + PanelTypeName(type);
}

}  // namespace swarm
