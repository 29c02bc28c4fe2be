#pragma once

#include <memory>
#include <string>
#include <vector>

namespace swarm {

class AudioClip;
class SoundManager;

// The sound piece of the scene, from assets/data/sounds.json: the root object "SoundManager"
// (its own audio source and the SoundManager) with the music source "bgmPlayer" under it. Every
// clip is synthesised from the file's recipes (ClipSynth) and registered as "Sound/<name>";
// the record "SoundManager" names the clip of each manager field and sets `maxsound`.
//
// Bad data never stops the game: a broken recipe, or a field naming a clip that is not there,
// is logged as a DataError naming file, record and field, and that clip stays silent; a missing
// or malformed file leaves every clip silent.
class BuildSound {
 public:
  // Clip names of the manager's fields (empty: no clip).
  struct ManagerValues {
    int maxsound = 8;
    std::string idleBGM, defaultBGM, bossBGM;
    std::string clip_Ready, clip_Button, clip_Coin, bossBoom;
    std::string player_Attack_0, player_Attack_1;
    std::string magicClip, fire_Clip, ice_Clip, poison_Clip, clips_enemyDie, clips_wind;
    std::vector<std::string> clips_Build;  // at least 2
    std::vector<std::string> clips_Hit;    // at least 4

    template <class V>
    void Fields(V& v) {
      v("maxsound", maxsound);
      v("idleBGM", idleBGM);
      v("defaultBGM", defaultBGM);
      v("bossBGM", bossBGM);
      v("clip_Ready", clip_Ready);
      v("clip_Button", clip_Button);
      v("clip_Coin", clip_Coin);
      v("bossBoom", bossBoom);
      v("player_Attack_0", player_Attack_0);
      v("player_Attack_1", player_Attack_1);
      v("magicClip", magicClip);
      v("fire_Clip", fire_Clip);
      v("ice_Clip", ice_Clip);
      v("poison_Clip", poison_Clip);
      v("clips_enemyDie", clips_enemyDie);
      v("clips_wind", clips_wind);
      v("clips_Build", clips_Build);
      v("clips_Hit", clips_Hit);
    }
  };

  struct Values {
    ManagerValues SoundManager;

    template <class V>
    void Fields(V& v) {
      v("SoundManager", SoundManager);
    }
  };

  static constexpr const char* kValuesPath = "data/sounds.json";
  static constexpr int kMaxSources = 64;

  // The clips of a recipe file by name, rendered once per file content and kept for the
  // process (they outlive every scene that plays them). Errors are logged as described above.
  struct Clips {
    std::vector<std::pair<std::string, std::shared_ptr<AudioClip>>> byName;
    AudioClip* Find(const std::string& name) const;
  };
  static const Clips& LoadClips(const std::string& path = kValuesPath);

  // Creates the objects and sets the manager up from the file; inside a construction batch the
  // manager has not awakened when this returns.
  static SoundManager* Build();
  static SoundManager* Build(const std::string& path);

  BuildSound() = delete;
};

}  // namespace swarm
