/*
 * Turns plain data records for looks, particle effects and trails into components on game objects.
 * The Check functions throw a DataError naming the file, record and field; the Add functions do
 * not validate, so records should be checked when they are loaded. The material functions make a
 * new material on each call, and most Add functions accept one from outside, so a caller can build
 * a material once and share it among many objects.
 */
#include "game/scene/TemplateParts.h"

#include <memory>
#include <utility>

#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshFilter.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/DataError.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"

namespace swarm {

GameObject* TemplateParts::Child(Transform* parent, const std::string& name,
                                 const Vector3& localPosition) {
  // Parenting without keeping the world pose, then setting the local position, places the child
  // relative to its parent wherever that parent stands.
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent, false);
  go->transform()->localPosition(localPosition);
  return go;
}

MeshKind TemplateParts::KindOf(const TemplateLook& look) {
  // The result of the name lookup is ignored, so the kind starts as None to have a defined value
  // even for a name that CheckLook would have refused.
  MeshKind kind = MeshKind::None;
  MeshKindFromName(look.mesh, kind);  // checked by the builder's Load
  return kind;
}

std::shared_ptr<Material> TemplateParts::LookMaterial(const TemplateLook& look,
                                                      const std::string& name) {
  auto material = std::make_shared<Material>(look.shader);
  material->name(name);
  material->color(look.color);
  if (!look.texture.empty()) material->mainTexture(look.texture);
  // The emission colour's alpha serves as the on switch: at 0 the material does not glow, whatever
  // its red, green and blue are. The colour and the keyword go together, since the shader ignores
  // the colour while the keyword is off.
  if (look.emission.a > 0.0f) {
    material->SetColor("_EmissionColor", look.emission);
    material->EnableKeyword("_EMISSION");
  }
  return material;
}

// Uses the look's mesh and size but not its position or rotation; AddModel applies those to the
// child it creates.
MeshRenderer* TemplateParts::AddMesh(GameObject* go, const TemplateLook& look,
                                     std::shared_ptr<Material> material) {
  go->AddComponent<MeshFilter>(Mesh(KindOf(look), look.size, look.mesh));
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->sharedMaterial(std::move(material));
  return renderer;
}

MeshRenderer* TemplateParts::AddModel(Transform* parent, const std::string& name,
                                      const TemplateLook& look,
                                      std::shared_ptr<Material> material) {
  GameObject* go = Child(parent, name, look.position);
  go->transform()->localRotation(Quaternion::Euler(look.eulerAngles));
  return AddMesh(go, look, std::move(material));
}

// Dresses an existing object, overwriting its local position and rotation with the look's. The
// material is made here and named after the object, so this suits single objects; for many alike,
// AddMesh with a shared material avoids making one each.
void TemplateParts::AddLook(GameObject* go, const TemplateLook& look) {
  go->transform()->localPosition(look.position);
  go->transform()->localRotation(Quaternion::Euler(look.eulerAngles));
  go->AddComponent<MeshFilter>(Mesh(KindOf(look), look.size, look.mesh));
  go->AddComponent<MeshRenderer>()->material(LookMaterial(look, go->name()));
}

void TemplateParts::CheckLook(const TemplateLook& look, const std::string& file,
                              const std::string& record) {
  // Only the success of the lookup counts here; the kind itself is thrown away and KindOf finds it
  // again when the mesh is built.
  MeshKind kind;
  if (!MeshKindFromName(look.mesh, kind))
    throw DataError(file, record, "mesh", "unknown mesh kind \"" + look.mesh + "\"");
}

