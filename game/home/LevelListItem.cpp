/*
 * Draws one level row from stored progress and reacts to its taps. Refresh compares the row's
 * index with SetInfo::Game_Level() and derives the lock, marker, picture and box from it, so the
 * row keeps no progress of its own. Awake has to build the sprite names before OnEnable runs
 * Refresh, which reads them. Start wires the taps and finds the panel that OpenBox depends on.
 */
#include "game/home/LevelListItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/persist/LanguageManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/progression/ShowTemp.h"
#include "game/scene/HomePanel.h"

namespace swarm {
namespace {

void Show(const Handle<GameObject>& go, bool show) {
  if (GameObject* g = go.get()) g->SetActive(show);
}

// The click listener holds the item by handle, so a tap arriving after the item is gone does
// nothing.
template <class F>
void Wire(Button* b, LevelListItem* item, F action) {
  if (b == nullptr) return;
  Handle<LevelListItem> self(item);
  b->onClick.Add([self, action] {
    if (LevelListItem* i = self.get()) (i->*action)();
  });
}

}  // namespace

// Ten pictures repeat along the list: index 0 uses monster1, index 9 uses monster10 and index 10
// is back at monster1.
void LevelListItem::Awake() {
  const std::string n = std::to_string(index % 10 + 1);
  monster_Life = "Lv/monster" + n;
  monster_Die = "Lv/monster" + n + "-die";
}

void LevelListItem::Start() {
  Wire(button, this, &LevelListItem::JoinIn);
  Wire(button_ShowSkill, this, &LevelListItem::ShowSkill);
  Wire(button_Box, this, &LevelListItem::OpenBox);
  // The number after the chapter name alternates: index 4 shows 1 and index 5 shows 2.
  if (level != nullptr)
    level->text(LanguageManager::GetTextByKey(LanguageManager::ChapterKey(index)) + " " +
                std::to_string(index % 2 + 1));
  Transform* t = transform();
  // The climb stops early at the root, which leaves panel null, and OpenBox then refuses to open.
  for (int up = 0; up < 4 && t != nullptr; ++up) t = t->parent();
  panel = t != nullptr ? t->GetComponent<HomePanel>() : nullptr;
}

void LevelListItem::OnEnable() {
  Refresh();
}

void LevelListItem::OnDisable() {
  CancelInvoke();
}

bool LevelListItem::hasShow() const {
  return PlayerPrefs::GetInt(kBoxKey + std::to_string(index), 0) > 0;
}

void LevelListItem::hasShow(bool value) {
  PlayerPrefs::SetInt(kBoxKey + std::to_string(index), value ? 1 : 0);
}

// With Game_Level at 5, rows 0 to 4 are cleared, row 5 carries the marker and rows from 6 on are
// locked. This also restores what JoinIn switched off.
void LevelListItem::Refresh() {
  const int g = SetInfo::Game_Level();
  Show(mask, g < index);
  if (button != nullptr) button->interactable(g >= index);
  if (level != nullptr) level->enabled(true);
  const bool cleared = index < g;
  Show(skillMask, skilltype > 0 && !cleared);
  if (button_ShowSkill != nullptr) button_ShowSkill->gameObject()->SetActive(skilltype > 0);
  Show(buttonImg, g == index);
  transform()->localScale(Vector3::one());
  if (monsterImage != nullptr) monsterImage->sprite(cleared ? monster_Die : monster_Life);
  // Cancelled before it may be scheduled again, so repeated refreshes never stack two wiggles.
  CancelInvoke("PlayAnim2");
  if (!hasbox || button_Box == nullptr) return;
  button_Box->gameObject()->SetActive(true);
  // A box on an uncleared level is visible but cannot be tapped; once opened it stays visible with
  // the empty picture.
  if (cleared && !hasShow()) {
    button_Box->interactable(true);
    InvokeRepeating("PlayAnim2", kWigglePeriod, kWigglePeriod, [this] { PlayAnim2(); });
  } else if (cleared) {
    if (Image* look = button_Box->GetComponent<Image>()) look->sprite(sprite_Empty);
    button_Box->interactable(false);
  } else {
    button_Box->interactable(false);
  }
}

void LevelListItem::PlayAnim2() {
  if (button_Box == nullptr) return;
  Transform* box = button_Box->transform();
  // One wiggle lasts 0.65 s, well inside the 2 s period; ending an earlier tween first keeps two
  // from turning the box at once.
  Tween::Kill(box);
  Tween::Sequence()
      .Append(DOLocalRotate(box, Vector3(0.0f, 0.0f, -8.0f), 0.15f))
      .Append(DOLocalRotate(box, Vector3(0.0f, 0.0f, 8.0f), 0.15f))
      .Append(DOLocalRotate(box, Vector3(0.0f, 0.0f, -8.0f), 0.15f))
      .Append(DOLocalRotate(box, Vector3(0.0f, 0.0f, 8.0f), 0.15f))
      .Append(DOLocalRotate(box, Vector3::zero(), 0.05f));
}

// The panel is checked before the flag is written, so a failed opening does not use up the box.
// The box hidden here shows again, as empty, at the next Refresh.
void LevelListItem::OpenBox() {
  HomePanel* home = panel.get();
  if (home == nullptr) {
    Debug::LogWarning("LevelListItem " + std::to_string(index) +
                      ": no home panel four levels up; the box stays shut");
    return;
  }
  home->OpenBox();
  if (button_Box != nullptr) button_Box->gameObject()->SetActive(false);
  hasShow(true);
  CancelInvoke("PlayAnim2");
}

void LevelListItem::ShowSkill() {
  if (ShowTemp* show = ShowTemp::instance) show->Show(static_cast<Skilltype>(skilltype));
}

// Does not test the lock itself; it relies on Refresh having made the button of a locked row
// untappable. StartGame takes no level, so levelIndex must be set before the call.
void LevelListItem::JoinIn() {
  if (PlayerController* hero = PlayerController::instance) hero->StandAnim(true);
  if (GameManager* gm = GameManager::instance) {
    gm->levelIndex = index;
    gm->StartGame();
  }
  if (level != nullptr) level->enabled(false);
  if (button != nullptr) button->interactable(false);
  Show(buttonImg, false);
  Show(skillMask, false);
  if (button_ShowSkill != nullptr) button_ShowSkill->gameObject()->SetActive(false);
}

}  // namespace swarm
