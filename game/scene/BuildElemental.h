#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/scene/BuildHome.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class MagicAttack;
class OnTrialSkillUI;
class PlayerController;
class ShowTemp;
class Transform;

// The elemental side of the scene, from assets/data/elemental.json:
//   "Elemental/<name>"  the pooled attack objects of the elemental missiles (and the skill
//                       showcase): an attack component of the record's kind (ice, fire, poison,
//                       thunder, wind) with its trigger on the projectile layer, the models under
//                       a holder "look", and the kind's own parts; a "spike" is a look only
//   on the hero         MagicAttack (the elemental missiles, PlayerController::magicAttack) and
//                       MagnetRing with its ring "MagnetRing"
//   "ShowTemp"          the skill showcase, with its touch blocker "Canvas/UIMask"
//   "Canvas/TrialSkills" a row of the lent skills and their levels (OnTrialSkillUI)
class BuildElemental {
 public:
  using Look = TemplateLook;
  using Effect = TemplateEffect;
  using Trail = TemplateTrail;

  struct Attack {
    std::string name;
    // "ice", "fire", "poison", "thunder", "wind" or "spike".
    std::string kind = "spike";
    float radius = 1.0f;
    Vector3 turn;
    std::vector<Look> models;
    bool hasParticles = false;
    Effect particles;
    // A trail of time 0 is left out.
    Trail trail{0.0f, 0.0f, 0.0f, Color::white(), Color::white(), 0.1f, "Particles/Additive"};
    // Fire (and the ice's frost, `patch`).
    Look sword;
    Vector3 startpos;
    Vector3 endpos;
    float speed = 3.0f;
    Look patch;
    Color color_def = Color::white();
    Color color_end = Color::white();
    bool hasFlames = false;
    Effect flames;
    // Thunder: the strike's looks and the hit effect ("Skill/Hit/<fx>").
    Look strike;
    bool hasLand = false;
    Effect land;
    std::string fx;
    // Wind.
    float moveSpeed = 6.0f;
    float angle = 2.0f;
    Vector3 spin;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("kind", kind);
      v("radius", radius);
      v("turn", turn);
      v("models", models);
      v("hasParticles", hasParticles);
      v("particles", particles);
      v("trail", trail);
      v("sword", sword);
      v("startpos", startpos);
      v("endpos", endpos);
      v("speed", speed);
      v("patch", patch);
      v("color_def", color_def);
      v("color_end", color_end);
      v("hasFlames", hasFlames);
      v("flames", flames);
      v("strike", strike);
      v("hasLand", hasLand);
      v("land", land);
      v("fx", fx);
      v("moveSpeed", moveSpeed);
      v("angle", angle);
      v("spin", spin);
    }
  };

  struct Missiles {
    float adverbs_Ice_Def = 3.0f;
    float adverbs_Fire_Def = 4.0f;
    float adverbs_Thunder_Def = 3.0f;
    float adverbs_Poison_Def = 4.0f;
    float adverbs_Wind_Def = 4.0f;
    float distance_Thunder = 6.0f;

    template <class V>
    void Fields(V& v) {
      v("adverbs_Ice_Def", adverbs_Ice_Def);
      v("adverbs_Fire_Def", adverbs_Fire_Def);
      v("adverbs_Thunder_Def", adverbs_Thunder_Def);
      v("adverbs_Poison_Def", adverbs_Poison_Def);
      v("adverbs_Wind_Def", adverbs_Wind_Def);
      v("distance_Thunder", distance_Thunder);
    }
  };

  struct Ring {
    Look look;

    template <class V>
    void Fields(V& v) {
      v("look", look);
    }
  };

  // The showcase: its effect count, where it stands (the special skill falls there), the colour
  // the ground blends to, and the touch blocker's colour.
  struct Showcase {
    int size = 3;
    Vector3 position;
    Color show{0.3f, 0.3f, 0.4f, 1.0f};
    Color mask{0.0f, 0.0f, 0.0f, 0.01f};
    // Where the home screen's hero picture looks from while a showcase runs, in the hero's axes.
    BuildHome::HeroCameraValues view{{0.0f, 6.5f, 10.5f}, {30.0f, 180.0f, 0.0f}, 50.0f};

    template <class V>
    void Fields(V& v) {
      v("size", size);
      v("position", position);
      v("show", show);
      v("mask", mask);
      v("view", view);
    }
  };

  // The row of lent skills: `slots` icons of `iconSize` units, `gap` apart, the first at
  // `position` from `anchor` of the canvas, each with its level text under it.
  struct TrialRow {
    int slots = 4;
    float iconSize = 64.0f;
    float gap = 10.0f;
    Vector2 anchor{0.0f, 1.0f};
    Vector2 position{52.0f, -250.0f};
    int fontSize = 20;
    Color textColor = Color::white();

    template <class V>
    void Fields(V& v) {
      v("slots", slots);
      v("iconSize", iconSize);
      v("gap", gap);
      v("anchor", anchor);
      v("position", position);
      v("fontSize", fontSize);
      v("textColor", textColor);
    }
  };

  struct Values {
    // The attack objects' layer: it meets "Enemy" and nothing else (BuildSkillBullets sets the
    // layer's collisions).
    std::string layer = "Ignore Raycast";
    Missiles magicAttack;
    std::vector<Attack> attacks;
    Ring magnetRing;
    Showcase showTemp;
    TrialRow trialRow;

    template <class V>
    void Fields(V& v) {
      v("layer", layer);
      v("magicAttack", magicAttack);
      v("attacks", attacks);
      v("magnetRing", magnetRing);
      v("showTemp", showTemp);
      v("trialRow", trialRow);
    }
  };

  static constexpr const char* kDefaultPath = "data/elemental.json";

  // Reads and checks the file: throws DataError naming the file, record and field for a
  // malformed value, an unknown kind, mesh kind or layer, two templates of one name, a missing
  // template the missiles or the showcase load, a negative radius, speed or count.
  static Values Load(const std::string& path = kDefaultPath);
  // Load, then RegisterTemplates(values); the values are kept for Build.
  static void RegisterTemplates(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);

  // Puts the elemental missiles and the magnet ring on `hero`, and builds the showcase and the
  // row of lent skills (under `canvas`) in the current scene, from the values of the last
  // RegisterTemplates (the file itself when there was none).
  static void Build(PlayerController* hero, Transform* canvas);
  static void Build(const Values& values, PlayerController* hero, Transform* canvas);

  // Hands the showcase the camera of the hero picture (the hero's child "HeroCamera", made with
  // the home screen) and its showcase framing; nothing without either.
  static void FrameHeroPicture(Transform* hero);

  // A row named `name` under `parent`: row.slots icons with their level texts, kept current by
  // its OnTrialSkillUI (which `showSkill` and `showTemp` filter). The battle screen's row shows
  // the lent skills; a pause page shows every skill with one of its own.
  static OnTrialSkillUI* AddTrialRow(Transform* parent, const std::string& name,
                                     const TrialRow& row, bool showSkill, bool showTemp);

  BuildElemental() = delete;
};

}  // namespace swarm
