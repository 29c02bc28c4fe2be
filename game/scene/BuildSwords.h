#pragma once

#include <string>
#include <vector>

#include "game/scene/TemplateRecords.h"

namespace swarm {

// Registers the thrown swords from assets/data/swords.json:
//   "Skill/Swords/Normal", "Skill/Swords/Rage", "Skill/Swords/Fire"   the three sword forms
//                 (SwordsAttack, the blade drawn on the sword's own object, its trail and, for a
//                 form with a flame, a looping flame effect on a child)
//   "Effect/<name>"   every hit effect listed in the file ("SwordHit", "FireSwordHit", ...)
// Every template value comes from the file. Swords carry no collider: they find their enemies
// by query, so two thousand of them in flight add nothing to the physics step.
class BuildSwords {
 public:
  // The records every template builder shares (TemplateRecords.h): the blade's look (drawn on
  // the sword's own object, so its place is the sword's), its trail and its flame.
  using Look = TemplateLook;
  using Trail = TemplateTrail;
  using Effect = TemplateEffect;

  // A hit effect, by the name a sword's `fx` gives.
  struct HitEffect : TemplateEffect {
    std::string name;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      TemplateEffect::Fields(v);
    }
  };

  // One sword form. `name` is the last part of its resource path; `fx` names a hit effect of
  // the file (empty for none); `type` is a WeaponType number; `flame` is drawn when `withFlame`.
  struct Sword {
    std::string name;
    float movespeed = 20.0f;
    bool isfire = false;
    int type = 0;
    std::string fx;
    Look look;
    Trail trail;
    bool withFlame = false;
    Effect flame;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("movespeed", movespeed);
      v("isfire", isfire);
      v("type", type);
      v("fx", fx);
      v("look", look);
      v("trail", trail);
      v("withFlame", withFlame);
      v("flame", flame);
    }
  };

  struct Values {
    std::vector<Sword> swords;
    std::vector<HitEffect> effects;

    template <class V>
    void Fields(V& v) {
      v("swords", swords);
      v("effects", effects);
    }
  };

  static constexpr const char* kDefaultPath = "data/swords.json";
  // The forms the hero needs, in the order of PlayerController::swords.
  static constexpr const char* kForms[3] = {"Normal", "Rage", "Fire"};

  // Reads and checks the file: throws DataError naming the file, record and field for a
  // malformed value, an unknown mesh kind or weapon type, a speed that is not positive, a
  // negative trail time or width, a hit effect that is not listed, a name used twice, or a
  // missing form among Normal, Rage and Fire.
  static Values Load(const std::string& path = kDefaultPath);
  // Load, then RegisterTemplates(values).
  static void RegisterTemplates(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);

  BuildSwords() = delete;
};

}  // namespace swarm
