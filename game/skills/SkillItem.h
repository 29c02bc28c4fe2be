#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/skills/CombineData.h"
#include "game/skills/SharedList.h"

namespace swarm {

class GameObject;
class Image;
class Text;

// A skill card: the offered skill's icon, name and level line, with small hints of the
// combinations the skill takes part in (this skill's icon, the other ingredient's, the combined
// skill's, and the levels each needs). The fields are set with the scene; the arrays from
// `panel` on are parallel (two hint panels in the scene). Main thread only.
class SkillItem : public Component {
 public:
  Image* image = nullptr;
  Text* text_Name = nullptr;
  Text* text_title = nullptr;
  Text* text_msg = nullptr;
  // A marker, hidden whenever the card is filled.
  Handle<GameObject> point;
  std::vector<Handle<GameObject>> panel;
  std::vector<Image*> image_a;
  std::vector<Image*> image_t;
  std::vector<Image*> image_c;
  std::vector<Text*> text_Lv0;
  std::vector<Text*> text_Lv1;
  std::vector<Handle<GameObject>> lockIcon;
  // What the skill does, under its level line; optional (null on cards that have none).
  Text* text_effect = nullptr;
  // Whether the card shows combination hints at all.
  bool showIcon = false;

  // Fills the card: a button on the card's object becomes clickable again, `point` is hidden,
  // the icon is "Skill/" + spriteA, the name `nam`, the title empty and the level line `lv2`.
  // `msg1` (the skill ID) has no effect.
  void Init(const std::string& spriteA, const std::string& nam, int msg1, const std::string& lv2);

  // The combination hints of a record (its combines, combinesLevel and icon): hint panel k
  // shows rule k when showIcon is set and the record has that many rules, and is hidden
  // otherwise; no rules hide the first two panels.
  void ShowGroup(const SharedList<CombineData>& combine, int comLv, const std::string& mIcon);

  // Shows `line` in text_effect (hidden when empty).
  void ShowEffect(const std::string& line);

  // Logs the level and the skill, then hides lockIcon[index].
  void SetLockedIcon(int index, int skillID);
};

}  // namespace swarm
