#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/frame/TableBounds.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class GameObject;
class ParticleSystem;
class PlayerController;
class Scene;

// Builds the hero and what follows it: the hero object (tag and layer "Player") with its
// character controller, animator, looks, shield, effects and IK; the main camera's follow
// camera and the second camera; the joystick and the damage flash on the canvas; the follower
// on the blob shadow. Values come from assets/data/player.json.
class BuildPlayer {
 public:
  // The records every template builder shares (TemplateRecords.h). The hero's effects play
  // only when told.
  using Look = TemplateLook;
  using Effect = TemplateEffect;

  struct Animation {
    std::string name = "Hero";
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("parameters", parameters, kSomeEntries);
      v("layers", layers, kFewEntries);
    }
  };

  struct Hero {
    Vector3 position{0.0f, 0.0f, 2.4f};
    Vector3 eulerAngles{0.0f, 180.0f, 0.0f};
    Look body;
    float radius = 0.5f;
    float height = 2.0f;
    Vector3 center{0.0f, 1.0f, 0.0f};
    float stepOffset = 0.3f;
    int maxHP = 800;
    float defSpeed = 6.25f;
    float invincibleTimer = 30.0f;
    float barPoint = 2.6f;
    bool lookAt = true;
    float maxDistance = 150.0f;
    bool flying = false;
    Vector3 flyCenter;
    float flyspeed = 0.6f;
    int yMinLimit = -60;
    int yMaxLimit = 60;
    Look shield;
    Effect die;
    Effect level;
    Effect OffLineFx;
    // The sparkles a drop's arrival emits (PickUpSparkle); it emits nothing by itself.
    Effect pickup;
    // The rage form: the body's colour and the burning effect around the hero.
    Color rageColor{1.0f, 0.3f, 0.2f, 1.0f};
    Effect rage;
    bool takeIK = true;
    bool Head = true;
    bool foot = false;
    bool footRota = false;
    Vector3 leftFoot{-0.2f, 0.0f, 0.05f};
    Vector3 rightFoot{0.2f, 0.0f, 0.05f};
    Animation animator;

    template <class V>
    void Fields(V& v) {
      v("position", position);
      v("eulerAngles", eulerAngles);
      v("body", body);
      v("radius", radius, kLengthRange);
      v("height", height, kLengthRange);
      v("center", center);
      v("stepOffset", stepOffset, kLengthRange);
      v("maxHP", maxHP, kHitPointsRange);
      v("defSpeed", defSpeed, kSpeedRange);
      v("invincibleTimer", invincibleTimer, kSecondsRange);
      v("barPoint", barPoint);
      v("lookAt", lookAt);
      v("maxDistance", maxDistance, kLengthRange);
      v("flying", flying);
      v("flyCenter", flyCenter);
      v("flyspeed", flyspeed, kSpeedRange);
      v("yMinLimit", yMinLimit);
      v("yMaxLimit", yMaxLimit);
      v("shield", shield);
      v("die", die);
      v("level", level);
      v("OffLineFx", OffLineFx);
      v("pickup", pickup);
      v("rageColor", rageColor);
      v("rage", rage);
      v("takeIK", takeIK);
      v("Head", Head);
      v("foot", foot);
      v("footRota", footRota);
      v("leftFoot", leftFoot);
      v("rightFoot", rightFoot);
      v("animator", animator);
    }
  };

  struct Damage {
    Color def = Color::clear();
    Color hurt{1.0f, 0.0f, 0.0f, 0.4f};

    template <class V>
    void Fields(V& v) {
      v("def", def);
      v("hurt", hurt);
    }
  };

  // One image of the joystick, in canvas units.
  struct StickImage {
    Vector2 size{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    std::string sprite;
    Color color = Color::white();

    template <class V>
    void Fields(V& v) {
      v("size", size, kLengthRange);
      v("pivot", pivot);
      v("sprite", sprite);
      v("color", color);
    }
  };

  struct Stick {
    Vector2 restPosition{0.0f, 300.0f};  // from the bottom centre of the canvas
    StickImage root;
    StickImage node;
    StickImage direction;
    int joystickRadius = 200;
    float revertPositionSpeed = 0.75f;
    float tapDuration = 0.1f;
    bool ShowStick = true;
    bool ShowDirUI = false;
    float restAlpha = 1.0f;

    template <class V>
    void Fields(V& v) {
      v("restPosition", restPosition);
      v("restAlpha", restAlpha);
      v("root", root);
      v("node", node);
      v("direction", direction);
      v("joystickRadius", joystickRadius, JsonRange{1, 10000});
      v("revertPositionSpeed", revertPositionSpeed, kSpeedRange);
      v("tapDuration", tapDuration, kSecondsRange);
      v("ShowStick", ShowStick);
      v("ShowDirUI", ShowDirUI);
    }
  };

  struct SecondCamera {
    float fieldOfView = 40.0f;
    float depth = 1.0f;
    std::vector<std::string> cullingLayers{"Player"};
    float hight = 3.0f;
    float foward = 6.0f;
    float speed = 4.0f;

    template <class V>
    void Fields(V& v) {
      v("fieldOfView", fieldOfView, JsonRange{1, 179});
      v("depth", depth);
      v("cullingLayers", cullingLayers, kFewEntries);
      v("hight", hight);
      v("foward", foward);
      v("speed", speed, kSpeedRange);
    }
  };

  struct Follow {
    Vector3 offsetIdle{0.0f, 4.5f, -9.0f};
    Vector3 offsetPlay{0.0f, 30.0f, -18.0f};
    Vector3 offsetLoading{0.0f, 12.0f, -12.0f};
    float speed = 2.0f;
    SecondCamera secondCamera;
    Look door;
    std::string testImageShader = "ImageEffect/Distortion";
    Vector3 shadowOffset{0.0f, 0.02f, 0.0f};
    float shadowSpeed = 20.0f;

    template <class V>
    void Fields(V& v) {
      v("offsetIdle", offsetIdle);
      v("offsetPlay", offsetPlay);
      v("offsetLoading", offsetLoading);
      v("speed", speed, kSpeedRange);
      v("secondCamera", secondCamera);
      v("door", door);
      v("testImageShader", testImageShader);
      v("shadowOffset", shadowOffset);
      v("shadowSpeed", shadowSpeed, kSpeedRange);
    }
  };

  struct Values {
    Hero hero;
    Damage damage;
    Stick joystick;
    Follow camera;

    template <class V>
    void Fields(V& v) {
      v("hero", hero);
      v("damage", damage);
      v("joystick", joystick);
      v("camera", camera);
    }
  };

  static constexpr const char* kValuesPath = "data/player.json";

  // Reads and checks the values: DataError naming the file, the record and the field for a
  // malformed file, an unknown mesh kind or an animator description that does not hold.
  static Values Load(const std::string& path = kValuesPath);

  // Loads the values and builds everything into the current scene; meant for the scene's
  // construction batch, after the main camera ("Main Camera") and the canvas ("Canvas") exist.
  // Without them the hero is still built and the camera or canvas pieces are left out with an
  // error in the log.
  static PlayerController* Build(const std::string& path = kValuesPath);
  static PlayerController* Build(const Values& values);

  BuildPlayer() = delete;
};

}  // namespace swarm
