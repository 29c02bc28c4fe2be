#include "apps/sim/AutoBot.h"

#include <cmath>

#include "engine/anim/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle_ui/GamePanel.h"
#include "game/battle_ui/RevivePanel.h"
#include "game/battle_ui/WinPanel.h"
#include "game/enemies/Enemy.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffPanel.h"
#include "game/progression/DropItem.h"
#include "game/progression/DropSkill.h"
#include "game/progression/DropSkillPanel.h"
#include "game/progression/NewLevelUpPanel.h"
#include "game/progression/ShowBuffPanel.h"
#include "game/services/AdManager.h"
#include "game/skills/SkillMsg2.h"

namespace swarm::sim {
namespace {

// The thumb goes down here (a share of the screen from the bottom left): low, away from the
// buttons at the screen's top and the skill button.
constexpr float kThumbX = 0.5f;
constexpr float kThumbY = 0.35f;
constexpr float kOrbRange = 25.0f;
constexpr float kBoxRange = 60.0f;
constexpr float kBoxPull = 2.5f;

template <class T>
T* TopPanelAs(UIPanelType type) {
  UIManager& ui = UIManager::Instance();
  BasePanel* top = ui.TopPanel();
  if (top == nullptr) return nullptr;
  const auto it = ui.panelDict.find(type);
  if (it == ui.panelDict.end() || it->second.get() != top) return nullptr;
  return dynamic_cast<T*>(top);
}

}  // namespace

int AutoBot::CardScore(int id, int level, float lifeShare) {
  if (id >= 116 && id <= 121) return 100;
  if (id == 113) return lifeShare < 0.5f ? 90 : 1;
  if (id == 100) return 70;
  if (id == 114 || id == 200) return 2;
  if (level > 0) return 50 - level;  // owned: the lowest level first
  return 30;
}

void AutoBot::Step() {
  Record();
  if (cardPressed_) {
    Input::QueuePointerUp(cardAt_.x, cardAt_.y);
    cardPressed_ = false;
    return;
  }
  if (HandleRunEnd()) return;
  GameManager* gm = GameManager::instance;
  // Over or frozen (a prompt is up): hands off; the thumb goes down afresh once play resumes, as
  // the joystick drops a drag it was switched off in.
  if (gm == nullptr || gm->gameOver || gm->mStatus == GameStatus::loading) {
    ThumbUp();
    return;
  }
  if (HandleLevelUp()) return;
  if (HandleDrops()) return;
  const GamePanel* battle = TopPanelAs<GamePanel>(UIPanelType::GamePanel);
  if (battle == nullptr) {
    // Another panel is over the battle screen: hands off.
    ThumbUp();
    return;
  }
  if (battle->push) {
    // The battle screen waits for a tap: a tap of its own, then the thumb goes down to steer
    // (the joystick ignores a press the waiting screen takes). One pointer event per frame: a
    // release and a press in the same frame would read as one press at the old place.
    if (ThumbUp()) return;
    Tap(Vector2(kThumbX * static_cast<float>(Screen::width()),
                kThumbY * static_cast<float>(Screen::height())));
    return;
  }
  Steer();
}

void AutoBot::Record() {
  const PlayerController* hero = PlayerController::instance;
  if (hero == nullptr) return;
  // A new run starts a new list of the hero's skills.
  if (hero->currySkills.size() < seen_) seen_ = 0;
  for (; seen_ < hero->currySkills.size(); ++seen_) {
    const SkillMsg2* skill = hero->currySkills[seen_];
    if (skill == nullptr) continue;
    taken_.push_back({skill->SkillID, skill->level + 1});
  }
}

bool AutoBot::HandleLevelUp() {
  auto* panel = TopPanelAs<NewLevelUpPanel>(UIPanelType::NewLevelUpPanel);
  if (panel == nullptr) return false;
  if (ThumbUp()) return true;
  const PlayerController* hero = PlayerController::instance;
  const float life = hero && hero->maxHP > 0
                         ? static_cast<float>(hero->curryHp) / static_cast<float>(hero->maxHP)
                         : 1.0f;
  int best = -1;
  int bestScore = -1;
  const std::size_t cards = std::min(panel->msg2s.size(), panel->buttons.size());
  for (std::size_t i = 0; i < cards; ++i) {
    const SkillMsg2* offer = panel->msg2s[i];
    Button* button = panel->buttons[i];
    if (offer == nullptr || button == nullptr || !button->interactable() ||
        !button->gameObject()->activeInHierarchy())
      continue;
    const int level = hero ? hero->GetSkillLevel(offer->SkillID) : -1;
    const int score = CardScore(offer->SkillID, level, life);
    if (score > bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return true;  // the cards are not ready yet
  Vector2 at;
  if (!RectTransformUtility::ScreenCenter(
          panel->buttons[static_cast<std::size_t>(best)]->gameObject(), at))
    return true;
  Tap(at);
  return true;
}

bool AutoBot::HandleDrops() {
  const AdManager* ads = AdManager::_instance;
  const bool video = watchAds_ && ads != nullptr && ads->IsRewardedAdReady();
  if (auto* capsule = TopPanelAs<BuffPanel>(UIPanelType::BuffPanel)) {
    if (ThumbUp() || videoAsked_ == capsule) return true;
    const int skill = capsule->SkillId();
    if (video && TapButton(capsule->button_video)) {
      videoAsked_ = capsule;
      buffs_.push_back({"capsule", skill, "video"});
    } else if (TapButton(capsule->button_goon)) {
      buffs_.push_back({"capsule", skill, capsule->free_ ? "plain" : "nothing"});
    }
    return true;
  }
  if (auto* box = TopPanelAs<DropSkillPanel>(UIPanelType::DropSkillPanel)) {
    if (ThumbUp() || box->opening() || videoAsked_ == box) return true;
    const int skill = box->msg2 ? box->msg2->SkillID : 0;
    if (video && !box->showMask && TapButton(box->button_Double)) {
      videoAsked_ = box;
      buffs_.push_back({"box", skill, "video"});
    } else if (TapButton(box->button_Clam)) {
      buffs_.push_back({"box", skill, "plain"});
    }
    return true;
  }
  videoAsked_ = nullptr;
  if (auto* page = TopPanelAs<ShowBuffPanel>(UIPanelType::ShowBuffPanel)) {
    if (!ThumbUp()) TapButton(page->button_Close);
    return true;
  }
  return false;
}

bool AutoBot::TapButton(const Button* button) {
  if (button == nullptr || !button->interactable() || !button->gameObject()->activeInHierarchy())
    return false;
  Vector2 at;
  if (!RectTransformUtility::ScreenCenter(button->gameObject(), at)) return false;
  Tap(at);
  return true;
}

bool AutoBot::HandleRunEnd() {
  // A video button pressed with no video loaded brings nothing: the bot asks only for a video
  // that is there.
  const AdManager* ads = AdManager::_instance;
  const bool video = watchAds_ && ads != nullptr && ads->IsRewardedAdReady();
  if (auto* revive = TopPanelAs<RevivePanel>(UIPanelType::RevivePanel)) {
    if (ThumbUp() || revive->videoPending) return true;
    if (video && TapButton(revive->button_Video)) return true;
    TapButton(revive->button_Home);
    return true;
  }
  if (auto* settlement = TopPanelAs<WinPanel>(UIPanelType::WinPanel)) {
    if (ThumbUp() || settlement->paid) return true;
    const Button* tripled = settlement->button_Video;
    // A pressed video button waits for its video to end.
    if (watchAds_ && tripled != nullptr && tripled->gameObject()->activeInHierarchy() &&
        !tripled->interactable())
      return true;
    if (video && TapButton(tripled)) return true;
    TapButton(settlement->button_Nothanks);
    return true;
  }
  return false;
}

void AutoBot::Tap(const Vector2& at) {
  Input::QueuePointerDown(at.x, at.y);
  cardAt_ = at;
  cardPressed_ = true;
}

void AutoBot::Steer() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  if (!thumbDown_) {
    ThumbDown(Vector2(kThumbX * w, kThumbY * h));
    return;
  }
  const Vector3 d = SteerDirection();
  const Vector2 at(thumbOrigin_.x + d.x * kStickRadius, thumbOrigin_.y + d.z * kStickRadius);
  if (at.x != thumbAt_.x || at.y != thumbAt_.y) {
    Input::QueuePointerMove(at.x, at.y);
    thumbAt_ = at;
  }
}

Vector3 AutoBot::SteerDirection() const {
  const PlayerController* hero = PlayerController::instance;
  const GameManager* gm = GameManager::instance;
  if (hero == nullptr || gm == nullptr) return Vector3::zero();
  const Vector3 me = hero->transform()->position();
  // Monsters close by push, the closer the harder (1/d²).
  Vector3 danger;
  int near = 0;
  for (const Handle<GameObject>& h : gm->enemis) {
    const GameObject* enemy = h.get();
    if (enemy == nullptr) continue;
    Vector3 away = me - enemy->transform()->position();
    away.y = 0.0f;
    const float distance = away.magnitude();
    if (distance > kThreatRange) break;  // nearest first
    if (near++ >= 24) break;
    const float d = std::max(distance, 0.5f);
    danger += away.normalized() / (d * d);
  }
  // Bosses and elites hit hard and from afar: they push from kBigThreatRange on, linearly.
  for (const Handle<GameObject>& h : gm->enemis) {
    const GameObject* enemy = h.get();
    if (enemy == nullptr) continue;
    const auto* e = enemy->GetComponent<Enemy>();
    if (e == nullptr || e->isDie || e->enemyType == enemyType::Normal) continue;
    Vector3 away = me - enemy->transform()->position();
    away.y = 0.0f;
    const float distance = away.magnitude();
    if (distance > kBigThreatRange) continue;
    danger += away.normalized() * (kBigThreatWeight * (1.0f - distance / kBigThreatRange));
  }
  // The best experience orb: near, and not inside the crowd (each monster within 3 units of it
  // counts as 4 units more to walk).
  Vector3 toOrb;
  float best = kOrbRange;
  // The nearest skill box pulls harder than any orb, crowd or not.
  Vector3 toBox;
  float boxDistance = kBoxRange;
  if (ObjectPool* pool = ObjectPool::instance) {
    for (const auto& [key, copies] : pool->cache) {
      for (const Handle<GameObject>& c : copies) {
        const GameObject* go = c.get();
        if (go == nullptr || !go->activeInHierarchy()) continue;
        const Vector3 at = go->transform()->position();
        Vector3 to = at - me;
        to.y = 0.0f;
        if (go->GetComponent<DropSkill>() != nullptr) {
          if (to.magnitude() < boxDistance) {
            boxDistance = to.magnitude();
            toBox = to;
          }
          continue;
        }
        const auto* drop = go->GetComponent<DropItem>();
        if (drop == nullptr || drop->type == DropType::coin || drop->fly) continue;
        float cost = to.magnitude();
        if (cost >= best) continue;
        int crowd = 0;
        for (const Handle<GameObject>& h : gm->enemis) {
          const GameObject* enemy = h.get();
          if (enemy == nullptr) continue;
          Vector3 gap = enemy->transform()->position() - at;
          gap.y = 0.0f;
          if (gap.sqrMagnitude() < 9.0f) ++crowd;
          if (crowd >= 6) break;
        }
        cost += kCrowdCost * static_cast<float>(crowd);
        if (cost < best) {
          best = cost;
          toOrb = to;
        }
      }
    }
  }
  Vector3 push = danger * kDangerWeight;
  // Capped, so that the pull back to the centre below can win against a crowd.
  if (push.magnitude() > kMaxDanger) push = push.normalized() * kMaxDanger;
  if (toBox.sqrMagnitude() > 1e-6f)
    push += toBox.normalized() * kBoxPull;
  else if (toOrb.sqrMagnitude() > 1e-6f)
    push += toOrb.normalized();
  Vector3 flat(me.x, 0.0f, me.z);
  // Beyond kHomeRange the centre pulls harder the farther out: the hero must not be pinned
  // against the arena's edge.
  const float out = flat.magnitude() - kHomeRange;
  if (out > 0.0f) push += -flat.normalized() * (out / kHomeSoftness);
  if (push.magnitude() < 1e-4f) return Vector3::zero();
  return push.normalized();
}

void AutoBot::ThumbDown(const Vector2& at) {
  Input::QueuePointerDown(at.x, at.y);
  thumbDown_ = true;
  thumbOrigin_ = at;
  thumbAt_ = at;
}

bool AutoBot::ThumbUp() {
  if (!thumbDown_) return false;
  Input::QueuePointerUp(thumbAt_.x, thumbAt_.y);
  thumbDown_ = false;
  return true;
}

}  // namespace swarm::sim
