#pragma once

#include "game/scene/BuildHome.h"

namespace swarm {

class GameObject;
enum class LanguageKey : int;
enum class UIPanelType : int;

// The page templates of the home screen's pages, built on a page's root after its frame:
//   HomePanel:  the currencies at the top, the next level's caption, the scrolling level list
//               (one LevelListItem per level of the level table, level 0 at the bottom), the
//               live hero picture in the middle with its level and its ultimate skill, the hero
//               panel with its upgrade list, the start button, the bottom bar's place and the
//               level-box pop-up;
//   SkillPanel: the hero's skills page: the combined skills, each playing its live preview;
//   the other menu pages (shop, gear, pets): their title in the player's language.
class HomeTemplates {
 public:
  static void BuildHomePage(GameObject* go, const BuildHome::Values& values);
  static void BuildSkillPage(GameObject* go);
  static void BuildMenuPage(GameObject* go, UIPanelType type, LanguageKey title);

  // Space between two level entries and the height of the bottom bar, in canvas units.
  static constexpr float kEntryStep = 273.0f;
  static constexpr float kBarHeight = 150.0f;

  HomeTemplates() = delete;
};

}  // namespace swarm
