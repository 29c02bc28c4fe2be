#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/data/TextAsset.h"

namespace swarm {

class GameObject;

// The scene's root component: brings the game from process start to the home screen in two
// phases.
//
// Awake (the creation phase; the ad manager's Awake has run before it, no Start has run yet):
// keeps the screen awake, chooses the language index, starts the ad layer, loads the monster,
// level, skill and language tables. A malformed table throws DataError out of Awake, which
// stops start-up before anything is written to the store.
//
// Start (the first frame; every manager of the scene has registered its instance by then):
// starts the play day (UploadTool::Init), initialises the skill catalogue, rewrites PlayerAttack,
// checks the stored level model against the level table, starts offline earnings, adapts the
// graphics quality to the device (removing `shadow` on all but the weakest devices) and opens the
// home panel.
//
// Steps that call a manager the game does not have yet are left out; the source names each.
class GameRoot : public Component {
 public:
  // Set with the scene.
  TextAsset monsterData;
  TextAsset levelData;
  TextAsset skillData;
  TextAsset magicSkillData;
  TextAsset languageData;
  bool chinese = false;  // carried for the scene files; nothing reads it
  // A cheap blob shadow, kept only on devices of the lowest performance class.
  Handle<GameObject> shadow;

  void Awake() override;
  void Start() override;

  // The language index for the device, written to SetInfo::language: from the platform's
  // locale code (lower case, "en" when empty or when reading it fails) and system language.
  // Each failure logs "languageError" with the message; a failure of the mapping itself
  // leaves SetInfo::language as it was.
  static void ChooseLanguage();

  // Re-draws the stored level model when it holds fewer numbers than the current level has
  // monster groups, by writing Game_Level with its own value. A stored Game_Level outside the
  // level table (a table shorter than the one it was stored with, or a negative value) is
  // written back as the nearest level of the table, which also draws a fresh model.
  static void CheckLevelModel();
};

}  // namespace swarm
