/*
 * One row of the test-skill list: a dropdown picks the skill and two buttons set its level. Awake
 * fills the dropdown and wires the buttons; each change updates index_, lv and maxlv and ends in
 * ShowLevel. An index_ of 0 means no skill is chosen, and then the level buttons do nothing and
 * GetSkill returns null.
 */
#include "game/devtools/TestSkillItem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestManager.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/skills/SkillMessage.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {
namespace {
constexpr int kFirstSkill = 100;
constexpr int kLastSkill = 122;

// A skill without a record counts as having one level, which leaves the level buttons nothing to
// change.
int MaxLevelOf(int skillId) {
  const SkillMsg2* record = SkillMessage::GetMagicBuyID(skillId);
  return record ? record->maxLevel : 1;
}
}  // namespace

void TestSkillItem::Awake() {
  Handle<TestSkillItem> self(this);
  if (Dropdown* d = dropdown_Nam) {
    std::vector<Dropdown::OptionData> options;
    // Room for 24 entries: the 23 skills from 100 to 122 and the leading entry that stands for no
    // choice.
    options.reserve(kLastSkill - kFirstSkill + 2);
    options.push_back({"选择技能", ""});
    for (int skillId = kFirstSkill; skillId <= kLastSkill; ++skillId) {
      const SkillMsg2* record = SkillMessage::GetMagicBuyID(skillId);
      const std::string icon =
          record && !record->IconName().empty() ? "Skill/" + record->IconName() : std::string();
      options.push_back({NewLevelUpPanel::GetSkillMsg(skillId, 1), icon});
    }
    d->options(options);
    d->SetValueWithoutNotify(0);
    d->onValueChanged.Add([self](int option) {
      if (TestSkillItem* row = self.get()) row->OnSkillChosen(option);
    });
  }
  if (Button* b = button_Add)
    b->onClick.Add([self] {
      if (TestSkillItem* row = self.get()) row->AddLevel();
    });
  if (Button* b = button_Minus)
    b->onClick.Add([self] {
      if (TestSkillItem* row = self.get()) row->MinusLevel();
    });
  if (Button* b = button_Remove)
    b->onClick.Add([self] {
      TestSkillItem* row = self.get();
      // RemoveItem hides and destroys this very row, so nothing may use the row after the call.
      if (row && TestManager::instance) TestManager::instance->RemoveItem(row->id);
    });
  ShowLevel();
}

void TestSkillItem::OnSkillChosen(int option) {
  if (option <= 0) {
    index_ = 0;
    lv = 0;
    maxlv = 0;
  } else {
    // Option 1 is skill 100, so option 5 gives 5 + 100 - 1 = 104. SetItem does the reverse.
    index_ = option + kFirstSkill - 1;
    maxlv = MaxLevelOf(index_);
    lv = maxlv;
  }
  ShowLevel();
}

void TestSkillItem::AddLevel() {
  if (index_ <= 0) return;
  lv = std::min(lv + 1, maxlv);
  ShowLevel();
}

void TestSkillItem::MinusLevel() {
  if (index_ <= 0) return;
  lv = std::max(lv - 1, 1);
  ShowLevel();
}

void TestSkillItem::SetItem(int skillId, int level) {
  const int option = skillId - kFirstSkill + 1;
  // Set without notifying, because OnSkillChosen would put the level at its maximum instead of the
  // one passed in.
  if (dropdown_Nam) dropdown_Nam->SetValueWithoutNotify(option);
  if (option <= 0 || skillId > kLastSkill) {
    index_ = 0;
    lv = 0;
    maxlv = 0;
  } else {
    index_ = skillId;
    maxlv = MaxLevelOf(skillId);
    lv = level;
  }
  ShowLevel();
}

std::shared_ptr<SkillMsg2> TestSkillItem::GetSkill() const {
  if (index_ <= 0) return nullptr;
  const SkillMsg2* record = SkillMessage::GetMagicBuyID(index_);
  if (!record) return nullptr;
  // Works on a clone, since GiveRow overwrites the level and the shared record must keep its own.
  auto copy = std::make_shared<SkillMsg2>(record->Clone());
  // The row counts levels from 1 and the skill from 0, so a shown level 3 becomes 2.
  copy->level = lv - 1;
  MLog::Log("技能等级" + std::to_string(copy->level));
  return copy;
}

std::string TestSkillItem::LevelText() const {
  if (index_ <= 0) return "等级";
  std::string text = std::to_string(lv);
  if (lv == maxlv) text += "(Max)";
  return text;
}

void TestSkillItem::ShowLevel() {
  if (text_Level) text_Level->text(LevelText());
}

}  // namespace swarm
