/*
 * Drives one run from the home screen to its result and answers the target queries of the hero and
 * the skills. Other code writes `mStatus`; Update compares it with `lastStatus`, applies the
 * effects of a change and then tells the subscribers. StartGame resets the run and hands over to
 * the BattleStart routine, AddExp feeds the level-ups, and GameEnd leads to a result panel or,
 * through ReLife, back into the same run. GetEnemy fills `enemis`, which GetAttackEnemy,
 * EnemyTrans, GetRandomEnemy and KillRingEnemy then read, so their answers are as old as its last
 * call.
 */
#include "game/frame/GameManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Camera.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/RenderSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Vibration.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/arena/MapManager.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBoss.h"
#include "game/enemies/EnemySpwan.h"
#include "game/enemies/GameData.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/UIManager.h"
#include "game/frame/UIPanelType.h"
#include "game/home/OffLineManager.h"
#include "game/persist/SetInfo.h"
#include "game/player/CameraFllow.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/scene/HomePanel.h"
#include "game/services/AdManager.h"
#include "game/services/AdjustManager.h"
#include "game/services/RevivewTool.h"
#include "game/services/UploadTool.h"
#include "game/skills/MagicAttack.h"

namespace swarm {

GameManager* GameManager::instance = nullptr;

namespace {

constexpr const char* kEnemyTag = "Enemy";
constexpr std::int64_t kVibrateMilliseconds = 80;
constexpr int kCountdownSeconds = 5;

// A collider on a child (a weapon, a hit box) stands for the tagged enemy above it.
GameObject* EnemyOf(Collider* collider) {
  if (collider == nullptr) return nullptr;
  for (Transform* t = collider->transform(); t != nullptr; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (go->CompareTag(kEnemyTag)) return go;
  }
  return nullptr;
}

// A name that finds no object counts as not active, so BattleStart's waits end at once when the
// panel was never opened.
bool ActiveNamed(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go != nullptr && go->activeInHierarchy();
}

bool InView(const Camera* camera, const Vector3& worldPos) {
  if (camera == nullptr) return false;
  const Transform* eye = camera->transform();
  const Vector3 direction = (worldPos - eye->position()).normalized();
  // A point behind the camera can still project into the 0 to 1 viewport, so it is rejected before
  // the projection. With the eye at the origin looking along +z, (0, 0, -5) gives a dot product of
  // -1 and fails here.
  if (Vector3::Dot(direction, eye->forward()) <= 0.0f) return false;
  const Vector3 viewport = camera->WorldToViewportPoint(worldPos);
  return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

// C#-style remainder made non-negative, so a negative index picks from the end instead of
// reading before the list.
int Wrap(int index, int count) {
  // C++ keeps the sign of the dividend: with 5 entries, 7 gives 2 and -1 gives -1, which becomes
  // 4. `count` must be above zero, so callers return early on an empty list.
  const int r = index % count;
  return r < 0 ? r + count : r;
}

}  // namespace

void GameManager::Awake() {
  instance = this;
}

void GameManager::Update() {
  // Done here and not in Awake, so that the Awake and Start of other components have already run,
  // including the loading of the level table that ManagerStart copies.
  if (!managerStarted_) ManagerStart();
  BindHomePanel();
  if (mStatus == lastStatus) return;
  // The status as it stands now is the one applied; a subscriber that writes another status
  // while being told leaves it for the next frame instead of having it swallowed.
  const GameStatus previous = lastStatus;
  // Only the difference from `lastStatus` counts: a status written and put back between two
  // Updates leaves no trace, and neither its effects nor the event occur.
  const GameStatus now = mStatus;
  ApplyStatus(now);
  OnStatusChanged.Invoke(previous, now);
  lastStatus = now;
}

void GameManager::OnDestroy() {
  UploadTool::UploadNivoEvent(NivoEventType::登出, "");
  // The home panel's callback captures a raw `this`, so it has to be taken off before this object
  // goes. The handle yields null when the panel went first.
  if (HomePanel* home = boundHome_.get()) home->startClicked.RemoveOwner(this);
  boundHome_.reset();
  // Cleared only if it still points here, so a manager that registered later keeps its place.
  if (instance == this) instance = nullptr;
}

// Repeats the unhooking for an object that is destroyed without OnDestroy. After OnDestroy the
// handle is already empty and the first step does nothing.
GameManager::~GameManager() {
  if (HomePanel* home = boundHome_.get()) home->startClicked.RemoveOwner(this);
  if (instance == this) instance = nullptr;
}

void GameManager::ManagerStart() {
  managerStarted_ = true;
  Experience = 0;
  level = 0;
  levelIndex = SetInfo::Game_Level();
  // The starting status is applied directly and then copied to `lastStatus`, so the Update that
  // called this finds no change: the effects happen once and OnStatusChanged is not raised for
  // them.
  ApplyStatus(mStatus);
  lastStatus = mStatus;
  levelDatas = GameData::levels;
  if (CameraFllow* camera = CameraFllow::instance) camera->ToIdle();
  if (GameObject* go = buffPanel.get()) go->SetActive(true);
  if (GameObject* go = weapon.get()) go->SetActive(true);
  UploadTool::UploadNivoEvent(NivoEventType::登陆, "");
}

// Holds just the side effects of entering a status; it neither writes `mStatus` nor raises the
// event. `loading` and `win` have no effects here, but Update still announces them.
void GameManager::ApplyStatus(GameStatus status) {
  switch (status) {
    case GameStatus::end:
      if (EnemySpwan* spawner = EnemySpwan::instance) spawner->StopCreat();
      ShowJoystick(false);
      break;
    case GameStatus::playing:
      if (RevivewTool* review = RevivewTool::_instance) review->RequestReviwe();
      BuffPanelToLast();
      break;
    case GameStatus::idle:
      // A victory leaves `isWin` set until the idle status is applied, and GameEnd returns early
      // while it is set. Passing through idle is what lets the next run end with a result.
      isWin = false;
      if (GameObject* go = skillButtonFx.get()) go->SetActive(false);
      if (AdManager* ads = AdManager::_instance) ads->HideBanner();
      if (SoundManager::_instance) SoundManager::_instance->Idle();
      RenderSettings::fogColor(fogColor_Idle);
      if (CameraFllow* camera = CameraFllow::instance) camera->ToIdle();
      ShowJoystick(false);
      Time::timeScale(1.0f);
      BuffPanelToLast();
      break;
    case GameStatus::loading:
    case GameStatus::win:
      break;
  }
}

// Runs every frame but stops at the first line while the bound panel is alive. Once that panel is
// gone the handle reads null, and the search starts again until a new one appears in `panelDict`.
void GameManager::BindHomePanel() {
  if (boundHome_.get()) return;
  UIManager& ui = UIManager::Instance();
  const auto it = ui.panelDict.find(UIPanelType::HomePanel);
  if (it == ui.panelDict.end()) return;
  auto* home = dynamic_cast<HomePanel*>(it->second.get());
  // The dictionary may still hold a panel whose object has been destroyed; binding to it would
  // attach the start button's callback to something the player can no longer press.
  if (home == nullptr || home->gameObject()->destroyed()) return;
  // Passing `this` as the owner is what allows RemoveOwner to find the callback later.
  home->startClicked.Add([this] { StartGame(); }, this);
  boundHome_ = home;
}

void GameManager::BuffPanelToLast() {
  if (GameObject* go = buffPanel.get()) go->transform()->SetAsLastSibling();
}

void GameManager::ShowJoystick(bool show) {
  if (Joystick* joystick = Joystick::instance) joystick->ActiveJoystick(show);
}

bool GameManager::PlayerDead() const {
  const PlayerController* player = PlayerController::instance;
  return player != nullptr && player->isdie;
}

void GameManager::ShowMask(bool show) {
  if (mask == nullptr) return;
  if (show) {
    mask->transform()->SetAsLastSibling();
    // The image keeps the alpha of its last fade, which may be anything up to 1 if the fade was
    // cut short. Starting from 0 keeps the picture visible until FadeMask raises it.
    Color clear = mask->color();
    clear.a = 0.0f;
    mask->color(clear);
  }
  mask->gameObject()->SetActive(show);
}

// Works in two parts: everything here happens within the call, while loading the map, starting the
// spawner and showing the game panel are left to BattleStart, which can wait over several frames.
void GameManager::StartGame() {
  if (GameObject* go = revivewGo.get()) go->SetActive(false);
  UploadTool::PlayGame(levelIndex);
  SetInfo::PlayCount(SetInfo::PlayCount() + 1);
  UploadTool::UploadNivoEvent(NivoEventType::游戏总次数, "");
  use_ads_prop = false;
  is_view_ad = false;
  use_ad_times = 0;
  use_lodestone = 0;
  use_doublecoins = 0;
  ad_total_treasure = 0;
  first_skill.clear();
  highest_skill.clear();
  total_skill = 0;
  total_doubleattack = 0;
  SetInfo::SetRePlayCount(levelIndex);
  needToUpdateLevel = 0;
  ShowMask(true);
  isloading = false;
  gameOver = false;
  // Has to come before AddExp(0) below, which returns at once outside `playing`; `gameOver` is
  // cleared above for the same reason.
  mStatus = GameStatus::playing;
  ReLifeCount = 1;
  Experience = 0;
  level = 0;
  if (levelDatas.empty()) levelDatas = GameData::levels;
  // With ten levels `last` is 9, so a `levelIndex` of 12 becomes 9 and the top level is played
  // again.
  const int last = static_cast<int>(levelDatas.size()) - 1;
  if (levelIndex > last) levelIndex = last;
  // A negative index (an odd stored value) would read before the table.
  if (levelIndex < 0) levelIndex = 0;
  if (levelIndex == 0)
    if (AdjustManager* adjust = AdjustManager::Instance) adjust->JoinLevel();
  // Adds nothing, but raises OnExpChanged with the reset experience so that listeners drop the
  // value of the previous run.
  AddExp(0);
  if (EnemySpwan* spawner = EnemySpwan::instance) spawner->Clean();
  isnew = true;
  if (BuffManager* buffs = BuffManager::instance) {
    buffs->Coin(false);
    buffs->Magnet(false);
    buffs->transform()->localScale(Vector3::one());
  }
  StartCoroutine(BattleStart());
}

// Waits for leftover panels to close, loads the map and lets the camera settle, and only then
// starts the enemies and gives the player control. ToHome can stop it at each co_await, so what it
// switches on has to be undone there or by the next run.
Routine GameManager::BattleStart() {
  while (ActiveNamed("LevelUpPanel(Clone)")) co_await NextFrame();
  while (ActiveNamed("BuffPanel(Clone)")) co_await NextFrame();
  if (SoundManager::_instance) SoundManager::_instance->MinusBGM();
  if (GameObject* go = flyFX.get()) go->SetActive(true);
  if (CameraFllow* camera = CameraFllow::instance) camera->lookAt = true;
  if (MapManager* map = MapManager::instance) map->LoadLevel();
  if (CameraFllow* camera = CameraFllow::instance) camera->Ready();
  if (PlayerController* player = PlayerController::instance)
    player->transform()->rotation(Quaternion::identity());
  // The instance is looked up again on every pass because the map manager may disappear while the
  // routine is suspended.
  while (MapManager::instance != nullptr && MapManager::instance->loading) {
    if (CameraFllow* camera = CameraFllow::instance) camera->lookAt = true;
    co_await NextFrame();
  }
  if (CameraFllow* camera = CameraFllow::instance) camera->SetCameraPlaying();
  co_await WaitForSeconds(0.01f);

  if (GameObject* go = flyFX.get()) go->SetActive(false);
  // Written again in case the status moved during the waits. If it is still `playing`, Update sees
  // no change and its effects are not repeated.
  mStatus = GameStatus::playing;
  if (PlayerController* player = PlayerController::instance) player->ResetSwords();
  // `isnew` is set by StartGame just before this routine starts; it selects the fresh start, with
  // the spawner given the level's data and the hero initialised.
  if (isnew) {
    if (EnemySpwan* spawner = EnemySpwan::instance)
      spawner->StartCreat(levelDatas[static_cast<std::size_t>(levelIndex)]);
    if (PlayerController* player = PlayerController::instance) player->Init();
  }
  UIManager::Instance().PushPanel(UIPanelType::GamePanel);
  BuffPanelToLast();
  ShowJoystick(true);
  EndLoading();
  if (mask != nullptr) mask->gameObject()->SetActive(false);
}

void GameManager::EndLoading() {
  ShowJoystick(true);
  // Sets the animator's speed from the run's move speed.
  if (PlayerController* player = PlayerController::instance) player->AddSpeed(0.0f);
  // The game never stores a continuation to run after loading, so there is none to call.
}

void GameManager::Push() {}

int GameManager::GetMaxExp() const {
  // Each level costs 80 more, and every tenth level adds a further 200: level 9 needs 0 + 720 +
  // 100 = 820, level 10 needs 200 + 800 + 100 = 1100.
  return (level / 10) * 200 + level * 80 + 100;
}

void GameManager::AddExp(int add) {
  if (PlayerDead() || gameOver || mStatus != GameStatus::playing) return;
  Experience += add;
  // At level 0 with 90 experience, adding 300 gives 390. The routine takes off 100 and leaves 290
  // at level 1, where the threshold is 180, so the next call, even AddExp(0), levels up again.
  if (Experience >= GetMaxExp()) {
    needToUpdateLevel += 1;
    doUpdateLevel = true;
    // Its first step (threshold off, level up) runs inside this call.
    StartCoroutine(UpdateLevel());
    OnlevelUp.Invoke(level + 1);
  }
  OnExpChanged.Invoke(Experience);
}

Routine GameManager::UpdateLevel() {
  if (PlayerController* player = PlayerController::instance)
    if (player->level) player->level->Play();
  // The threshold has to be taken off before `level` rises, because GetMaxExp depends on `level`;
  // in the other order the cost of the next level would be charged.
  Experience -= GetMaxExp();
  level += 1;
  co_await WaitForSeconds(0.9f);
  doUpdateLevel = false;
  if (TestManager::UseTempSkill()) {
    // Checked after the pause, not before it, so a count set to 0 in the meantime means that no
    // panel opens.
    needToUpdateLevel = 0;
  } else if (needToUpdateLevel > 0) {
    UIManager::Instance().PushPanel(UIPanelType::NewLevelUpPanel);
  }
}

// Takes the current panel off first, then either reports and stores a victory or picks the panel
// for a defeat. `gameOver` is set before anything else, so a second death or win in the same
// moment changes nothing.
void GameManager::GameEnd(bool win) {
  if (gameOver) return;
  gameOver = true;
  if (isWin) return;
  MLog::Log("当前是未胜利==>" + NumberText::Bool(isWin) + "===>" + NumberText::Bool(win));
  isWin = win;
  MLog::Log("结果==>" + NumberText::Bool(isWin) + "===>" + NumberText::Bool(win));
  UIManager::Instance().PopPanel();
  if (win) {
    mStatus = GameStatus::end;
    UploadTool::UploadLevel(UploadType::gq_success, levelIndex, GroupIndex());
    // Progress moves only when the furthest level is won: with 4 stored, winning level 4 stores 5,
    // while winning level 2 again leaves 4.
    if (levelIndex == SetInfo::Game_Level()) {
      SetInfo::Game_Level(levelIndex + 1);
      if (levelIndex == 0) {
        UploadTool::UploadNivoEvent(NivoEventType::新手引导_完成引导关卡, "");
        if (OffLineManager* offline = OffLineManager::_instance) offline->StartOffLine(true);
      }
    }
    Invoke("ShowWinPanel", 2.0f, [this] { ShowWinPanel(); });
    if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->StopAttack();
  } else {
    // StartGame grants one revive and ReLife uses it up, so the first defeat of a run offers
    // RevivePanel and the second goes straight to WinPanel, which also serves as the result of a
    // loss.
    if (ReLifeCount < 1) {
      UIManager::Instance().PushPanel(UIPanelType::WinPanel);
    } else {
      UIManager::Instance().PushPanel(UIPanelType::RevivePanel);
      // Has to be read before `end` is written below; ReLife uses the flag to return to `loading`
      // instead of `playing`.
      if (mStatus == GameStatus::loading) isloading = true;
    }
    UploadTool::UploadLevel(UploadType::gq_death, levelIndex, GroupIndex());
  }
  mStatus = GameStatus::end;
}

int GameManager::GroupIndex() {
  const EnemySpwan* spawner = EnemySpwan::instance;
  return spawner != nullptr ? spawner->groupIndex : 0;
}

void GameManager::ShowWinPanel() {
  UIManager::Instance().PushPanel(UIPanelType::WinPanel);
}

// `gameOver` is cleared first because AddExp and GetEnemy do nothing while it is set. The
// AddExp(0) near the end refreshes the experience listeners, and needs `playing` to be written
// before it.
void GameManager::ReLife() {
  gameOver = false;
  ReLifeCount -= 1;
  if (PlayerController* player = PlayerController::instance) player->ReLife();
  ShowJoystick(true);
  UIManager::Instance().PushPanel(UIPanelType::GamePanel);
  BuffPanelToLast();
  if (isloading) {
    mStatus = GameStatus::loading;
  } else {
    mStatus = GameStatus::playing;
    if (EnemySpwan* spawner = EnemySpwan::instance) spawner->Continue();
  }
  AddExp(0);
  KillRingEnemy();
}

// Works on the list GetEnemy built before the defeat: GetEnemy returns before clearing `enemis`
// while `gameOver` is set, so the monsters that surrounded the hero are still in it.
void GameManager::KillRingEnemy() {
  PlayerController* player = PlayerController::instance;
  if (player == nullptr) return;
  const Vector3 hero = player->transform()->position();
  // A copy: a death takes its monster out of the queries while the loop runs.
  const std::vector<Handle<GameObject>> ring = enemis;
  for (const Handle<GameObject>& handle : ring) {
    GameObject* go = handle.get();
    if (go == nullptr || Vector3::Distance(go->transform()->position(), hero) >= 6.0f) continue;
    Enemy* enemy = go->GetComponent<Enemy>();
    if (enemy == nullptr || enemy->isBoss) continue;
    // The damage equals the health the monster has left, so the ordinary damage path handles the
    // death.
    enemy->TakeDamage(enemy->curryHP, false, WeaponType::Def, false, false);
  }
}

void GameManager::ToHome() {
  // Has to come first: a BattleStart or Curtain still waiting would otherwise resume on the home
  // screen, set `playing` again or bring the joystick back.
  StopAllCoroutines();
  needToUpdateLevel = 0;
  Time::timeScale(1.0f);
  // Takes effect at the next Update, which then applies the idle side effects such as the fog
  // colour and hiding the banner.
  mStatus = GameStatus::idle;
  if (PlayerController* player = PlayerController::instance) player->Clean();
  if (EnemySpwan* spawner = EnemySpwan::instance) spawner->Clean();
  UIManager& ui = UIManager::Instance();
  ui.PopPanel();
  ui.PushPanel(UIPanelType::HomePanel);
  BuffPanelToLast();
  if (PlayerController* player = PlayerController::instance)
    player->transform()->rotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
  if (MapManager* map = MapManager::instance) map->ResetMap();
  if (CameraFllow* camera = CameraFllow::instance) camera->ToIdle();
  // The routines that would have lifted the curtain are stopped; left up (white in the middle
  // of a fade) it would cover the home screen.
  if (mask != nullptr) mask->gameObject()->SetActive(false);
  if (SoundManager::_instance) SoundManager::_instance->Boss(false);
  if (PlayerController* player = PlayerController::instance) player->CleanThunder();
  if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->StopAttack();
  if (BuffManager* buffs = BuffManager::instance) buffs->transform()->localScale(Vector3::zero());
}

void GameManager::NextGroup(std::function<void()> action) {
  ShowMask(true);
  if (timeLabel != nullptr) timeLabel->text("");
  StartCoroutine(Curtain(std::move(action)));
}

// Takes `action` by value because it is called many seconds after NextGroup has returned; the
// routine has to own it. From the end of the skill it takes about 10 seconds: 2 of pause, 5 of
// countdown, 1 to fade out, 1 held white and 1 to fade back.
Routine GameManager::Curtain(std::function<void()> action) {
  MLog::Log("等待技能结束");
  while (PlayerController::instance != nullptr && PlayerController::instance->skilling)
    co_await NextFrame();
  co_await WaitForSeconds(2.0f);
  MLog::Log("技能结束");
  MLog::Log("开始倒计时5秒");
  for (int left = kCountdownSeconds; left > 0; --left) {
    if (timeLabel != nullptr) timeLabel->text(std::to_string(left));
    co_await WaitForSeconds(1.0f);
  }
  if (timeLabel != nullptr) timeLabel->text("");
  MLog::Log("结束倒计时5秒");
  ShowJoystick(false);
  co_await FadeMask(0.0f, 1.0f);

  // Coins are cleared and the hero is moved while the screen is fully white, so neither jump is
  // seen.
  ObjectPool::Instance()->Clear("Coin");
  MLog::Log("等待");
  const MapManager* map = MapManager::instance;
  const GameObject* tile = map != nullptr ? map->curry.get() : nullptr;
  if (PlayerController* player = PlayerController::instance)
    if (tile != nullptr) player->transform()->position(tile->transform()->position());
  co_await WaitForSeconds(1.0f);

  co_await FadeMask(1.0f, 0.0f);
  // Runs once the picture is back but before the mask is taken down and the joystick returns. An
  // empty function is skipped.
  if (action) action();
  if (mask != nullptr) mask->gameObject()->SetActive(false);
  ShowJoystick(true);
}

// Only the alpha changes, over about one second of Time::deltaTime. Time is added before drawing
// and then clamped, so a last step that reaches 1.02 still lands exactly on `to`.
Routine GameManager::FadeMask(float from, float to) {
  const Color a(1.0f, 1.0f, 1.0f, from);
  const Color b(1.0f, 1.0f, 1.0f, to);
  float t = 0.0f;
  while (t < 1.0f) {
    t += Time::deltaTime();
    if (mask != nullptr) mask->color(Color::Lerp(a, b, Mathf::Clamp01(t)));
    co_await NextFrame();
  }
}

bool GameManager::IsInView(const Vector3& worldPos) const {
  return InView(Camera::main(), worldPos);
}

GameObject* GameManager::GetEnemy(const Vector3& point, bool isPlayer) {
  if (gameOver) return nullptr;
  enemis.clear();
  if (!isPlayer) return nullptr;
  static const std::uint32_t enemyMask = LayerMask::GetMask({"Enemy"});
  // The sphere is moved ahead along +z, so with the defaults of 3 and 25 the reach is 28 in front
  // of `point` but 22 behind it. An enemy at z = 27 is 24 from the centre and counts; one at z =
  // -23 is 26 away and does not.
  const Vector3 centre = point + Vector3(0.0f, 0.0f, 1.0f) * offset;
  Physics::OverlapSphereNonAlloc(centre, offdis, hits_, enemyMask);
  const Camera* camera = Camera::main();
  candidates_.clear();
  for (Collider* collider : hits_) {
    GameObject* go = EnemyOf(collider);
    if (go == nullptr || go->destroyed() || !go->activeInHierarchy()) continue;
    // The sphere meets colliders; the rule is about the enemy's own position.
    const Vector3 position = go->transform()->position();
    if (Vector3::Distance(position, centre) >= offdis || !InView(camera, position)) continue;
    // The centre decides who is included, but the order uses the distance to `point`, so the first
    // entry is nearest to the caller's position.
    candidates_.push_back({Vector3::Distance(position, point), go->GetInstanceID(), go});
  }
  // Distance, then creation order: a fixed order for equal distances keeps runs reproducible,
  // and it puts the several colliders of one enemy next to each other.
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.id < y.id;
  });
  for (const Candidate& c : candidates_)
    if (enemis.empty() || enemis.back().get() != c.go) enemis.emplace_back(c.go);
  return enemis.empty() ? nullptr : enemis.front().get();
}

