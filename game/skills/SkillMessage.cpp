/*
 * Parses the skill text table and the skill catalogue from JSON, checks both, and only then stores
 * them in the two static tables that the lookups read. The checks go from single records to the
 * links between them, because the links need a complete index of IDs. A failed check throws before
 * either table is assigned, so the previous pair stays in use. A separate generator path fills the
 * text table with default rows and writes it to disk.
 */
#include "game/skills/SkillMessage.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <utility>

#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/data/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "game/skills/MagicSkill2.h"
#include "game/skills/SkillLibrary.h"

namespace swarm {

std::vector<SkillData> SkillMessage::datas;
std::map<int, std::shared_ptr<SkillMsg2>> SkillMessage::skillMsgs;

namespace {

constexpr int kTextRows = 20;  // types 0..19 name the level-up skills
constexpr int kGeneratedRows = 308;

// Values between the groups, such as 20 to 99, have no entry, and TypeName falls back to their
// number.
const std::pair<int, const char*> kTypeNames[] = {
    {0, "Attack"},        {1, "Attack_Speed"},  {2, "Move_Speed"},      {3, "Swords_Size"},
    {4, "Crit"},          {5, "Life_Recover"},  {6, "Life_Range"},      {7, "Ice_Damage"},
    {8, "Fire_Damage"},   {9, "Poison_Damage"}, {10, "Thunder_Damage"}, {11, "Trace_Swords"},
    {12, "HitBack"},      {13, "PunctureHurt"}, {14, "GroupHurt"},      {15, "ThunderSwords"},
    {16, "ThunderRange"}, {17, "Invincible"},   {18, "BounceSwords"},   {19, "WindSize"},
    {100, "缚妖索"},      {101, "翻羽拂尘"},    {102, "幽命匕首"},      {103, "昆仑扇"},
    {104, "两仪环"},      {105, "金刚符"},      {106, "烧火棍"},        {107, "碧瑶笛"},
    {108, "诛仙剑"},      {109, "凤凰血"},      {110, "逐月剑"},        {111, "镇狱雷符"},
    {112, "龙牙弓"},      {200, "天蝎镖"},      {201, "玄铁甲"},        {202, "千年人参"},
    {203, "蟠赤露"},      {204, "玄冥石"},      {205, "昀风扇"},        {206, "追魄刀"},
    {207, "紫竹液"},      {208, "万法戒"},      {209, "登云靴"},        {210, "乾坤袋"},
    {300, "妖丹"},        {301, "金袋"},        {302, "玉清仙法"},      {303, "气血散"},
    {304, "OFFLINE"},     {305, "Skill"},       {306, "Buff"},          {307, "Item"},
    {308, "end"},
};

std::string Index(const char* list, std::size_t i) {
  return std::string(list) + "[" + std::to_string(i) + "]";
}

// Checks the length first, then that each row's type equals its position. That one comparison also
// catches gaps and duplicates: with types 0, 1, 3 the row at position 2 is rejected.
void CheckTextTable(const SkillLibrary& table, const std::string& file) {
  if (table.skillDatas.size() < static_cast<std::size_t>(kTextRows)) {
    throw DataError(file, "", "skillDatas",
                    "holds " + std::to_string(table.skillDatas.size()) +
                        " rows; the skills are named from the rows of types 0 to 19");
  }
  for (std::size_t i = 0; i < table.skillDatas.size(); ++i) {
    const int type = static_cast<int>(table.skillDatas[i].type);
    if (type != static_cast<int>(i)) {
      throw DataError(file, Index("skillDatas", i), "type",
                      "row " + std::to_string(i) + " describes type " + std::to_string(type) +
                          "; the rows must come in type order");
    }
  }
}

// One per-level list reduced to what the length check needs, so that lists of different element
// types go through one loop.
struct LevelList {
  const char* name;
  std::size_t size;
  bool present;
};

// Looks at one record alone, while the index of IDs is still being built. maxLevel is checked
// first because the list lengths are measured against it, and a negative value cast to an unsigned
// size would become huge.
void CheckLevels(const SkillMsg2& r, const std::string& file, const std::string& record) {
  if (r.maxLevel < 1) {
    throw DataError(file, record, "maxLevel",
                    "skill " + std::to_string(r.SkillID) + " has " + std::to_string(r.maxLevel) +
                        " levels; it needs at least 1");
  }
  const LevelList lists[] = {
      {"HurtPercent", r.HurtPercent.size(), r.HurtPercent.has_value()},
      {"AttackRange", r.AttackRange.size(), r.AttackRange.has_value()},
      {"cooltimer", r.cooltimer.size(), r.cooltimer.has_value()},
      {"duration", r.duration.size(), r.duration.has_value()},
      {"bulletsSize", r.bulletsSize.size(), r.bulletsSize.has_value()},
      {"moveSpeed", r.moveSpeed.size(), r.moveSpeed.has_value()},
      {"hurtCount", r.hurtCount.size(), r.hurtCount.has_value()},
  };
  for (const LevelList& list : lists) {
    // An absent list passes; a present one must cover levels 0 to maxLevel - 1. With maxLevel 6,
    // five entries fail and six or more pass.
    if (list.present && list.size < static_cast<std::size_t>(r.maxLevel)) {
      throw DataError(file, record, list.name,
                      "holds " + std::to_string(list.size) + " entries; skill " +
                          std::to_string(r.SkillID) + " has " + std::to_string(r.maxLevel) +
                          " levels and is read at each of them");
    }
  }
  // combinesLevel counts from 1, so it may equal maxLevel: with 6 levels, 6 passes and 7 is
  // rejected.
  if (r.combinesLevel > r.maxLevel) {
    throw DataError(file, record, "combinesLevel",
                    "is " + std::to_string(r.combinesLevel) + " but skill " +
                        std::to_string(r.SkillID) + " has only " + std::to_string(r.maxLevel) +
                        " levels, so its combinations could never be made");
  }
}

// Needs `at` to hold every record, since a rule may name a skill that stands later in the file.
// The level limit comes from the skill the rule names, not from the record that holds the rule.
void CheckReferences(const MagicSkill2& table, const std::map<int, std::size_t>& at,
                     const std::string& file) {
  // The pointer leads into the table's own vector, so it holds only while that vector is neither
  // resized nor moved from.
  auto find = [&](int id) -> const SkillMsg2* {
    const auto it = at.find(id);
    return it == at.end() ? nullptr : &table.skillData[it->second];
  };
  for (std::size_t i = 0; i < table.skillData.size(); ++i) {
    const SkillMsg2& r = table.skillData[i];
    const std::string record = Index("skillData", i);
    for (std::size_t k = 0; k < r.termID.size(); ++k) {
      if (find(r.termID[k]) == nullptr) {
        throw DataError(file, record, Index("termID", k),
                        "names skill " + std::to_string(r.termID[k]) + ", which the table lacks");
      }
    }
    for (std::size_t k = 0; k < r.combines.size(); ++k) {
      const CombineData& rule = r.combines[k];
      const std::string ruleRecord = record + "." + Index("combines", k);
      const SkillMsg2* term = find(rule.termID);
      if (term == nullptr) {
        throw DataError(file, ruleRecord, "termID",
                        "names skill " + std::to_string(rule.termID) + ", which the table lacks");
      }
      if (find(rule.combineId) == nullptr) {
        throw DataError(
            file, ruleRecord, "combineId",
            "names skill " + std::to_string(rule.combineId) + ", which the table lacks");
      }
      // termLevel counts from 1 as well, so a value equal to the named skill's maxLevel can still
      // be reached.
      if (rule.termLevel > term->maxLevel) {
        throw DataError(file, ruleRecord, "termLevel",
                        "is " + std::to_string(rule.termLevel) + " but skill " +
                            std::to_string(rule.termID) + " has only " +
                            std::to_string(term->maxLevel) + " levels");
      }
    }
  }
}

}  // namespace

const std::vector<int>& SkillMessage::RequiredIDs() {
  static const std::vector<int> ids = [] {
    std::vector<int> v;
    for (int id = 100; id <= 123; ++id) v.push_back(id);
    v.push_back(200);
    return v;
  }();
  return ids;
}

void SkillMessage::Init(const TextAsset& asset, const TextAsset& magic) {
  // An asset the scene leaves unset has no name; the message then names the scene's field.
  Init(asset.text, asset.name.empty() ? "skillData (not set)" : asset.name + ".json", magic.text,
       magic.name.empty() ? "magicSkillData (not set)" : magic.name + ".json");
}

// Works on local objects up to the last two assignments, so a throw leaves datas and skillMsgs as
// they were. The catalogue is parsed only after the text table has passed, so when both are bad
// the text table's error is the one reported.
void SkillMessage::Init(const std::string& skillText, const std::string& skillFile,
                        const std::string& magicText, const std::string& magicFile) {
  SkillLibrary library = ReadJson<SkillLibrary>(skillText, skillFile);
  CheckTextTable(library, skillFile);

  MagicSkill2 magic = ReadJson<MagicSkill2>(magicText, magicFile);
  std::map<int, std::size_t> at;
  for (std::size_t i = 0; i < magic.skillData.size(); ++i) {
    const SkillMsg2& r = magic.skillData[i];
    const std::string record = Index("skillData", i);
    // emplace does not overwrite an entry, so on a duplicate `it` still leads to the first
    // record's position.
    const auto [it, added] = at.emplace(r.SkillID, i);
    if (!added) {
      throw DataError(magicFile, record, "SkillID",
                      "SkillID " + std::to_string(r.SkillID) + " occurs twice; first at " +
                          Index("skillData", it->second));
    }
    CheckLevels(r, magicFile, record);
  }
  for (int id : RequiredIDs()) {
    if (at.count(id) == 0) {
      throw DataError(magicFile, "skillData", "SkillID",
                      "no record with SkillID " + std::to_string(id) +
                          " (every run's catalogue holds skills 100 to 123 and 200)");
    }
  }
  CheckReferences(magic, at, magicFile);

  // Moving the records out empties their members, so this comes after the last check that reads
  // `magic`.
  std::map<int, std::shared_ptr<SkillMsg2>> msgs;
  for (SkillMsg2& r : magic.skillData) {
    const int id = r.SkillID;
    msgs.emplace(id, std::make_shared<SkillMsg2>(std::move(r)));
  }
  datas = std::move(library.skillDatas);
  skillMsgs = std::move(msgs);
}

// The pointer does not own the record: it is valid until Init or ResetStatics drops the map, or
// longer while an owner from GetShared remains.
SkillMsg2* SkillMessage::GetMagicBuyID(int id) {
  const auto it = skillMsgs.find(id);
  return it == skillMsgs.end() ? nullptr : it->second.get();
}

std::shared_ptr<SkillMsg2> SkillMessage::GetShared(int id) {
  const auto it = skillMsgs.find(id);
  return it == skillMsgs.end() ? nullptr : it->second;
}

std::string SkillMessage::TypeName(int value) {
  for (const auto& [v, name] : kTypeNames)
    if (v == value) return name;
  return std::to_string(value);
}

std::string SkillMessage::CreatSkill() {
  return CreatSkill(Platform::application().persistentDataPath());
}

// Replaces datas before the file is written, so the generated rows stay in memory even when the
// write throws. The catalogue in skillMsgs is not touched.
std::string SkillMessage::CreatSkill(const std::string& folder) {
  std::vector<SkillData> rows;
  rows.reserve(kGeneratedRows);
  for (int value = 0; value < kGeneratedRows; ++value) {
    SkillData row;
    row.type = static_cast<Skilltype>(value);
    row.level = 1;
    row.initialPower = value == static_cast<int>(Skilltype::Move_Speed) ? 1.0f : 0.1f;
    row.curryPower = row.initialPower;
    row.iconName = TypeName(value);
    rows.push_back(std::move(row));
  }
  datas = std::move(rows);

  SkillLibrary library;
  library.skillDatas = datas;
  const std::string text = WriteJson(library);
  const std::string path = folder + "/SkillData.txt";
  // The error code overload keeps a failed directory creation from throwing; if the folder is
  // unusable, the stream check below reports it.
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing first flushes the buffered text, so a late write error is also seen by the check that
  // follows.
  out.close();
  if (!out) throw DataError(path, "", "", "cannot write the generated skill table");
  return path;
}

void SkillMessage::ResetStatics() {
  datas.clear();
  skillMsgs.clear();
}

}  // namespace swarm
