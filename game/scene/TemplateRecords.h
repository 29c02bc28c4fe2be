#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace swarm {

// The parts every template builder reads from its data file: a model's look, a particle effect,
// a trail and a set of sound clips. A key a file leaves out keeps the value given here; every
// builder's file states the values its templates need, so one set of defaults serves them all.
// TemplateParts puts these records on objects.

// A drawn model: a mesh kind by name (see MeshKind), its size, its local place and turn, and
// its material. A texture is set when named; an emission alpha of 0 means no glow.
struct TemplateLook {
  TemplateLook() = default;
  TemplateLook(std::string meshName, const Vector3& meshSize, const Color& meshColor)
      : mesh(std::move(meshName)), size(meshSize), color(meshColor) {}

  std::string mesh = "none";
  Vector3 size = Vector3::one();
  Vector3 position;
  Vector3 eulerAngles;
  Color color = Color::white();
  Color emission{0.0f, 0.0f, 0.0f, 0.0f};
  std::string shader = "Standard";
  std::string texture;

  template <class V>
  void Fields(V& v) {
    v("mesh", mesh);
    v("size", size);
    v("position", position);
    v("eulerAngles", eulerAngles);
    v("color", color);
    v("emission", emission);
    v("shader", shader);
    v("texture", texture);
  }
};

// A particle effect: its local place, timing, start values, cone, rate and one burst, and the
// texture and shader of its material. It simulates in world space.
struct TemplateEffect {
  Vector3 position;
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  float lifetime = 0.6f;
  float speed = 3.0f;
  float size = 0.4f;
  Color color = Color::white();
  float rateOverTime = 0.0f;
  int burst = 20;
  float coneAngle = 25.0f;
  float gravity = 0.0f;
  std::string texture = "spark";
  std::string shader = "Particles/Additive";

  template <class V>
  void Fields(V& v) {
    v("position", position);
    v("duration", duration);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("lifetime", lifetime);
    v("speed", speed);
    v("size", size);
    v("color", color);
    v("rateOverTime", rateOverTime);
    v("burst", burst);
    v("coneAngle", coneAngle);
    v("gravity", gravity);
    v("texture", texture);
    v("shader", shader);
  }
};

// A trail behind a moving template; its material takes the start colour.
struct TemplateTrail {
  float time = 0.2f;
  float startWidth = 0.2f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float minVertexDistance = 0.1f;
  std::string shader = "Particles/Additive";

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("startWidth", startWidth);
    v("endWidth", endWidth);
    v("startColor", startColor);
    v("endColor", endColor);
    v("minVertexDistance", minVertexDistance);
    v("shader", shader);
  }
};

// Sound clips by recipe name (registered as "Sound/<name>" by the sound set-up); empty: none.
struct TemplateSounds {
  std::string attack;
  std::string die;
  std::string hit;
  std::string fire;
  std::string boom;

  template <class V>
  void Fields(V& v) {
    v("attack", attack);
    v("die", die);
    v("hit", hit);
    v("fire", fire);
    v("boom", boom);
  }
};

}  // namespace swarm
