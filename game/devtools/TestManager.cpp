/*
 * Holds the static tuning record and runs the panel's test-skill list. Awake publishes the
 * instance and replaces the class-load values with the panel defaults; ResetStatics goes back to
 * the class-load values. Adding or removing a row renumbers the list and then lays it out again,
 * because a row's id must equal its position in skillItems. The listed skills reach the hero
 * through GiveRow, either in one call (Next) or spread over frames (TakeSkillToPlayer and
 * NextSkill).
 */
#include "game/devtools/TestManager.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/resources/Instantiate.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/devtools/TestSkillItem.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {

TestManager* TestManager::instance = nullptr;

// These initial values are repeated in ResetStatics; change both together, or a reset will no
// longer match a fresh process.
int TestManager::EnemyCount = 0;
float TestManager::EnemyDistance = 0.0f;
float TestManager::EnemyHP = 0.0f;
float TestManager::EnemySpeed = 0.0f;
float TestManager::PlayerSpeed = 0.0f;
float TestManager::EnemyAttackDistance = 0.0f;
bool TestManager::DropBox = true;
bool TestManager::wudi = false;
bool TestManager::ShowUI = true;
bool TestManager::HitBack = false;
float TestManager::playerAttack = 1.0f;
bool TestManager::ShowHurt = true;
bool TestManager::DropExp = true;

Event<int> TestManager::EnemyCount_Event;
Event<float> TestManager::EnemyDistance_Event;
Event<float> TestManager::EnemyHP_Event;
Event<float> TestManager::EnemySpeed_Event;
Event<float> TestManager::PlayerSpeed_Event;
Event<bool> TestManager::HideUI_Event;
Event<bool> TestManager::WUDI_Event;
Event<float> TestManager::EnemyAttackDistance_Event;
Event<float> TestManager::PlayerWall_Event;

bool TestManager::UseTempSkill() {
  return instance && !instance->skillItems.empty();
}

void TestManager::ResetStatics() {
  instance = nullptr;
  EnemyCount = 0;
  EnemyDistance = 0.0f;
  EnemyHP = 0.0f;
  EnemySpeed = 0.0f;
  PlayerSpeed = 0.0f;
  EnemyAttackDistance = 0.0f;
  DropBox = true;
  wudi = false;
  ShowUI = true;
  HitBack = false;
  playerAttack = 1.0f;
  ShowHurt = true;
  DropExp = true;
  EnemyCount_Event.Clear();
  EnemyDistance_Event.Clear();
  EnemyHP_Event.Clear();
  EnemySpeed_Event.Clear();
  PlayerSpeed_Event.Clear();
  HideUI_Event.Clear();
  WUDI_Event.Clear();
  EnemyAttackDistance_Event.Clear();
  PlayerWall_Event.Clear();
}

// Differs from the class-load values in three fields: EnemyDistance, EnemyHP and
// EnemyAttackDistance. The fields are written directly and no event fires, so subscribers are not
// told.
void TestManager::WritePanelDefaults() {
  EnemyCount = 0;
  EnemyDistance = 0.5f;
  EnemyHP = 1.0f;
  EnemySpeed = 0.0f;
  PlayerSpeed = 0.0f;
  EnemyAttackDistance = 1.0f;
  DropBox = true;
  wudi = false;
  ShowUI = true;
  HitBack = false;
  playerAttack = 1.0f;
  ShowHurt = true;
  DropExp = true;
}

void TestManager::Awake() {
  instance = this;
  if (GameObject* p = panel.get()) p->SetActive(false);
  if (Slider* s = slider_MonsterSize) {
    const int stored = PlayerPrefs::GetInt(kMonsterSizeKey, kMonsterSizeDefault);
    // The value goes in before the listener, so loading it does not write it back.
    s->SetValueWithoutNotify(static_cast<float>(stored));
    // A difference here means the slider limited the value. With a maximum of 100, a stored 120
    // would show as 100 while the preference stays 120 until the slider is moved.
    if (s->value() != static_cast<float>(stored))
      Debug::LogWarning(std::string("TestManager: stored ") + kMonsterSizeKey + " = " +
                        std::to_string(stored) + " lies outside the slider's range; shown as " +
                        NumberText::Fixed(s->value(), 0) + ", stored value kept");
    if (text_MonsterSize) text_MonsterSize->text(NumberText::Fixed(s->value(), 0));
    // The listener holds a handle, not a bare pointer, so a slider that outlives this manager
    // finds null and does nothing.
    Handle<TestManager> self(this);
    s->onValueChanged.Add([self](float v) {
      if (TestManager* m = self.get()) m->OnMonsterSizeChanged(v);
    });
  }
  WritePanelDefaults();
}

