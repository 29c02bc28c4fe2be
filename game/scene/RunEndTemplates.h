#pragma once

#include <string>

namespace swarm {

class GameObject;
class GamePanel;
class Text;
class Transform;

// The battle screen's HUD and the pages that end or interrupt a run, built in code (the frame
// of each page from BuildPanelFrame). Captions come from the language table.
class RunEndTemplates {
 public:
  // On the battle screen: the level's name at the top, the run's coins and the gems at the
  // top right.
  static void AddBattleHud(Transform* root, GamePanel* panel);
  // The gem counter where the battle screen has it (top right, below the coins), a pill `name`
  // with its number in the child `textName`: pages over the battle screen that show the gems
  // put theirs on the same spot.
  static Text* AddGemCounter(Transform* root, const std::string& name, const std::string& textName);
  // The settlement: the result, the coins of the run, the payout buttons, the stored coins at
  // the top right (where the coins fly to) and the two unlock notices.
  static void BuildWin(GameObject* go);
  // The revive offer: the countdown ring, the video, gem and home buttons, coins and gems.
  static void BuildRevive(GameObject* go);
  // The pause page: the skill list, zoom, the music and sound switches, the two colour looks,
  // Continue and Home.
  static void BuildPause(GameObject* go);

  RunEndTemplates() = delete;
};

}  // namespace swarm
