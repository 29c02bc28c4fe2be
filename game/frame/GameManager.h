#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "game/enemies/LevelData.h"
#include "game/frame/GameStatus.h"

namespace swarm {

class Collider;
class GameObject;
class HomePanel;
class Image;
class Text;

// The scene's run controller, reached through `instance` (registered in Awake): the run status
// every gameplay component reads, the start of a run (the battle start sequence), experience
// and level-ups, the end of a run, the revive, the way home, the curtain between two monster
// groups and the enemy queries the hero and the skills pick their targets with.
//
// Status: `mStatus` is a plain field that anyone may write. The controller's Update applies the
// effects of a new status and raises OnStatusChanged(previous, new) in the frame after the
// write; several writes within one frame apply only the last. The scene creates this component
// before every other component with an Update, so its Update is the first of each frame and a
// write made anywhere in frame N is seen by everyone as applied from frame N + 1 on.
//
// The first Update (after every Start of the first frame, so the camera and the hero stand where
// the scene put them) runs the manager start: experience and level 0, levelIndex := Game_Level,
// the effects of the current status, the level table, the camera's home view. It also wires the
// home panel's start button to StartGame once the panel exists (and again if it is remade).
//
// Enemy queries: enemy objects are active objects tagged "Enemy", found through their colliders
// on layer "Enemy" (a collider on a child counts for the nearest tagged ancestor). `enemis` is
// rebuilt by GetEnemy, nearest first; equal distances come in creation order.
class GameManager : public Component {
 public:
  static GameManager* instance;

  GameStatus mStatus = GameStatus::idle;
  GameStatus lastStatus = GameStatus::idle;
  int levelIndex = 0;
  std::vector<LevelData> levelDatas;
  int Experience = 0;
  int level = 0;  // shown as level + 1
  int needToUpdateLevel = 0;
  bool doUpdateLevel = false;
  bool gameOver = false;
  bool isWin = false;
  int ReLifeCount = 1;
  bool isloading = false;
  bool isnew = false;
  std::vector<Handle<GameObject>> enemis;
  float offset = 3.0f;
  float offdis = 25.0f;

  // Per-run statistics: reset by StartGame, written by the Parts that spend ads, magnets,
  // double coins and skills.
  bool use_ads_prop = false;
  bool is_view_ad = false;
  int use_ad_times = 0;
  int use_lodestone = 0;
  int use_doublecoins = 0;
  int ad_total_treasure = 0;
  std::string first_skill;
  std::string highest_skill;
  int total_skill = 0;
  int total_doubleattack = 0;

  Event<GameStatus, GameStatus> OnStatusChanged;
  Event<int> OnlevelUp;
  Event<int> OnExpChanged;

  // Set with the scene. The curtain and its countdown text are the controller's own scene
  // objects; the others belong to the parts that build them and may stay unset.
  Handle<GameObject> skillButtonFx;
  Handle<GameObject> buffPanel;
  Handle<GameObject> weapon;
  Image* mask = nullptr;
  Text* timeLabel = nullptr;
  Handle<GameObject> revivewGo;
  Handle<GameObject> flyFX;
  Color fogColor_Idle{0.55f, 0.7f, 0.85f, 1.0f};
  int maxSkillExp = 0;
  bool showStandPlayer = false;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  ~GameManager() override;

  // Starts a run of levelIndex (clamped to the level table): resets the run, sets `playing` and
  // plays the battle start sequence.
  void StartGame();
  // Ignored while the hero is dead, after gameOver or outside `playing`. Otherwise adds `add`;
  // when Experience reaches GetMaxExp() one level-up routine starts (its first step, which takes
  // the threshold off and raises `level`, runs before this returns), then OnlevelUp(level + 1)
  // is raised with the raised level. OnExpChanged(Experience) comes last. One call makes at most
  // one level-up; experience above the next threshold waits for the next call.
  void AddExp(int add);
  // (level / 10) × 200 + level × 80 + 100, integer division.
  int GetMaxExp() const;
  // Ends the run once (a second call returns at once): victory raises Game_Level when the level
  // was the furthest one and shows the result panel 2 s later; a defeat shows the revive panel
  // while a revive is left and the result panel otherwise. Status `end`.
  void GameEnd(bool win);
  void ShowWinPanel();
  // Revives the hero for the rest of the run (the revive panel).
  void ReLife();
  // Leaves the run for the home screen; stops every routine of the controller and takes the
  // curtain down.
  void ToHome();
  // The curtain between two monster groups: waits for the ultimate skill, counts down 5 s,
  // fades to white, clears the coins, moves the hero to the current tile, fades back and then
  // calls `action`.
  void NextGroup(std::function<void()> action);
  // Ends the battle start sequence: the joystick is shown.
  void EndLoading();
  // The level-up panels ask for this; it has no defined effect and does nothing.
  void Push();

  // The nearest enemy on screen within offdis of point + (0, 0, offset), or null; rebuilds
  // `enemis` (all such enemies, nearest first). Null without touching `enemis` after gameOver;
  // with isPlayer false `enemis` is emptied.
  GameObject* GetEnemy(const Vector3& point, bool isPlayer);
  // From `enemis`: with `magic`, one draw of Random.Range(0, 2) may pick the nearest boss;
  // otherwise the entry at ind modulo the count (a negative ind counts from the end). Null
  // after gameOver or when `enemis` is empty.
  GameObject* GetAttackEnemy(int ind, bool magic);
  // Every enemy closer than `range` to `point` into `result` (cleared first, possibly left
  // empty); false ("none") after gameOver or when the scene has no enemy at all.
  bool GetRangeEnemy(const Vector3& point, float range, std::vector<GameObject*>& result);
  // The entry of `enemis` at index modulo the count (a negative index counts from the end), or
  // null when `enemis` is empty.
  GameObject* EnemyTrans(int index);
  // One of the `size` nearest entries of `enemis` (size <= 0: the hero's sword count), drawn
  // uniformly; null when `enemis` is empty.
  GameObject* GetRandomEnemy(int size);
  // In front of the main camera and inside its viewport ([0, 1] on both axes).
  bool IsInView(const Vector3& worldPos) const;
  // Sorts `enemis` nearest to `point` first.
  void Pax(const Vector3& point);
  // Kills every non-boss enemy closer than 6 to the hero (after a revive). Does nothing until the
  // monsters' class exists.
  void KillRingEnemy();
  // One short (80 ms) vibration of the device.
  void VibratorOnce();

  bool standPlayer() const { return showStandPlayer; }
  // Stores the value; on the home screen the hero shows it at once (PlayerController::StandAnim).
  void standPlayer(bool value);

 private:
  void ManagerStart();
  void ApplyStatus(GameStatus status);
  void BindHomePanel();
  void BuffPanelToLast();
  void ShowJoystick(bool show);
  bool PlayerDead() const;
  Routine BattleStart();
  Routine UpdateLevel();
  Routine Curtain(std::function<void()> action);
  Routine FadeMask(float from, float to);
  void ShowMask(bool show);
  // The wave spawner's group index, for the level reports (0 without a spawner).
  static int GroupIndex();

  bool managerStarted_ = false;
  Handle<HomePanel> boundHome_;
  // GetEnemy's scratch buffers, kept to make the per-frame query allocation-free.
  std::vector<Collider*> hits_;
  struct Candidate {
    float distance;
    long long id;
    GameObject* go;
  };
  std::vector<Candidate> candidates_;
};

}  // namespace swarm
