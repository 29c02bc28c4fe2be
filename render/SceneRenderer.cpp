/*
 * Turns the scene's registered renderers, particles, trails and lines into batches and draws them
 * once per camera. Draw sets the lighting, renders the cameras that have a target texture, then
 * the screen camera, then the canvas. For each camera DrawView sets up the matrices and culling
 * planes, DrawModels and DrawEffects fill the batchers, and Draw3D sends them to GL. These steps
 * share view_, planes_ and the one-entry material cache look_, so the filling methods rely on
 * DrawView having run first.
 */
#include "render/SceneRenderer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/anim/Camera.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/Material.h"
#include "engine/anim/Mesh.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/RenderRegistry.h"
#include "engine/anim/RenderSettings.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "render/Palette.h"
#include "render/ProceduralPose.h"

namespace swarm {
namespace {

// A range test, so MeshShape must keep BossSlime to BossImp as one unbroken run. A boss shape
// added outside it gets no glow or ring in DrawModels.
bool IsBossForm(MeshShape s) {
  return s == MeshShape::Boss || (s >= MeshShape::BossSlime && s <= MeshShape::BossImp);
}
bool IsMonsterForm(MeshShape s) {
  return s == MeshShape::Monster || (s >= MeshShape::Slime && s <= MeshShape::Imp);
}

// Where the unit model's bulk sits and how far it reaches from there, for culling.
struct UnitSphere {
  Vector3 center;
  float radius;
};
// Standing shapes are centred half a unit above their origin, the others on it. The radius must
// leave room for the pose too, because DrawModels culls with the unposed matrix and would drop a
// lunging model that still shows at the screen's edge.
UnitSphere UnitSphereOf(MeshShape s) {
  if (IsMonsterForm(s)) return {{0.0f, 0.5f, 0.0f}, 0.8f};
  if (IsBossForm(s)) return {{0.0f, 0.5f, 0.0f}, 0.85f};
  switch (s) {
    case MeshShape::Hero:
    case MeshShape::Monster:
    case MeshShape::Tree:
    case MeshShape::Rock:
    case MeshShape::Marker:
    case MeshShape::Crystal:
      return {{0.0f, 0.5f, 0.0f}, 0.75f};
    case MeshShape::Boss:
      return {{0.0f, 0.5f, 0.0f}, 0.85f};
    case MeshShape::Capsule:
    case MeshShape::Cylinder:
      return {{}, 1.15f};
    case MeshShape::Ring:
      return {{}, 1.05f};
    case MeshShape::GroundTile:
    case MeshShape::Quad:
    case MeshShape::Cube:
      return {{}, 0.9f};
    default:
      return {{}, 0.6f};
  }
}

// Which shapes stand on the ground and get a blob shadow, and how wide it is per unit size.
float ShadowWidth(MeshShape s) {
  if (IsMonsterForm(s)) return 1.0f;
  if (IsBossForm(s)) return 1.1f;
  switch (s) {
    case MeshShape::Hero:
      return 0.75f;
    case MeshShape::Monster:
      return 1.0f;
    case MeshShape::Boss:
      return 1.1f;
    case MeshShape::Tree:
      return 0.8f;
    case MeshShape::Rock:
      return 1.2f;
    case MeshShape::Orb:
      return 0.9f;
    case MeshShape::Capsule:
    case MeshShape::Cylinder:
    case MeshShape::Sphere:
    case MeshShape::Cube:
      return 1.2f;
    default:
      return 0.0f;
  }
}

bool Contains(const std::string& s, const char* key) {
  return s.find(key) != std::string::npos;
}

void Fill(float out[4], const Color& c) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}

// The first match wins, so a texture named "star_ring" gives Spark. The search is case-sensitive,
// hence the paired spellings, and an unmatched name ends as a Dot, like a null material.
BillboardBatcher::Shape ParticleShape(const Material* m) {
  if (!m) return BillboardBatcher::Shape::Dot;
  const std::string& t = m->mainTexture();
  if (Contains(t, "spark") || Contains(t, "star") || Contains(t, "Spark") || Contains(t, "Star"))
    return BillboardBatcher::Shape::Spark;
  if (Contains(t, "ring") || Contains(t, "Ring") || Contains(t, "circle") || Contains(t, "Circle"))
    return BillboardBatcher::Shape::Ring;
  if (Contains(t, "smoke") || Contains(t, "Smoke") || Contains(t, "glow") || Contains(t, "Glow"))
    return BillboardBatcher::Shape::SoftDisc;
  if (Contains(t, "square") || Contains(t, "Square") || Contains(t, "pixel"))
    return BillboardBatcher::Shape::Square;
  return BillboardBatcher::Shape::Dot;
}

}  // namespace

