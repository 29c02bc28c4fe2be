#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/frame/TableBounds.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

// Registers the monster side of the game's templates from assets/data/enemies.json:
//   "Enemy/10000".."Enemy/10009"  the ten ordinary looks (Enemy, agent, body on layer "Enemy",
//                                 the model with ModelMaterials and a mesh-animation player or,
//                                 for texture-animated looks, an AnimatorTool; the inactive
//                                 "Debuff" child with the poison)
//   "Boss/20000".."Boss/20009"    the ten boss looks, used for elites too (EnemyBoss, animator,
//                                 "Debuff" child)
//   "Enemy/Weapon/<name>"         Near_5, Remote_1, Remote_2, Remote_4, Boss_1..Boss_4
//   "Enemy/Bullet/<name>"         the bombs, lasers and shots the weapons make
//   "Drop/Exp", "Drop/Coin"       the experience and coin orbs
//   "Effect/EnemyDie", "Effect/CoinFx"
// Every template value comes from the file. Monster bodies do not block the hero's controller
// (the Player and Enemy layers ignore each other): the monsters keep apart with their agents,
// and a crowd must not wall the hero in.
class BuildEnemies {
 public:
  // The records every template builder shares (TemplateRecords.h).
  using Look = TemplateLook;
  using Effect = TemplateEffect;
  using Sounds = TemplateSounds;

  struct Agent {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 1.5f;
    float acceleration = 12.0f;
    float angularSpeed = 540.0f;
    float stoppingDistance = 0.7f;
    int avoidancePriority = 50;

    template <class V>
    void Fields(V& v) {
      v("radius", radius, kLengthRange);
      v("height", height, kLengthRange);
      v("speed", speed, kSpeedRange);
      v("acceleration", acceleration, kSpeedRange);
      v("angularSpeed", angularSpeed, kSpeedRange);
      v("stoppingDistance", stoppingDistance, kLengthRange);
      v("avoidancePriority", avoidancePriority, JsonRange{0, 99});
    }
  };

  // The body the skills find the monster by (layer "Enemy"): "capsule" (upright, `height`
  // tall) or "sphere" (cheaper to keep up to date, for the crowds).
  struct Body {
    std::string shape = "capsule";
    float radius = 0.45f;
    float height = 1.2f;
    Vector3 center{0.0f, 0.6f, 0.0f};

    template <class V>
    void Fields(V& v) {
      v("shape", shape);
      v("radius", radius, kLengthRange);
      v("height", height, kLengthRange);
      v("center", center);
    }
  };

