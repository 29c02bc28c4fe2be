#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {

// The run's skill catalogue, reached through `_instance` (registered in Awake): private copies
// of the table records 100 to 123 (sharing the table's lists) and the table's own record 200,
// whose `level` fields carry the run's skill levels. It decides every skill offer (three
// records taken as a window rotating through a list of eligible IDs, one place reserved for an
// ingredient of the combined skill being recommended), which combined skills a taken skill
// unlocks, and what a received combined skill consumes. Main thread only.
//
// The hero's side it reads: its skill levels (GetSkillLevel: from 1, -1 when not owned), its
// life (PlayerController curryHp / maxHP; without a hero the life counts as full), its
// scene-set `magicSkills` list, and AddMagicTemp for trial skills. The hero installs the three
// sources below when it is created; without a hero no skill is owned, the magicSkills list is
// empty and a trial grant is logged and dropped.
class SkillManager : public Component {
 public:
  static SkillManager* _instance;

  // The hero's GetSkillLevel(id).
  static std::function<int(int)> skillLevelSource;
  // The hero's magicSkills list (records whose SkillID raises an offered record's level).
  static std::function<std::vector<SkillMsg2*>()> magicSkillsSource;
  // The hero's AddMagicTemp(record, seconds).
  static std::function<void(SkillMsg2*, float)> addMagicTempSource;
  // Seed of each shuffle's own generator. Empty: the wall clock's milliseconds, so two shuffles
  // in the same millisecond come out alike (tests install a fixed or counting seed here).
  static std::function<int()> seedSource;

  // The run catalogue, built by the first Init and kept for the component's lifetime.
  std::map<int, std::shared_ptr<SkillMsg2>> skillDic;
  // The first AttackRange entry of record 105 when skillDic was built.
  float attackrange = 0.0f;
  // The rotation list (regular offers, in offer order).
  std::vector<int> ids;
  // Current page of `ids`; kept from one run to the next.
  int skillindex = 0;
  // Positions in `ids` used by the last offer.
  std::vector<int> range;
  // The last offer, in card order.
  std::vector<SkillMsg2*> skillList;
  // Combined skills still to be recommended; the first is the current recommendation.
  std::vector<int> combineTarget;
  // Combined skills unlocked in this run.
  std::vector<int> combineskill;
  // IDs not offered again in this run.
  std::vector<int> removedID;
  // IDs that reached their top level in this run (recorded only).
  std::vector<int> skillIds;
  // Combined skills received and not yet shown by the combine animation (taken from the front).
  std::vector<int> tempList;
  // Result of the last CombineSkill.
  std::vector<SkillMsg2*> CombineTemp;
  // Granted for 20 s as a trial when the key A goes down.
  int testID = 116;

  void Awake() override;
  void Update() override;
  ~SkillManager() override;

  // Prepares the catalogue for a run (start-up, every run start, the test tools): builds
  // skillDic on the first call, sets every level to 0, record 105's ranges back to
  // `attackrange`, and starts the run's lists: the start list 100, 101, 102, then 104, 105 when
  // Game_Level <= 0 or 103, 104, 105, 106 otherwise, then 122; the recommendation queue (116
  // and 118, with 117, 119, 120 and 121 when Game_Level > 1) shuffled, 117 never first or last.
  // `skillindex` and `skillList` keep their values.
  void Init();

  // The next offer: always three distinct records, the run catalogue's own objects. Every call
  // advances the rotation (a re-draw, a skill drop and a random box as well).
  std::vector<SkillMsg2*> GetSkills();

  // Call right after the player took (and levelled) `skillid`. Nothing when the skill has no
  // combination rules (or is not in the catalogue); otherwise the combined skills that became
  // available now (possibly none), each entered in `combineskill`, for the caller to give the
  // player. A skill at its top level leaves the rotation and joins `removedID`; taking 116 also
  // retires 108.
  std::optional<std::vector<SkillMsg2*>> CombineSkill(int skillid);

  // Call when the player receives skill `id` (all but 113, 114 and 200): the IDs it consumes
  // (its termID list, empty for an ordinary skill). A received combined skill leaves the
  // recommendation queue and is queued in `tempList`; 116 retires 108.
  std::vector<int> chosed(int id);

  // Grants skill `id` as a trial for `tim` seconds (AddMagicTemp of the hero).
  void AddTempSkill(int id, float tim);

  // The run record of `id`, or null.
  SkillMsg2* GetSkillByID(int id) const;
  SkillMsg2* GetDefWeapon(int id) const { return GetSkillByID(id); }
  SkillMsg2* GetMagicBall() const { return GetSkillByID(100); }
  SkillMsg2* GetReLife() const { return GetSkillByID(113); }

  // A new list with the same IDs shuffled: for each position i in turn, swap it with a uniformly
  // drawn position of the whole list, using a generator of its own seeded from seedSource.
  std::vector<int> DisorderItems(const std::vector<int>& list) const;

  // The hero's level of `id` (from 1; -1 when not owned, or without a hero).
  static int PlayerSkillLevel(int id);

  // Drops the installed sources and the instance (tests and the headless harness).
  static void ResetStatics();

 private:
  void BuildCatalogue();
  void RebuildIds(std::vector<int>& list);
  // The recommendation of an offer: takes the current target's ingredients out of `list` and
  // returns the ID for the reserved card (0 for none); an abandoned target sets `places` to 3.
  int Recommend(std::vector<int>& list, int& places);
  // The offer's window of `places` positions on the current page (into `range`) and the
  // records at those positions (into `skillList`).
  void TakeWindow(const std::vector<int>& list, int places);
};

}  // namespace swarm