// Reorders the existing list without a new physics query, and drops entries whose object is gone.
// It shares `candidates_` with the enemy queries, so that buffer holds nothing worth keeping
// between calls.
void GameManager::Pax(const Vector3& point) {
  candidates_.clear();
  for (const Handle<GameObject>& h : enemis) {
    GameObject* go = h.get();
    if (go == nullptr) continue;
    candidates_.push_back(
        {Vector3::Distance(go->transform()->position(), point), go->GetInstanceID(), go});
  }
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.id < y.id;
  });
  enemis.clear();
  for (const Candidate& c : candidates_) enemis.emplace_back(c.go);
}

GameObject* GameManager::GetAttackEnemy(int ind, bool magic) {
  if (gameOver || enemis.empty()) return nullptr;
  // The integer range leaves out its upper end, so the draw is 0 or 1 with even odds. Without
  // `magic` no random number is used up, and when no boss is listed the choice falls through to
  // the index.
  if (magic && Random::Range(0, 2) == 1) {
    // Elites carry the boss component too, so a thrown sword may focus either.
    for (const Handle<GameObject>& handle : enemis)
      if (GameObject* go = handle.get())
        if (go->GetComponent<EnemyBoss>() != nullptr) return go;
  }
  return enemis[static_cast<std::size_t>(Wrap(ind, static_cast<int>(enemis.size())))].get();
}