void TestManager::Forget() {
  // The check protects a newer manager: if a second one has already published itself, the end of
  // the first must not clear its pointer. It also makes the repeated call from the destructor
  // harmless.
  if (instance == this) instance = nullptr;
}

void TestManager::OnDestroy() {
  Forget();
}

TestManager::~TestManager() {
  Forget();
}

void TestManager::ShowPanel() {
  GameObject* p = panel.get();
  if (!p) return;
  p->SetActive(true);
  p->transform()->SetAsLastSibling();
}

void TestManager::HidePanel() {
  if (GameObject* p = panel.get()) p->SetActive(false);
}

void TestManager::OnMonsterSizeChanged(float value) {
  // Rounds to the nearest integer, where a plain cast would cut off: 119.6 is stored as 120, not
  // 119.
  PlayerPrefs::SetInt(kMonsterSizeKey, static_cast<int>(std::lround(value)));
  if (text_MonsterSize) text_MonsterSize->text(NumberText::Fixed(value, 0));
}

void TestManager::AddItem() {
  if (static_cast<int>(skillItems.size()) >= kMaxSkillItems) return;
  Transform* parent = root ? root->transform() : transform();
  GameObject* go = Instantiate(skillItem, parent);
  TestSkillItem* row = go ? go->GetComponent<TestSkillItem>() : nullptr;
  if (!row) {
    Debug::LogError("TestManager: the test-skill row template has no TestSkillItem");
    if (go) Destroy(go);
    return;
  }
  skillItems.push_back(row);
  RenumberSkillItems();
  // The row is shown only after it has its id and position, and before the layout is rebuilt so
  // that the rebuild counts it.
  go->SetActive(true);
  LayoutSkillList();
}

void TestManager::RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(skillItems.size())) return;
  TestSkillItem* row = skillItems[static_cast<std::size_t>(index)];
  skillItems.erase(skillItems.begin() + index);
  // Destroy is deferred: hide the row now so the rebuilt layout below does not count it.
  row->gameObject()->SetActive(false);
  Destroy(row->gameObject());
  // Later rows move up by one, so their ids must follow: after removing row 1 of three, the old
  // row 2 becomes row 1, and its remove button passes that id.
  RenumberSkillItems();
  LayoutSkillList();
}

void TestManager::RenumberSkillItems() {
  for (std::size_t i = 0; i < skillItems.size(); ++i) {
    TestSkillItem* row = skillItems[i];
    row->id = static_cast<int>(i);
    // The rows are laid out top-down by position.
    if (RectTransform* rt = RectTransform::Of(row->gameObject()))
      rt->anchoredPosition(Vector2(0.0f, -kSkillRowHeight * (static_cast<float>(i) + 0.5f)));
  }
}

void TestManager::LayoutSkillList() {
  if (!root) return;
  // One spare row of height is added: three rows give 90 x 3 + 90 = 360, and an empty list still
  // gets 90.
  const float height = kSkillRowHeight * static_cast<float>(skillItems.size()) + kSkillRowHeight;
  root->sizeDelta(Vector2(root->sizeDelta().x, height));
  LayoutRebuilder::ForceRebuildLayoutImmediate(root);
  if (scrollView) scrollView->verticalNormalizedPosition(1.0f);
}

bool TestManager::GiveRow(const TestSkillItem* row) {
  std::shared_ptr<SkillMsg2> skill = row->GetSkill();
  PlayerController* player = PlayerController::instance;
  if (!skill || !player) return false;
  // GetSkill returns a zero-based level, so the count is one higher. A row at level 3 yields level
  // 2, hence three AddMagic calls, all with the same object, whose level is first set back to 0.
  const int times = skill->level + 1;
  skill->level = 0;
  for (int i = 0; i < times; ++i) player->AddMagic(skill);
  return true;
}

// The hero's skills are cleared at once, while the new ones arrive only after the wait in
// NextSkill.
void TestManager::TakeSkillToPlayer() {
  if (PlayerController* player = PlayerController::instance) player->CleanAllSkill();
  StartCoroutine(NextSkill());
}

// Unlike TakeSkillToPlayer, this neither clears the hero's skills first nor calls the catalogue's
// Init afterwards.
void TestManager::Next() {
  for (const TestSkillItem* row : skillItems) GiveRow(row);
}

Routine TestManager::NextSkill() {
  // Waits in real time, so a stopped game clock does not hold up the hand-over.
  co_await WaitForSecondsRealtime(0.1f);
  // By position, checked each step: a row may be removed while the hand-over waits.
  for (std::size_t i = 0; i < skillItems.size(); ++i) {
    // A row that gives nothing, for want of a skill or a hero, does not cost a frame.
    if (!GiveRow(skillItems[i])) continue;
    co_await NextFrame();
  }
  if (SkillManager* catalogue = SkillManager::_instance) catalogue->Init();
}

}  // namespace swarm
