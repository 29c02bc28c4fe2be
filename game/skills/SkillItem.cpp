/*
 * Fills a skill card's widgets with texts and with icon paths under "Skill/". Init writes the card
 * itself, ShowGroup the combination hints, resolving the other skills' icons through the skill
 * table, and ShowEffect the optional description. Widgets are tested before use, so a card that
 * lacks some of them still gets the rest filled.
 */
#include "game/skills/SkillItem.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persist/SetInfo.h"
#include "game/skills/SkillMessage.h"

namespace swarm {
namespace {

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

// A missing entry and an unset one both come back as null, so the hint arrays may be shorter than
// `panel`.
template <class T>
T* At(const std::vector<T*>& list, std::size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

// An ID without a table record gives the bare path "Skill/".
std::string TableIcon(int id) {
  const SkillMsg2* record = SkillMessage::GetMagicBuyID(id);
  return "Skill/" + (record != nullptr ? record->IconName() : std::string());
}

}  // namespace

void SkillItem::Init(const std::string& spriteA, const std::string& nam, int /*msg1*/,
                     const std::string& lv2) {
  if (Button* button = gameObject()->GetComponent<Button>()) button->interactable(true);
  Show(point, false);
  if (image != nullptr) image->sprite("Skill/" + spriteA);
  if (text_Name != nullptr) text_Name->text(nam);
  if (text_title != nullptr) text_title->text("");
  if (text_msg != nullptr) text_msg->text(lv2);
}

void SkillItem::ShowGroup(const SharedList<CombineData>& combine, int comLv,
                          const std::string& mIcon) {
  if (combine.empty()) {
    for (std::size_t k = 0; k < 2 && k < panel.size(); ++k) Show(panel[k], false);
    return;
  }
  // With two panels and one rule, panel 0 is filled and panel 1 hidden; rules beyond the last
  // panel are not shown.
  for (std::size_t k = 0; k < panel.size(); ++k) {
    if (!showIcon || k >= combine.size()) {
      Show(panel[k], false);
      continue;
    }
    const CombineData& rule = combine[k];
    SetLockedIcon(static_cast<int>(k), rule.termID);
    if (Image* a = At(image_a, k)) a->sprite("Skill/" + mIcon);
    if (Image* t = At(image_t, k)) t->sprite(TableIcon(rule.termID));
    if (Image* c = At(image_c, k)) c->sprite(TableIcon(rule.combineId));
    if (Text* lv0 = At(text_Lv0, k)) lv0->text("Lv." + std::to_string(comLv));
    if (Text* lv1 = At(text_Lv1, k)) lv1->text("Lv." + std::to_string(rule.termLevel));
    Show(panel[k], true);
    // The panel's combine entry (CombineItem::SetID(combineId), which opens the combined
    // skill's preview) is handed the combined skill here once the combining screens exist.
  }
}

void SkillItem::ShowEffect(const std::string& line) {
  if (text_effect == nullptr) return;
  text_effect->text(line);
  text_effect->gameObject()->SetActive(!line.empty());
}

void SkillItem::SetLockedIcon(int index, int skillID) {
  MLog::Log("关卡==>" + std::to_string(SetInfo::Game_Level()) + " 技能" + std::to_string(skillID));
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  if (index >= 0 && static_cast<std::size_t>(index) < lockIcon.size()) Show(lockIcon[index], false);
}

}  // namespace swarm
