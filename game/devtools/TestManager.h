#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/resources/Prefab.h"
#include "engine/routine/Routine.h"

namespace swarm {

class GameObject;
class RectTransform;
class ScrollRect;
class Slider;
class TestSkillItem;
class Text;

// The designers' tuning switches: a global record of gameplay multipliers and on/off switches,
// the notifications live components listen to, and the hidden tuning panel that writes them.
//
// The record is static. Until the tuning panel is created it holds the class-load values
// (EnemyHP 0, EnemyDistance 0, EnemyAttackDistance 0); creating the panel writes the neutral
// values the game plays with (EnemyHP 1, EnemyDistance 0.5, EnemyAttackDistance 1). Gameplay
// reads the fields at the points it names; nothing stores them.
class TestManager : public Component {
 public:
  // The tuning panel's manager, set when it is created; null before and after.
  static TestManager* instance;

  static int EnemyCount;             // 0 / 0; shown on the panel only
  static float EnemyDistance;        // 0 / 0.5
  static float EnemyHP;              // 0 / 1; hit-point factor
  static float EnemySpeed;           // 0 / 0; speed addition
  static float PlayerSpeed;          // 0 / 0; speed addition
  static float EnemyAttackDistance;  // 0 / 1
  static bool DropBox;               // true; timed skill-box drops
  static bool wudi;                  // false; hero invincible
  static bool ShowUI;                // true; skill notices and buff animations
  static bool HitBack;               // false; knock-back on every hit
  static float playerAttack;         // 1; factor on every hit and poison tick
  static bool ShowHurt;              // true; damage numbers
  static bool DropExp;               // true; experience drops

  // Fired by the panel's rows; each subscriber removes itself when it goes away.
  static Event<int> EnemyCount_Event;
  static Event<float> EnemyDistance_Event;
  static Event<float> EnemyHP_Event;
  static Event<float> EnemySpeed_Event;
  static Event<float> PlayerSpeed_Event;
  static Event<bool> HideUI_Event;
  static Event<bool> WUDI_Event;
  static Event<float> EnemyAttackDistance_Event;
  static Event<float> PlayerWall_Event;

  // The stored integer behind the monster-size slider (default 120). No gameplay reads it.
  static constexpr const char* kMonsterSizeKey = "Player_Temp_MonsterSize";
  static constexpr int kMonsterSizeDefault = 120;

  // The panel object this manager shows and hides.
  Handle<GameObject> panel;
  Slider* slider_MonsterSize = nullptr;
  Text* text_MonsterSize = nullptr;

  // The test-skill list: its rows in order, its content rectangle and its scroll view.
  std::vector<TestSkillItem*> skillItems;
  RectTransform* root = nullptr;
  ScrollRect* scrollView = nullptr;
  // The row template AddItem copies under `root` (a TestSkillItem on its root object).
  Prefab skillItem;
  // Height of one row of the list, in canvas units.
  static constexpr float kSkillRowHeight = 90.0f;
  static constexpr int kMaxSkillItems = 20;

  // True while the test-skill list exists and holds at least one row (a row left without a
  // chosen skill counts). Runs then start with the listed skills and level-ups offer nothing.
  static bool UseTempSkill();

  // Restores the class-load values, drops every subscriber and forgets the instance, as a new
  // process would (tests and the headless harness).
  static void ResetStatics();

  // Publishes the instance, hides the panel, loads the monster-size slider and writes the
  // panel-creation values into the record.
  void Awake() override;
  void OnDestroy() override;
  ~TestManager() override;

  // Shows the panel, drawn above its siblings. The home screen's test button calls it.
  void ShowPanel();
  // Hides the panel (its close button).
  void HidePanel();

  // Monster-size slider: stores the value and shows it without decimals.
  void OnMonsterSizeChanged(float value);

  // The test-skill list's operations: a new row (at most 20), removing row `index`, and handing
  // the listed skills to the hero (after clearing the hero's skills, over a few frames;
  // Next() does it at once).
  void AddItem();
  void RemoveItem(int index);
  void TakeSkillToPlayer();
  void Next();

 private:
  static void WritePanelDefaults();
  // Content height 90 x rows + 90, layout rebuilt at once, scrolled to the top.
  void LayoutSkillList();
  void RenumberSkillItems();
  // Hands one row's skill to the hero, one AddMagic per level; false when the row has none.
  static bool GiveRow(const TestSkillItem* row);
  // The hand-over: 0.1 s of real time, one row per frame, then a fresh skill catalogue.
  Routine NextSkill();
  void Forget();
};

}  // namespace swarm
