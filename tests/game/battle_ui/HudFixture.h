#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle_ui/BarManager.h"
#include "game/battle_ui/Crit.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "tests/game/progression/BattleFixture.h"

namespace swarm::test {

// The live panel of a type (made on first push), as its class.
template <class T>
T* PanelOf(UIPanelType type) {
  auto& dict = UIManager::Instance().panelDict;
  const auto it = dict.find(type);
  return it == dict.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

// The damage and heal numbers alive now, oldest first.
inline std::vector<Crit*> Numbers() {
  std::vector<Crit*> out;
  const BarManager* bars = BarManager::instance;
  if (bars == nullptr) return out;
  const Transform* t = bars->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* go = t->GetChild(i)->gameObject();
    if (go->destroyed() || go->name().rfind("Hurt_", 0) != 0) continue;
    if (Crit* c = go->GetComponent<Crit>()) out.push_back(c);
  }
  return out;
}

}  // namespace swarm::test