SceneRenderer::SceneRenderer(RenderContext& context) : context_(context), canvas_(context) {
  canvas_.InstallTextMeasurer();
}

// Reads a material into the single slot look_ and returns a reference to it, so a later call can
// overwrite the result: use or copy it first. Consecutive calls with the same material and
// fallback reuse the slot. A null material gets the default look with the fallback blend.
const SceneRenderer::Look& SceneRenderer::LookOf(const Material* m, BlendMode fallback) {
  if (m && m == look_.material && fallback == look_.fallback) return look_;
  look_ = Look();
  look_.material = m;
  look_.fallback = fallback;
  look_.blend = fallback;
  if (!m) return look_;
  look_.color = m->color();
  if (m->IsKeywordEnabled("_EMISSION")) look_.emission = m->GetColor("_EmissionColor");
  if (m->HasProperty("_Rim")) look_.rim = m->GetFloat("_Rim");
  const std::string& shader = m->shader();
  // Additive is tested first, so such a shader stays additive even at queue 2500 or above. When
  // nothing matches, the caller's fallback stands: one plain material is opaque on a mesh but
  // additive on a trail.
  if (Contains(shader, "Additive"))
    look_.blend = BlendMode::Additive;
  else if (m->renderQueue() >= 2500 || Contains(shader, "Transparent") ||
           Contains(shader, "Fade") || Contains(shader, "Alpha"))
    look_.blend = BlendMode::Alpha;
  look_.unlit = Contains(shader, "Unlit");
  return look_;
}

// The planes face inward, so a distance below -r puts the whole sphere outside. With r = 2, a
// centre 1.5 behind a plane is kept and one 2.5 behind is dropped. Near a corner an unseen sphere
// may still pass.
bool SceneRenderer::Visible(const Vector3& c, float r) const {
  for (const auto& p : planes_)
    if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
  return true;
}

void SceneRenderer::Draw(Scene& scene, const RenderContext::Viewport& viewport) {
  counts_ = Counts();
  SetLighting();
  // Needs the fog colour from SetLighting for its clears. It also runs before Begin, which empties
  // the batchers, so nothing queued for a texture carries over into the screen view.
  DrawTargets(scene);
  Camera* camera = Camera::main();
  // Without a main camera, the first one that draws to the screen is used. With none, the frame is
  // still cleared and the canvas drawn.
  if (!camera) {
    for (Camera* c : Camera::allCameras())
      if (!c->hasTargetTexture()) {
        camera = c;
        break;
      }
  }
  Color clear = view_.fogColor;
  if (camera && camera->clearFlags() == CameraClearFlags::SolidColor)
    clear = camera->backgroundColor();
  context_.Begin(viewport, clear, Palette::letterbox);
  if (camera) DrawView(scene, *camera, viewport.width, viewport.height);
  canvas_.Draw(scene);
  counts_.texts = canvas_.textCount();
  context_.DrawCanvas();
}

void SceneRenderer::SetLighting() {
  // Fog and ambient from the scene settings; sky and light from the palette.
  RenderView& v = view_;
  v.lightColor = Palette::keyLight;
  v.skyAmbient = Palette::skyAmbient;
  v.groundAmbient = Palette::groundAmbient;
  // The default ambient divides out to 1 per channel; a red of 0.424 gives 0.424 / 0.212 = 2,
  // twice the palette's ambient.
  const Color ambient = RenderSettings::ambientLight();
  // The engine's default ambient gives the palette's look; a brighter or tinted one scales it.
  v.ambientScale = {ambient.r / 0.212f, ambient.g / 0.227f, ambient.b / 0.259f, 1.0f};
  // The cast needs the setting's values to match RenderView::fogMode, where 0 is off. With fog off
  // its colour becomes the sky's, since it also serves as the default clear colour.
  v.fogMode = RenderSettings::fog() ? static_cast<int>(RenderSettings::fogMode()) : 0;
  v.fogColor = RenderSettings::fog() ? RenderSettings::fogColor() : Palette::sky;
  v.fogStart = RenderSettings::fogStartDistance();
  v.fogEnd = RenderSettings::fogEndDistance();
  v.fogDensity = RenderSettings::fogDensity();
}

