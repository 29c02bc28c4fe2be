#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class SkillFX;

// Registers the skill side of the game's templates from assets/data/skill_bullets.json:
//   "Skill/Bullets/<name>"  one projectile per catalogue prefabName: a Bulltes (or SwordsRain)
//                           with its element flags, a MoveBase with the path the projectile
//                           flies, a trigger sphere on the projectile layer (which meets only
//                           "Enemy"), the model, and optionally a trail and a particle effect
//   "Skill/Hit/<name>"      the hit effects the projectiles show
//   "Skill/ThunderSwords"   the sword circling the hero
// and builds the scene object "SkillFX" of the ultimate skill. Every value comes from the file.
class BuildSkillBullets {
 public:
  // The records every template builder shares (TemplateRecords.h). A trail of time 0 is left
  // out.
  using Look = TemplateLook;
  using Effect = TemplateEffect;
  using Trail = TemplateTrail;

  struct HitEffect {
    std::string name;
    Effect effect;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("effect", effect);
    }
  };

  // One projectile. kind: "bullet" (Bulltes) or "swordsRain" (SwordsRain). moveType: a MoveType
  // member name. radius: the trigger's radius; 0 for none (a zone that strikes by itself).
  struct Bullet {
    std::string name;
    std::string kind = "bullet";
    std::string moveType = "forward";
    float angleSpeed = 10.0f;
    float radius = 0.5f;
    bool ice = false;
    bool pois = false;
    bool thund = false;
    bool hitBack = false;
    bool frozen = false;
    float stand = 0.0f;
    std::string fx;  // a hit effect's name, empty for none
    Look look;
    Trail trail;
    bool hasParticles = false;
    Effect particles;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("kind", kind);
      v("moveType", moveType);
      v("angleSpeed", angleSpeed);
      v("radius", radius);
      v("ice", ice);
      v("pois", pois);
      v("thund", thund);
      v("hitBack", hitBack);
      v("frozen", frozen);
      v("stand", stand);
      v("fx", fx);
      v("look", look);
      v("trail", trail);
      v("hasParticles", hasParticles);
      v("particles", particles);
    }
  };

  struct ThunderSword {
    float movespeed = 8.0f;
    float radius = 0.5f;
    float rotatrSpeed = 2.0f;
    float coolingTimer = 0.3f;
    float AddAttack = 2.0f;
    std::string fx2;
    std::string clip;  // an audio clip's resource path, empty for none
    Look look;
    Trail trail;

    template <class V>
    void Fields(V& v) {
      v("movespeed", movespeed);
      v("radius", radius);
      v("rotatrSpeed", rotatrSpeed);
      v("coolingTimer", coolingTimer);
      v("AddAttack", AddAttack);
      v("fx2", fx2);
      v("clip", clip);
      v("look", look);
      v("trail", trail);
    }
  };

  struct UltimateValues {
    Effect build;
    Effect drop;
    Effect down;
    Effect finish;
    // The ring marking the damage zone, under `drop` (so it follows the zone's scale).
    Look ring;
    int swordCount = 12;
    float swordRadius = 4.0f;
    float swordHeight = 3.0f;
    Look sword;
    Color color_Light = Color::white();
    Color color_Def = Color::white();
    Color color_Emission = Color::white();
    Color color_ = Color::white();

    template <class V>
    void Fields(V& v) {
      v("build", build);
      v("drop", drop);
      v("down", down);
      v("finish", finish);
      v("ring", ring);
      v("swordCount", swordCount);
      v("swordRadius", swordRadius);
      v("swordHeight", swordHeight);
      v("sword", sword);
      v("color_Light", color_Light);
      v("color_Def", color_Def);
      v("color_Emission", color_Emission);
      v("color_", color_);
    }
  };

  struct Values {
    // The projectiles' layer: it meets "Enemy" and nothing else.
    std::string layer = "Ignore Raycast";
    std::vector<HitEffect> effects;
    std::vector<Bullet> bullets;
    ThunderSword thunderSwords;
    UltimateValues skillFX;

    template <class V>
    void Fields(V& v) {
      v("layer", layer);
      v("effects", effects);
      v("bullets", bullets);
      v("thunderSwords", thunderSwords);
      v("skillFX", skillFX);
    }
  };

  static constexpr const char* kDefaultPath = "data/skill_bullets.json";

  // Reads and checks the file: throws DataError naming the file, record and field for a
  // malformed value, an unknown kind, path, mesh kind or layer, a hit effect that is not listed,
  // or two projectiles of one name.
  static Values Load(const std::string& path = kDefaultPath);
  // Load, then RegisterTemplates(values). The values are kept for BuildSkillFX.
  static void RegisterTemplates(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);

  // Builds the inactive scene object "SkillFX" in the current scene from the values of the last
  // RegisterTemplates (the file itself when there was none).
  static SkillFX* BuildSkillFX();
  static SkillFX* BuildSkillFX(const Values& values);

  BuildSkillBullets() = delete;
};

}  // namespace swarm
