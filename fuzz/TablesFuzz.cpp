/*
 * Feeds arbitrary text to one of the game's table loaders. Tables splits the input at its first
 * newline into a file name and a text, looks the name up in a fixed list and runs that loader; a
 * DataError is swallowed, while other exceptions escape. Some loaders take the text itself. The
 * others take a path, so FromFile first writes the text into a scratch asset folder that is set up
 * on the first call.
 */
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "fuzz/FuzzTargets.h"
#include "game/enemies/GameData.h"
#include "game/enemies/MonsterInfo.h"
#include "game/persist/LanguageManager.h"
#include "game/scene/BuildArena.h"
#include "game/scene/BuildEnemies.h"
#include "game/scene/BuildPlayer.h"
#include "game/scene/BuildRun.h"
#include "game/scene/BuildSkillBullets.h"
#include "game/scene/BuildSkills.h"
#include "game/scene/BuildSound.h"
#include "game/scene/BuildSpawner.h"
#include "game/scene/BuildSwords.h"
#include "game/scene/GameScene.h"
#include "game/scene/SceneValues.h"
#include "game/skills/SkillMessage.h"

namespace swarm::fuzz {
namespace {
namespace fs = std::filesystem;

// The loaders that read a file by path read it from a scratch asset folder of their own.
struct Scratch {
  std::string shippedTexts;
  std::string shippedSkills;
  fs::path root;

  Scratch() {
    Debug::quiet(true);
    // The skill loader reads two tables at once; the one not under test is the shipped one.
    AssetFiles::ReadText("data/skill_texts.json", shippedTexts);
    AssetFiles::ReadText("data/skills.json", shippedSkills);
    // The process id keeps the folders of parallel processes apart.
    root = fs::temp_directory_path() / ("swarm-fuzz-tables-" + std::to_string(getpid()));
    fs::create_directories(root / "data");
    // Must follow the two reads above: once the root moves, asset paths lead to the scratch
    // folder, which has no shipped tables.
    AssetFiles::SetRoot(root.string());
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  void Write(const std::string& name, const std::string& text) const {
    // Truncation drops the tail of a longer earlier input, and the temporary stream closes at the
    // end of the statement, so the loader finds the complete text.
    std::ofstream(root / "data" / name, std::ios::binary | std::ios::trunc) << text;
  }
};

// Pairs a table's file name with the call that loads it from the scratch state and the text under
// test.
struct Loader {
  const char* file;
  std::function<void(const Scratch&, const std::string&)> load;
};

// Adapts a loader that wants a path. For "arena.json" the text goes to data/arena.json under the
// scratch root, and the loader gets "data/arena.json", relative to the asset root. The lambda
// keeps the bare `file` pointer, so the name must outlive the list, as a string literal does.
template <class F>
Loader FromFile(const char* file, F load) {
  return {file, [file, load](const Scratch& s, const std::string& text) {
            s.Write(file, text);
            load(std::string("data/") + file);
          }};
}

// Built once, on the first call. The order matters: Tables picks by index when a name is unknown,
// so adding, removing or moving an entry changes which loader such an input reaches, including
// saved ones.
const std::vector<Loader>& Loaders() {
  static const std::vector<Loader> loaders = {
      {"levels.json",
       [](const Scratch&, const std::string& t) { GameData::Init(t, "levels.json"); }},
      {"monsters.json",
       [](const Scratch&, const std::string& t) { MonsterInfo::Init(t, "monsters.json"); }},
      {"language.json",
       [](const Scratch&, const std::string& t) { LanguageManager::Init(t, "language.json"); }},
      {"skills.json",
       [](const Scratch& s, const std::string& t) {
         SkillMessage::Init(s.shippedTexts, "skill_texts.json", t, "skills.json");
       }},
      {"skill_texts.json",
       [](const Scratch& s, const std::string& t) {
         SkillMessage::Init(t, "skill_texts.json", s.shippedSkills, "skills.json");
       }},
      FromFile("arena.json", [](const std::string& p) { BuildArena::Load(p); }),
      FromFile("enemies.json", [](const std::string& p) { BuildEnemies::Load(p); }),
      FromFile("player.json", [](const std::string& p) { BuildPlayer::Load(p); }),
      FromFile("run.json", [](const std::string& p) { BuildRun::LoadValues(p); }),
      FromFile("skill_bullets.json", [](const std::string& p) { BuildSkillBullets::Load(p); }),
      FromFile("skills_scene.json", [](const std::string& p) { BuildSkills::Load(p); }),
      FromFile("sounds.json", [](const std::string& p) { BuildSound::LoadClips(p); }),
      FromFile("spawner.json", [](const std::string& p) { BuildSpawner::Load(p); }),
      FromFile("swords.json", [](const std::string& p) { BuildSwords::Load(p); }),
      FromFile("scene.json",
               [](const std::string& p) {
                 // This loader takes its path through the options; the other options keep their
                 // defaults.
                 GameSceneOptions options;
                 options.sceneValues = p;
                 GameScene::LoadValues(options);
               }),
  };
  return loaders;
}

}  // namespace

int Tables(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  // Without a newline, find returns npos, so the whole input becomes the name and the text is
  // empty.
  const std::string name = input.substr(0, newline);
  const std::string text = newline == std::string::npos ? "" : input.substr(newline + 1);
  const std::vector<Loader>& loaders = Loaders();
  const Loader* loader = nullptr;
  for (const Loader& l : loaders)
    if (name == l.file) loader = &l;
  if (loader == nullptr) {
    std::size_t sum = 0;
    // Bytes are summed as unsigned, so those above 127 do not count as negative. With the 15
    // loaders listed, "abc" sums to 294 and 294 % 15 = 9 picks skill_bullets.json; an empty name
    // sums to 0 and picks levels.json.
    for (unsigned char c : name) sum += c;
    loader = &loaders[sum % loaders.size()];
  }
  try {
    loader->load(scratch, text);
  } catch (const DataError&) {
    // Refused with a message: what a bad table should get.
  }
  return 0;
}

}  // namespace swarm::fuzz

SWARM_FUZZ_ENTRY(Tables)