void SceneRenderer::DrawTargets(Scene& scene) {
  for (Camera* camera : Camera::allCameras()) {
    if (!camera->hasTargetTexture()) continue;
    const int w = camera->pixelWidth(), h = camera->pixelHeight();
    RenderTarget* target = context_.Target(camera->targetTexture(), w, h);
    if (target == nullptr) continue;
    const Color clear = camera->clearFlags() == CameraClearFlags::SolidColor
                            ? camera->backgroundColor()
                            : view_.fogColor;
    context_.BeginTarget(*target, clear);
    DrawView(scene, *camera, w, h);
    context_.EndTarget();
  }
}

void SceneRenderer::DrawView(Scene& scene, const Camera& camera, int width, int height) {
  RenderView& v = view_;
  v.viewportWidth = width;
  v.viewportHeight = height;
  float m[16];
  camera.worldToCameraMatrix(m);
  v.view = Mat4::FromArray(m);
  camera.projectionMatrix(m);
  v.projection = Mat4::FromArray(m);
  v.Finish();
  // Frustum planes from the combined matrix (rows 3 +- 0, 1, 2), normalised.
  const Mat4& c = v.viewProjection;
  // Planes come in pairs per row, plus sign first: 0 and 1 for x, 2 and 3 for y, 4 and 5 for z. A
  // point is inside when -w <= x <= w, so row 3 + row 0 gives the left plane, positive inside.
  for (int i = 0; i < 6; ++i) {
    const int row = i / 2;
    const float sign = (i % 2) ? -1.0f : 1.0f;
    float* p = planes_[i];
    for (int k = 0; k < 4; ++k) p[k] = c(3, k) + sign * c(row, k);
    // Dividing by the normal's length makes the plane value a distance in world units, comparable
    // with the radius in Visible. A near-zero normal is left undivided.
    const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (len > 1e-8f)
      for (int k = 0; k < 4; ++k) p[k] /= len;
  }
  look_ = Look();  // materials may have changed since the last frame
  // DrawModels and DrawEffects dereference the registry without a test, so this check guards them
  // both.
  if (scene.FindSystem<RenderRegistry>()) {
    DrawModels(scene, camera);
    DrawEffects(scene, camera);
  }
  context_.Draw3D(v);
}

