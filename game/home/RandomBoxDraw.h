#pragma once

#include <functional>
#include <string>
#include <vector>

namespace swarm {

class SkillItem;
class SkillMsg2;
class Text;
class Transform;

// What the random box and its tutorial page share: the draw of one skill from the current offer
// with its labels, the grant with the combinations it completes, and the box's opening.
class RandomBoxDraw {
 public:
  // Draws among the skill offer's first three entries (fewer when the offer holds fewer); the
  // heal (113) gives way to the next entry, wrapping round. Fills `item` with the skill's icon,
  // name and label and `text_Button` with the double button's label. Null, with `item` and
  // `text_Button` untouched, when the offer is empty.
  static SkillMsg2* Draw(SkillItem* item, Text* text_Button);
  // Entry `a` of the offer's first three (fewer when it holds fewer), the heal giving way to the
  // next one; `a` is brought into range. Null for an empty offer.
  static SkillMsg2* Pick(const std::vector<SkillMsg2*>& offer, int a);
  // The label of the card and of the double button for skill `id` at the hero's `level` (-1 when
  // not owned).
  static const char* ButtonLabel(int id);
  static std::string CardLabel(int id, int level);
  // One more level of `skill` for the hero, then the combinations it completes (with the battle
  // screen's combine animation when there is one). Nothing for a null skill.
  static void Grant(SkillMsg2* skill);
  // The box springs open in real time (the run is paused behind the page), then `done`.
  static void Open(Transform* box, std::function<void()> done);

  RandomBoxDraw() = delete;
};

}  // namespace swarm
