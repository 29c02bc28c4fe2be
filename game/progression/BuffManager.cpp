/*
 * Keeps the run's coin and magnet switches and routes buff requests to the buttons in `buffs`.
 * Turning a switch on hides its button and counts the use; turning it off may bring the button
 * back. The attack factor is not stored here but read from the first button, so the order of
 * `buffs` matters.
 */
#include "game/progression/BuffManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/progression/BuffItem.h"
#include "game/services/AdjustManager.h"
#include "game/services/VideoAdEnum.h"

namespace swarm {

BuffManager* BuffManager::instance = nullptr;

void BuffManager::Awake() {
  instance = this;
}

void BuffManager::OnDestroy() {
  // Cleared only if it still points here, so a newer manager that has already registered itself is
  // kept.
  if (instance == this) instance = nullptr;
}

BuffManager::~BuffManager() {
  if (instance == this) instance = nullptr;
}

void BuffManager::Init() {
  doubleCoin = false;
  magnet = false;
  for (BuffItem* item : buffs)
    if (item) item->Clean();
}

// Only switching on is counted; switching off just shows the button again.
void BuffManager::Coin(bool b) {
  doubleCoin = b;
  ShowButton(static_cast<int>(VideoAdEnum::BUFF_Coin), !b);
  if (!b) return;
  SetInfo::DoubleCoinCount(SetInfo::DoubleCoinCount() + 1);
  if (GameManager* gm = GameManager::instance) gm->use_doublecoins += 1;
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->UseDoubleCoin();
}

void BuffManager::Magnet(bool b) {
  magnet = b;
  // The button returns only when the magnet is off and the stored guide value is above 0.
  ShowButton(static_cast<int>(VideoAdEnum::BUFF_Magnet),
             PlayerPrefs::GetInt(kRandomBoxGuideKey, 0) > 0 && !b);
  if (!b) {
    if (BuffItem* item = ButtonOf(static_cast<int>(VideoAdEnum::BUFF_Magnet))) item->Clean();
    return;
  }
  if (AdjustManager* adjust = AdjustManager::Instance) adjust->UseMagic();
  SetInfo::MagnetCount(SetInfo::MagnetCount() + 1);
  if (GameManager* gm = GameManager::instance) gm->use_lodestone += 1;
}

// Slot 0 must hold the attack button. The result is 2 while its buff runs and 1 otherwise,
// including when the slot is missing, so it can be used directly as a factor.
int BuffManager::getAttackBuff() const {
  return !buffs.empty() && buffs[0] != nullptr ? buffs[0]->doubleBuff : 1;
}

// `index` is a position in `buffs`, not an ad purpose, and one out of range is ignored. The grant
// skips the video, its reports and the hiding of the button.
void BuffManager::FreeAttackBuff(float seconds, int index) {
  if (index < 0 || index >= static_cast<int>(buffs.size())) return;
  if (BuffItem* item = buffs[static_cast<std::size_t>(index)]) item->AddBuffTimer(seconds);
}

int BuffManager::IconIndex(int tp) {
  switch (static_cast<VideoAdEnum>(tp)) {
    case VideoAdEnum::BUFF_Magnet:
      return 1;
    case VideoAdEnum::BUFF_Coin:
      return 2;
    case VideoAdEnum::BUFF_HitBack:
      return 9;
    default:
      break;
  }
  const int first = static_cast<int>(VideoAdEnum::BUFF_UniqueSkill_Thunderbolt);
  const int last = static_cast<int>(VideoAdEnum::BUFF_UniqueSkill_SwordRain);
  // The unique skills fill consecutive icons from 3, so the one right after Thunderbolt gets 4.
  // This relies on their enum values being consecutive; unknown purposes fall back to icon 0.
  if (tp >= first && tp <= last) return 3 + (tp - first);
  return 0;
}

std::string BuffManager::GetIcons(int tp) const {
  const int index = IconIndex(tp);
  // IconIndex does not return a negative number, so only the upper bound needs a check.
  return index < static_cast<int>(icons.size()) ? icons[static_cast<std::size_t>(index)]
                                                : std::string();
}

void BuffManager::Show() {
  transform()->SetAsLastSibling();
}

// Returns the first button with that purpose, or null, which callers must check.
BuffItem* BuffManager::ButtonOf(int type) const {
  for (BuffItem* item : buffs)
    if (item && item->mtype == type) return item;
  return nullptr;
}

void BuffManager::ShowButton(int type, bool show) {
  if (BuffItem* item = ButtonOf(type)) item->gameObject()->SetActive(show);
}

}  // namespace swarm
