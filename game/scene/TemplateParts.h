#pragma once

#include <memory>
#include <string>

#include "engine/anim/MeshKind.h"
#include "engine/math/Vector3.h"
#include "game/scene/TemplateRecords.h"

namespace swarm {

class AudioClip;
class GameObject;
class Material;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
class Transform;

// Puts the template records on objects, the same way for every builder. The check functions
// throw DataError naming `file`, `record` and the field; the others take checked records.
class TemplateParts {
 public:
  // A child of `parent` named `name` at `localPosition`.
  static GameObject* Child(Transform* parent, const std::string& name,
                           const Vector3& localPosition = {});

  // Looks.
  static MeshKind KindOf(const TemplateLook& look);
  static std::shared_ptr<Material> LookMaterial(const TemplateLook& look, const std::string& name);
  // The mesh of `look` drawn on `go` itself with a material its copies share.
  static MeshRenderer* AddMesh(GameObject* go, const TemplateLook& look,
                               std::shared_ptr<Material> material);
  // The same on a child of its own, placed and turned as the look says.
  static MeshRenderer* AddModel(Transform* parent, const std::string& name,
                                const TemplateLook& look, std::shared_ptr<Material> material);
  // `go` placed and turned as the look says, drawn with a material of its own named as `go`.
  static void AddLook(GameObject* go, const TemplateLook& look);
  static void CheckLook(const TemplateLook& look, const std::string& file,
                        const std::string& record);

  // Effects.
  static void ApplyEffectSettings(ParticleSystem* ps, const TemplateEffect& e);
  static std::shared_ptr<Material> EffectMaterial(const TemplateEffect& e, const std::string& name);
  // The effect on `go` itself; `material` null: one of its own.
  static ParticleSystem* AddEffectOn(GameObject* go, const std::string& name,
                                     const TemplateEffect& e,
                                     std::shared_ptr<Material> material = nullptr);
  // The effect on a child of its own at the effect's position.
  static ParticleSystem* AddEffect(Transform* parent, const std::string& name,
                                   const TemplateEffect& e,
                                   std::shared_ptr<Material> material = nullptr);
  // No negative lifetime, burst or rate.
  static void CheckEffect(const TemplateEffect& e, const std::string& file,
                          const std::string& record);

  // Trails.
  static std::shared_ptr<Material> TrailMaterial(const TemplateTrail& t, const std::string& name);
  static TrailRenderer* AddTrail(GameObject* go, const TemplateTrail& t,
                                 std::shared_ptr<Material> material);
  // No negative time or width.
  static void CheckTrail(const TemplateTrail& t, const std::string& file,
                         const std::string& record);

  // A clip the sound set-up synthesised, or null for an empty name (the copy stays silent).
  // Templates are made after the scene's sound set-up, so the clip exists by then.
  static AudioClip* SoundClip(const std::string& name);

  TemplateParts() = delete;
};

}  // namespace swarm
