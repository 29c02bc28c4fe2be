/*
 * Opens arbitrary bytes as a preference database and reads its values back through SetInfo. The
 * first call creates a scratch folder that lasts for the process. Each call empties the folder,
 * writes the input as prefs.db, resets SetInfo and, if the backend accepts the file, installs it
 * in PlayerPrefs and reads it. The call ends by switching PlayerPrefs to memory, before the next
 * one deletes the file.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefValue.h"
#include "engine/store/SqlitePrefsBackend.h"
#include "fuzz/FuzzTargets.h"
#include "game/persist/SetInfo.h"

namespace swarm::fuzz {
namespace {
namespace fs = std::filesystem;

// Where the values go, so that reading them is not optimised away.
volatile long long gSink = 0;

// Every stored value the game reads at start-up and in a run, through its property.
void ReadEverything() {
  long long sink = SetInfo::Coin_Count() + SetInfo::Gem_Count() + SetInfo::Game_Level();
  sink += static_cast<long long>(SetInfo::LevelModel().size());
  sink += SetInfo::Unlock1() + SetInfo::Unlock2() + SetInfo::PlayerLevel() + SetInfo::HeroLevel();
  sink += SetInfo::Skill_PickRange_Level() + SetInfo::Skill_Offline_Level() +
          SetInfo::Skill_Count_Level() + SetInfo::HeroLevel_Plan() + SetInfo::SwordsCount();
  sink += static_cast<long long>(SetInfo::PlayerAttack() + SetInfo::SwordsSpeed() +
                                 SetInfo::AnimSpeed() + SetInfo::SkillLife() +
                                 SetInfo::GameVolume() + SetInfo::GameSound());
  sink += SetInfo::Skill_Power_Plan() + SetInfo::Skill_Speed_Plan() + SetInfo::Skill_Count_Plan() +
          SetInfo::Skill_Life_Plan() + SetInfo::PlayCount() + SetInfo::MinusCoins() +
          SetInfo::MagnetCount() + SetInfo::DoubleCoinCount() + SetInfo::RandoBoxCount();
  sink += SetInfo::AdTotalSize() + SetInfo::AdCount() + SetInfo::FreeGemCount() +
          SetInfo::ShowNewSkill() + SetInfo::ABTest_Type() + SetInfo::ReviewCount() +
          SetInfo::IsFollowDouyin();
  // Starts at -1 so that a negative level index is tried as well.
  for (int level = -1; level <= 25; ++level)
    sink += SetInfo::GetRePlayCount(level) + SetInfo::GetFailCount(level);
  // Also reaches entries whose keys none of the properties above ask for.
  PlayerPrefs::ForEach([&](const std::string& key, const PrefValue& v) {
    sink += static_cast<long long>(key.size() + v.stringValue.size());
  });
  gSink = sink;
}

// A folder of its own, in memory where there is one: a store syncs its file now and then, which
// costs nothing there.
struct Scratch {
  fs::path dir;
  Scratch() {
    Debug::quiet(true);
    std::error_code ec;
    // The error_code overload makes a missing /dev/shm count as false instead of throwing, so the
    // temporary folder is used.
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    // The process id keeps fuzz processes running side by side out of each other's files.
    dir = base / ("swarm-fuzz-store-" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  // Runs at exit, as the object is a function static; the error_code overload keeps a failed
  // removal from throwing out of the destructor.
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

}  // namespace

int Store(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const fs::path& dir = scratch.dir;
  std::error_code ec;
  // Clears the whole folder, not just prefs.db: SQLite can leave journal files beside a database,
  // and one from the last input could alter how this one reads.
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) fs::remove(e.path(), ec);
  const fs::path file = dir / "prefs.db";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Open reads the file.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  // Comes before this input's values are read, so that they do not depend on what the last input
  // left in SetInfo.
  SetInfo::ResetStatics();
  // A null store means the file was refused; nothing is read and the call still returns 0.
  if (std::unique_ptr<SqlitePrefsBackend> store = SqlitePrefsBackend::Open(file.string())) {
    PlayerPrefs::Use(std::move(store));
    ReadEverything();
  }
  PlayerPrefs::UseMemory();
  return 0;
}

}  // namespace swarm::fuzz

SWARM_FUZZ_ENTRY(Store)
