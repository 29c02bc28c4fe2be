#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace swarm {

class Button;
class Dropdown;
class Text;
struct SkillMsg2;

// One row of the tuning panel's test-skill list: a drop-down of "选择技能" followed by the
// skills 100..122 (option k is skill k + 99), the chosen level and buttons to raise, lower or
// remove it. The fields are set by the row template; TestManager numbers the rows.
class TestSkillItem : public Component {
 public:
  // Position in the list, renumbered 0..n-1 after every change of the list.
  int id = 0;
  // The chosen skill ID; 0 while the row is left on "选择技能".
  int index_ = 0;
  int lv = 0;
  int maxlv = 0;

  Dropdown* dropdown_Nam = nullptr;
  Text* text_Level = nullptr;
  Button* button_Add = nullptr;
  Button* button_Minus = nullptr;
  Button* button_Remove = nullptr;

  // Fills the drop-down (names from the level-up panel, icons "Skill/" + iconName) and wires
  // the drop-down and the three buttons.
  void Awake() override;

  // Drop-down choice `option`: 0 leaves the row without a skill ("等级"); k > 0 picks skill
  // k + 99 at its top level.
  void OnSkillChosen(int option);
  // One level more, up to maxlv; one less, down to 1. Both ignored while no skill is chosen.
  void AddLevel();
  void MinusLevel();
  // Selects skill `skillId` at `level` (the drop-down shows it; "(Max)" at the top level).
  void SetItem(int skillId, int level);

  // A copy of the chosen skill's record with `level` = lv - 1 (counted from 0), or null while
  // no skill is chosen or the catalogue lacks it. Logs "技能等级" with that level.
  std::shared_ptr<SkillMsg2> GetSkill() const;

  // "3", or "6(Max)" at the top level.
  std::string LevelText() const;

 private:
  void ShowLevel();
};

}  // namespace swarm