bool GameManager::GetRangeEnemy(const Vector3& point, float range,
                                std::vector<GameObject*>& result) {
  result.clear();
  if (gameOver) return false;
  static const std::uint32_t enemyMask = LayerMask::GetMask({"Enemy"});
  if (range > 0.0f) {
    Physics::OverlapSphereNonAlloc(point, range, hits_, enemyMask);
    candidates_.clear();
    for (Collider* collider : hits_) {
      GameObject* go = EnemyOf(collider);
      if (go == nullptr || go->destroyed() || !go->activeInHierarchy()) continue;
      const float distance = Vector3::Distance(go->transform()->position(), point);
      // Filters by the enemy's own position: with a range of 5, a large monster standing 5.5 away
      // may touch the sphere with its collider but is left out.
      if (distance < range) candidates_.push_back({distance, go->GetInstanceID(), go});
    }
    // Scene (creation) order, each enemy once however many colliders it has.
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& x, const Candidate& y) { return x.id < y.id; });
    for (const Candidate& c : candidates_)
      if (result.empty() || result.back() != c.go) result.push_back(c.go);
  }
  // Nothing in range: "none" only when the scene has no enemy at all.
  return !result.empty() || GameObject::FindWithTag(kEnemyTag) != nullptr;
}

GameObject* GameManager::EnemyTrans(int index) {
  if (enemis.empty()) return nullptr;
  return enemis[static_cast<std::size_t>(Wrap(index, static_cast<int>(enemis.size())))].get();
}

GameObject* GameManager::GetRandomEnemy(int size) {
  if (enemis.empty()) return nullptr;
  if (size <= 0)
    size = PlayerController::instance != nullptr ? PlayerController::instance->swct : 0;
  // Caps the draw at the entries there are: size 3 with 10 enemies picks among indices 0 to 2, the
  // three nearest, and size 8 with 2 enemies picks 0 or 1.
  const int count = std::min(size, static_cast<int>(enemis.size()));
  return enemis[static_cast<std::size_t>(Random::Range(0, count))].get();
}

void GameManager::VibratorOnce() {
  Platform::vibration().Vibrate(kVibrateMilliseconds);
}

void GameManager::standPlayer(bool value) {
  showStandPlayer = value;
  // Outside idle the value is only stored, so the hero's animation is left alone during a run.
  if (mStatus == GameStatus::idle)
    if (PlayerController* player = PlayerController::instance) player->StandAnim(value);
}

}  // namespace swarm
