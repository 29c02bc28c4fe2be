#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/skills/SkillData.h"
#include "game/skills/SkillMsg2.h"

namespace swarm {

struct TextAsset;

// The two skill tables, loaded once at start-up: the skill text table (`datas`, a SkillLibrary)
// and the skill catalogue (`skillMsgs`, a MagicSkill2, by SkillID). The catalogue records are
// the table's own objects; the run catalogue works on copies of them that share their lists.
// Main thread only.
class SkillMessage {
 public:
  // The text table's rows, in file order (row k describes Skilltype k).
  static std::vector<SkillData> datas;
  // SkillID -> the table's record.
  static std::map<int, std::shared_ptr<SkillMsg2>> skillMsgs;

  // The catalogue IDs every run relies on: 100 to 123 and 200.
  static const std::vector<int>& RequiredIDs();

  // Reads the text table from `asset` and the catalogue from `magic` (files named
  // "<name>.json" in messages) and replaces both tables. Throws DataError naming the file, the
  // record and the field, with the tables in use kept, for malformed text and for tables a run
  // cannot use:
  //   text table: fewer than 20 rows (types 0 to 19 are named from it), or a row whose `type`
  //     is not its position;
  //   catalogue: a SkillID that occurs twice, a required ID missing, a maxLevel below 1, a
  //     per-level list (HurtPercent, AttackRange, cooltimer, duration, bulletsSize, moveSpeed,
  //     hurtCount) shorter than maxLevel, a combination or ingredient naming a skill the table
  //     lacks, or a combine level beyond the skill's levels (a rule that could never fire).
  static void Init(const TextAsset& asset, const TextAsset& magic);
  static void Init(const std::string& skillText, const std::string& skillFile,
                   const std::string& magicText, const std::string& magicFile);

  static const std::vector<SkillData>& skillDatas() { return datas; }

  // The table's record of `id` (not a copy), or null.
  static SkillMsg2* GetMagicBuyID(int id);
  // The same record as a shared owner, or null.
  static std::shared_ptr<SkillMsg2> GetShared(int id);

  // Table generator (a designer's tool; nothing in a run calls it): replaces `datas` with 308
  // rows, one per type value 0 to 307 (iconName the member's name, or the number where the
  // value has none; initialPower = curryPower = 1.0 for Move_Speed, 0.1 otherwise; level 1),
  // and writes them as a SkillLibrary to "<persistentDataPath>/SkillData.txt". Returns the
  // file's path; throws DataError naming it when it cannot be written.
  static std::string CreatSkill();
  // The same, written into `folder` (created when missing).
  static std::string CreatSkill(const std::string& folder);

  // The name of a Skilltype value as the generator writes it ("Attack", "缚妖索", "20").
  static std::string TypeName(int value);

  // Empties both tables (tests and the headless harness).
  static void ResetStatics();

  SkillMessage() = delete;
};

}  // namespace swarm