  struct Clip {
    std::string name;
    float length = 1.0f;
    bool loop = true;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("length", length, kSecondsRange);
      v("loop", loop);
    }
  };

  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    template <class V>
    void Fields(V& v) {
      v("time", time);
      v("value", value);
      v("inTangent", inTangent);
      v("outTangent", outTangent);
    }
  };

  // One ordinary look ("10000".."10009").
  struct MonsterLook {
    std::string name;
    Look model;
    int Attack = 20;
    float barPoint = 2.2f;
    // Texture-animated (AnimatorTool) instead of a mesh-animation player: `toolColors` gives
    // the five materials of the look, in AnimType order.
    bool textureAnimated = false;
    std::vector<Color> toolColors;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("model", model);
      v("Attack", Attack, kHitPointsRange);
      v("barPoint", barPoint);
      v("textureAnimated", textureAnimated);
      v("toolColors", toolColors, kFewEntries);
    }
  };

  struct Monsters {
    Agent agent;
    Body body;
    float attack_Distance = 1.0f;
    float AttackTime = 1.0f;
    std::vector<Clip> clips;
    Color ice{0.55f, 0.8f, 1.0f, 1.0f};
    Color poison{0.45f, 0.9f, 0.25f, 1.0f};
    Color hit{1.0f, 0.95f, 0.85f, 0.7f};  // the glow of the hit flash; alpha 0: no flash
    std::string atlas = "monster_atlas";
    float HitTimer = 0.2f;
    // Played at every poison tick, on the "Debuff" child.
    Effect poisonFX;
    Sounds sounds;
    std::vector<MonsterLook> looks;

    template <class V>
    void Fields(V& v) {
      v("agent", agent);
      v("body", body);
      v("attack_Distance", attack_Distance, kLengthRange);
      v("AttackTime", AttackTime, kSecondsRange);
      v("clips", clips, kFewEntries);
      v("ice", ice);
      v("poison", poison);
      v("hit", hit);
      v("atlas", atlas);
      v("HitTimer", HitTimer, kSecondsRange);
      v("poisonFX", poisonFX);
      v("sounds", sounds);
      v("looks", looks, kFewEntries);
    }
  };

  // One boss look ("20000".."20009").
  struct BossLook {
    std::string name;
    Look model;
    int Attack = 50;
    float barPoint = 4.0f;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("model", model);
      v("Attack", Attack, kHitPointsRange);
      v("barPoint", barPoint);
    }
  };

  struct Bosses {
    Agent agent;
    Body body;
    float track_Distance = 60.0f;
    Effect speedFX;
    Color ice{0.55f, 0.8f, 1.0f, 1.0f};
    Color poison{0.45f, 0.9f, 0.25f, 1.0f};
    Color hit{1.0f, 0.95f, 0.85f, 0.7f};  // the glow of the hit flash; alpha 0: no flash
    Effect poisonFX;
    // Over the head of a boss form while it is an elite (EliteMark); mesh "none": no mark.
    Look eliteMark;
    Sounds sounds;
    std::vector<BossLook> looks;

    template <class V>
    void Fields(V& v) {
      v("agent", agent);
      v("body", body);
      v("track_Distance", track_Distance, kLengthRange);
      v("speedFX", speedFX);
      v("ice", ice);
      v("poison", poison);
      v("hit", hit);
      v("poisonFX", poisonFX);
      v("eliteMark", eliteMark);
      v("sounds", sounds);
      v("looks", looks, kFewEntries);
    }
  };

  // A bullet template ("Enemy/Bullet/<name>"). kind: "drop" (EnemyBulletDrop), "laser"
  // (EnemyBulletLaser) or "line" (EnemyBulletLine); each reads its own fields.
  struct Bullet {
    std::string name;
    std::string kind;
    Look look;                       // line: the shot
    Look ring;                       // drop: the warning ring
    Effect bullet;                   // drop: the falling bomb; laser: the beam
    Effect charge;                   // laser: the charge effect
    Effect boom;                     // drop: the explosion
    float speed = 1.5f;              // drop
    float HitRange = 1.5f;           // drop
    float lifeTime = 1.5f;           // laser, line
    float moveSpeed = 5.0f;          // line
    float radius = 0.3f;             // line: trigger radius
    Vector3 box{0.5f, 1.0f, 10.0f};  // laser: hit box size
    Vector3 boxCenter{0.0f, 0.0f, 5.0f};

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("kind", kind);
      v("look", look);
      v("ring", ring);
      v("bullet", bullet);
      v("charge", charge);
      v("boom", boom);
      v("speed", speed, kSpeedRange);
      v("HitRange", HitRange, kLengthRange);
      v("lifeTime", lifeTime, kSecondsRange);
      v("moveSpeed", moveSpeed, kSpeedRange);
      v("radius", radius, kLengthRange);
      v("box", box, kLengthRange);
      v("boxCenter", boxCenter);
    }
  };

  // A weapon template ("Enemy/Weapon/<name>"). kind: "near" (EnemyNearAttack), "far"
  // (EnemyFarAttack), "drop" (EnemyAttackDrop), "laser" (EnemyAttackLaser) or "shoot"
  // (EnemyShootAttack); each reads its own fields.
  struct Weapon {
    std::string name;
    std::string kind;
    int attackType = 2;           // near: AttackPattern
    std::vector<Key> curve;       // near: leap height profile
    float addHeight = 0.0f;       // near, laser, shoot
    std::string bullet;           // drop, laser, shoot: a bullet's name
    Sounds sounds;                // far: fire and boom
    int bulletSize = 1;           // drop, laser
    float bulletDistance = 3.0f;  // drop, laser
    float waitTimer = 1.0f;       // drop, laser
    float minusAngle = 0.0f;      // drop, laser
    int size = 5;                 // shoot
    float buildTimer = 0.1f;
    float distance = 1.0f;
    float shotTimer = 0.0f;
    float angleSpace = 10.0f;
    float disSpace = 0.5f;
    bool angleByWord = false;
    std::vector<float> timers{0.0f};
    bool Line = false;
    Color lineColor{1.0f, 0.2f, 0.2f, 0.8f};
    Look tips;              // shoot: the warning shown while a volley is pending
    float HitRange = 2.5f;  // far
    float flySpeed = 1.0f;
    Effect fire;
    Effect shell;
    Effect boom;
    Look range;  // far: the mark on the ground

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("kind", kind);
      v("attackType", attackType);
      v("curve", curve, kSomeEntries);
      v("addHeight", addHeight);
      v("bullet", bullet);
      v("sounds", sounds);
      v("bulletSize", bulletSize, JsonRange{0, 1000});
      v("bulletDistance", bulletDistance, kLengthRange);
      v("waitTimer", waitTimer, kSecondsRange);
      v("minusAngle", minusAngle);
      v("size", size, kLengthRange);
      v("buildTimer", buildTimer, kSecondsRange);
      v("distance", distance, kLengthRange);
      v("shotTimer", shotTimer, kSecondsRange);
      v("angleSpace", angleSpace);
      v("disSpace", disSpace, kLengthRange);
      v("angleByWord", angleByWord);
      v("timers", timers, kFewEntries, kSecondsRange);
      v("Line", Line);
      v("lineColor", lineColor);
      v("tips", tips);
      v("HitRange", HitRange, kLengthRange);
      v("flySpeed", flySpeed, kSpeedRange);
      v("fire", fire);
      v("shell", shell);
      v("boom", boom);
      v("range", range);
    }
  };

  // An orb ("Drop/<name>"); type is a DropType number.
  struct Drop {
    std::string name;
    int type = 2;
    float moveSpeed = 30.0f;
    Look model;
    TemplateTrail trail;
    std::string fx;   // coin pick-up effect template ("Effect/<name>"), empty for none
    int sparkle = 0;  // sparkles of the hero's "pickup" effect when it arrives (PickUpSparkle)

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("type", type);
      v("moveSpeed", moveSpeed, kSpeedRange);
      v("model", model);
      v("trail", trail);
      v("fx", fx);
      v("sparkle", sparkle);
    }
  };

  struct Values {
    Monsters monsters;
    Bosses bosses;
    std::vector<Bullet> bullets;
    std::vector<Weapon> weapons;
    std::vector<Drop> drops;
    Effect dieFx;
    Effect coinFx;

    template <class V>
    void Fields(V& v) {
      v("monsters", monsters);
      v("bosses", bosses);
      v("bullets", bullets, kSomeEntries);
      v("weapons", weapons, kSomeEntries);
      v("drops", drops, kFewEntries);
      v("dieFx", dieFx);
      v("coinFx", coinFx);
    }
  };

  static constexpr const char* kDefaultPath = "data/enemies.json";

  // Reads and checks the file: throws DataError naming the file, record and field for a
  // malformed value, an unknown mesh kind or weapon/bullet kind, a bullet that is not listed,
  // a missing look among 10000..10009 / 20000..20009, a missing weapon or orb.
  static Values Load(const std::string& path = kDefaultPath);
  // Load, then RegisterTemplates(values).
  static void RegisterTemplates(const std::string& path = kDefaultPath);
  static void RegisterTemplates(const Values& values);

  BuildEnemies() = delete;
};

}  // namespace swarm
