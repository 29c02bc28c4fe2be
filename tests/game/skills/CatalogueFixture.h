#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "game/frame/GameManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/PlayerController.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillMessage.h"
#include "tests/game/skills/SkillTables.h"
#include "tests/support/SceneFixture.h"

namespace swarm::test {

// The shipped skill tables, a SkillManager in a fresh scene, an in-memory store and a stand-in
// hero that owns skills the way the hero's releasers do: the first taking of a skill owns it
// at the record's level, each further taking raises the record's level up to its top, and
// GetSkillLevel reads record level + 1. Shuffle seeds count up from 1.
class CatalogueFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    PlayerPrefs::UseMemory();
    SetInfo::ResetStatics();
    SetInfo::UseLevelTable([] { return 20; }, [](int) { return 4; });
    SkillMessage::Init(ShippedTexts(), "skill_texts.json", ShippedCatalogue(), "skills.json");
    SkillManager::ResetStatics();
    SkillManager::seedSource = [this] { return ++seed; };
    SkillManager::skillLevelSource = [this](int id) {
      return owned.count(id) ? manager->GetSkillByID(id)->level + 1 : -1;
    };
    SkillManager::magicSkillsSource = [this] { return magicSkills; };
    Random::InitState(7);
    manager = GameObject::Create("SkillManager")->AddComponent<SkillManager>();
  }
  void TearDown() override {
    SceneFixture::TearDown();  // the scene and the manager go first
    SkillManager::ResetStatics();
    SkillMessage::ResetStatics();
    SetInfo::UseLevelTable(nullptr, nullptr);
    SetInfo::ResetStatics();
    PlayerPrefs::UseMemory();
  }

  void StartRun(int gameLevel) {
    SetInfo::Game_Level(gameLevel);
    owned.clear();
    manager->Init();
  }

  // What taking a card does: the hero receives the skill (chosed for all but 113, 114 and 200,
  // then one more level or a new releaser), then the panel asks which combined skills became
  // available and gives each of them. Returns the combined skills received.
  std::vector<int> Take(int id) {
    Receive(id);
    std::vector<int> got;
    if (auto combined = manager->CombineSkill(id)) {
      for (SkillMsg2* c : *combined) {
        Receive(c->SkillID);
        got.push_back(c->SkillID);
      }
    }
    return got;
  }
  void Receive(int id) {
    if (id == 113 || id == 114 || id == 200) return;
    manager->chosed(id);
    SkillMsg2* record = manager->GetSkillByID(id);
    ASSERT_NE(record, nullptr) << id;
    if (!owned.insert(id).second && record->level < record->maxLevel - 1) ++record->level;
  }
  // Owns `id` at `level` (from 1) without going through the catalogue.
  void Own(int id, int level) {
    owned.insert(id);
    manager->GetSkillByID(id)->level = level - 1;
  }

  // A hero with the given life, for the life rule of the rebuilt lists.
  PlayerController* Hero(int curryHp, int maxHP) {
    auto* hero = GameObject::Create("Player")->AddComponent<PlayerController>();
    hero->curryHp = curryHp;
    hero->maxHP = maxHP;
    return hero;
  }
  GameManager* RunController(int level) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    gm->level = level;
    return gm;
  }

  static std::vector<int> IDs(const std::vector<SkillMsg2*>& offer) {
    std::vector<int> out;
    for (const SkillMsg2* r : offer) out.push_back(r->SkillID);
    return out;
  }
  static bool Distinct(const std::vector<int>& ids) {
    return std::set<int>(ids.begin(), ids.end()).size() == ids.size();
  }
  static bool Has(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }

  SkillManager* manager = nullptr;
  std::set<int> owned;
  std::vector<SkillMsg2*> magicSkills;
  int seed = 0;
};

}  // namespace swarm::test
