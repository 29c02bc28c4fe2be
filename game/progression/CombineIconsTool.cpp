/*
 * Fills the recipe display of a unique skill from the skill records. The purpose becomes a skill
 * ID, that skill's record gives the result icon and the ingredient IDs, and each ingredient's own
 * record gives its icon and level.
 */
#include "game/progression/CombineIconsTool.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {

constexpr int kFirstUniquePurpose = 16;
constexpr int kUniqueCount = 6;
constexpr int kFirstUniqueSkill = 116;

}  // namespace

// Purpose 18 gives skill 116 + 18 - 16 = 118. A purpose outside 16..21 or a skill without a record
// hides the whole display and leaves its old contents untouched.
void CombineIconsTool::SetCombine(int purpose) {
  const bool unique =
      purpose >= kFirstUniquePurpose && purpose < kFirstUniquePurpose + kUniqueCount;
  const SkillMsg2* skill =
      unique ? SkillMessage::GetMagicBuyID(kFirstUniqueSkill + purpose - kFirstUniquePurpose)
             : nullptr;
  gameObject()->SetActive(skill != nullptr);
  if (!skill) return;
  if (image_R) image_R->sprite("Skill/" + skill->IconName());
  // image_L decides how many ingredients are handled; text_L and lock_L are checked separately
  // because they may be shorter.
  for (std::size_t i = 0; i < image_L.size(); ++i) {
    const SkillMsg2* term =
        i < skill->termID.size() ? SkillMessage::GetMagicBuyID(skill->termID[i]) : nullptr;
    if (!term) {
      Debug::LogWarning("CombineIconsTool: skill " + std::to_string(skill->SkillID) +
                        " names no ingredient " + std::to_string(i));
      // The other ingredients are still filled in; this entry keeps whatever it displayed before.
      continue;
    }
    if (image_L[i]) image_L[i]->sprite("Skill/" + term->IconName());
    if (i < text_L.size() && text_L[i])
      text_L[i]->text("Lv." + std::to_string(term->combinesLevel));
    if (i < lock_L.size())
      if (GameObject* lock = lock_L[i].get()) lock->SetActive(false);
  }
}

}  // namespace swarm
