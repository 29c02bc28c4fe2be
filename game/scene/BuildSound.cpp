/*
 * Turns a recipe file into audio clips and wires them into a new sound manager with its two audio
 * sources. LoadClips keeps a cache per file for the whole process, renders only when the text has
 * changed, then logs the stored errors and registers the clips on every call. Build runs LoadClips
 * first, reads the manager's record from the same file, and resolves each clip name against the
 * rendered set. A DataError is logged and leaves null clips or default values instead of ending
 * the build.
 */
#include "game/scene/BuildSound.h"

#include <map>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/AssetFiles.h"
#include "engine/data/DataError.h"
#include "engine/data/Json.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundManager.h"

namespace swarm {
namespace {

constexpr const char* kRecord = "SoundManager";

// Rendered clips by file, with the text they came from: a boot renders only what changed, and
// the clips outlive the scenes (and the resource registry) that refer to them.
struct CacheEntry {
  std::string text;
  // Tells a new entry from one made from empty text; without it an empty file would compare equal
  // to the fresh entry and its error would not be stored.
  bool loaded = false;
  BuildSound::Clips clips;
  std::vector<std::string> errors;
};

// A std::map keeps its elements in place while others are added, so the reference LoadClips hands
// out stays valid as more files are cached.
std::map<std::string, CacheEntry>& Cache() {
  static std::map<std::string, CacheEntry> cache;
  return cache;
}

// Only appends, so the entry must arrive empty. A recipe listed in bank.errors costs its own clip
// alone; a DataError thrown inside the block ends the rendering.
void Render(CacheEntry& entry, const std::string& path) {
  try {
    ClipSynth::Bank bank = ClipSynth::Read(entry.text, path);
    for (const DataError& e : bank.errors)
      entry.errors.push_back(std::string(e.what()) + "; that clip stays silent");
    for (const auto& [name, recipe] : bank.recipes)
      entry.clips.byName.emplace_back(name, ClipSynth::Make(name, recipe, bank.rate));
  } catch (const DataError& e) {
    entry.errors.push_back(std::string(e.what()) + "; the game runs without sound");
  }
}

void Report(const std::string& file, const std::string& field, const std::string& message) {
  Debug::LogError(DataError(file, kRecord, field, message).what());
}

// An empty name means no clip and is not logged; an unknown name is logged and also gives null.
// The pointer does not own the clip, the cache entry does.
AudioClip* Resolve(const BuildSound::Clips& clips, const std::string& name, const std::string& file,
                   const std::string& field) {
  if (name.empty()) return nullptr;
  AudioClip* clip = clips.Find(name);
  if (!clip) Report(file, field, "no clip '" + name + "' among the recipes; it stays silent");
  return clip;
}

// For the names a, empty, c and a least of 4 the result is clip a, null, clip c, plus one report
// of 3 found. The list is not padded, and empty names count towards the least.
std::vector<AudioClip*> ResolveList(const BuildSound::Clips& clips,
                                    const std::vector<std::string>& names, std::size_t least,
                                    const std::string& file, const std::string& field) {
  std::vector<AudioClip*> out;
  // Missing entries stay as null so the others keep their places (Shoot(1) is entry 1).
  for (std::size_t i = 0; i < names.size(); ++i)
    out.push_back(Resolve(clips, names[i], file, field + "[" + std::to_string(i) + "]"));
  if (names.size() < least)
    Report(file, field,
           "needs at least " + std::to_string(least) + " clips, found " +
               std::to_string(names.size()));
  return out;
}

}  // namespace

AudioClip* BuildSound::Clips::Find(const std::string& name) const {
  for (const auto& [key, clip] : byName)
    if (key == name) return clip.get();
  return nullptr;
}

const BuildSound::Clips& BuildSound::LoadClips(const std::string& path) {
  std::string text;
  const bool found = AssetFiles::ReadText(path, text);
  CacheEntry& entry = Cache()[AssetFiles::FullPath(path)];
  if (!entry.loaded || entry.text != text) {
    // Starting over drops the old clips and errors; Render appends and Find takes the first match,
    // so a leftover clip would hide its new version.
    entry = CacheEntry{};
    entry.text = std::move(text);
    entry.loaded = true;
    if (found)
      Render(entry, path);
    else
      entry.errors.push_back(path + ": no sound recipes; the game runs without sound");
  }
  // Every boot tells what is wrong and registers the clips again (a new boot may have cleared
  // the registry).
  for (const std::string& error : entry.errors) Debug::LogError(error);
  for (const auto& [name, clip] : entry.clips.byName)
    Resources::Add<AudioClip>("Sound/" + name, clip);
  return entry.clips;
}

SoundManager* BuildSound::Build() {
  return Build(kValuesPath);
}

SoundManager* BuildSound::Build(const std::string& path) {
  const Clips& clips = LoadClips(path);
  Values values;
  std::string text;
  if (AssetFiles::ReadText(path, text)) {
    try {
      ReadJsonInto(values, text, path);
    } catch (const DataError& e) {
      Debug::LogError(std::string(e.what()) + "; the manager keeps its defaults");
      // Parsing fills the values in place, so a failure may leave some fields set; a fresh Values
      // avoids a half-read record.
      values = Values{};
    }
  }
  ManagerValues& v = values.SoundManager;
  // Both ends are allowed: 1 and 64 pass, 0 and 65 are logged and replaced by the struct's
  // default.
  if (v.maxsound < 1 || v.maxsound > kMaxSources) {
    Report(path, "maxsound",
           std::to_string(v.maxsound) + " is out of range: 1.." + std::to_string(kMaxSources) +
               "; 8 is used");
    v.maxsound = ManagerValues{}.maxsound;
  }

  GameObject* go = GameObject::Create("SoundManager");
  auto* own = go->AddComponent<AudioSource>();
  own->playOnAwake(false);
  GameObject* bgm = GameObject::Create("bgmPlayer");
  bgm->transform()->SetParent(go->transform(), false);
  auto* music = bgm->AddComponent<AudioSource>();
  music->playOnAwake(false);
  music->loop(true);

  // The clip fields are filled in after AddComponent; inside a construction batch the manager
  // awakens only after this function has returned, so it finds them set.
  auto* manager = go->AddComponent<SoundManager>();
  manager->bgmPlayer = music;
  manager->maxsound = v.maxsound;
  manager->idleBGM = Resolve(clips, v.idleBGM, path, "idleBGM");
  manager->defaultBGM = Resolve(clips, v.defaultBGM, path, "defaultBGM");
  manager->bossBGM = Resolve(clips, v.bossBGM, path, "bossBGM");
  manager->clip_Ready = Resolve(clips, v.clip_Ready, path, "clip_Ready");
  manager->clip_Button = Resolve(clips, v.clip_Button, path, "clip_Button");
  manager->clip_Coin = Resolve(clips, v.clip_Coin, path, "clip_Coin");
  manager->bossBoom = Resolve(clips, v.bossBoom, path, "bossBoom");
  manager->player_Attack_0 = Resolve(clips, v.player_Attack_0, path, "player_Attack_0");
  manager->player_Attack_1 = Resolve(clips, v.player_Attack_1, path, "player_Attack_1");
  manager->magicClip = Resolve(clips, v.magicClip, path, "magicClip");
  manager->fire_Clip = Resolve(clips, v.fire_Clip, path, "fire_Clip");
  manager->ice_Clip = Resolve(clips, v.ice_Clip, path, "ice_Clip");
  manager->poison_Clip = Resolve(clips, v.poison_Clip, path, "poison_Clip");
  manager->clips_enemyDie = Resolve(clips, v.clips_enemyDie, path, "clips_enemyDie");
  manager->clips_wind = Resolve(clips, v.clips_wind, path, "clips_wind");
  manager->clips_Build = ResolveList(clips, v.clips_Build, 2, path, "clips_Build");
  manager->clips_Hit = ResolveList(clips, v.clips_Hit, 4, path, "clips_Hit");
  return manager;
}

}  // namespace swarm