void TemplateParts::ApplyEffectSettings(ParticleSystem* ps, const TemplateEffect& e) {
  ps->main.duration = e.duration;
  ps->main.loop = e.loop;
  ps->main.playOnAwake = e.playOnAwake;
  ps->main.startLifetime = e.lifetime;
  ps->main.startSpeed = e.speed;
  ps->main.startSize = e.size;
  ps->main.startColor = e.color;
  ps->main.gravityModifier = e.gravity;
  // In world space, particles already released stay where they are when the emitter moves, instead
  // of being dragged along with it.
  ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
  ps->shape.angle = e.coneAngle;
  ps->emission.rateOverTime = e.rateOverTime;
  // Clearing first lets the settings be applied again to the same system without piling up bursts.
  // A burst of 0 adds none, which leaves just the steady rate.
  ps->emission.bursts.clear();
  if (e.burst > 0) {
    ParticleSystem::Burst burst;
    burst.count = e.burst;
    ps->emission.bursts.push_back(burst);
  }
}

std::shared_ptr<Material> TemplateParts::EffectMaterial(const TemplateEffect& e,
                                                        const std::string& name) {
  auto material = std::make_shared<Material>(e.shader);
  material->name(name);
  material->mainTexture(e.texture);
  material->color(e.color);
  return material;
}

ParticleSystem* TemplateParts::AddEffectOn(GameObject* go, const std::string& name,
                                           const TemplateEffect& e,
                                           std::shared_ptr<Material> material) {
  auto* ps = go->AddComponent<ParticleSystem>();
  ApplyEffectSettings(ps, e);
  // A null material means the effect gets one of its own, made from its record; otherwise the
  // given one is used and may be shared with other systems.
  ps->sharedMaterial(material ? std::move(material) : EffectMaterial(e, name));
  return ps;
}

ParticleSystem* TemplateParts::AddEffect(Transform* parent, const std::string& name,
                                         const TemplateEffect& e,
                                         std::shared_ptr<Material> material) {
  // The record's position is applied to the new child. AddEffectOn by itself ignores it and leaves
  // the object where it is.
  return AddEffectOn(Child(parent, name, e.position), name, e, std::move(material));
}

void TemplateParts::CheckEffect(const TemplateEffect& e, const std::string& file,
                                const std::string& record) {
  // Zero passes all three checks: a burst of 0 or a rate of 0 simply switches off that way of
  // emitting.
  if (e.lifetime < 0.0f) throw DataError(file, record, "lifetime", "must not be negative");
  if (e.burst < 0) throw DataError(file, record, "burst", "must not be negative");
  if (e.rateOverTime < 0.0f) throw DataError(file, record, "rateOverTime", "must not be negative");
}

std::shared_ptr<Material> TemplateParts::TrailMaterial(const TemplateTrail& t,
                                                       const std::string& name) {
  auto material = std::make_shared<Material>(t.shader);
  material->name(name);
  // Just the start colour goes into the material; the fade towards the end colour is set on the
  // renderer in AddTrail.
  material->color(t.startColor);
  return material;
}

TrailRenderer* TemplateParts::AddTrail(GameObject* go, const TemplateTrail& t,
                                       std::shared_ptr<Material> material) {
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time(t.time);
  trail->startWidth(t.startWidth);
  trail->endWidth(t.endWidth);
  trail->startColor(t.startColor);
  trail->endColor(t.endColor);
  // The object must move this far before the trail gains another point, so a larger value gives
  // fewer points and coarser curves.
  trail->minVertexDistance(t.minVertexDistance);
  trail->sharedMaterial(std::move(material));
  return trail;
}

void TemplateParts::CheckTrail(const TemplateTrail& t, const std::string& file,
                               const std::string& record) {
  if (t.time < 0.0f) throw DataError(file, record, "time", "must not be negative");
  if (t.startWidth < 0.0f) throw DataError(file, record, "startWidth", "must not be negative");
  if (t.endWidth < 0.0f) throw DataError(file, record, "endWidth", "must not be negative");
}

AudioClip* TemplateParts::SoundClip(const std::string& name) {
  // An empty name means no sound and gives null without asking Resources for the bare folder, so
  // callers must expect null. A name such as "hit" loads "Sound/hit".
  return name.empty() ? nullptr : Resources::Load<AudioClip>("Sound/" + name);
}

}  // namespace swarm