void SceneRenderer::DrawModels(Scene& scene, const Camera& camera) {
  RenderRegistry& registry = *scene.FindSystem<RenderRegistry>();
  MeshBatcher& meshes = context_.meshes();
  BillboardBatcher& billboards = context_.billboards();
  const LayerMask mask = camera.cullingMask();
  auto model = [&](const Renderer& r) {
    ++counts_.renderers;
    const Mesh* mesh = r.mesh();
    if (!mesh || mesh->kind() == MeshKind::None) return;
    if (!mask.Contains(r.gameObject()->layer())) {
      ++counts_.culled;
      return;
    }
    // The cast holds only while MeshKind and MeshShape number their shapes alike.
    const MeshShape shape = static_cast<MeshShape>(static_cast<int>(mesh->kind()));
    float l2w[16];
    r.transform()->LocalToWorldMatrix(l2w);
    const Mat4 world = Mat4::FromArray(l2w) * Mat4::TRS({}, Quaternion::identity(), mesh->size());
    const UnitSphere us = UnitSphereOf(shape);
    const float sx = world.column(0).magnitude(), sy = world.column(1).magnitude(),
                sz = world.column(2).magnitude();
    // The largest axis keeps the sphere big enough under uneven scale: a hero scaled (1, 2, 1)
    // with mesh size 1 gets 0.75 * 2 = 1.5.
    const float maxScale = sx > sy ? (sx > sz ? sx : sz) : (sy > sz ? sy : sz);
    const Vector3 center = world.MultiplyPoint(us.center);
    if (!Visible(center, us.radius * maxScale)) {
      ++counts_.culled;
      return;
    }
    const auto& mats = r.sharedMaterials();
    const Look& look = LookOf(mats.empty() ? nullptr : mats.front().get(), BlendMode::Opaque);
    // The pose stands to the right of world, so it acts in the model's unit space and grows with
    // the object.
    const Mat4 posed = world * ProceduralPose::For(r);
    MeshInstance& inst = meshes.Add(shape, look.blend);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) inst.rows[r * 4 + c] = posed(r, c);
    if (look.unlit) {
      // An unlit colour travels as emission over a black base, leaving lighting no base colour to
      // shade. Alpha stays in the base, and the material's own emission and rim are not used.
      Fill(inst.color, {0.0f, 0.0f, 0.0f, look.color.a});
      Fill(inst.emission, {look.color.r, look.color.g, look.color.b, 0.0f});
    } else {
      Fill(inst.color, look.color);
      Fill(inst.emission, {look.emission.r, look.emission.g, look.emission.b, look.rim});
    }
    // A soft dark disc on the ground under standing bodies, fading as they rise.
    const float shadow = ShadowWidth(shape);
    if (shadow > 0.0f && look.blend == BlendMode::Opaque) {
      const Vector3 feet(l2w[12], 0.0f, l2w[14]);
      const float height = l2w[13];
      if (height > -0.5f && height < 6.0f) {
        const float footprint = (sx > sz ? sx : sz) * shadow;
        Color c = Palette::shadow;
        // An object 3 units up keeps half the shadow's alpha, 0.6 * 0.5 = 0.3. At or below the
        // ground it keeps all of it, and towards 6 the disc fades out.
        c.a *= 1.0f - (height > 0.0f ? height / 6.0f : 0.0f);
        // The ground discs sit at 0.02, 0.03 and 0.04, because coplanar surfaces would fight in
        // the depth test.
        billboards.Ground(BlendMode::Alpha, {feet.x, 0.02f, feet.z}, footprint, c,
                          BillboardBatcher::Shape::SoftDisc);
        // A boss stands in an ember glow and a ring, so it is found before its size registers.
        if (IsBossForm(shape)) {
          billboards.Ground(BlendMode::Additive, {feet.x, 0.03f, feet.z}, footprint * 2.0f,
                            Palette::bossGlow * 0.45f, BillboardBatcher::Shape::SoftDisc);
          billboards.Ground(BlendMode::Additive, {feet.x, 0.04f, feet.z}, footprint * 1.7f,
                            Palette::bossGlow * 0.8f, BillboardBatcher::Shape::Ring);
        }
      }
    }
    // Drops glow in their own colour: a halo reads as "pick me up" where a dot would not.
    if (shape == MeshShape::Orb && look.unlit) {
      Color halo = look.color * 0.55f;
      halo.a = 1.0f;
      billboards.Billboard(BlendMode::Additive, world.MultiplyPoint({}), maxScale * 2.6f, halo,
                           BillboardBatcher::Shape::SoftDisc);
    }
  };
  for (const MeshRenderer* r : registry.meshRenderers()) model(*r);
  for (const SkinnedMeshRenderer* r : registry.skinnedMeshRenderers()) model(*r);

  SpriteAtlas& atlas = context_.sprites();
  for (const SpriteRenderer* s : registry.spriteRenderers()) {
    ++counts_.renderers;
    if (s->sprite().empty() || !mask.Contains(s->gameObject()->layer())) continue;
    const Transform* t = s->transform();
    const Vector3 p = t->position();
    const Vector3 scale = t->lossyScale();
    const float w = s->size().x * scale.x, h = s->size().y * scale.y;
    // Half of |w| + |h| is never less than half the diagonal: 3 by 4 gives 3.5 against 2.5. The
    // absolute values cover mirrored objects, whose scale is negative.
    if (!Visible(p, 0.5f * (std::fabs(w) + std::fabs(h)))) {
      ++counts_.culled;
      continue;
    }
    const Vector3 ax = s->billboard() ? view_.cameraRight : t->right();
    const Vector3 ay = s->billboard() ? view_.cameraUp : t->up();
    const SpriteAtlas::Sprite& sp = atlas.Get(s->sprite());
    float uv[4] = {sp.u0, sp.vTop, sp.u1, sp.vBottom};
    if (s->flipX()) std::swap(uv[0], uv[2]);
    if (s->flipY()) std::swap(uv[1], uv[3]);
    const auto& mats = s->sharedMaterials();
    const Look& look = LookOf(mats.empty() ? nullptr : mats.front().get(), BlendMode::Alpha);
    billboards.Sprite(look.blend == BlendMode::Additive ? BlendMode::Additive : BlendMode::Alpha, p,
                      ax * w, ay * h, uv, s->color() * look.color);
  }
}

