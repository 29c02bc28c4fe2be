/*
 * Keeps a level supplied with monsters and settles what their deaths bring. StartCreat resets the
 * run and starts Creat, whose Tick tops up ordinary monsters to a cap, sends elites at intervals
 * and reports when the boss is due. Deaths return through EnemyCount, which makes room under the
 * cap or, for a boss, leads to LoadBack and the next group or to InvokeEnd. The counters
 * buildIndex and killCount link spawning to deaths, while stop, runing and spawnGeneration_ decide
 * which spawning routine may go on.
 */
#include "game/enemies/EnemySpwan.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/devtools/TestManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/HitSource.h"
#include "game/enemies/LevelPercentBar.h"
#include "game/frame/GameManager.h"
#include "game/frame/ObjectPool.h"
#include "game/player/PlayerController.h"
#include "game/progression/BuffManager.h"
#include "game/progression/DropItem.h"
#include "game/services/AdManager.h"
#include "game/skills/MagicAttack.h"

namespace swarm {

EnemySpwan* EnemySpwan::instance = nullptr;

namespace {

constexpr float kSpawnDepth = 25.0f;
constexpr float kForwardReach = 18.0f;
constexpr float kRedrawDistance = 10.0f;
constexpr float kBossAhead = 10.0f;
constexpr float kDropSpread = 2.0f;
constexpr float kDropHeight = 0.3f;
constexpr int kExpSize = 3;

// The level-look rule counts levels from 1; the modulo stays non-negative for odd input.
int Wrap10(int value) {
  // In C++ the remainder takes the sign of the dividend: -3 gives -3, which becomes 7.
  const int r = value % 10;
  return r < 0 ? r + 10 : r;
}

std::string EnemyPath(const char* folder, int name) {
  return folder + std::to_string(name);
}

}  // namespace

void EnemySpwan::Awake() {
  instance = this;
}

void EnemySpwan::Start() {
  TestManager::EnemyCount_Event.Add([this](int count) { TestCount(count); }, this);
  // A combined skill clears the field faster, so the cap rises with every combination.
  if (PlayerController* hero = PlayerController::instance) {
    hero->OnSkillCombined.Add([this] { AddMaxEnemySize(); }, this);
    // Kept so that OnDestroy unsubscribes from the very hero subscribed to here, whatever
    // PlayerController::instance holds by then.
    hero_ = hero;
  }
  if (AdManager* ads = AdManager::_instance)
    ads->RewardVideoComplete.Add([this](int videoAd) { OnAdComplete(videoAd); }, this);
}

void EnemySpwan::OnDestroy() {
  // The event is static and its listener captures this object; left in place, it would call into a
  // destroyed spawner.
  TestManager::EnemyCount_Event.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->RewardVideoComplete.RemoveOwner(this);
  if (PlayerController* hero = hero_.get()) hero->OnSkillCombined.RemoveOwner(this);
  // The test keeps a departing spawner from clearing the pointer after a newer one has claimed it
  // in Awake.
  if (instance == this) instance = nullptr;
}

EnemySpwan::~EnemySpwan() {
  TestManager::EnemyCount_Event.RemoveOwner(this);
  if (AdManager* ads = AdManager::_instance) ads->RewardVideoComplete.RemoveOwner(this);
  if (instance == this) instance = nullptr;
}

void EnemySpwan::StartCreat(const LevelData& level) {
  data = level;
  groupIndex = 0;
  buildIndex = 0;
  killCount = 0;
  CurrySize = 0;
  temp = 0;
  maxsize = 30;
  curryGroup = data.monsters.empty() ? MonsterGroup{} : data.monsters.front();
  if (game_Lavel_Bar != nullptr) game_Lavel_Bar->Init(1);
  stop = false;
  clean = false;
  bossing = false;
  bossIsDie = false;
  eliteIsExits = false;
  eliteSize = 0;
  adCount = 0;
  minusLevel = 0;
  killPoint = 50;
  StopAllCoroutines();
  // A routine stopped from outside cannot clear this flag itself, and InitMonster starts a new one
  // only when it is false.
  runing = false;
  if (SoundManager::_instance) SoundManager::_instance->Boss(false);
  GameTimer = Bufftimer = Time::time();
  timeDiffer = 0.0f;
  dropSkillCount = 0;
  expPool = 0.0f;
  record.Reset();
  record.eliteAt.reserve(8);

  if (data.monsters.empty()) {
    // The level table refuses such a level; one handed in from elsewhere spawns nothing.
    Debug::LogError("EnemySpwan: the level has no monster group; nothing is spawned");
    stop = true;
    return;
  }
  // Creat waits one tick before its first Tick, so the level values assigned further down are in
  // place when it reads them.
  InitMonster();
  // Drops timed calls left from an earlier run, such as a pending InvokeEnd. It must come before
  // StartKiller, or it would cancel the new Killer timer too.
  CancelInvoke();
  StartKiller();

  tempKillSize = 0.0f;
  top60 = 0;
  // Monsters start one level higher every three levels: index 7 gives a = 2, so a starting level
  // of 3 and a ceiling of 9.
  const int a = LevelIndex() / 3;
  monsterlevel = defLevel = a + 1;
  if (LevelIndex() <= 0) {
    levelTimeLength = 300.0f;
    maxEnemy = 90;
    maxlevel = a + 6;
  } else {
    levelTimeLength = levelTime;
    maxEnemy = 120;
    maxlevel = a + 7;
  }

  if (TestManager::DropExp) {
    PlaceAtView();
    const Vector3 centre = transform()->position();
    for (int i = 0; i < kExpRing; ++i) {
      const Vector3 ring = CreateSphere(8.0f, 3.0f);
      GameObject* orb = PlaceDrop("Drop/Exp", Vector3(centre.x + ring.x, 0.0f, centre.z + ring.z));
      if (orb == nullptr) break;
      if (DropItem* item = orb->GetComponent<DropItem>()) item->Init(kExpSize);
    }
  }
}

// Pushes a random point of a disc outward along its own direction. With radius 8 and insideRadius
// 3, a point 2 from the centre moves to 5, and results reach at most 11.
Vector3 EnemySpwan::CreateSphere(float radius, float insideRadius) {
  const Vector2 v = Random::insideUnitCircle() * radius;
  const Vector2 ring = v.normalized() * (v.magnitude() + insideRadius);
  return Vector3(ring.x, 0.0f, ring.y);
}

void EnemySpwan::InitMonster() {
  MonsterweightDict.clear();
  for (const LevelMonster& m : curryGroup.Monsters) {
    // A repeated ID would stop the group from starting at all; the first weight is kept.
    if (!MonsterweightDict.emplace(m.ID, m.weight).second)
      Debug::LogWarning("EnemySpwan: monster group " + std::to_string(groupIndex) +
                        " lists monster " + std::to_string(m.ID) +
                        " more than once; the first entry is used");
  }
  // A running Creat reads curryGroup afresh on each tick, so a second routine would only double
  // the spawning.
  if (!runing) StartSpawning();
  DropLife = false;
}

void EnemySpwan::StartSpawning() {
  // Raising the number retires older routines: each compares the value it was given with the
  // current one and leaves on a mismatch.
  ++spawnGeneration_;
  spawn_ = StartCoroutine(Creat(spawnGeneration_));
}

void EnemySpwan::StartKiller() {
  // Cancelled first, so that StartCreat followed by Continue leaves one timer and not two.
  CancelInvoke("Killer");
  InvokeRepeating("Killer", kKillWindow, kKillWindow, [this] { Killer(); });
}

Routine EnemySpwan::Creat(unsigned generation) {
  runing = true;
  co_await WaitForSeconds(kTick);
  // A retired routine leaves without touching runing, since by then the flag may belong to its
  // successor.
  while (generation == spawnGeneration_) {
    if (stop) {
      runing = false;
      co_return;
    }
    if (Tick()) {
      co_await WaitForSeconds(kBossWarning);
      // Sent even if spawning was halted meanwhile: the boss phase has begun and no later
      // tick would send it again.
      SendBoss();
    }
    co_await WaitForSeconds(kTick);
  }
}

bool EnemySpwan::Tick() {
  timeDiffer = Time::time() - GameTimer;
  // Integer draws leave out the upper bound, so a build range of 1 to 3 yields 2 to 5 monsters.
  const int n =
      Random::Range(2 * curryGroup.Monster_Build_Range_Min, 2 * curryGroup.Monster_Build_Range_Max);
  ComputeCap();
  // 40 built and 25 killed leave 15. The boss is in neither counter, so it takes no room under the
  // cap.
  CurrySize = buildIndex - killCount;
  // The whole batch, even when it passes the cap, but never more in one tick than the cap
  // itself, whatever the level table asks for.
  if (CurrySize < maxsize && n >= 1)
    for (int i = 0; i < std::min(n, maxsize); ++i)
      if (SpawnOrdinary() == nullptr) break;

  if (!bossing) {
    const float interval = LevelIndex() <= 0 ? 150.0f : 90.0f;
    // With an interval of 90 s, 200 s gives e = 2. eliteSize remembers the last interval handled,
    // so later ticks within it send nothing, and the last minute before the boss starts no elite.
    const int e = static_cast<int>(timeDiffer / interval);
    if (e >= 1 && e != eliteSize && timeDiffer < levelTimeLength - 60.0f) {
      eliteSize = e;
      // An interval reached while the previous elite lives is skipped.
      if (!eliteing()) SendElite();
    }
  }

  if (game_Lavel_Bar != nullptr) game_Lavel_Bar->SetFill(timeDiffer, levelTimeLength);

  if (timeDiffer > levelTimeLength && !bossing) {
    // Set before returning, because otherwise the following ticks would announce the boss again.
    bossing = true;
    Trigger("Boss");
    return true;
  }
  return false;
}

// Sets maxsize for the current phase. At run level 4 the main phase allows 4 * 3 + 15 = 27 on the
// first two levels and 4 * 6 + 20 = 44 later, plus temp. maxEnemy bounds the result, and testCount
// is added to both sides so that it always counts in full.
void EnemySpwan::ComputeCap() {
  int cap;
  if (bossing) {
    cap = testCount + 20;
  } else if (timeDiffer < 30.0f) {
    cap = testCount + 10;
  } else {
    const int L = RunLevel();
    cap = temp + testCount + (LevelIndex() <= 1 ? L * 3 + 15 : L * 6 + 20);
  }
  maxsize = std::min(cap, testCount + maxEnemy);
}

// Returns null when the template, the copy or its Enemy component is lacking, and callers must
// check for that. A successful result still needs isBoss, InitEnemy and InitBar.
Enemy* EnemySpwan::Take(const std::string& path, const Vector3& position) {
  const Quaternion rotation = Quaternion::Euler(0.0f, Random::Range(-180.0f, 180.0f), 0.0f);
  const Prefab* prefab = Resources::LoadPrefab(path);  // a missing template logs once
  if (prefab == nullptr) return nullptr;
  GameObject* go = ObjectPool::Instance()->CreateObject(prefab->name, prefab, position, rotation);
  if (go == nullptr) return nullptr;
  Enemy* enemy = go->GetComponent<Enemy>();
  if (enemy == nullptr) {
    Debug::LogError("EnemySpwan: the template \"" + path + "\" has no Enemy component");
    go->SetActive(false);  // back to the pool's usable copies
  }
  return enemy;
}

Enemy* EnemySpwan::SpawnOrdinary() {
  const Vector3 at = GetSpwanPos();
  Enemy* enemy = Take(EnemyPath("Enemy/", GetEnemyName(LevelIndex() + 1, false)), at);
  if (enemy == nullptr) return nullptr;
  enemy->isBoss = false;
  enemy->InitEnemy(GetEnemyLevel(), false, false);
  enemy->InitBar(false);
  // Counted only after a successful Take; counting failures would fill the cap with monsters that
  // do not exist.
  buildIndex += 1;
  record.Created();
  return enemy;
}

void EnemySpwan::SendElite() {
  eliteing(true);
  const Vector3 at = GetSpwanPos();
  // The next level's boss look.
  Enemy* elite = Take(EnemyPath("Boss/", GetEnemyName(LevelIndex() + 2, true)), at);
  if (elite == nullptr) {
    // Assigned directly, because eliteing(false) would release the horde for an elite that never
    // appeared.
    eliteIsExits = false;  // nothing is alive to end the interval
    return;
  }
  elite->isBoss = false;
  elite->InitEnemy(monsterlevel, true, false);
  elite->InitBar(false);
  buildIndex += 1;
  record.Created();
  record.eliteAt.push_back(timeDiffer);
  Trigger("Elite");
}

void EnemySpwan::SendBoss() {
  PlaceAtView();
  const Vector3 spawner = transform()->position();
  const PlayerController* hero = PlayerController::instance;
  // Ahead means along the world's z axis, not the hero's facing.
  Vector3 at =
      (hero != nullptr ? hero->transform()->position() : spawner) + Vector3(0.0f, 0.0f, kBossAhead);
  at.y = spawner.y;
  Enemy* boss = Take(EnemyPath("Boss/", GetEnemyName(LevelIndex() + 1, true)), at);
  if (boss != nullptr) {
    boss->isBoss = true;
    boss->InitEnemy(monsterlevel, false, true);
    boss->InitBar(true);
    record.Created();
    record.bossAt = Time::time() - GameTimer;
  }
  // Moved on when the boss is sent, so at its death EnemyCount can compare the index with the
  // number of groups to tell whether another one follows.
  groupIndex += kBossGroupStep;
  if (SoundManager::_instance) SoundManager::_instance->Boss(true);
}

// Takes a level counted from 1, and the looks repeat every ten: level 13 gives 10002, or 20002 for
// a boss.
int EnemySpwan::GetEnemyName(int level, bool boss) const {
  return Wrap10(level - 1) + (boss ? 20000 : 10000);
}

void EnemySpwan::PlaceAtView() {
  const float height = transform()->position().y;
  if (const Camera* camera = Camera::main()) {
    const Transform* eye = camera->transform();
    const Vector3 forward = eye->forward();
    // Only a camera looking down meets the ground in front of it.
    if (forward.y < -0.01f) {
      const Vector3 from = eye->position();
      // Follows the view ray to the spawner's height: from 10 units above with forward.y at -0.5,
      // the factor is -10 / -0.5 = 20.
      const Vector3 ground = from + forward * ((height - from.y) / forward.y);
      transform()->position(Vector3(ground.x, height, ground.z));
      return;
    }
  }
  if (const PlayerController* hero = PlayerController::instance) {
    const Vector3 p = hero->transform()->position();
    transform()->position(Vector3(p.x, height, p.z));
  }
}

Vector3 EnemySpwan::GetSpwanPos() {
  PlaceAtView();
  const auto draw = [this] {
    random_y = Random::Range(-kSpawnDepth, kSpawnDepth);
    // The curve gives the sideways distance for the drawn depth, and the coin flip below picks the
    // side.
    random_x = ypos.Evaluate(random_y);
    if (Random::Range(0, 2) == 0) random_x = -random_x;
    random_pos = Vector3(random_x, 0.0f, random_y);
  };
  draw();
  // Both vectors are offsets, not world positions. The redraw happens once, so the second point is
  // accepted even if it is just as close.
  if (HeroWalking() && Vector3::Distance(random_pos, playerpos) < kRedrawDistance) draw();
  return transform()->position() + random_pos;
}

bool EnemySpwan::HeroWalking() const {
  const PlayerController* hero = PlayerController::instance;
  return hero != nullptr && hero->moving;
}

void EnemySpwan::SetPlayerForward() {
  if (const PlayerController* hero = PlayerController::instance)
    playerpos = hero->transform()->forward() * kForwardReach;
}

// From run level 4 on, about 10 % of monsters are one level higher, 50 % are at the current level
// and 40 % are one lower, though not below 1.
int EnemySpwan::GetEnemyLevel() {
  if (RunLevel() < 4) return monsterlevel;
  const float r = Random::value();
  if (r < 0.1f) return monsterlevel + 1;
  if (r < 0.6f) return monsterlevel;
  return std::max(monsterlevel - 1, 1);
}

void EnemySpwan::Killer() {
  expPool += 25.0f;
  // Compares the kills of this window alone: 160 now against 100 at the last check is 60, above a
  // killPoint of 50. Three such windows in a row raise the monster level by one, up to maxlevel,
  // and a slower window starts the count again.
  if (static_cast<float>(killCount) - tempKillSize > static_cast<float>(killPoint)) {
    top60 += 1;
    if (top60 < 3) {
      tempKillSize = static_cast<float>(killCount);
      return;
    }
    monsterlevel = std::min(monsterlevel + 1, maxlevel);
  }
  top60 = 0;
  tempKillSize = static_cast<float>(killCount);
}

void EnemySpwan::OnAdComplete(int /*videoAd*/) {
  // adCount is tested before it grows, so four completed videos per run take effect, each lowering
  // the ceiling by one. The first level is exempt.
  if (LevelIndex() <= 0 || adCount > 3) return;
  adCount += 1;
  maxlevel -= 1;
  if (monsterlevel > maxlevel) monsterlevel = maxlevel;
}

void EnemySpwan::AddMaxEnemySize() {
  // Both values must rise together: temp lifts the cap computed from the run level, and maxEnemy
  // the bound above it.
  maxEnemy += 15;
  temp += 15;
}

void EnemySpwan::TestCount(int count) {
  testCount = count;
}

void EnemySpwan::EnemyCount(bool alive, bool isBoss) {
  // Done before the early return, so that deaths while spawning is halted still reach the record,
  // though they count as no kill.
  if (!alive) record.Died();
  if (clean || stop || alive) return;
  record.kills += 1;
  record.killsBy[HitSource::current()] += 1;
  if (!isBoss) {
    OnEnemyDied.Invoke();
    killCount += 1;
    return;
  }
  BossChanged.Invoke();
  bossIsDie = true;
  GameManager* gm = GameManager::instance;
  if (groupIndex < static_cast<int>(data.monsters.size())) {
    StopCoroutine(spawn_);
    ++spawnGeneration_;
    stop = true;
    if (gm != nullptr) {
      // The callback may run after the spawner is gone; the handle then yields null and nothing is
      // loaded.
      Handle<EnemySpwan> self(this);
      gm->NextGroup([self] {
        if (EnemySpwan* spawner = self.get()) spawner->LoadBack();
      });
    }
    if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->PauseAll();
    return;
  }
  if (gm != nullptr) {
    gm->GameEnd(true);
    if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->StopAttack();
    gm->gameOver = true;
    gm->mStatus = GameStatus::win;
  }
  stop = true;
  StopAllCoroutines();
  Invoke("InvokeEnd", kEndDelay, [this] { InvokeEnd(); });
}

void EnemySpwan::InvokeEnd() {
  // Every monster and boss copy goes, the dying boss before its own 3 s return to the pool.
  ObjectPool::Instance()->CleanEnemy();
  record.alive = 0;
  PlayerController* hero = PlayerController::instance;
  if (hero == nullptr) return;
  const int coinBuff = BuffManager::instance ? BuffManager::instance->getCoinBuff() : 1;
  const int reward = data.Level_Coins.empty() ? 0 : data.Level_Coins.front();
  // Paid before End, so the reward is already in the hero's total when End is called.
  AddCoins(coinBuff * reward);
  hero->End();
}

void EnemySpwan::LoadBack() {
  maxsize = 30;
  buildIndex = 0;
  if (!data.monsters.empty()) {
    const int last = static_cast<int>(data.monsters.size()) - 1;
    curryGroup = data.monsters[static_cast<std::size_t>(std::clamp(groupIndex, 0, last))];
  }
  stop = false;
  // EnemyCount stopped the routine from outside, so the flag may still be true; InitMonster would
  // then start nothing for the new group.
  runing = false;
  if (SoundManager::_instance) SoundManager::_instance->Boss(false);
  if (GameManager* gm = GameManager::instance) gm->mStatus = GameStatus::playing;
  killCount = 0;
  CurrySize = 0;
  if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->RePause();
  InitMonster();
}

void EnemySpwan::StopCreat() {
  CurrySize = 0;
  // Cleared at once, although the old routine may still be waiting. If Continue comes first, the
  // new generation number makes that routine leave.
  runing = false;
  stop = true;
  if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->PauseAll();
  CancelInvoke("Killer");
}

void EnemySpwan::Continue() {
  stop = false;
  if (!runing) StartSpawning();
  StartKiller();
  if (MagicAttack* missiles = MagicAttack::OfHero()) missiles->RePause();
  DropLife = false;
}

void EnemySpwan::Clean() {
  if (clean) return;
  // Set before the pool is cleared, so a death reported during the clearing counts as no kill.
  // StartCreat resets it.
  clean = true;
  StopAllCoroutines();
  bossing = false;
  groupIndex = 0;
  ObjectPool::Instance()->ClearAll();
  record.alive = 0;
  if (game_Lavel_Bar != nullptr) game_Lavel_Bar->Finish();
}

void EnemySpwan::eliteing(bool value) {
  eliteIsExits = value;
  // eliteSize is 0 until the first interval is reached, so clearing the flag before then brings no
  // horde.
  if (!value && eliteSize > 0) BuileMobsters(kHorde);
}

// Ignores maxsize on purpose of size alone, yet raises buildIndex, so Tick adds no ordinary
// monsters until kills bring the number under the cap again.
void EnemySpwan::BuileMobsters(int size) {
  const std::string path = EnemyPath("Enemy/", Wrap10(LevelIndex()) + 10000);
  for (int i = 0; i < size; ++i) {
    Enemy* enemy = Take(path, GetSpwanPos());
    if (enemy == nullptr) return;
    enemy->isBoss = false;
    enemy->InitEnemy(GetEnemyLevel(), false, false);
    enemy->InitBar(false);
    buildIndex += 1;
    record.Created();
  }
}

void EnemySpwan::drop(bool isBoss, const Vector3& position) {
  if (isBoss)
    DropBoss(position);
  else
    DropDefault(position);
}

void EnemySpwan::DropBoss(const Vector3& /*position*/) {
  const std::vector<int>& coins = curryGroup.Boss_Coins;
  // An empty list has no entry to draw.
  if (coins.empty()) return;
  const int count = static_cast<int>(coins.size());
  // Each draw is independent, so the same entry can pay more than once.
  for (int i = 0; i < curryGroup.Boos_Drop_Count; ++i) {
    const int value = coins[static_cast<std::size_t>(Random::Range(0, count))];
    if (value > 0) AddCoins(value);
  }
}

void EnemySpwan::DropDefault(const Vector3& position) {
  // The draw spans the group's Monster_Coins, but it reads dropcoin: only the entries both have
  // can be drawn.
  const int span = static_cast<int>(std::min(curryGroup.Monster_Coins.size(), dropcoin.size()));
  if (span > 0) {
    for (int i = 0; i < curryGroup.Monster_Drop_Count; ++i) {
      const int value = dropcoin[static_cast<std::size_t>(Random::Range(0, span))];
      // The 40 % share is cut to a whole number before the level factor applies: 6 at level index
      // 2 gives 2 * 3 = 6 coins, while a value of 2 gives none.
      if (value > 0)
        AddCoins((LevelIndex() + 1) * static_cast<int>(static_cast<float>(value) * 0.4f));
    }
  }

  const float now = Time::time();
  if (dropSkillCount > 1) {
    // While two boxes are out, each kill restarts the wait, so a full period must pass after the
    // last such kill.
    Bufftimer = now;
  } else if (now - Bufftimer >= kSkillBoxPeriod && TestManager::DropBox) {
    Bufftimer = now;
    // Counted only when a box lies there: it lowers the count again when it goes.
    if (PlaceDrop("Drop/Skill", position) != nullptr) dropSkillCount += 1;
  }
}

void EnemySpwan::DropBuff(const Vector3& position) {
  const PlayerController* hero = PlayerController::instance;
  int candidates[1 + kUniqueCount];
  int n = 0;
  candidates[n++] = kBuffLife;
  for (int i = 0; i < kUniqueCount; ++i) {
    // A capsule never lends a unique skill the hero already owns.
    if (hero != nullptr && hero->GetSkillLevel(kFirstUniqueSkill + i) >= 0) continue;
    candidates[n++] = kFirstUniqueBuff + i;
  }
  // Integer forms of "at least 60 %" and "at most 20 %" of the maximum life.
  if (hero != nullptr && hero->curryHp * 5 >= hero->maxHP * 3)
    n = static_cast<int>(std::remove(candidates, candidates + n, kBuffLife) - candidates);
  // Reached when the hero owns every unique skill and has at least 60 % life; the draw below then
  // still has an entry to pick.
  if (n == 0) {
    candidates[n++] = kBuffLife;
    candidates[n++] = kBuffLife;
  }
  if (hero != nullptr && hero->curryHp * 5 <= hero->maxHP) {
    DropLife = true;
    const float x = Random::Range(-kDropSpread, kDropSpread);
    const float z = Random::Range(-kDropSpread, kDropSpread);
    PlaceDrop("Drop/Skill", Vector3(x, kDropHeight, z));
  }
  buffItem = candidates[Random::Range(0, n)];
  const float x = Random::Range(-kDropSpread, kDropSpread);
  const float z = Random::Range(-kDropSpread, kDropSpread);
  PlaceDrop("Drop/Buff", position + Vector3(x, kDropHeight, z));
}

GameObject* EnemySpwan::PlaceDrop(const char* path, const Vector3& position) {
  // A scene built without a drop's template (a test scene) places nothing, without a complaint
  // per kill.
  if (!Resources::Exists(path)) return nullptr;
  const Prefab* prefab = Resources::LoadPrefab(path);
  if (prefab == nullptr) return nullptr;
  return ObjectPool::Instance()->CreateObject(prefab->name, prefab, position,
                                              Quaternion::identity());
}

void EnemySpwan::AddCoins(int coins) {
  PlayerController* hero = PlayerController::instance;
  if (hero == nullptr) return;
  // The run's coins saturate: however generous the tables, a long run cannot wrap them.
  const long long sum = static_cast<long long>(hero->Coin_Count()) + coins;
  hero->Coin_Count(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}

void EnemySpwan::BossDie() {
  Trigger("Win");
}

void EnemySpwan::Trigger(const char* name) {
  if (warring != nullptr) warring->SetTrigger(name);
}

int EnemySpwan::time_remaining() const {
  // Cuts to whole seconds and stops at 0: 250.4 s into a 300 s level gives 49.
  return std::max(0, static_cast<int>(levelTimeLength - timeDiffer));
}

float EnemySpwan::GetGameTimeLength() const {
  // Reads the clock directly, whereas timeDiffer is only as fresh as the last tick, so the two can
  // differ slightly.
  return Time::time() - GameTimer;
}

int EnemySpwan::LevelIndex() const {
  return GameManager::instance != nullptr ? GameManager::instance->levelIndex : 0;
}

int EnemySpwan::RunLevel() const {
  // Without a GameManager this is 0, which keeps GetEnemyLevel on its fixed branch below 4.
  return GameManager::instance != nullptr ? GameManager::instance->level : 0;
}

}  // namespace swarm
