/*
 * Opens the skill-box panel when the hero walks up to the box. OnReset and OnDestorys bracket each
 * stay outside the pool: the first asks for an arrow and keeps its index, the second gives it
 * back.
 */
#include "game/progression/DropSkill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle_ui/ArrowManager.h"
#include "game/enemies/EnemySpwan.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/player/PlayerController.h"

namespace swarm {

void DropSkill::OnReset() {
  openPage = false;
  arrowIndex = ArrowManager::instance ? ArrowManager::instance->Show(gameObject()) : -1;
}

void DropSkill::OnDestorys() {
  if (EnemySpwan* spawner = EnemySpwan::instance)
    if (spawner->dropSkillCount > 0) spawner->dropSkillCount -= 1;
  if (ArrowManager* arrows = ArrowManager::instance) arrows->Hide(arrowIndex);
  arrowIndex = -1;
}

void DropSkill::Update() {
  const PlayerController* hero = PlayerController::instance;
  if (!hero || hero->isdie) return;
  distance = Vector3::Distance(transform()->position(), hero->transform()->position());
  if (distance >= kOpenDistance || openPage) return;
  // `openPage` is set only after this push succeeds, so a refusal leaves the early return above
  // open for the next frame.
  if (!UIManager::Instance().PushPanel(UIPanelType::DropSkillPanel)) return;
  openPage = true;
  if (ObjectPool* pool = ObjectPool::Instance()) pool->CollectObject(gameObject(), 0.0f);
}

}  // namespace swarm