void SceneRenderer::DrawEffects(Scene& scene, const Camera& camera) {
  RenderRegistry& registry = *scene.FindSystem<RenderRegistry>();
  BillboardBatcher& billboards = context_.billboards();
  RibbonBatcher& ribbons = context_.ribbons();
  const LayerMask mask = camera.cullingMask();

  for (const ParticleSystem* ps : registry.particleSystems()) {
    if (ps->particleCount() == 0 || !mask.Contains(ps->gameObject()->layer())) continue;
    const Material* m = ps->sharedMaterial().get();
    const Look& look = LookOf(m, BlendMode::Additive);
    const BlendMode blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    const BillboardBatcher::Shape shape = ParticleShape(m);
    const Color tint = look.color;
    for (const Particle& p : ps->particles()) {
      const Vector3 at = ps->WorldPosition(p);
      const float size = ps->SizeOf(p);
      if (!Visible(at, size)) continue;
      billboards.Billboard(blend, at, size, ps->ColorOf(p) * tint, shape, ps->AgeOf(p) * 1.5f);
      ++counts_.particles;
    }
  }

  for (const TrailRenderer* tr : registry.trailRenderers()) {
    ++counts_.renderers;
    const int n = tr->positionCount();
    // One stored point is enough, because the object's own position is added after the loop and
    // completes the strip.
    if (n == 0 || !mask.Contains(tr->gameObject()->layer())) continue;
    const auto& mats = tr->sharedMaterials();
    const Look& look = LookOf(mats.empty() ? nullptr : mats.front().get(), BlendMode::Additive);
    const BlendMode blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    ribbons.Begin(blend);
    // Oldest point first (the tail, t = 1), the object itself last (the head, t = 0).
    for (int i = 0; i < n; ++i) {
      // With n = 4 the stored points get 1, 0.75, 0.5 and 0.25, leaving 0 for the object's
      // position.
      const float t = 1.0f - static_cast<float>(i) / n;
      ribbons.Point(tr->GetPosition(i), tr->WidthAt(t), tr->ColorAt(t) * look.color);
    }
    ribbons.Point(tr->transform()->position(), tr->WidthAt(0.0f), tr->ColorAt(0.0f) * look.color);
    ribbons.End(view_);
  }

  for (const LineRenderer* line : registry.lineRenderers()) {
    ++counts_.renderers;
    const int n = line->positionCount();
    // Two points are the least that make a strip, and the test also keeps n - 1 below from being
    // zero.
    if (n < 2 || !mask.Contains(line->gameObject()->layer())) continue;
    const auto& mats = line->sharedMaterials();
    const Look& look = LookOf(mats.empty() ? nullptr : mats.front().get(), BlendMode::Alpha);
    const BlendMode blend = look.blend == BlendMode::Opaque ? BlendMode::Alpha : look.blend;
    ribbons.Begin(blend);
    for (int i = 0; i < n; ++i) {
      const float t = static_cast<float>(i) / (n - 1);
      ribbons.Point(line->GetWorldPosition(i), line->WidthAt(t), line->ColorAt(t) * look.color);
    }
    // Closing repeats the first point with its t = 0 width and colour, so the last segment blends
    // from the t = 1 values back to the start's.
    if (line->loop())
      ribbons.Point(line->GetWorldPosition(0), line->WidthAt(0.0f),
                    line->ColorAt(0.0f) * look.color);
    ribbons.End(view_);
  }
}

}  // namespace swarm
